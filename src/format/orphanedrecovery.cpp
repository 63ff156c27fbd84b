/*
 * Keeps a recovery file claimed through its lock until it is discarded, handed over or destroyed.
 */
#include "orphanedrecovery.h"

#include <QFile>
#include <QLockFile>

OrphanedRecovery::OrphanedRecovery(QString path, RecoveryFile contents,
                                   std::unique_ptr<QLockFile> lock)
    : m_path(std::move(path)), m_contents(std::move(contents)), m_pLock(std::move(lock))
{
}

// QLockFile must be a complete type here for unique_ptr to delete it.
OrphanedRecovery::~OrphanedRecovery() = default;
OrphanedRecovery::OrphanedRecovery(OrphanedRecovery&&) noexcept = default;
OrphanedRecovery& OrphanedRecovery::operator=(OrphanedRecovery&&) noexcept = default;

void OrphanedRecovery::Discard()
{
    // Removed while still locked, so no other window can claim it first.
    QFile::remove(m_path);
    m_pLock.reset();
}

std::unique_ptr<QLockFile> OrphanedRecovery::TakeLock()
{
    return std::move(m_pLock);
}

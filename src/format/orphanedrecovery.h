#pragma once

#include "recoveryfile.h"

#include <QString>
#include <memory>

class QLockFile;

// A recovery file that no running window writes any more (its window ended
// without removing it: a crash, a power cut), claimed by this window while
// it is offered: its lock is held here, so no other window offers it at the
// same time. Released, it stays where it is for a later offer.
class OrphanedRecovery
{
public:
    OrphanedRecovery(QString path, RecoveryFile contents, std::unique_ptr<QLockFile> lock);
    ~OrphanedRecovery();
    OrphanedRecovery(OrphanedRecovery&&) noexcept;
    OrphanedRecovery& operator=(OrphanedRecovery&&) noexcept;

    QString Path() const { return m_path; }
    // What it held when it was claimed.
    const RecoveryFile& Contents() const { return m_contents; }
    // The file goes, then its lock.
    void Discard();
    // The lock, for the window that takes the file over (Restore).
    std::unique_ptr<QLockFile> TakeLock();

private:
    QString m_path;
    RecoveryFile m_contents;
    std::unique_ptr<QLockFile> m_pLock;
};

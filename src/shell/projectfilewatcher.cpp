#include "projectfilewatcher.h"

#include "document/athlodexdoc.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// Long enough for a save's write and rename to be over.
constexpr int kSettleMs = 300;

} // namespace

CProjectFileWatcher::CProjectFileWatcher(CAthlodexDoc& doc, QObject* parent)
    : QObject(parent), m_doc(doc), m_watcher(this)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &CProjectFileWatcher::Settled);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CProjectFileWatcher::Noticed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CProjectFileWatcher::Noticed);
}

void CProjectFileWatcher::Watch(const QString& path)
{
    m_strPath = path;
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    Arm();
}

// The file's watch follows the file: once it has been replaced, the old
// watch is gone with the old file.
void CProjectFileWatcher::Arm()
{
    if (m_strPath.isEmpty())
        return;
    const QFileInfo file(m_strPath);
    if (!m_watcher.directories().contains(file.absolutePath()))
        m_watcher.addPath(file.absolutePath());
    if (file.exists() && !m_watcher.files().contains(m_strPath))
        m_watcher.addPath(m_strPath);
}

void CProjectFileWatcher::Noticed()
{
    if (!m_strPath.isEmpty())
        m_settle.start();
}

void CProjectFileWatcher::Settled()
{
    if (QApplication::activeModalWidget()) {
        m_settle.start(); // after the question or dialog that is open now
        return;
    }
    Arm();
    m_doc.OfferReload();
    ++m_nLooks;
}

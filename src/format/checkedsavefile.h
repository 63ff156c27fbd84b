#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

// A file that is replaced only once every byte of its new contents is known to
// be in it. It writes a temporary file beside the target without a buffer of
// its own and checks the count of every write: a full disk or a file-size
// limit shows as a short count, which a buffered write would take for success
// and lose in the last flush. Before the temporary file is renamed over the
// target, its size on disk is compared with the bytes written. On any failure
// the target keeps its old contents, and Reason() keeps the system's reason at
// the failing call ("No space left on device"), not Qt's "Unknown error".
class CheckedSaveFile : public QIODevice
{
public:
    // What becomes of a symbolic link in the file's place.
    enum class Links
    {
        Follow,  // the file it leads to is replaced (a project opened through a link)
        Replace, // the link itself is replaced by the new file, and what it leads
                 // to stays as it was: pictures and backups never write through a
                 // link put in their place, wherever it leads
    };

    explicit CheckedSaveFile(const QString& path, Links links = Links::Follow);
    ~CheckedSaveFile() override;

    // Opens the temporary file for writing.
    bool Open();
    // Renames the temporary file over the target once it holds every byte
    // written. False, with the temporary file removed, on any failure.
    bool Commit();

    QString Path() const { return m_path; }
    // Why the first failure happened, in the system's words.
    QString Reason() const { return m_reason; }
    // A sentence naming the file and the reason, fit to show the user.
    QString ErrorText() const;

    // Makes `bytes` the whole contents of the file at `path`; on failure the
    // reason is in `reason`.
    static bool Replace(const QString& path, QByteArrayView bytes, QString& reason,
                        Links links = Links::Follow);
    // The system's reason for the error number `code` (errno), or `fallback`
    // when there is none.
    static QString SystemReason(int code, const QString& fallback);
    // A reason as a clause of our own sentence, which ends with its own
    // period: Windows ends its messages with one ("Path not found.").
    static QString Clause(const QString& reason);
    // The path as the user's system writes it, in quotes.
    static QString Quoted(const QString& path);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Fail(const QString& reason);
    bool Discard();
    QString OpenFailureReason() const;
    // A name beside the file that nothing has: the new file is written there
    // first when a link is to be replaced.
    static QString StagePath(const QString& path);
    bool RenameStageOverLink();

    QString m_path;
    Links m_links;
    QString m_stage; // where the new file is written before it replaces a link
    QSaveFile m_file;
    qint64 m_written = 0;
    QString m_reason;
};

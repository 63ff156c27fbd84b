#include "athlodexdoc.h"

#include "documentview.h"
#include "lang/langdictionary.h"
#include "model/idgenerator.h"
#include "projectbackups.h"
#include "projectreader.h"
#include "projectwriter.h"
#include "prompts.h"
#include "samefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

CAthlodexDoc::CAthlodexDoc()
{
    SeedIdGenerator(static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
}

QString CAthlodexDoc::FileFilter()
{
    return LangText("FILTER_PROJECT");
}

void CAthlodexDoc::SetChanged(bool changed)
{
    if (changed == m_bChanged)
        return;
    m_bChanged = changed;
    if (m_pView)
        m_pView->ChangedFlagChanged();
}

bool CAthlodexDoc::IsShown() const
{
    return m_pView && m_pView->IsProjectShown();
}

bool CAthlodexDoc::AskForSave()
{
    switch (Prompts::AskYesNoCancel(LangText("ASK_FOR_SAVE"))) {
    case Prompts::Answer::Yes:
        return SaveProject();
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Cancel:
        break;
    }
    return false;
}

bool CAthlodexDoc::AskForSaveIfChanged()
{
    return !(IsShown() && m_bChanged) || AskForSave();
}

bool CAthlodexDoc::OnNewDocument()
{
    if (!m_strPendingPath.isEmpty()) {
        const QString pending = m_strPendingPath;
        m_strPendingPath.clear();
        OpenProjectPath(pending);
        if (IsShown())
            return true;
    }
    if (!m_pView)
        return true;
    if (IsShown() && !AskForSave())
        return false;
    KnowFile(QString(), {});
    Unlock();
    m_strReadInPart.clear();
    m_projectCodePage = m_codePage;
    m_bReadInFallback = false;
    ResetRecords();
    m_pView->FillAllTabs();
    m_pView->SetProjectShown(true);
    return true; // the modified flag is left as it was
}

void CAthlodexDoc::OpenProject()
{
    if (!m_pView || !AskForSaveIfChanged())
        return;
    const QString path = Prompts::ChooseOpenFile(FileFilter());
    if (!path.isEmpty())
        OpenFile(path, OpenErrors::Shown);
}

void CAthlodexDoc::OpenProjectPath(const QString& path)
{
    if (!m_pView || !AskForSaveIfChanged())
        return;
    OpenFile(path, OpenErrors::Silent);
}

bool CAthlodexDoc::OpenCommandLineProject(const QString& path)
{
    if (!m_strPendingPath.isEmpty() && IsSameFile(path, m_strPendingPath))
        m_strPendingPath.clear();
    return m_pView && OpenFile(path, OpenErrors::Shown);
}

bool CAthlodexDoc::OpenProjectFile(const QString& path)
{
    return m_pView && AskForSaveIfChanged() && OpenFile(path, OpenErrors::Shown);
}

// Replaces the records by those of the file. A file that cannot be read, or
// is no project file, changes nothing: the project shown before stays shown
// and editable. A file read only in part is shown with what was read, after
// a message saying where reading stopped, and is not saved over silently.
bool CAthlodexDoc::OpenFile(const QString& path, OpenErrors errors,
                            const std::optional<CodePage>& chosen)
{
    // The shown file read again keeps its lock and its access.
    const bool again = IsOpenHere(path);
    ProjectLock lock;
    const std::optional<bool> readOnly = again ? m_bReadOnly : LockToOpen(path, lock);
    if (!readOnly)
        return false;
    ProjectRecords fresh;
    ProjectReader reader(fresh, path, chosen.value_or(m_codePage));
    if (!chosen && m_fallbackCodePage)
        reader.SetFallbackCodePage(*m_fallbackCodePage);
    ProjectFileStamp stamp;
    const std::optional<ProjectReader::Status> status = ReadStamped(reader, path, errors, stamp);
    if (!status)
        return false; // the new lock, if any, goes with `lock`
    if (!again)
        m_lock = std::move(lock);
    m_bReadOnly = *readOnly;
    KnowFile(path, stamp);
    const bool mended = Show(std::move(fresh), reader, chosen.value_or(m_codePage), *status);
    SetChanged(mended);
    m_pView->ProjectFileShown(path);
    if (IsReadInPart())
        Prompts::ShowMessage(m_strReadInPart);
    return true;
}

bool CAthlodexDoc::IsOpenHere(const QString& path) const
{
    return IsShown() && !m_strProjectPath.isEmpty() && IsSameFile(path, m_strProjectPath);
}

// Takes the lock of the file at `path`. When another running Athlodex holds
// it, the user opens the file read-only (true), anyway (false, without the
// lock: the other one keeps it) or not at all (nullopt). A lock file that
// cannot be read is asked about once: opened anyway, the file gets this
// window's lock in its place.
std::optional<bool> CAthlodexDoc::LockToOpen(const QString& path, ProjectLock& lock) const
{
    ProjectLock::Result result = lock.Acquire(path);
    if (result == ProjectLock::Result::Unreadable) {
        switch (
            Prompts::AskChoice(UnreadableLockText(path) + LangText("LOCK_UNREADABLE_OPEN"),
                               {LangText("LOCK_OPEN_READ_ONLY"), LangText("LOCK_OPEN_ANYWAY")})) {
        case 0:
            return true;
        case 1:
            result = lock.ReplaceUnreadable(path);
            break;
        default:
            return std::nullopt;
        }
    }
    if (result != ProjectLock::Result::HeldElsewhere)
        return false;
    const QString question =
        LangText("LOCK_OPEN_QUESTION").arg(QDir::toNativeSeparators(path), lock.Holder());
    switch (Prompts::AskChoice(question,
                               {LangText("LOCK_OPEN_READ_ONLY"), LangText("LOCK_OPEN_ANYWAY")})) {
    case 0:
        return true;
    case 1:
        return false;
    default:
        return std::nullopt;
    }
}

// Takes the lock of the file a save is about to write: the file open here
// keeps its own; one that another running Athlodex holds is refused with a
// message, so a save never replaces what that one shows.
bool CAthlodexDoc::LockToSave(const QString& path, ProjectLock& lock) const
{
    if (IsOpenHere(path) && !m_bReadOnly)
        return true;
    ProjectLock::Result result = lock.Acquire(path);
    if (result == ProjectLock::Result::Unreadable) {
        if (!Prompts::AskYesNo(UnreadableLockText(path) + LangText("LOCK_UNREADABLE_SAVE")))
            return false;
        result = lock.ReplaceUnreadable(path);
    }
    if (result != ProjectLock::Result::HeldElsewhere)
        return true;
    Prompts::ShowMessage(
        LangText("LOCK_NOT_SAVED_OVER").arg(QDir::toNativeSeparators(path), lock.Holder()));
    return false;
}

// The first paragraph of both questions about a lock file that says nothing.
QString CAthlodexDoc::UnreadableLockText(const QString& path) const
{
    return LangText("LOCK_UNREADABLE")
               .arg(QDir::toNativeSeparators(ProjectLock::LockFilePath(path)),
                    QDir::toNativeSeparators(path)) +
           QStringLiteral("\n\n");
}

void CAthlodexDoc::Unlock()
{
    m_lock.Release();
    m_bReadOnly = false;
}

std::optional<ProjectReader::Status> CAthlodexDoc::Read(ProjectReader& reader,
                                                        OpenErrors errors) const
{
    return Checked(reader, reader.ReadFile(), errors);
}

// The file's bytes are read here rather than by the reader, so that the
// stamp describes exactly the bytes the records come from. A file that
// cannot be read so goes to the reader, which says why.
std::optional<ProjectReader::Status> CAthlodexDoc::ReadStamped(ProjectReader& reader,
                                                               const QString& path,
                                                               OpenErrors errors,
                                                               ProjectFileStamp& stamp) const
{
    const ProjectFileStamp before = ProjectFileStamp::TimesOf(path);
    QFile file(path);
    if (before.IsKnown() && file.open(QIODevice::ReadOnly)) {
        const QByteArray image = file.readAll();
        if (file.error() == QFileDevice::NoError) {
            stamp = before.WithBytes(image);
            return Checked(reader, reader.ReadProjectFile(image), errors);
        }
    }
    return Read(reader, errors);
}

// The status of a read, or none, after the message when errors are shown,
// for a file that gave no records at all.
std::optional<ProjectReader::Status> CAthlodexDoc::Checked(const ProjectReader& reader,
                                                           ProjectReader::Status status,
                                                           OpenErrors errors) const
{
    if (status == ProjectReader::Status::CannotOpen ||
        status == ProjectReader::Status::NotAProject) {
        if (errors == OpenErrors::Shown)
            Prompts::ShowMessage(LangText("ERROR_OPEN_FILE") + QStringLiteral("\n") +
                                 reader.ErrorText());
        return std::nullopt;
    }
    return status;
}

// The records read take the place of the shown ones; `asked` is the code
// page the reader was given, before any fallback. Journal sets that share an
// identifier get fresh ones, as the day pane finds a set by its identifier:
// then the project differs from its file (true), and the status bar says so.
bool CAthlodexDoc::Show(ProjectRecords&& fresh, const ProjectReader& reader, const CodePage& asked,
                        ProjectReader::Status status)
{
    m_projectCodePage = reader.UsedCodePage();
    m_bReadInFallback = reader.UsedCodePage().Name() != asked.Name();
    m_records = std::move(fresh);
    for (CProgramElement& journal : m_records.journals)
        journal.programs = &m_records.programs;
    const qsizetype renewed = m_records.journals.RenewDuplicateSetIds();
    m_strReadInPart = status == ProjectReader::Status::Partial ? reader.ErrorText() : QString();
    m_pView->FillAllTabs();
    m_pView->SetProjectShown(true);
    if (renewed > 0)
        m_pView->ShowNote(LangText("READ_SET_IDS_RENEWED").arg(renewed));
    return renewed > 0;
}

// The backup is read with the project's folder for its pictures, and shown
// as a project never saved, so only Save As can write it: the backup file
// itself never becomes the project's file.
bool CAthlodexDoc::OpenBackup(const QString& backupFile, const QString& projectPath)
{
    if (!m_pView || !AskForSaveIfChanged())
        return false;
    ProjectRecords fresh;
    ProjectReader reader(fresh, projectPath, m_codePage);
    reader.SetFileToRead(backupFile);
    if (m_fallbackCodePage)
        reader.SetFallbackCodePage(*m_fallbackCodePage);
    const std::optional<ProjectReader::Status> status = Read(reader, OpenErrors::Shown);
    if (!status)
        return false;
    KnowFile(QString(), {});
    Unlock();
    Show(std::move(fresh), reader, m_codePage, *status);
    SetChanged(true);
    if (IsReadInPart())
        Prompts::ShowMessage(m_strReadInPart);
    return true;
}

bool CAthlodexDoc::ReopenWithCodePage(const CodePage& codePage)
{
    if (!IsShown() || m_strProjectPath.isEmpty() || !AskForSaveIfChanged())
        return false;
    return OpenFile(m_strProjectPath, OpenErrors::Shown, codePage);
}

// The file a save replaces is kept as a backup first; when that cannot be
// done the user decides whether to save without it.
bool CAthlodexDoc::WriteTo(const QString& path)
{
    QString error;
    if (!ProjectBackups::Keep(path, error) &&
        !Prompts::AskYesNo(
            LangText("BACKUP_CANNOT_KEEP").arg(QDir::toNativeSeparators(path), error)))
        return false;
    ProjectWriter writer(m_records, path, m_projectCodePage);
    if (!writer.Save()) {
        Prompts::ShowMessage(LangText("ERROR_OPEN_PROJECT_FILE") + u'\n' + writer.ErrorString());
        return false;
    }
    return true;
}

bool CAthlodexDoc::SaveProject()
{
    if (m_strProjectPath.isEmpty())
        return SaveProjectAs();
    if (m_bReadOnly) {
        const QString question =
            LangText("LOCK_READ_ONLY_SAVE").arg(QDir::toNativeSeparators(m_strProjectPath));
        if (Prompts::AskChoice(question, {LangText("SAVE_PARTIAL_SAVE_AS")}) != 0)
            return false;
        return SaveProjectAs();
    }
    for (const QString& question : OverwriteQuestions()) {
        switch (Prompts::AskChoice(
            question, {LangText("SAVE_PARTIAL_SAVE_AS"), LangText("SAVE_PARTIAL_OVERWRITE")})) {
        case 0:
            return SaveProjectAs();
        case 1:
            break;
        default:
            return false;
        }
    }
    if (!WriteTo(m_strProjectPath))
        return false;
    KnowFile(m_strProjectPath, ProjectFileStamp::OfFile(m_strProjectPath));
    SetChanged(false);
    m_strReadInPart.clear();
    return true;
}

// Writing over a file read only in part loses what was not read; writing
// over one another program changed loses that program's changes.
QStringList CAthlodexDoc::OverwriteQuestions()
{
    QStringList questions;
    if (IsReadInPart())
        questions << PartialSaveQuestion();
    if (CheckFileOnDisk() == ProjectFileStamp::State::Changed)
        questions << ChangedOnDiskText() + LangText("SAVE_CHANGED_ON_DISK");
    return questions;
}

// What saving over a file read only in part would lose.
QString CAthlodexDoc::PartialSaveQuestion() const
{
    return m_strReadInPart + QStringLiteral("\n\n") +
           LangText("SAVE_PARTIAL_QUESTION").arg(m_strProjectPath);
}

bool CAthlodexDoc::SaveProjectAs()
{
    const QString path = Prompts::ChooseSaveFile(FileFilter());
    if (path.isEmpty())
        return false; // cancelled: nothing written, so the changes are still unsaved
    ProjectLock lock;
    if (!LockToSave(path, lock) || !WriteTo(path))
        return false;
    if (!IsOpenHere(path) || m_bReadOnly)
        m_lock = std::move(lock);
    m_bReadOnly = false;
    KnowFile(path, ProjectFileStamp::OfFile(path));
    SetChanged(false);
    m_strReadInPart.clear(); // the new file holds everything there is
    if (m_pView)
        m_pView->ProjectFileShown(path);
    return true;
}

void CAthlodexDoc::CloseProject()
{
    if (!m_pView || !AskForSaveIfChanged())
        return;
    ResetRecords();
    m_pView->SetProjectShown(false);
    Unlock();
    SetChanged(false);
    m_strReadInPart.clear();
    // The path stays, to be stored at exit; its file is no longer watched.
    m_fileStamp = {};
    m_pView->WatchProjectFile(QString());
}

void CAthlodexDoc::KnowFile(const QString& path, const ProjectFileStamp& stamp)
{
    m_strProjectPath = path;
    m_fileStamp = stamp;
    m_declinedChange = {};
    if (m_pView)
        m_pView->WatchProjectFile(path);
}

ProjectFileStamp::State CAthlodexDoc::CheckFileOnDisk()
{
    if (m_strProjectPath.isEmpty() || !m_fileStamp.IsKnown())
        return ProjectFileStamp::State::Same;
    return m_fileStamp.Compare(m_strProjectPath);
}

// The first paragraph of the questions about a file another program changed.
QString CAthlodexDoc::ChangedOnDiskText() const
{
    return LangText("FILE_CHANGED_ON_DISK").arg(QDir::toNativeSeparators(m_strProjectPath)) +
           QStringLiteral("\n\n");
}

void CAthlodexDoc::OfferReload()
{
    if (!IsShown() || CheckFileOnDisk() != ProjectFileStamp::State::Changed)
        return;
    const ProjectFileStamp onDisk = ProjectFileStamp::TimesOf(m_strProjectPath);
    if (m_declinedChange.IsKnown() && m_declinedChange.SameTimesAs(onDisk))
        return;
    const QString question =
        ChangedOnDiskText() + LangText(m_bChanged ? "RELOAD_DISCARD_QUESTION" : "RELOAD_QUESTION");
    if (Prompts::AskYesNo(question))
        OpenFile(m_strProjectPath, OpenErrors::Shown);
    else
        m_declinedChange = onDisk;
}

bool CAthlodexDoc::CanChangeProgram(qint32 id) const
{
    for (const CProgramElement& journal : m_records.journals) {
        if (journal.programId == id) {
            Prompts::ShowMessage(LangText("PROGRAM_CAN_NOT_CHANGE"));
            return false;
        }
    }
    return true;
}

bool CAthlodexDoc::CanChangeComplex(qint32 id) const
{
    for (const CProgramElement& journal : m_records.journals) {
        if (journal.days.IndexOfId(id) >= 0) {
            Prompts::ShowMessage(LangText("COMPEX_CAN_NOT_CHANGE"));
            return false;
        }
    }
    return true;
}

bool CAthlodexDoc::CanChangePraxis(qint32 id) const
{
    for (const CProgramElement& journal : m_records.journals) {
        for (const CJournalDay& day : journal.days) {
            if (day.entries.IndexOfId(id) >= 0) {
                Prompts::ShowMessage(LangText("PRAXIS_CAN_NOT_CHANGE"));
                return false;
            }
        }
    }
    return true;
}

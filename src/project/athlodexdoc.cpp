#include "athlodexdoc.h"

#include "documentview.h"
#include "lang/langdictionary.h"
#include "model/idgenerator.h"
#include "projectbackups.h"
#include "projectreader.h"
#include "projectwriter.h"
#include "prompts.h"

#include <QDateTime>
#include <QDir>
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
    m_strProjectPath.clear();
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
    const std::optional<ProjectReader::Status> status = Read(reader, errors);
    if (!status)
        return false; // the new lock, if any, goes with `lock`
    if (!again)
        m_lock = std::move(lock);
    m_bReadOnly = *readOnly;
    m_strProjectPath = path;
    const bool mended = Show(std::move(fresh), reader, chosen.value_or(m_codePage), *status);
    SetChanged(mended);
    m_pView->ProjectFileShown(path);
    if (IsReadInPart())
        Prompts::ShowMessage(m_strReadInPart);
    return true;
}

bool CAthlodexDoc::IsOpenHere(const QString& path) const
{
    return IsShown() && !m_strProjectPath.isEmpty() &&
           QFileInfo(path).absoluteFilePath() == QFileInfo(m_strProjectPath).absoluteFilePath();
}

// Takes the lock of the file at `path`. When another running Athlodex holds
// it, the user opens the file read-only (true), anyway (false, without the
// lock: the other one keeps it) or not at all (nullopt).
std::optional<bool> CAthlodexDoc::LockToOpen(const QString& path, ProjectLock& lock) const
{
    if (lock.Acquire(path) == ProjectLock::Result::Locked)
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
    if (lock.Acquire(path) == ProjectLock::Result::Locked)
        return true;
    Prompts::ShowMessage(
        LangText("LOCK_NOT_SAVED_OVER").arg(QDir::toNativeSeparators(path), lock.Holder()));
    return false;
}

void CAthlodexDoc::Unlock()
{
    m_lock.Release();
    m_bReadOnly = false;
}

std::optional<ProjectReader::Status> CAthlodexDoc::Read(ProjectReader& reader,
                                                        OpenErrors errors) const
{
    const ProjectReader::Status status = reader.ReadFile();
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
    m_strProjectPath.clear();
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
        Prompts::ShowMessage(LangText("ERROR_OPEN_PROJECT_FILE"));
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
    if (IsReadInPart()) {
        switch (Prompts::AskChoice(PartialSaveQuestion(), {LangText("SAVE_PARTIAL_SAVE_AS"),
                                                           LangText("SAVE_PARTIAL_OVERWRITE")})) {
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
    SetChanged(false);
    m_strReadInPart.clear();
    return true;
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
    m_strProjectPath = path;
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

#include "athlodexdoc.h"

#include "documentcommand.h"
#include "documentview.h"
#include "format/filecomparison.h"
#include "format/fileimage.h"
#include "format/picturefile.h"
#include "format/projectbackups.h"
#include "format/projectreader.h"
#include "format/projectwriter.h"
#include "format/samefile.h"
#include "lang/langdictionary.h"
#include "model/idgenerator.h"
#include "prompts.h"
#include "reopencommand.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

CAthlodexDoc::CAthlodexDoc()
{
    SeedIdGenerator(static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
    // Back at the saved place nothing is left to recover; away from it, the
    // change is written down.
    QObject::connect(&m_history, &QUndoStack::cleanChanged, &m_history, [this](bool clean) {
        if (m_pView)
            m_pView->ChangedFlagChanged();
        if (clean)
            m_recovery.Remove();
        else
            m_recovery.Changed();
    });
    QObject::connect(&m_history, &QUndoStack::indexChanged, &m_history, [this] {
        if (IsChanged())
            m_recovery.Changed();
    });
    QObject::connect(&m_recovery, &ProjectRecovery::failed, &m_recovery,
                     [this](const QString& message) {
                         if (m_pView)
                             m_pView->ShowNote(message);
                     });
}

// The history empties itself as it goes, which must reach nobody here.
CAthlodexDoc::~CAthlodexDoc()
{
    m_history.disconnect();
    m_recovery.Remove();
}

QString CAthlodexDoc::FileFilter()
{
    return LangText("FILTER_PROJECT");
}

// The history tells the view when its place reaches or leaves the clean one.
void CAthlodexDoc::SetChanged(bool changed)
{
    if (!changed)
        m_history.setClean();
    else if (m_history.isClean())
        m_history.resetClean();
}

void CAthlodexDoc::StartHistory(bool changed)
{
    m_queuedChange.reset();
    m_recovery.Remove();
    m_history.clear();
    SetChanged(changed);
}

bool CAthlodexDoc::Perform(std::unique_ptr<DocumentCommand> command)
{
    if (!command->IsAllowed())
        return false;
    m_history.push(command.release());
    TellQueuedChange();
    return true;
}

bool CAthlodexDoc::Undo()
{
    if (!m_history.canUndo())
        return false;
    const auto* command =
        static_cast<const DocumentCommand*>(m_history.command(m_history.index() - 1));
    if (!command->IsAllowed())
        return false;
    m_history.undo();
    TellQueuedChange();
    return true;
}

bool CAthlodexDoc::Redo()
{
    if (!m_history.canRedo())
        return false;
    const auto* command = static_cast<const DocumentCommand*>(m_history.command(m_history.index()));
    if (!command->IsAllowed())
        return false;
    m_history.redo();
    TellQueuedChange();
    return true;
}

QString CAthlodexDoc::UndoName() const
{
    if (!m_history.canUndo())
        return {};
    return static_cast<const DocumentCommand*>(m_history.command(m_history.index() - 1))->Name();
}

QString CAthlodexDoc::RedoName() const
{
    if (!m_history.canRedo())
        return {};
    return static_cast<const DocumentCommand*>(m_history.command(m_history.index()))->Name();
}

// Told after the history has moved, never from inside a command: what the
// view does then (a selection that commits a box) may add a command itself.
void CAthlodexDoc::TellQueuedChange()
{
    const std::optional<ProjectChange> change = std::exchange(m_queuedChange, std::nullopt);
    if (change && m_pView)
        m_pView->RecordsChanged(*change);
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
    return !(IsShown() && IsChanged()) || AskForSave();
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
    m_records.Clear();
    KnowPictures(QString());
    StartHistory(IsChanged()); // the modified flag is left as it was
    m_pView->FillAllTabs();
    m_pView->SetProjectShown(true);
    return true;
}

void CAthlodexDoc::OpenProject()
{
    if (!m_pView || !AskForSaveIfChanged())
        return;
    const QString path = Prompts::ChooseOpenFile(FileFilter(), FileDialogFolder());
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
    if (chosen) {
        Reopen(std::move(fresh), reader, *chosen, *status);
    } else {
        StartHistory(Show(std::move(fresh), reader, m_codePage, *status));
    }
    KnowPictures(path);
    m_pView->ProjectFileShown(path);
    if (IsReadInPart())
        Prompts::ShowMessage(m_strReadInPart);
    if (!again)
        OfferRecovery();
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
// stamp describes exactly the bytes the records come from; a file that
// cannot be read so is told by the reader.
std::optional<ProjectReader::Status> CAthlodexDoc::ReadStamped(ProjectReader& reader,
                                                               const QString& path,
                                                               OpenErrors errors,
                                                               ProjectFileStamp& stamp) const
{
    const ProjectFileStamp before = ProjectFileStamp::TimesOf(path);
    const FileImage image = FileImage::Read(path);
    if (before.IsKnown() && image.IsRead())
        stamp = before.WithBytes(image.Bytes());
    return Checked(reader, reader.ReadImage(image), errors);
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
    qsizetype renewed = 0;
    InstallState(ReadState(std::move(fresh), reader, asked, status, renewed));
    m_pView->FillAllTabs();
    m_pView->SetProjectShown(true);
    if (renewed > 0)
        m_pView->ShowNote(LangText("READ_SET_IDS_RENEWED").arg(renewed));
    return renewed > 0;
}

ProjectState CAthlodexDoc::ReadState(ProjectRecords&& fresh, const ProjectReader& reader,
                                     const CodePage& asked, ProjectReader::Status status,
                                     qsizetype& renewed) const
{
    ProjectState state;
    state.records = std::move(fresh);
    state.codePage = reader.UsedCodePage();
    state.readInFallback = reader.UsedCodePage().Name() != asked.Name();
    state.readInPart = status == ProjectReader::Status::Partial ? reader.ErrorText() : QString();
    m_records.Link(state.records.journals);
    renewed = state.records.journals.RenewDuplicateSetIds();
    return state;
}

ProjectState CAthlodexDoc::CurrentState() const
{
    return {m_records, m_projectCodePage, m_bReadInFallback, m_strReadInPart};
}

// The journals find their programs in the document's array; a state kept
// by the history already points there, and is then not copied for it.
void CAthlodexDoc::InstallState(ProjectState state)
{
    m_records = std::move(state.records);
    m_projectCodePage = state.codePage;
    m_bReadInFallback = state.readInFallback;
    m_strReadInPart = state.readInPart;
    m_records.Link(m_records.journals);
}

void CAthlodexDoc::TakeRecords(ProjectRecords records)
{
    ProjectState state;
    state.records = std::move(records);
    InstallState(std::move(state));
    StartHistory(false);
}

// The bytes a save would write of a state (the project file; the pictures
// are read from the same folder in every code page).
QByteArray CAthlodexDoc::SavedBytes(const ProjectState& state) const
{
    return ProjectText(state.records, state.codePage);
}

QByteArray CAthlodexDoc::ProjectText(const ProjectRecords& records, const CodePage& codePage) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ProjectWriter(records, m_strProjectPath, codePage).WriteProjectFile(buffer);
    return buffer.data();
}

// Reading the file in another code page changes what a save writes, mostly:
// then it is a command, and undoing it shows the project as it was before,
// changes not saved included. When a save would write the same bytes, there
// is nothing to undo, and the history starts anew (its commands hold the
// records as the other code page read them).
void CAthlodexDoc::Reopen(ProjectRecords&& fresh, const ProjectReader& reader,
                          const CodePage& asked, ProjectReader::Status status)
{
    qsizetype renewed = 0;
    ProjectState after = ReadState(std::move(fresh), reader, asked, status, renewed);
    ProjectState before = CurrentState();
    if (SavedBytes(before) == SavedBytes(after)) {
        InstallState(std::move(after));
        m_pView->FillAllTabs();
        StartHistory(renewed > 0);
    } else {
        const QString name = asked.Name();
        Perform(std::make_unique<ReopenCommand>(*this, CommandName("UNDO_REOPEN", {name}),
                                                std::move(before), std::move(after)));
        if (renewed == 0)
            SetChanged(false);
    }
    if (renewed > 0)
        m_pView->ShowNote(LangText("READ_SET_IDS_RENEWED").arg(renewed));
}

// The backup is read with the project's folder for its pictures, and shown
// as a project never saved, so only Save As can write it: the backup file
// itself never becomes the project's file.
QString CAthlodexDoc::FileDialogFolder() const
{
    if (!m_strProjectPath.isEmpty())
        return QFileInfo(m_strProjectPath).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool CAthlodexDoc::OpenBackup(const QString& backupFile, const QString& projectPath)
{
    return OpenUnsaved(backupFile, projectPath, m_codePage, m_fallbackCodePage);
}

bool CAthlodexDoc::OpenStarter(const QString& starterFile)
{
    return OpenUnsaved(starterFile, starterFile, CodePage::Utf8(), std::nullopt);
}

bool CAthlodexDoc::OpenUnsaved(const QString& file, const QString& projectPath,
                               const CodePage& codePage, const std::optional<CodePage>& fallback)
{
    if (!m_pView || !AskForSaveIfChanged())
        return false;
    ProjectRecords fresh;
    ProjectReader reader(fresh, projectPath, codePage);
    reader.SetFileToRead(file);
    if (fallback)
        reader.SetFallbackCodePage(*fallback);
    const std::optional<ProjectReader::Status> status = Read(reader, OpenErrors::Shown);
    if (!status)
        return false;
    KnowFile(QString(), {});
    Unlock();
    Show(std::move(fresh), reader, m_codePage, *status);
    KnowPictures(projectPath);
    StartHistory(true);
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
    KnowPictures(m_strProjectPath);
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
    // The project's own file, or "Untitled.qx" for one never saved.
    const QString proposed =
        !m_strProjectPath.isEmpty()
            ? m_strProjectPath
            : QDir(FileDialogFolder()).filePath(LangText("TITLE_UNTITLED") + QStringLiteral(".qx"));
    const QString path = Prompts::ChooseSaveFile(FileFilter(), proposed);
    if (path.isEmpty())
        return false; // cancelled: nothing written, so the changes are still unsaved
    ProjectLock lock;
    if (!LockToSave(path, lock) || !WriteTo(path))
        return false;
    if (!IsOpenHere(path) || m_bReadOnly)
        m_lock = std::move(lock);
    m_bReadOnly = false;
    KnowFile(path, ProjectFileStamp::OfFile(path));
    KnowPictures(path);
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
    m_records.Clear();
    KnowPictures(QString());
    m_pView->SetProjectShown(false);
    Unlock();
    StartHistory(false);
    m_strReadInPart.clear();
    // The path stays, to be stored at exit; its file is no longer watched.
    m_fileStamp = {};
    m_pView->WatchProjectFile(QString());
}

void CAthlodexDoc::KnowFile(const QString& path, const ProjectFileStamp& stamp)
{
    const bool other = path != m_strProjectPath;
    m_strProjectPath = path;
    m_fileStamp = stamp;
    m_declinedChange = {};
    // A save, or another program, may have put a new file in the old one's place.
    if (!path.isEmpty())
        m_lock.FollowFile(path);
    if (!m_pView)
        return;
    m_pView->WatchProjectFile(path);
    if (other)
        m_pView->ProjectPathChanged(path);
}

void CAthlodexDoc::KnowPictures(const QString& picturePath)
{
    m_strPicturePath = picturePath;
    m_savedPictures.clear();
    for (const CPraxis& praxis : m_records.praxis) {
        if (praxis.picture)
            m_savedPictures.insert(praxis.id, praxis.picture);
    }
}

void CAthlodexDoc::KeepForRecoveryNow()
{
    if (IsChanged())
        m_recovery.WriteNow();
}

// What a save would write, with the pictures that are not in the picture
// folder's files: added or changed since the last save (a picture of the
// same bytes read again is the same picture).
RecoveryFile CAthlodexDoc::RecoveryState() const
{
    RecoveryFile recovery;
    recovery.projectPath = m_strProjectPath;
    recovery.picturePath = m_strPicturePath;
    recovery.codePage = m_projectCodePage.Name();
    recovery.readInFallback = m_bReadInFallback;
    recovery.baseSize = m_fileStamp.Size();
    recovery.baseModified = m_fileStamp.Modified();
    recovery.projectText = ProjectText(m_records, m_projectCodePage);
    for (const CPraxis& praxis : m_records.praxis) {
        // A picture held by its name alone is written back as that name.
        if (!praxis.picture || !praxis.picture->HasBytes())
            continue;
        const auto saved = m_savedPictures.constFind(praxis.id);
        if (saved != m_savedPictures.constEnd() &&
            (*saved == praxis.picture || (*saved)->FileBytes() == praxis.picture->FileBytes()))
            continue;
        recovery.pictures.append({praxis.id, praxis.picture->FileBytes()});
    }
    return recovery;
}

void CAthlodexDoc::OfferRecovery()
{
    if (!IsShown())
        return;
    for (OrphanedRecovery& orphan : ProjectRecovery::OrphansOf(m_strProjectPath)) {
        const RecoveryFile& recovery = orphan.Contents();
        if (HoldsNothingUnsaved(recovery)) {
            orphan.Discard();
            continue;
        }
        switch (Prompts::AskChoice(RecoveryQuestion(recovery),
                                   {LangText("RECOVERY_RESTORE"), LangText("RECOVERY_DISCARD")})) {
        case 0:
            if (Restore(recovery, std::move(orphan)))
                return;
            break;
        case 1:
            orphan.Discard();
            break;
        default:
            return; // left for the next time the project is opened
        }
    }
}

// A window that ended between writing its project and removing its recovery
// file left the file's very bytes: nothing to ask about.
bool CAthlodexDoc::HoldsNothingUnsaved(const RecoveryFile& recovery) const
{
    return !m_strProjectPath.isEmpty() && recovery.pictures.isEmpty() &&
           FileComparison::FileHolds(m_strProjectPath, recovery.projectText);
}

QString CAthlodexDoc::RecoveryQuestion(const RecoveryFile& recovery) const
{
    if (m_strProjectPath.isEmpty())
        return LangText("RECOVERY_QUESTION").arg(LangText("TITLE_UNTITLED"));
    const QString name = QDir::toNativeSeparators(m_strProjectPath);
    QString question = LangText("RECOVERY_QUESTION").arg(name);
    const ProjectFileStamp now = ProjectFileStamp::TimesOf(m_strProjectPath);
    if (recovery.baseSize < 0 || now.Size() != recovery.baseSize ||
        now.Modified() != recovery.baseModified)
        question += QStringLiteral("\n\n") + LangText("RECOVERY_CHANGED_ON_DISK").arg(name);
    return question;
}

// The recovered records take the place of those just read from the file (or
// of the empty project), changed: Save writes them. The pictures not held in
// the recovery come from the picture folder, as when the project is opened.
bool CAthlodexDoc::Restore(const RecoveryFile& recovery, OrphanedRecovery&& orphan)
{
    const CodePage codePage = CodePage::FromName(recovery.codePage).value_or(m_projectCodePage);
    ProjectRecords fresh;
    ProjectReader reader(fresh, recovery.picturePath, codePage);
    reader.SetFileToRead(orphan.Path());
    // Without a folder every picture is in the recovery itself.
    reader.SetPictures(recovery.picturePath.isEmpty() ? ProjectReader::Pictures::Names
                                                      : ProjectReader::Pictures::Load);
    const std::optional<ProjectReader::Status> status =
        Checked(reader, reader.ReadProjectFile(recovery.projectText), OpenErrors::Shown);
    if (!status)
        return false;
    qsizetype renewed = 0;
    ProjectState state = ReadState(std::move(fresh), reader, codePage, *status, renewed);
    state.readInFallback = recovery.readInFallback;
    if (IsReadInPart())
        state.readInPart = m_strReadInPart; // what the file itself lacks
    QHash<qint32, std::shared_ptr<const ExercisePicture>> inFolder;
    for (const CPraxis& praxis : state.records.praxis) {
        if (praxis.picture)
            inFolder.insert(praxis.id, praxis.picture);
    }
    for (const RecoveryFile::Picture& picture : recovery.pictures) {
        CPraxis* praxis = state.records.praxis.FindById(picture.praxisId);
        if (praxis)
            praxis->picture = PictureFile::FromBytes(picture.jpeg);
    }
    const bool partial = *status == ProjectReader::Status::Partial && !IsReadInPart();
    InstallState(std::move(state));
    m_pView->FillAllTabs();
    m_pView->SetProjectShown(true);
    StartHistory(true);
    m_strPicturePath = recovery.picturePath;
    m_savedPictures = std::move(inFolder);
    m_recovery.Adopt(std::move(orphan), m_strProjectPath);
    if (renewed > 0)
        m_pView->ShowNote(LangText("READ_SET_IDS_RENEWED").arg(renewed));
    if (partial)
        Prompts::ShowMessage(m_strReadInPart);
    return true;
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
        ChangedOnDiskText() + LangText(IsChanged() ? "RELOAD_DISCARD_QUESTION" : "RELOAD_QUESTION");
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

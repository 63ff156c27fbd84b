#pragma once

// The document: the one open project; a plain class, not a widget.

#include "format/codepage.h"
#include "format/projectfilestamp.h"
#include "format/projectlock.h"
#include "format/projectreader.h"
#include "format/projectrecords.h"
#include "format/projectrecovery.h"
#include "projectchange.h"
#include "projectstate.h"

#include <QHash>
#include <QUndoStack>
#include <memory>
#include <optional>

class DocumentCommand;
class DocumentView;

// It holds the four record arrays, the path of the project's file and whether
// it has changes not yet written; it carries out New, Open, Save, Save As and
// Close, and guards the records that a journal depends on. Questions and
// messages go through Prompts; their texts come from the dictionary. Every
// change of the records is a command of its undo history (ProjectEdits, a
// layer above, makes them); the changed flag follows the history.
class CAthlodexDoc
{
public:
    // Seeds the identifier generator with the current time.
    CAthlodexDoc();
    // A window that ends as it should leaves no recovery file.
    ~CAthlodexDoc();
    CAthlodexDoc(const CAthlodexDoc&) = delete;
    CAthlodexDoc& operator=(const CAthlodexDoc&) = delete;

    void SetView(DocumentView* view) { m_pView = view; }
    DocumentView* View() const { return m_pView; }
    // The code page of new projects and of the files opened; a file that is
    // not valid UTF-8 while it is UTF-8 is read in the fallback instead.
    void SetCodePage(const CodePage& codePage) { m_codePage = m_projectCodePage = codePage; }
    const CodePage& GetCodePage() const { return m_codePage; }
    void SetFallbackCodePage(const CodePage& codePage) { m_fallbackCodePage = codePage; }
    // The code page the shown project was read in, and is saved in.
    const CodePage& ProjectCodePage() const { return m_projectCodePage; }
    // The shown project's file was not valid UTF-8 and was read in the fallback.
    bool IsReadInFallback() const { return m_bReadInFallback; }

    // The records, to read: the commands of the history alone write into
    // them (ProjectEdits makes those), so every change is one.
    const ProjectRecords& Records() const { return m_records; }
    const CPraxisArray& PraxisArray() const { return m_records.praxis; }
    const CComplexArray& ComplexArray() const { return m_records.complexes; }
    const CProgramArray& ProgramArray() const { return m_records.programs; }
    const CProgramElemArray& ProgramElemArray() const { return m_records.journals; }

    // The undo history of the shown project. Undo and redo go through
    // Undo() and Redo(), which ask the journal guards first.
    const QUndoStack& History() const { return m_history; }
    // Does a command: asks its guards (false, after the guard's message,
    // when one refuses), then puts it on the history and tells the view.
    bool Perform(std::unique_ptr<DocumentCommand> command);
    // Undoes or redoes the next command of the history, unless a journal now
    // freezes a record it would change: then the guard's message is shown
    // and the history stays where it is. False when nothing was done.
    bool Undo();
    bool Redo();
    // The names of the commands Undo and Redo would take (empty: none), in
    // the language in force.
    QString UndoName() const;
    QString RedoName() const;
    // A command was just done, undone or redone: the view hears of it once
    // the history is in its new place.
    void QueueChange(const ProjectChange& change) { m_queuedChange = change; }
    // Records read by other means as the project of a document without a
    // view (the command-line tool reads and writes its files itself): a new
    // history, nothing to undo and nothing changed.
    void TakeRecords(ProjectRecords records);

    // The project has changes not saved: the history is not where the
    // project was last read or saved.
    bool IsChanged() const { return !m_history.isClean(); }
    // Marks the history's place as saved (false), or the project as changed
    // whatever the history's place (true: what was read was mended, or has no
    // file yet). The view hears of every change of the flag.
    void SetChanged(bool changed = true);
    QString ProjectPath() const { return m_strProjectPath; }
    // Where the file dialogs start: the project's folder; for a project not
    // saved yet, the user's documents folder (the home folder without one).
    QString FileDialogFolder() const;
    // The project's file was read only in part (why, in the text); saving
    // over it asks first.
    bool IsReadInPart() const { return !m_strReadInPart.isEmpty(); }
    // The project's file is open in another running Athlodex and was opened
    // here read-only: Save never writes over it, Save As can.
    bool IsReadOnly() const { return m_bReadOnly; }

    // The project that was open when the program last ended; the first New
    // opens it instead of starting an empty project.
    void SetPendingProjectPath(const QString& path) { m_strPendingPath = path; }
    QString PendingProjectPath() const { return m_strPendingPath; }

    // New: the pending project if there is one, else an empty project. False
    // when the user wanted the shown project saved and that did not happen.
    bool OnNewDocument();
    // Open: the save question, then a file chosen in the open dialog.
    void OpenProject();
    // The save question, then the project at `path`, silently left alone
    // when it cannot be read or is no project file.
    void OpenProjectPath(const QString& path);
    // The project named on the command line; a message when it cannot be
    // read. The pending project is not tried after it when it is the same
    // file, so that no question about it comes twice.
    bool OpenCommandLineProject(const QString& path);
    // The save question, then the project at `path` (a recent project); a
    // message when it cannot be read. True when it is shown.
    bool OpenProjectFile(const QString& path);
    // A backup of the project at `projectPath` (after the save question),
    // shown as a changed project that has no file yet: Save As keeps it.
    // False, with a message, when it cannot be read.
    bool OpenBackup(const QString& backupFile, const QString& projectPath);
    // A starter project shipped with the program (UTF-8, whatever the code
    // page of project files), shown as a changed project that has no file
    // yet: the first Save asks where. False, with a message, when it cannot
    // be read.
    bool OpenStarter(const QString& starterFile);
    // Reads the shown project's file again in `codePage` (after the save
    // question when it has changes). False, with a message, when it cannot.
    bool ReopenWithCodePage(const CodePage& codePage);
    // Save and Save As. True when the project was written. Saving over a
    // file read only in part, or over one that another program changed since
    // it was read or last saved here, first offers Save As, Overwrite or
    // Cancel; Save of a project open read-only offers Save As or Cancel. Save
    // As refuses a file that another running Athlodex has open.
    bool SaveProject();
    bool SaveProjectAs();
    // Close: the save question, then the records are emptied, the tabs
    // hidden and the project's lock file removed. The path is kept.
    void CloseProject();

    // Whether the shown project's file still holds what this window last
    // read from it or wrote to it (Same when the project has no file).
    ProjectFileStamp::State CheckFileOnDisk();
    // The window noticed that the project's file was touched: when another
    // program changed it, offers to read it again, saying when that discards
    // changes not saved here. A change the user chose not to read is not
    // offered again; a later one is.
    void OfferReload();

    // "Save project?": No lets the caller go on; Cancel stops it; Yes saves,
    // and the caller goes on only when the project was written, so a
    // cancelled or failed save never discards the changes.
    bool AskForSave();

    // True when the record may be changed or deleted; false after a message
    // when a journal was made from it.
    bool CanChangeProgram(qint32 id) const;
    bool CanChangeComplex(qint32 id) const;
    bool CanChangePraxis(qint32 id) const;

    // What this window has not saved, written down while it runs: every
    // change schedules a write; a save, New, Open, Close and the end of the
    // window take the file away (its signals tell of every write).
    ProjectRecovery& Recovery() { return m_recovery; }
    // A result was stored: written down at once, not after the delay, so a
    // set entered in the gym survives a flat battery the moment after.
    void KeepForRecoveryNow();
    // Offers the recovery files that ended windows left of the shown project
    // (of a project never saved, when it has no file), newest first:
    // Restore shows the project as the file holds it, changed; Discard
    // removes the file; Cancel leaves it for later. An opened file offers
    // its own at once; the start offers those of a project never saved.
    void OfferRecovery();

    static QString FileFilter();

private:
    // The commands write into the records: the steps of a ProjectCommand,
    // a ReopenCommand's state.
    friend class ProjectCommand;
    friend class ReopenCommand;

    enum class OpenErrors
    {
        Shown,
        Silent
    };
    bool OpenFile(const QString& path, OpenErrors errors,
                  const std::optional<CodePage>& chosen = std::nullopt);
    // `file` read as a changed project without a path (a backup, a starter
    // project), its pictures from the folder of `projectPath`.
    bool OpenUnsaved(const QString& file, const QString& projectPath, const CodePage& codePage,
                     const std::optional<CodePage>& fallback);
    bool IsOpenHere(const QString& path) const;
    std::optional<bool> LockToOpen(const QString& path, ProjectLock& lock) const;
    bool LockToSave(const QString& path, ProjectLock& lock) const;
    QString UnreadableLockText(const QString& path) const;
    void Unlock();
    std::optional<ProjectReader::Status> Read(ProjectReader& reader, OpenErrors errors) const;
    std::optional<ProjectReader::Status> ReadStamped(ProjectReader& reader, const QString& path,
                                                     OpenErrors errors,
                                                     ProjectFileStamp& stamp) const;
    std::optional<ProjectReader::Status>
    Checked(const ProjectReader& reader, ProjectReader::Status status, OpenErrors errors) const;
    // `path` is the project's file now, holding what `stamp` describes (an
    // empty path: the project has no file).
    void KnowFile(const QString& path, const ProjectFileStamp& stamp);
    bool Show(ProjectRecords&& fresh, const ProjectReader& reader, const CodePage& asked,
              ProjectReader::Status status);
    // The records read with what reading them decided; duplicate set
    // identifiers renewed (how many in `renewed`).
    ProjectState ReadState(ProjectRecords&& fresh, const ProjectReader& reader,
                           const CodePage& asked, ProjectReader::Status status,
                           qsizetype& renewed) const;
    ProjectState CurrentState() const;
    // A state of the project read from its file takes the place of the
    // shown one (reading the file in another code page, and undoing that).
    void InstallState(ProjectState state);
    QByteArray SavedBytes(const ProjectState& state) const;
    // The project file's text of `records`, as a save writes it.
    QByteArray ProjectText(const ProjectRecords& records, const CodePage& codePage) const;
    // The shown project read again in another code page: a command of the
    // history when it changes what a save writes.
    void Reopen(ProjectRecords&& fresh, const ProjectReader& reader, const CodePage& asked,
                ProjectReader::Status status);
    // A new history for a project just shown: nothing to undo; `changed`
    // when it differs from its file (or has none).
    void StartHistory(bool changed);
    void TellQueuedChange();
    bool WriteTo(const QString& path);
    bool AskForSaveIfChanged();
    bool IsShown() const;
    QString PartialSaveQuestion() const;
    // The questions to answer before Save writes over the project's file.
    QStringList OverwriteQuestions();
    QString ChangedOnDiskText() const;
    // The pictures of the records are those the files in the folder of
    // `picturePath` hold (just read or written there).
    void KnowPictures(const QString& picturePath);
    RecoveryFile RecoveryState() const;
    bool HoldsNothingUnsaved(const RecoveryFile& recovery) const;
    QString RecoveryQuestion(const RecoveryFile& recovery) const;
    bool Restore(const RecoveryFile& recovery, OrphanedRecovery&& orphan);

    ProjectRecords m_records;
    QUndoStack m_history;
    std::optional<ProjectChange> m_queuedChange;
    QString m_strProjectPath;
    QString m_strPendingPath;
    QString m_strReadInPart;
    CodePage m_codePage = CodePage::Utf8();
    std::optional<CodePage> m_fallbackCodePage;
    CodePage m_projectCodePage = CodePage::Utf8();
    bool m_bReadInFallback = false;
    // The lock file of the project's file while it is open here; none while
    // it is open read-only.
    ProjectLock m_lock;
    bool m_bReadOnly = false;
    // What the project's file held when it was last read or written here,
    // and the state of it on disk that the user chose not to read again.
    ProjectFileStamp m_fileStamp;
    ProjectFileStamp m_declinedChange;
    DocumentView* m_pView = nullptr;
    // The pictures the files of the picture folder hold, by exercise: a
    // recovery holds only the others.
    QHash<qint32, std::shared_ptr<const ExercisePicture>> m_savedPictures;
    QString m_strPicturePath;
    ProjectRecovery m_recovery{[this] { return RecoveryState(); }};
};

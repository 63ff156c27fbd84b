/*
 * Brings workouts from a CSV export into the shown project and writes the project's history out as
 * CSV. Import commits pending typing, reads the file, lets CImportDlg work out a plan and passes
 * it to Apply, which adds the records through ProjectEdits and moves the view to the plan's last
 * date. A cancelled dialog, an unreadable file or an empty plan ends the import before any record
 * is added.
 */
#include "historytransfer.h"

#include "athlodexview.h"
#include "commands/projectedits.h"
#include "controls/dialogrunner.h"
#include "document/athlodexdoc.h"
#include "document/commandname.h"
#include "document/prompts.h"
#include "format/checkedsavefile.h"
#include "format/projectfolder.h"
#include "import/historycsvreader.h"
#include "import/strongcsvwriter.h"
#include "importdlg.h"
#include "lang/langdictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The export at `path`, or nothing after a message.
std::optional<ImportedHistory> ReadExport(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    ImportedHistory history;
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else {
        switch (HistoryCsvReader::Read(file, std::nullopt, history, error)) {
        case HistoryCsvReader::Status::Ok:
            return history;
        case HistoryCsvReader::Status::UnknownFormat:
            Prompts::ShowMessage(LangText("IMPORT_UNKNOWN_FORMAT").arg(shown));
            return std::nullopt;
        // The reader's reason is in `error`, so this case shares the message below with a file
        // that would not open.
        case HistoryCsvReader::Status::Unreadable:
            break;
        }
    }
    Prompts::ShowMessage(LangText("IMPORT_CANNOT_READ").arg(shown) + u'\n' + error);
    return std::nullopt;
}

} // namespace

void CHistoryTransfer::Import(CAthlodexDoc& doc, CAthlodexView& view)
{
    if (!view.CommitPending())
        return;
    const QString path =
        Prompts::ChooseOpenFile(LangText("CSV_FILE_FILTER"), doc.FileDialogFolder());
    if (path.isEmpty())
        return;
    const std::optional<ImportedHistory> history = ReadExport(path);
    if (!history)
        return;
    CImportDlg dialog(doc.Records(), *history, &view);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted || dialog.Plan().IsEmpty())
        return;
    // Refers into the dialog, which lives until this method returns.
    const ImportPlan& plan = dialog.Plan();
    const QString fileName = QFileInfo(path).fileName();
    // The note follows Apply because RecordsChanged sends a note too, and a later one replaces it.
    if (Apply(plan, fileName, doc, view))
        view.ShowNote(LangText("IMPORT_STATUS").arg(plan.workouts).arg(plan.sets).arg(fileName));
}

bool CHistoryTransfer::Apply(const ImportPlan& plan, const QString& fileName, CAthlodexDoc& doc,
                             CAthlodexView& view)
{
    // The empty plan is tested first, so it never leaves a command in the undo history.
    if (plan.IsEmpty() ||
        !ProjectEdits(doc).AddRecords(plan.Records(), CommandName("UNDO_IMPORT", {fileName})))
        return false;
    view.ShowJournalDate(plan.lastDate);
    return true;
}

void CHistoryTransfer::ExportStrong(CAthlodexDoc& doc)
{
    // A project never saved has no path to take a name from. completeBaseName drops only the last
    // suffix: "diary.v2.qx" gives "diary.v2".
    const QString name = doc.ProjectPath().isEmpty()
                             ? QStringLiteral("Athlodex")
                             : QFileInfo(doc.ProjectPath()).completeBaseName();
    const QString path = Prompts::ChooseSaveFile(
        LangText("CSV_FILE_FILTER"),
        QDir(doc.FileDialogFolder()).filePath(FileNameOf(name) + QStringLiteral(" history.csv")));
    if (path.isEmpty())
        return;
    // Written in memory, then as a save writes a project: every byte on the
    // disk before the file takes the old one's place, or a message why not.
    QString reason;
    if (!CheckedSaveFile::Replace(path, StrongCsvWriter::Bytes(doc.Records()), reason))
        Prompts::ShowMessage(LangText("EXPORT_ERROR") + u'\n' + reason);
}

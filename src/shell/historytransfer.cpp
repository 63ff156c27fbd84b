#include "historytransfer.h"

#include "athlodexview.h"
#include "controls/dialogrunner.h"
#include "import/historycsvreader.h"
#include "import/strongcsvwriter.h"
#include "importdlg.h"
#include "lang/langdictionary.h"
#include "project/athlodexdoc.h"
#include "project/prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    const QString folder =
        doc.ProjectPath().isEmpty() ? QString() : QFileInfo(doc.ProjectPath()).absolutePath();
    const QString path = Prompts::ChooseOpenFileIn(folder, LangText("CSV_FILE_FILTER"));
    if (path.isEmpty())
        return;
    const std::optional<ImportedHistory> history = ReadExport(path);
    if (!history)
        return;
    CImportDlg dialog(doc.Records(), *history, &view);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted || dialog.Plan().IsEmpty())
        return;
    const ImportPlan& plan = dialog.Plan();
    Apply(plan, doc, view);
    view.ShowNote(LangText("IMPORT_STATUS")
                      .arg(plan.workouts)
                      .arg(plan.sets)
                      .arg(QFileInfo(path).fileName()));
}

ImportChange CHistoryTransfer::Apply(const ImportPlan& plan, CAthlodexDoc& doc, CAthlodexView& view)
{
    const ImportChange change = plan.Apply(doc.Records());
    if (change.IsEmpty())
        return change;
    doc.SetChanged();
    view.FillAllTabs();
    view.ShowJournalDate(plan.lastDate);
    return change;
}

void CHistoryTransfer::ExportStrong(CAthlodexDoc& doc)
{
    const QString path = Prompts::ChooseSaveFile(LangText("CSV_FILE_FILTER"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream out(&file);
        StrongCsvWriter::Write(doc.Records(), out);
        out.flush();
        if (out.status() == QTextStream::Ok && file.commit())
            return;
    }
    Prompts::ShowMessage(LangText("EXPORT_ERROR") + u'\n' + QDir::toNativeSeparators(path) + u'\n' +
                         file.errorString());
}

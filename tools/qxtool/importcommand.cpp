/*
 * Adds the workouts of a CSV export to a project and saves the result, with a JSON summary on the
 * output. RunImport checks the options and reads the CSV before it loads the project, then moves
 * the records into a document, plans the import against them and adds what the plan holds. Backup,
 * save and summary follow in that order, and each failure returns Unusable with a message before
 * the next step.
 */
#include "commands/projectedits.h"
#include "document/athlodexdoc.h"
#include "document/commandname.h"
#include "format/projectbackups.h"
#include "format/projectwriter.h"
#include "import/historycsvreader.h"
#include "import/importplan.h"
#include "jsonwriter.h"
#include "toolcommands.h"
#include "toolproject.h"

#include <QFile>
#include <QFileInfo>

namespace {

const char* const kUsage =
    "import CSV PROJECT [--format strong|hevy|fitnotes] [--unit kg|lb] [--no-warmups] "
    "[--out NEW]";

// The CSV file read, or an exit status after a message.
std::optional<ImportedHistory> ReadCsv(const ToolCommandContext& context, const QString& path)
{
    // Stays empty without --format, and the reader is then told of no layout; a key that is not
    // known ends the command before the CSV is opened.
    std::optional<ImportFormat> format;
    if (context.format) {
        format = ImportedHistory::FormatFromKey(*context.format);
        if (!format) {
            context.err << "qxtool: unknown format '" << *context.format
                        << "' (strong, hevy or fitnotes)\n";
            return std::nullopt;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        context.err << "qxtool: " << path << ": " << file.errorString() << '\n';
        return std::nullopt;
    }
    ImportedHistory history;
    QString error;
    // Only Ok hands the history on. The other cases print their message and leave the switch for
    // the empty result at the end.
    switch (HistoryCsvReader::Read(file, format, history, error)) {
    case HistoryCsvReader::Status::Ok:
        return history;
    case HistoryCsvReader::Status::UnknownFormat:
        context.err << "qxtool: " << path
                    << " is not a CSV export of a known training log (known: the exports of "
                       "Strong, Hevy and FitNotes)\n";
        break;
    case HistoryCsvReader::Status::Unreadable:
        context.err << "qxtool: " << path << ": " << error << '\n';
        break;
    }
    return std::nullopt;
}

void WriteSummary(QTextStream& out, const ImportPlan& plan, const ImportedHistory& history)
{
    JsonWriter json(out);
    json.BeginObject();
    // Taken from the history, not from the option, so it is also filled in when no --format was
    // given.
    json.Field(QStringLiteral("format"), ImportedHistory::FormatKey(history.format));
    json.Field(QStringLiteral("workouts"), plan.workouts);
    json.Field(QStringLiteral("sets"), plan.sets);
    json.Field(QStringLiteral("exercisesNew"), qint64(plan.newExercises.size()));
    json.Field(QStringLiteral("exercisesMatched"), qint64(plan.matchedExercises.size()));
    json.Field(QStringLiteral("alreadyPresent"), plan.alreadyPresent);
    json.Key(QStringLiteral("skipped"));
    json.BeginArray();
    for (const SkippedRow& row : history.skipped) {
        json.BeginObject();
        json.Field(QStringLiteral("line"), row.line);
        json.Field(QStringLiteral("reason"), row.Text());
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

} // namespace

// qxtool import CSV PROJECT: the workouts of another training log's export
// added to a project, written to NEW or saved in place with a backup kept.
int RunImport(const ToolCommandContext& context)
{
    if (context.args.size() != 2) {
        context.err << "usage: qxtool " << kUsage << '\n';
        return ToolProject::Unusable;
    }
    // Without --unit the unit keeps the default of ImportOptions.
    ImportOptions options;
    options.warmUps = !context.noWarmUps;
    if (context.unit) {
        const std::optional<WeightUnit> unit = ImportedHistory::UnitFromKey(*context.unit);
        if (!unit) {
            context.err << "qxtool: unknown unit '" << *context.unit << "' (kg or lb)\n";
            return ToolProject::Unusable;
        }
        options.unit = *unit;
    }
    const std::optional<ImportedHistory> history = ReadCsv(context, context.args.at(0));
    if (!history)
        return ToolProject::Unusable;

    const QString projectPath = context.args.at(1);
    ToolProject project;
    const ToolProject::Exit read =
        project.Load(projectPath, context.codePage, context.fallbackCodePage, true, context.err);
    if (read == ToolProject::Unusable)
        return read;
    // Saving in place would replace the file with the part that was read. With --out the import
    // goes on, and the exit status still tells of the partial read.
    if (read == ToolProject::ReadInPart && context.outPath.isEmpty()) {
        context.err << "qxtool: " << projectPath
                    << " was read only in part: saving it would lose what was not read; "
                       "name a new file with --out\n";
        return ToolProject::Unusable;
    }

    // Added as the application adds an import: a command of a document,
    // here one without a view.
    CAthlodexDoc doc;
    // The records are moved out, so project.records must not be used from here on;
    // project.codePage is still needed for the save.
    doc.TakeRecords(std::move(project.records));
    // Has to be prepared before AddRecords, so that the history is compared with the project as it
    // was without the import.
    const ImportPlan plan = ImportPlan::Prepare(doc.Records(), *history, options);
    const QString csvName = QFileInfo(context.args.at(0)).fileName();
    ProjectEdits(doc).AddRecords(plan.Records(), CommandName("UNDO_IMPORT", {csvName}));
    // Nothing new leaves the project's file as it is.
    if (!plan.IsEmpty() || !context.outPath.isEmpty()) {
        // An import that adds nothing still writes the file named with --out; only the save in
        // place is left out.
        const QString target = context.outPath.isEmpty() ? projectPath : context.outPath;
        QString error;
        // Comes before the save, and a failure ends the command, so the target is not overwritten
        // when no backup could be kept.
        if (!ProjectBackups::Keep(target, error)) {
            context.err << "qxtool: no backup of " << target << " could be kept: " << error << '\n';
            return ToolProject::Unusable;
        }
        // Written in the code page of the loaded project, so an import does not change the
        // encoding.
        ProjectWriter writer(doc.Records(), target, *project.codePage);
        if (!writer.Save()) {
            context.err << "qxtool: " << writer.ErrorString() << '\n';
            return ToolProject::Unusable;
        }
    }
    // Reached only when the save succeeded or was not needed; after a failure no summary appears.
    WriteSummary(context.out, plan, *history);
    // Skipped rows do not stop the import: with 3 rows skipped the other sets are saved and the
    // status is ReadInPart, as it is for a project read in part.
    return history->skippedCount > 0 || read != ToolProject::Success ? ToolProject::ReadInPart
                                                                     : ToolProject::Success;
}

/*
 * Opens the project without its pictures, picks the exercises to report, computes the history and
 * writes one JSON object to the output stream. Failures return before the JsonWriter is created,
 * so no partial JSON appears.
 */
#include "history/projecthistory.h"
#include "historyjson.h"
#include "model/exercisematch.h"
#include "toolcommands.h"
#include "toolproject.h"

// qxtool stats FILE [--exercise NAME|ID]: per exercise of the catalogue, in
// catalogue order, the recorded work per date and the personal records.
int RunStats(const ToolCommandContext& context)
{
    ToolProject project;
    const ToolProject::Exit exit =
        project.Open(context, 1, 1, "stats FILE [--exercise NAME|ID]", false);
    if (exit == ToolProject::Unusable)
        return exit;

    QList<const CPraxis*> exercises;
    if (context.exercise) {
        exercises = ExerciseMatch::Find(project.records.praxis, *context.exercise);
        if (exercises.isEmpty()) {
            context.err << "qxtool: no exercise has the identifier or the name '"
                        << *context.exercise << "'\n";
            return ToolProject::Unusable;
        }
    } else {
        // The list holds pointers into project.records.praxis, so that container must not change
        // until the loop below has finished.
        for (const CPraxis& exercise : project.records.praxis)
            exercises.append(&exercise);
    }

    // Computed from all records even when one exercise was asked for; the choice only limits what
    // is written.
    const ProjectHistory history = ProjectHistory::Compute(project.records);
    JsonWriter json(context.out);
    json.BeginObject();
    json.Key(QStringLiteral("exercises"));
    json.BeginArray();
    for (const CPraxis* exercise : exercises)
        HistoryJson::WriteExercise(json, *exercise, history.Of(exercise->id));
    json.EndArray();
    json.EndObject();
    return exit;
}

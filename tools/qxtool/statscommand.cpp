#include "history/projecthistory.h"
#include "historyjson.h"
#include "toolcommands.h"
#include "toolproject.h"

namespace {

// The exercises `wanted` names: the one with that identifier, else every one
// with exactly that name, in catalogue order.
QList<const CPraxis*> MatchExercises(const CPraxisArray& exercises, const QString& wanted)
{
    bool isNumber = false;
    const qint32 id = wanted.toInt(&isNumber);
    if (isNumber) {
        if (const CPraxis* exercise = exercises.FindById(id))
            return {exercise};
    }
    QList<const CPraxis*> matches;
    for (const CPraxis& exercise : exercises) {
        if (exercise.GetName() == wanted)
            matches.append(&exercise);
    }
    return matches;
}

} // namespace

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
        exercises = MatchExercises(project.records.praxis, *context.exercise);
        if (exercises.isEmpty()) {
            context.err << "qxtool: no exercise has the identifier or the name '"
                        << *context.exercise << "'\n";
            return ToolProject::Unusable;
        }
    } else {
        for (const CPraxis& exercise : project.records.praxis)
            exercises.append(&exercise);
    }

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

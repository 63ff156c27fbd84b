/*
 * Tries the text as an identifier, then as a name; the name matches point into `exercises`, which
 * must outlive them.
 */
#include "exercisematch.h"

QList<const CPraxis*> ExerciseMatch::Find(const CPraxisArray& exercises, const QString& wanted)
{
    bool isNumber = false;
    const qint32 id = wanted.toInt(&isNumber);
    if (isNumber) {
        // An unknown number falls through, so an exercise named "100" is still found.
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

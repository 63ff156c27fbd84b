#include "history/dayglance.h"
#include "history/lastsessions.h"
#include "model/clock.h"
#include "model/localdates.h"
#include "projectjson.h"
#include "toolcommands.h"
#include "toolproject.h"

// qxtool day FILE [YYYY-MM-DD]: the journal days that fall on a date (default
// today), one element per journal in journal order, days counted from 1;
// every set with what the set at its position came to last time.
int RunDay(const ToolCommandContext& context)
{
    ToolProject project;
    const ToolProject::Exit exit = project.Open(context, 1, 2, "day FILE [YYYY-MM-DD]", false);
    if (exit == ToolProject::Unusable)
        return exit;
    QDate date = LocalDates::DateOf(Clock::Now());
    if (context.args.size() == 2) {
        date = QDate::fromString(context.args.at(1), Qt::ISODate);
        if (!date.isValid()) {
            context.err << "qxtool: '" << context.args.at(1) << "' is not a date (YYYY-MM-DD)\n";
            return ToolProject::Unusable;
        }
    }

    const qint64 midnight = LocalDates::Midnight(date);
    QList<const CJournalDay*> days;
    for (const CProgramElement& journal : project.records.journals) {
        if (const qsizetype k = journal.DayIndexOn(midnight); k >= 0)
            days.append(&journal.days.at(k));
    }
    const LastSessions last =
        LastSessions::Before(project.records.journals, date, DayGlance::ExercisesOf(days));
    JsonWriter json(context.out);
    json.BeginArray();
    for (const CProgramElement& journal : project.records.journals) {
        const qsizetype k = journal.DayIndexOn(midnight);
        if (k < 0)
            continue;
        const CJournalDay& day = journal.days.at(k);
        json.BeginObject();
        json.Field(QStringLiteral("journal"), journal.GetName());
        json.Field(QStringLiteral("day"), k + 1);
        json.Field(QStringLiteral("id"), day.id);
        ProjectJson::WriteJournalEntries(json, day.entries, &last);
        json.EndObject();
    }
    json.EndArray();
    return exit;
}

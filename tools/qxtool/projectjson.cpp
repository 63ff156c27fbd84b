/*
 * Walks the record arrays of a project and writes them straight into a JsonWriter as nested
 * objects and arrays, in the order the arrays hold them. WriteProject opens the outer object and
 * calls one helper per kind of record; each helper writes its own key and array, so it needs an
 * object already open. References between records go out as stored identifiers and are not looked
 * up. WriteJournalEntries serves the whole-project output and also callers that supply earlier
 * sessions to set beside each set.
 */
#include "projectjson.h"

#include "format/picturefile.h"
#include "history/lastsessions.h"

namespace {

// {"date": "YYYY-MM-DD", "reps": N, "weight": W}, or null.
void WriteLastTime(JsonWriter& json, const LastSession& last, qsizetype position)
{
    // Written before the lookup, so the member is present in both cases and a reader of the JSON
    // finds null rather than a missing name.
    json.Key(QStringLiteral("last"));
    const LastSession::Set* set = last.ForPosition(position);
    if (!set) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Field(QStringLiteral("date"), last.Date().toString(Qt::ISODate));
    json.Field(QStringLiteral("reps"), set->reps);
    json.Field(QStringLiteral("weight"), set->weight);
    json.EndObject();
}

} // namespace

// An empty array still gives its member, for example "programs": [], so the object has the same
// members for any project.
void ProjectJson::WriteProject(JsonWriter& json, const ProjectRecords& records,
                               const QString& codePage)
{
    json.BeginObject();
    json.Field(QStringLiteral("codePage"), codePage);
    WriteExercises(json, records.praxis);
    WriteComplexes(json, records.complexes);
    WritePrograms(json, records.programs);
    WriteJournals(json, records.journals);
    json.EndObject();
}

// The picture member takes one of three forms: width and height when it can be shown, file and
// problem when it cannot, and null when the exercise has none.
void ProjectJson::WriteExercises(JsonWriter& json, const CPraxisArray& exercises)
{
    json.Key(QStringLiteral("exercises"));
    json.BeginArray();
    for (const CPraxis& praxis : exercises) {
        json.BeginObject();
        json.Field(QStringLiteral("id"), praxis.id);
        json.Field(QStringLiteral("name"), praxis.GetName());
        json.Field(QStringLiteral("muscle"), praxis.muscle);
        json.Field(QStringLiteral("descr"), praxis.descr);
        json.Key(QStringLiteral("picture"));
        // The pointer is tested before CanShow is called on it. The next branch is then reached
        // with a picture only when that picture cannot be shown.
        if (praxis.picture && praxis.picture->CanShow()) {
            json.BeginObject();
            json.Field(QStringLiteral("width"), praxis.picture->Size().width());
            json.Field(QStringLiteral("height"), praxis.picture->Size().height());
            json.EndObject();
        } else if (praxis.picture) {
            json.BeginObject();
            json.Field(QStringLiteral("file"), praxis.picture->Reference());
            json.Field(QStringLiteral("problem"), PictureFile::Reason(*praxis.picture));
            json.EndObject();
        } else {
            json.Null();
        }
        json.EndObject();
    }
    json.EndArray();
}

// Nests three arrays: complexes, their entries, and the sets planned for each entry. Each Begin
// call must meet its End call at the same level, or whatever follows lands in the wrong container.
void ProjectJson::WriteComplexes(JsonWriter& json, const CComplexArray& complexes)
{
    json.Key(QStringLiteral("complexes"));
    json.BeginArray();
    for (const CComplex& complex : complexes) {
        json.BeginObject();
        json.Field(QStringLiteral("id"), complex.id);
        json.Field(QStringLiteral("name"), complex.GetName());
        json.Field(QStringLiteral("muscle"), complex.muscle);
        json.Key(QStringLiteral("entries"));
        json.BeginArray();
        for (const CPraxisElement& entry : complex.entries) {
            json.BeginObject();
            json.Field(QStringLiteral("id"), entry.id);
            // The entry's reference and its own name are both written as stored; the exercise is
            // not consulted, so the two may disagree with it.
            json.Field(QStringLiteral("praxisID"), entry.praxisID);
            json.Field(QStringLiteral("name"), entry.GetName());
            json.Field(QStringLiteral("timeOut"), entry.timeOut);
            json.Key(QStringLiteral("approaches"));
            json.BeginArray();
            for (const CApproach& set : entry.approaches) {
                json.BeginObject();
                json.Field(QStringLiteral("countRepetition"), set.countRepetition);
                json.Field(QStringLiteral("weight"), set.weight);
                json.EndObject();
            }
            json.EndArray();
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

// Each day is an object with a single member rather than a bare identifier; its place in the array
// is the only thing that tells which day it is.
void ProjectJson::WritePrograms(JsonWriter& json, const CProgramArray& programs)
{
    json.Key(QStringLiteral("programs"));
    json.BeginArray();
    for (const CProgram& program : programs) {
        json.BeginObject();
        json.Field(QStringLiteral("id"), program.id);
        json.Field(QStringLiteral("name"), program.GetName());
        json.Key(QStringLiteral("days"));
        json.BeginArray();
        for (const CProgramDay& day : program.days) {
            json.BeginObject();
            json.Field(QStringLiteral("complexID"), day.complexID);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

void ProjectJson::WriteJournals(JsonWriter& json, const CProgramElemArray& journals)
{
    json.Key(QStringLiteral("journals"));
    json.BeginArray();
    for (const CProgramElement& journal : journals) {
        json.BeginObject();
        json.Field(QStringLiteral("id"), journal.id);
        json.Field(QStringLiteral("name"), journal.GetName());
        json.Field(QStringLiteral("programId"), journal.programId);
        // Passed on as the record holds it, without the ISO conversion that WriteLastTime applies
        // to its date.
        json.Field(QStringLiteral("startDate"), journal.startDate);
        json.Key(QStringLiteral("days"));
        json.BeginArray();
        for (const CJournalDay& day : journal.days) {
            json.BeginObject();
            json.Field(QStringLiteral("id"), day.id);
            // No earlier sessions are passed, so sets in the whole-project output carry no "last"
            // member.
            WriteJournalEntries(json, day.entries);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

// Writes the "entries" key itself, so the caller must have an object open and must not write that
// key. The pointer `last` may be null and is only read during the call.
void ProjectJson::WriteJournalEntries(JsonWriter& json, const CJournalPraxisElemArray& entries,
                                      const LastSessions* last)
{
    json.Key(QStringLiteral("entries"));
    json.BeginArray();
    for (const CJournalPraxisElem& entry : entries) {
        json.BeginObject();
        json.Field(QStringLiteral("id"), entry.id);
        json.Field(QStringLiteral("name"), entry.GetName());
        // As in the file: present only when there is one.
        if (!entry.note.isEmpty())
            json.Field(QStringLiteral("note"), entry.note);
        json.Key(QStringLiteral("approaches"));
        json.BeginArray();
        // Looked up once per entry, by the entry's identifier, and shared by its sets. Without
        // `last` this is an empty placeholder that is not read, because the test at the end of the
        // loop skips it.
        const LastSession session = last ? last->Of(entry.id) : LastSession();
        // Counts by index because the zero-based position is needed to pair sets: the second set,
        // k = 1, is matched with position 1 of the earlier session.
        for (qsizetype k = 0; k < entry.approaches.size(); ++k) {
            const CJournalApproach& set = entry.approaches.at(k);
            json.BeginObject();
            json.Field(QStringLiteral("id"), set.id);
            json.Field(QStringLiteral("countRep"), set.countRep);
            json.Field(QStringLiteral("timeOut"), set.timeOut);
            json.Field(QStringLiteral("weightDef"), set.weightDef);
            json.Field(QStringLiteral("weightComp"), set.weightComp);
            // The capital C is the field's own spelling. JSON names are case-sensitive, so
            // changing it would break readers of the output.
            json.Field(QStringLiteral("CountRepCompl"), set.CountRepCompl);
            // Zero stands for no value and leaves the member out: 8 gives "rpe": 8, while 0 gives
            // nothing.
            if (set.rpe != 0)
                json.Field(QStringLiteral("rpe"), set.rpe);
            // Tests the pointer, not the session, so an entry without an earlier session still
            // gets "last" on each set.
            if (last)
                WriteLastTime(json, session, k);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

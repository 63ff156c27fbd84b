#include "model/buildjournaldays.h"
#include "model/idgenerator.h"
#include "model/programelemarray.h"

#include <QTest>

namespace {

constexpr qint32 kComplexA = 21;
constexpr qint32 kProgram = 30;

// Complex A: Squat (rest 2 min; 10 × 50, 8 × 55) and Row (rest 3 min, no set planned).
CComplexArray Complexes()
{
    CComplex complex;
    complex.id = kComplexA;
    complex.SetName(QStringLiteral("A"));
    CPraxisElement squat;
    squat.praxisID = 11;
    squat.SetName(QStringLiteral("Squat"));
    squat.timeOut = 2;
    squat.approaches = {{10, 50}, {8, 55}};
    CPraxisElement row;
    row.praxisID = 12;
    row.SetName(QStringLiteral("Row"));
    row.timeOut = 3;
    complex.entries = {squat, row};
    return {complex};
}

CProgramArray Programs(const QList<qint32>& complexIds)
{
    CProgram program;
    program.id = kProgram;
    for (qint32 complexId : complexIds)
        program.days.append(CProgramDay{complexId});
    return {program};
}

CProgramElement Journal(const CProgramArray& programs)
{
    CProgramElement journal;
    journal.programs = &programs;
    journal.programId = kProgram;
    return journal;
}

// "praxisId name: reps/timeOut/weight done reps/weight, ..." of one entry.
QString Entry(const CJournalPraxisElem& entry)
{
    QStringList sets;
    for (const CJournalApproach& set : entry.approaches)
        sets << QStringLiteral("%1/%2/%3 done %4/%5")
                    .arg(set.countRep)
                    .arg(set.timeOut)
                    .arg(set.weightDef.Text(QLocale::c()))
                    .arg(set.CountRepCompl)
                    .arg(set.weightComp.Text(QLocale::c()));
    return QStringLiteral("%1 %2: %3").arg(entry.id).arg(entry.GetName(), sets.join(", "));
}

QList<qint32> SetIds(const CProgramElement& journal)
{
    QList<qint32> ids;
    for (const CJournalDay& day : journal.days) {
        for (const CJournalPraxisElem& entry : day.entries) {
            for (const CJournalApproach& set : entry.approaches)
                ids << set.id;
        }
    }
    return ids;
}

} // namespace

// Laying out a started journal from its program: days, entries and sets.
class TestBuildJournalDays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void daysEntriesAndSetsFollowTheProgram();
    void dayOfAMissingComplexHasNoEntries();
    void missingProgramChangesNothing();
    void takenSetIdsAreNotHandedOut();
    void setIdsOfTheJournalsInTheArray();
};

void TestBuildJournalDays::daysEntriesAndSetsFollowTheProgram()
{
    const CComplexArray complexes = Complexes();
    const CProgramArray programs = Programs({kComplexA, -1, kComplexA});
    CProgramElement journal = Journal(programs);
    QSet<qint32> taken;
    QVERIFY(BuildJournalDays(journal, complexes, taken));

    QCOMPARE(journal.days.size(), 3);
    QCOMPARE(journal.days.at(0).id, 21);
    QCOMPARE(journal.days.at(1).id, -1);
    QCOMPARE(journal.days.at(2).id, 21);
    QVERIFY(journal.days.at(1).entries.isEmpty());
    for (int k : {0, 2}) {
        const CJournalPraxisElemArray& entries = journal.days.at(k).entries;
        QCOMPARE(entries.size(), 2);
        QCOMPARE(Entry(entries.at(0)),
                 QStringLiteral("11 Squat: 10/2/50 done 0/0, 8/2/55 done 0/0"));
        QCOMPARE(Entry(entries.at(1)), QStringLiteral("12 Row: "));
        QVERIFY(journal.days.at(k).GetName().isEmpty());
    }

    // Four sets, each with an identifier of its own, none of them 0, all now taken.
    const QList<qint32> ids = SetIds(journal);
    QCOMPARE(ids.size(), 4);
    const QSet<qint32> distinct(ids.cbegin(), ids.cend());
    QCOMPARE(distinct.size(), 4);
    QVERIFY(!distinct.contains(0));
    QCOMPARE(taken, distinct);
}

void TestBuildJournalDays::dayOfAMissingComplexHasNoEntries()
{
    const CComplexArray complexes = Complexes();
    const CProgramArray programs = Programs({999, kComplexA});
    CProgramElement journal = Journal(programs);
    QSet<qint32> taken;
    QVERIFY(BuildJournalDays(journal, complexes, taken));
    QCOMPARE(journal.days.size(), 2);
    QCOMPARE(journal.days.at(0).id, 999);
    QVERIFY(journal.days.at(0).entries.isEmpty());
    QCOMPARE(journal.days.at(1).entries.size(), 2);
}

void TestBuildJournalDays::missingProgramChangesNothing()
{
    const CComplexArray complexes = Complexes();
    const CProgramArray programs = Programs({kComplexA});
    CProgramElement journal = Journal(programs);
    journal.programId = 31;
    journal.days.append(CJournalDay{});
    QSet<qint32> taken;
    QVERIFY(!BuildJournalDays(journal, complexes, taken));
    QCOMPARE(journal.days.size(), 1);
    QVERIFY(taken.isEmpty());

    CProgramElement unbound; // no program array at all
    unbound.programId = kProgram;
    QVERIFY(!BuildJournalDays(unbound, complexes, taken));
    QVERIFY(unbound.days.isEmpty());
}

// The generator draws the same identifiers again after the same seed; an
// identifier already taken is drawn past.
void TestBuildJournalDays::takenSetIdsAreNotHandedOut()
{
    const CComplexArray complexes = Complexes();
    const CProgramArray programs = Programs({kComplexA});
    CProgramElement first = Journal(programs);
    QSet<qint32> none;
    SeedIdGenerator(4242);
    QVERIFY(BuildJournalDays(first, complexes, none));
    const qint32 drawnFirst = SetIds(first).at(0);

    CProgramElement second = Journal(programs);
    QSet<qint32> taken{drawnFirst};
    SeedIdGenerator(4242);
    QVERIFY(BuildJournalDays(second, complexes, taken));
    const QList<qint32> ids = SetIds(second);
    QCOMPARE(ids.size(), 2);
    QVERIFY(!ids.contains(drawnFirst));
    QCOMPARE(taken.size(), 3);
}

void TestBuildJournalDays::setIdsOfTheJournalsInTheArray()
{
    CProgramElemArray journals;
    CProgramElement journal;
    CJournalDay day;
    CJournalPraxisElem entry;
    for (qint32 id : {7, 8}) {
        CJournalApproach set;
        set.id = id;
        entry.approaches.append(set);
    }
    day.entries = {entry, entry};
    journal.days = {day, CJournalDay{}};
    journals = {journal, journal};
    journals[1].days[0].entries[1].approaches[0].id = 9;
    QCOMPARE(journals.SetIds(), (QSet<qint32>{7, 8, 9}));
}

QTEST_GUILESS_MAIN(TestBuildJournalDays)
#include "tst_buildjournaldays.moc"

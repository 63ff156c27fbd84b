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
                    .arg(set.timeOut.Text(QLocale::c()))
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
    void severalTakenIdsInARow();
    void setIdsOfTheJournalsInTheArray();
    void duplicateSetIdsAreRenewed();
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

// After seed 4242 the generator draws 770092525, 550933248, 22261749,
// 79160735, 440373696, 550245536, 157100931, 117348671, 81098076,
// 241648608. Laying out the day draws the first three for the day, the entry
// and the set made; the first set's identifier is drawn past three taken
// ones in a row, the second set (made with the eighth draw) past one more.
void TestBuildJournalDays::severalTakenIdsInARow()
{
    const CComplexArray complexes = Complexes();
    const CProgramArray programs = Programs({kComplexA});
    CProgramElement journal = Journal(programs);
    QSet<qint32> taken{79160735, 440373696, 550245536, 81098076};
    SeedIdGenerator(4242);
    QVERIFY(BuildJournalDays(journal, complexes, taken));
    QCOMPARE(SetIds(journal), (QList<qint32>{157100931, 241648608}));
    QCOMPARE(taken, (QSet<qint32>{79160735, 440373696, 550245536, 81098076, 157100931, 241648608}));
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

// Two journals with the same sets, each day holding the same entry twice:
// the first set of each identifier keeps it, every later one gets a fresh
// identifier that no set has (the draws after seed 4242, in set order).
void TestBuildJournalDays::duplicateSetIdsAreRenewed()
{
    CJournalPraxisElem entry;
    for (qint32 id : {7, 8}) {
        CJournalApproach set;
        set.id = id;
        entry.approaches.append(set);
    }
    CJournalDay day;
    day.entries = {entry, entry};
    CProgramElement journal;
    journal.days = {day, CJournalDay{}};
    CProgramElemArray journals{journal, journal};
    const auto ids = [&journals] {
        QList<qint32> all;
        for (const CProgramElement& j : journals)
            all << SetIds(j);
        return all;
    };

    SeedIdGenerator(4242);
    QCOMPARE(journals.RenewDuplicateSetIds(), 6);
    QCOMPARE(ids(),
             (QList<qint32>{7, 8, 770092525, 550933248, 22261749, 79160735, 440373696, 550245536}));
    QCOMPARE(journals.RenewDuplicateSetIds(), 0);
    QCOMPARE(ids().at(7), 550245536);
}

QTEST_GUILESS_MAIN(TestBuildJournalDays)
#include "tst_buildjournaldays.moc"

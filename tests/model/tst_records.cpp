/*
 * Checks how records get their identifiers, what copying a record keeps or shares, how records are
 * found by identifier and how free names are made. The identifier generator is state common to the
 * whole process, so a test that expects certain draws seeds it just before. The other tests set
 * the identifiers they look up or compare them with those of another record. Where identifiers
 * repeat, the array and the index must agree that the first record wins.
 */
#include "model/complex.h"
#include "model/idgenerator.h"
#include "model/praxis.h"
#include "model/program.h"
#include "model/recordindex.h"
#include "model/uniquename.h"
#include "weighttest.h"

#include <QTest>

class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void idFormula_data();
    void idFormula();
    void sameSeedSameIdentifiers();
    void userRecordsNeverGetZero();
    void freshIdentifierPassesTakenOnes();
    void assignmentCopiesIdentifierAndDeepCopies();
    void copiesSharePicture();
    void lookupsWithDuplicateIdentifiers();
    void restDayAndDuration();
    void uniqueNames_data();
    void uniqueNames();
    void uniqueNamesTakenOneAfterAnother();
    void indexFindsAsTheArrayDoes();
};

// Each draw is scaled from 0..32767 to 0..31000 and truncated before the two are multiplied. A
// draw of 1 gives 0.946, so 0, and makes the whole product 0; a draw of 2 gives 1.89, so 1, and 1
// * 31000 = 31000. The largest product, 961000000, fits in a qint32.
void TestRecords::idFormula_data()
{
    QTest::addColumn<int>("r1");
    QTest::addColumn<int>("r2");
    QTest::addColumn<int>("expected");
    QTest::newRow("first draw 0") << 0 << 32767 << 0;
    QTest::newRow("first draw 1") << 1 << 32767 << 0;
    QTest::newRow("second draw 1") << 32767 << 1 << 0;
    QTest::newRow("draw 2 scales to 1") << 2 << 32767 << 31000;
    QTest::newRow("both at the top") << 32767 << 32767 << 961000000;
    // 16384 / 32767 * 31000 = 15500.47 -> 15500 (truncated)
    QTest::newRow("middle") << 16384 << 16384 << 15500 * 15500;
}

void TestRecords::idFormula()
{
    QFETCH(int, r1);
    QFETCH(int, r2);
    QFETCH(int, expected);
    QCOMPARE(IdFromDraws(r1, r2), expected);
}

void TestRecords::sameSeedSameIdentifiers()
{
    SeedIdGenerator(1234567);
    const qint32 a1 = GenerateId();
    const qint32 a2 = GenerateId();
    SeedIdGenerator(1234567);
    QCOMPARE(GenerateId(), a1);
    QCOMPARE(GenerateId(), a2);
    // True for this seed, not a promise of the generator: different pairs of draws can give the
    // same product, for example the same two draws swapped.
    QVERIFY(a1 != a2);
    for (int i = 0; i < 1000; ++i) {
        // The range IdFromDraws counts on; a larger draw would scale beyond 31000.
        const int r = NextRandom15();
        QVERIFY(r >= 0 && r <= 32767);
    }
}

void TestRecords::userRecordsNeverGetZero()
{
    // Find a seed whose first identifier would be 0, then make a record from it.
    quint32 seed = 0;
    // A draw of 0 or 1 in either place gives 0, roughly one identifier in 8192 if draws are even,
    // so the search ends long before the limit. The limit keeps a changed generator from looping
    // endlessly.
    for (;; ++seed) {
        SeedIdGenerator(seed);
        if (GenerateId() == 0)
            break;
        QVERIFY2(seed < 10000000, "no seed found that draws identifier 0");
    }
    // The search has already drawn the 0, so the generator is set back to meet it again while the
    // record is made.
    SeedIdGenerator(seed);
    CPraxis praxis;
    QVERIFY(praxis.id != 0);
    // Seeded once more, because making the record may have moved the generator past the 0.
    SeedIdGenerator(seed);
    QVERIFY(GenerateNonZeroId() != 0);
}

// After seed 4242 the generator draws 770092525, 550933248, 22261749,
// 79160735: with the first three taken, the fourth is the fresh one.
void TestRecords::freshIdentifierPassesTakenOnes()
{
    QSet<qint32> taken{770092525, 550933248, 22261749};
    SeedIdGenerator(4242);
    QCOMPARE(GenerateFreshId(taken), 79160735);
    // The new identifier has been added to the caller's set, so the next call with that set cannot
    // return it again.
    QCOMPARE(taken, (QSet<qint32>{770092525, 550933248, 22261749, 79160735}));
}

void TestRecords::assignmentCopiesIdentifierAndDeepCopies()
{
    CComplex source;
    source.SetName(QStringLiteral("Legs"));
    CPraxisElement entry;
    entry.approaches.append(CApproach{10, 60});
    source.entries.append(entry);

    CComplex target;
    QVERIFY(target.id != source.id);
    // Assignment replaces the identifier target was made with. A copy meant as a separate record
    // therefore needs a new identifier afterwards.
    target = source;
    QCOMPARE(target.id, source.id);
    QCOMPARE(target.GetName(), QStringLiteral("Legs"));
    QCOMPARE(target.entries.at(0).id, entry.id);

    // Two levels down, to show that neither the entries nor their sets are shared: target has 80
    // and source keeps 60.
    target.entries[0].approaches[0].weight = 80;
    QCOMPARE(source.entries.at(0).approaches.at(0).weight, Weight(60));

    // Appending a copy to an array keeps the identifier as well.
    CComplexArray array;
    array.append(source);
    QCOMPARE(array.at(0).id, source.id);
}

void TestRecords::copiesSharePicture()
{
    CPraxis praxis;
    praxis.picture = ExercisePicture::FromImage(QImage(4, 4, QImage::Format_RGB32));
    CPraxis copy = praxis;
    QCOMPARE(copy.picture.get(), praxis.picture.get());
    // A weak pointer does not keep the picture alive; a shared one here would, and the last check
    // would fail.
    std::weak_ptr<const ExercisePicture> watch = praxis.picture;
    praxis.picture.reset();
    QVERIFY(!watch.expired()); // the copy still holds it
    copy.picture.reset();
    QVERIFY(watch.expired()); // released with its last holder
}

void TestRecords::lookupsWithDuplicateIdentifiers()
{
    CPraxisArray array;
    CPraxis a, b, c;
    a.id = 7;
    a.name = QStringLiteral("first");
    b.id = 9;
    c.id = 7;
    c.name = QStringLiteral("second");
    // The identifiers are now 7, 9, 7, with the names telling the two 7s apart.
    array << a << b << c;

    QCOMPARE(array.IndexOfId(7), 0);
    QCOMPARE(array.IndexOfId(8), -1);
    QCOMPARE(array.FindById(7)->name, QStringLiteral("first"));
    QCOMPARE(array.FindById(8), nullptr);

    // Removes the first match only, leaving 9 and the second 7, which the next lookup then finds.
    QVERIFY(array.RemoveById(7));
    QCOMPARE(array.size(), 2);
    QCOMPARE(array.at(0).id, 9);
    QCOMPARE(array.FindById(7)->name, QStringLiteral("second"));
    QVERIFY(!array.RemoveById(8));
    QCOMPARE(array.size(), 2);
}

void TestRecords::restDayAndDuration()
{
    CProgram program;
    QCOMPARE(program.days.size(), 0);
    CProgramDay day;
    // A day made without a complex is a rest day, and it still counts in the length of the
    // program.
    QVERIFY(day.IsRestDay());
    day.complexID = 5;
    QVERIFY(!day.IsRestDay());
    program.days.append(day);
    program.days.append(CProgramDay{});
    QCOMPARE(program.days.size(), 2);
    QVERIFY(program.days.at(1).IsRestDay());
}

void TestRecords::uniqueNames_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList{} << "Exercise name";
    QTest::newRow("base taken") << QStringList{"Exercise name"} << "Exercise name0";
    // The lowest free number is taken, starting from 0, not the one after the highest in use.
    QTest::newRow("first suffix free again")
        << QStringList{"Exercise name", "Exercise name1"} << "Exercise name0";
    QTest::newRow("several taken")
        << QStringList{"Exercise name", "Exercise name0", "Exercise name1"} << "Exercise name2";
    // Names that differ only in letter case are different names, so the base is still free.
    QTest::newRow("letter case differs") << QStringList{"exercise name"} << "Exercise name";
}

void TestRecords::uniqueNames()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);
    CPraxisArray exercises;
    for (const QString& name : taken) {
        CPraxis praxis;
        praxis.SetName(name);
        exercises.append(praxis);
    }
    QCOMPARE(MakeUniqueName(exercises, QStringLiteral("Exercise name")), expected);
}

// Names handed out count as taken: the same base gives the next free name
// each time, never one given before.
void TestRecords::uniqueNamesTakenOneAfterAnother()
{
    CComplexArray complexes;
    for (const char* name : {"Day", "Day1", "Day3"}) {
        CComplex complex;
        complex.SetName(QString::fromLatin1(name));
        complexes.append(complex);
    }
    UniqueNames names(complexes);
    QStringList taken;
    // The third "Day" skips Day3, which the array already holds, and gets Day4. "Day0" was handed
    // out by the first call, so as a base it gets its own suffix and becomes Day00. The last "Day"
    // goes on to Day5.
    for (const char* base : {"Day", "Day", "Day", "Leg", "Leg", "Day0", "Day"})
        taken << names.Take(QString::fromLatin1(base));
    QCOMPARE(taken, QStringList({"Day0", "Day2", "Day4", "Leg", "Leg0", "Day00", "Day5"}));
    QVERIFY(names.IsTaken(QStringLiteral("Day3")));
    QVERIFY(!names.IsTaken(QStringLiteral("day")));
}

// The index answers what FindById answers: with an identifier twice, the
// record at the lower position; an identifier no record has, none.
void TestRecords::indexFindsAsTheArrayDoes()
{
    CComplexArray complexes;
    // Only the first pair spells out its type; the list takes its element type from it and the
    // bare braces follow.
    for (const auto& [id, name] : {std::pair{7, "Push"}, {3, "Pull"}, {7, "Legs"}, {-1, "Odd"}}) {
        CComplex complex;
        complex.id = id;
        complex.SetName(QString::fromLatin1(name));
        complexes.append(complex);
    }
    const RecordIndex<CComplex> index(complexes);
    // Compares addresses: the index points at the array's own records and holds no copies.
    // Changing the array can move them, so results are good only while it stays as it was.
    QCOMPARE(index.Find(7), &complexes.at(0));
    QCOMPARE(index.Find(7)->GetName(), QStringLiteral("Push"));
    QCOMPARE(index.Find(3)->GetName(), QStringLiteral("Pull"));
    // A negative identifier is looked up like any other and does not stand for "none".
    QCOMPARE(index.Find(-1)->GetName(), QStringLiteral("Odd"));
    QCOMPARE(index.Find(4), nullptr);
    QCOMPARE(RecordIndex<CComplex>(CComplexArray()).Find(7), nullptr);
}

// Runs without a GUI application; the QImage used for the picture test does not need one.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"

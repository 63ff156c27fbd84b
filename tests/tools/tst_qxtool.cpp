/*
 * Starts the qxtool program as a child process and compares its exit status, both output streams
 * and the files it leaves behind with expected values. A test builds an argument list, hands it to
 * the helper Qxtool(), and gets back a Run to compare; files a test writes itself lie in temporary
 * folders that vanish with it. The expectations share one scheme of exit statuses: 0 for a job
 * done in full, 1 for a result given together with something to report, 2 for a refusal or
 * failure. Functions ending in _data supply the rows on which Qt Test repeats the test of the same
 * name. The helpers hold no results between runs, so tests depend on one another in no order.
 */
#include "damagedproject.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "format/projectreader.h"
#include "format/projectwriter.h"
#include "formulanames.h"
#include "smalldisk.h"
#include "sparsefile.h"
#include "systemreasons.h"
#include "testprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// The macro has to expand to a string literal, since QStringLiteral builds its data at compile
// time. Users append paths that start with a slash, so the folder is given without one at its end.
const QString kData = QStringLiteral(ATHLODEX_TEST_DATA);

// The options that read a project in UTF-8: the default elsewhere, while
// Windows reads in its ANSI code page unless told.
#ifdef Q_OS_WIN
const QStringList kReadUtf8{"--codepage", "UTF-8"};
#else
// Empty here, so adding it to an argument list changes nothing. Tests put it before the command or
// after the last argument, so qxtool has to accept the options in both places.
const QStringList kReadUtf8;
#endif

// What one run left behind. A run that could not be prepared, started or finished in time comes
// back as the default value, so it shows up as a wrong exit status in the test that compares it.
struct Run
{
    // Lies outside the statuses 0, 1 and 2 that the tests expect, so a child that did not finish
    // cannot pass for one that did.
    int exitCode = -1;
    // The raw bytes, with line ends untouched on Windows too: the CSV comparisons count on seeing
    // the CR LF that qxtool wrote. Stays empty when the output was sent to a file.
    QByteArray out;
    // Line ends are reduced to "\n" on Windows, so one expected text serves on every system.
    QByteArray err;
};

// How the child process is set up before qxtool starts in it, and where its
// standard output goes (empty: read by the test).
struct ChildSetup
{
    // Called in the child between fork and exec, on Unix alone. What it sets, such as a resource
    // limit, binds qxtool and not the test; it should stick to plain system calls like setrlimit,
    // because little else may be used at that point.
    std::function<void()> modifier;
    // Lets a test point the output at a device such as /dev/full, where writing fails.
    QString outputFile;
    // Becomes XDG_DATA_HOME. A test that inspects the backups names a folder of its own here,
    // because the default one is shared by the runs without settings and gathers their backups.
    QString dataHome; // the per-user data folders' base (empty: the settings' folder)
};

// Runs the qxtool built beside this test, in a zone with daylight saving, in
// an English locale unless `locale` names another, and with settings of its
// own (none stored, or the INI lines `settings`), never the user's.
Run Qxtool(const QStringList& args, const QString& locale = QStringLiteral("en_US.UTF-8"),
           const QByteArray& settings = QByteArray(), const ChildSetup& child = {})
{
    // Static, so the runs without settings share one folder that is removed when the test program
    // ends. No INI file is put there by this function, which is what makes it the "none stored"
    // case.
    static QTemporaryDir emptyConfig;
    // Has to outlive the child, which reads its settings from here; it is removed on return, after
    // the wait below.
    QTemporaryDir ownConfig;
    const QString config = settings.isEmpty() ? emptyConfig.path() : ownConfig.path();
    if (!settings.isEmpty()) {
        // QSettings looks for an INI file under the organisation's folder, named after the
        // application. The folder is made first, since opening a file for writing does not create
        // missing folders.
        QDir(config).mkpath(QStringLiteral("Athlodex"));
        QFile ini(config + QStringLiteral("/Athlodex/Athlodex.ini"));
        // The default Run carries the exit status -1, so the caller's comparison fails instead of
        // testing qxtool without its settings.
        if (!ini.open(QIODevice::WriteOnly))
            return {};
        // QSettings keeps keys without a group under [General], so the line
        // "legacyCodePage=windows-1251" is read back under the plain key legacyCodePage.
        ini.write("[General]\n" + settings + '\n');
    }
    // Declared after the temporary folder, so it is destroyed first: a child still running after a
    // timeout is killed before its settings folder is removed.
    QProcess process;
    QProcessEnvironment env = TestProcess::ChildEnvironment();
    // Central European time makes errors in date arithmetic visible. Two steps of 24 hours from
    // midnight on 26 October 2024 end at 23:00 on the 27th, because that day has 25 hours, while
    // two calendar days end on the 28th.
    env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    // LC_ALL outranks LANG and the other LC_ variables, so the locale of whoever runs the tests
    // has no influence.
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // backups made by import
    env.insert(QStringLiteral("XDG_DATA_HOME"), child.dataHome.isEmpty() ? config : child.dataHome);
    // Replaces the child's environment as a whole, so the values have to be inserted before this
    // call, and the call has to come before start().
    process.setProcessEnvironment(env);
#ifdef Q_OS_UNIX
    // QProcess offers this function on Unix only, hence the condition around it.
    if (child.modifier)
        process.setChildProcessModifier(child.modifier);
#endif
    if (!child.outputFile.isEmpty())
        process.setStandardOutputFile(child.outputFile);
    // The arguments go over as a list without a shell, so names with spaces, commas or quotes
    // arrive as they are. The full path keeps a qxtool installed elsewhere on the search path from
    // being tested by mistake.
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/qxtool"), args);
    // Also false when the program could not be started. While waiting, QProcess keeps collecting
    // both streams, so a child with much output does not block on a full pipe.
    if (!process.waitForFinished(TestProcess::kChildWaitMs))
        return {};
    QByteArray err = process.readAllStandardError();
#ifdef Q_OS_WIN
    err.replace("\r\n", "\n"); // messages end lines as Windows does; the output is binary
#endif
    return {process.exitCode(), process.readAllStandardOutput(), err};
}

// A path as qxtool names it in its messages: as the system writes paths.
QByteArray Shown(const QString& path)
{
    // On Windows "C:/a/b.qx" becomes "C:\a\b.qx"; elsewhere the path stays as it is. Messages
    // about an imported CSV file repeat the path as given, so tests of those leave this function
    // out.
    return QDir::toNativeSeparators(path).toUtf8();
}

// A failing QVERIFY returns from this helper alone: the calling test goes on, but is already
// marked as failed.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(WriteBytes(path, bytes));
}

// A project as the original program wrote it on a Russian Windows system: in
// windows-1251, "Жим лёжа", "Грудь", "Штанга" and "Программа".
const QByteArray kWindows1251Project =
    "<PraxisArray>\n"
    "<praxis id=4711 name=\"\xc6\xe8\xec \xeb\xb8\xe6\xe0\" muscle=\"\xc3\xf0\xf3\xe4\xfc\" "
    "descr=\"\xd8\xf2\xe0\xed\xe3\xe0\"></praxis>\n"
    "</PraxisArray>\n"
    "<ComplexArray>\n"
    "</ComplexArray>\n"
    "<ProgramArray>\n"
    "<program id=1732 name=\"\xcf\xf0\xee\xe3\xf0\xe0\xec\xec\xe0\">\n"
    "<day complexID=-1></day>\n"
    "</program>\n"
    "</ProgramArray>\n"
    "<JournalArray>\n"
    "</JournalArray>\n";

// What `qxtool stats` prints for each exercise of tests/data/history/history.qx
// (its figures are worked out in tests/history/tst_exercisehistory.cpp).
const QByteArray kSquatStats = R"(    {
      "id": 7,
      "name": "Squat",
      "days": [
        {
          "date": "2024-09-02",
          "topWeight": 80,
          "e1rm": 93.3,
          "volume": 400,
          "reps": 5,
          "sets": 1
        },
        {
          "date": "2024-10-26",
          "topWeight": 100,
          "e1rm": 126.7,
          "volume": 1600,
          "reps": 16,
          "sets": 2
        },
        {
          "date": "2024-10-29",
          "topWeight": 110,
          "e1rm": 120.0,
          "volume": 1810,
          "reps": 18,
          "sets": 4
        }
      ],
      "records": {
        "topWeight": {
          "value": 110,
          "date": "2024-10-29"
        },
        "e1rm": {
          "value": 126.7,
          "date": "2024-10-26"
        },
        "mostReps": {
          "value": 8,
          "date": "2024-10-26"
        },
        "volume": {
          "value": 1810,
          "date": "2024-10-29"
        }
      }
    })";

// The e1rm figures fit weight × (1 + reps / 30): 85 × (1 + 12/30) = 119.0. A single repetition
// counts as its own weight, 118.0 rather than 121.9. On a tie the earlier date holds the record:
// 119.0 is reached on 28 and 30 October and the 28th is named, and 118 belongs to 31 October, not
// 2 November. "mostReps" is about one set, so the 13 repetitions of 2 November, done in two sets,
// do not beat 12. Weights drop a zero decimal, e1rm keeps it.
const QByteArray kBenchStats = R"(    {
      "id": 8,
      "name": "Bench press",
      "days": [
        {
          "date": "2024-10-28",
          "topWeight": 85,
          "e1rm": 119.0,
          "volume": 1020,
          "reps": 12,
          "sets": 1
        },
        {
          "date": "2024-10-30",
          "topWeight": 110,
          "e1rm": 119.0,
          "volume": 530,
          "reps": 5,
          "sets": 2
        },
        {
          "date": "2024-10-31",
          "topWeight": 118,
          "e1rm": 118.0,
          "volume": 118,
          "reps": 1,
          "sets": 1
        },
        {
          "date": "2024-11-02",
          "topWeight": 118,
          "e1rm": 118.0,
          "volume": 838,
          "reps": 13,
          "sets": 2
        }
      ],
      "records": {
        "topWeight": {
          "value": 118,
          "date": "2024-10-31"
        },
        "e1rm": {
          "value": 119.0,
          "date": "2024-10-28"
        },
        "mostReps": {
          "value": 12,
          "date": "2024-10-28"
        },
        "volume": {
          "value": 1020,
          "date": "2024-10-28"
        }
      }
    })";

// An exercise never trained: no days, no records.
QByteArray NeverTrainedStats(const QString& id, const QString& name)
{
    // Both values go into one arg() call, which fills the two places in a single pass; chained
    // calls would also replace a "%2" that came in with the first value. The identifier is text
    // because it is merely pasted in.
    return QStringLiteral(R"(    {
      "id": %1,
      "name": "%2",
      "days": [],
      "records": {
        "topWeight": null,
        "e1rm": null,
        "mostReps": null,
        "volume": null
      }
    })")
        .arg(id, name)
        .toUtf8();
}

// Wraps the blocks above in the frame qxtool prints. They end without a line break, so the
// separator supplies comma and break between two of them and the frame closes the last one.
QByteArray StatsOutput(const QByteArrayList& exercises)
{
    return "{\n  \"exercises\": [\n" + exercises.join(",\n") + "\n  ]\n}\n";
}

// A project of `exercises` exercises without pictures, about 90 bytes each.
QByteArray ProjectOfExercises(int exercises)
{
    // Writes the exercise array alone; the other three arrays may be missing from a project that
    // is read.
    QByteArray project = "<PraxisArray>\n";
    // Identifiers count up from 1, so no two exercises share one.
    for (int id = 1; id <= exercises; ++id)
        project += "<praxis id=" + QByteArray::number(id) + " name=\"Exercise " +
                   QByteArray::number(id) + "\" muscle=\"Legs\" descr=\"Slowly\"></praxis>\n";
    return project + "</PraxisArray>\n";
}

// Roundtrip of a project of 2.7 KB onto `out`, which holds an older project:
// qxtool must fail with `reason` and leave `out` and its folder as they were.
void RoundtripFails(const QString& out, const ChildSetup& child, const QByteArray& reason)
{
    // The input lies in a folder of its own, so the listing of the output's folder further down
    // shows nothing but what the save did there.
    QTemporaryDir dir;
    WriteFile(dir.filePath("in.qx"), ProjectOfExercises(40));
    // Guards the premise of the callers: the new project has to be larger than the 1024 bytes that
    // the file size limit allows, or the write would succeed.
    QVERIFY(FileBytes(dir.filePath("in.qx")).size() > 2700);
    const QByteArray old = FileBytes(out);
    // Taken before the run, so that a partly written file left beside the target shows up as an
    // extra name in the comparison at the end.
    const QStringList before = QDir(QFileInfo(out).path()).entryList(QDir::Files);
    const Run run = Qxtool({"roundtrip", dir.filePath("in.qx"), out}, "en_US.UTF-8", {}, child);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, "qxtool: \"" + out.toUtf8() + "\" could not be written: " + reason + ".\n");
    // The old project has to survive byte for byte: a save that emptied the target before writing
    // the new data would fail here.
    QCOMPARE(FileBytes(out), old);
    QCOMPARE(QDir(QFileInfo(out).path()).entryList(QDir::Files), before);
}

// What `qxtool stats` says of each exercise with work, one line each, by
// name: "Squat: 2024-01-16 100/116.7/500/5/1 ..." (heaviest weight, e1rm,
// volume, reps and sets of each date). Identifiers and catalogue order are
// left out, so that projects made in different ways compare.
QStringList StatsByName(const QByteArray& stats)
{
    // Text that is not JSON parses to an empty document and gives an empty list here, not an
    // error. A caller comparing two results has to make sure that one of them holds something.
    QStringList lines;
    const QJsonArray exercises =
        QJsonDocument::fromJson(stats).object().value(QStringLiteral("exercises")).toArray();
    for (const QJsonValue& exercise : exercises) {
        QString line = exercise[QStringLiteral("name")].toString() + u':';
        const QJsonArray days = exercise[QStringLiteral("days")].toArray();
        // An exercise that is in the catalogue but was not trained has an empty "days" and is left
        // out. An import brings in only exercises with sets, so such entries would make equal
        // histories differ.
        if (days.isEmpty())
            continue;
        for (const QJsonValue& day : days) {
            QStringList values;
            // Numbers pass through double and back to text, so 120.0 and 120 both become "120". A
            // null or missing value reads as 0.
            for (const char* key : {"topWeight", "e1rm", "volume", "reps", "sets"})
                values << QString::number(day[QLatin1String(key)].toDouble());
            line += u' ' + day[QStringLiteral("date")].toString() + u' ' + values.join(u'/');
        }
        lines << line;
    }
    // Sorting by the line, which starts with the name, removes the catalogue order. Expected lists
    // therefore have to be written in sorted order as well.
    lines.sort();
    return lines;
}

// One line for each row the import passed over, such as "6: a rest timer, not a set", in the order
// of the summary. Empty when no row was skipped.
QString SkippedLines(const QByteArray& summary)
{
    QStringList lines;
    const QJsonArray skipped =
        QJsonDocument::fromJson(summary).object().value(QStringLiteral("skipped")).toArray();
    for (const QJsonValue& row : skipped)
        lines << QString::number(row[QStringLiteral("line")].toInt()) + QStringLiteral(": ") +
                     row[QStringLiteral("reason")].toString();
    return lines.join(u'\n');
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. The class has no fields, so
// what a test needs it has to set up itself.
class TestQxtool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundtripKeepsTheSampleByteForByte();
    void roundtripOfAnEmptyProject();
    void roundtripConvertsCodePages();
    void exportJsonOfTheSample();
    void exportJsonShowsRpeNotesAndRests();
    void fileOfTheOriginal_data();
    void fileOfTheOriginal();
    void fileOfTheOriginalRoundTripsByteForByte();
    void exportCsv();
    void decimalWeightsInTheExports();
    void day_data();
    void day();
    void dayGivesEverySetItsLastTime_data();
    void dayGivesEverySetItsLastTime();
    void dayWithLastTimeSpelledOut();
    void check();
    void pictureThatCannotBeShownIsTold_data();
    void pictureThatCannotBeShownIsTold();
    void stats_data();
    void stats();
    void exitCodes_data();
    void exitCodes();
    void tooLargeFiles_data();
    void tooLargeFiles();
    void importOutOntoATooLargeFile();
    void roundtripUnderAFileSizeLimit();
    void roundtripOntoAFullDisk();
    void exportOntoAFullDisk();
    void damagedFiles_data();
    void damagedFiles();
    void importThenStats_data();
    void importThenStats();
    void importAgainLeavesTheFileAsItIs();
    void importKeepsItsBackupWhereTheApplicationLooks();
    void importRefuses_data();
    void importRefuses();
    void exportStrongThenImport();
    void formulaSafeExports_data();
    void formulaSafeExports();
};

void TestQxtool::roundtripKeepsTheSampleByteForByte()
{
    // No code page is named for the output, so the project goes out in the one it was read in; a
    // change of encoding or of layout would show in the byte comparison.
    QTemporaryDir dir;
    const Run run = Qxtool({"roundtrip", kData + "/sample/sample.qx", dir.filePath("out.qx")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(FileBytes(dir.filePath("out.qx")), FileBytes(kData + "/sample/sample.qx"));
    // The project names its pictures by file name, so saving into another folder has to bring the
    // picture file along.
    QVERIFY(QFile::exists(dir.filePath("4711.jpg")));
}

void TestQxtool::roundtripOfAnEmptyProject()
{
    QTemporaryDir dir;
    // A file of zero bytes counts as a project without records, not as a damaged one. Other tests
    // rely on this when they import into an empty file.
    WriteFile(dir.filePath("empty.qx"), "");
    const Run run = Qxtool({"roundtrip", dir.filePath("empty.qx"), dir.filePath("out.qx")});
    QCOMPARE(run.exitCode, 0);
    // The four arrays are written even when they hold nothing, in this fixed order.
    QCOMPARE(FileBytes(dir.filePath("out.qx")),
             QByteArray("<PraxisArray>\n</PraxisArray>\n<ComplexArray>\n</ComplexArray>\n"
                        "<ProgramArray>\n</ProgramArray>\n<JournalArray>\n</JournalArray>\n"));
}

void TestQxtool::roundtripConvertsCodePages()
{
    QTemporaryDir dir;
    // The name goes in as the UTF-8 bytes of this source file, so the reading side has to be told
    // UTF-8 on Windows.
    WriteFile(dir.filePath("in.qx"), "<PraxisArray>\n<praxis id=7 name=\"Жим лёжа\" muscle=\"\" "
                                     "descr=\"\"></praxis>\n</PraxisArray>\n");
    const Run convert =
        Qxtool(kReadUtf8 + QStringList{"roundtrip", dir.filePath("in.qx"), dir.filePath("out.qx"),
                                       "--out-codepage", "windows-1251"});
    QCOMPARE(convert.exitCode, 0);
    // One byte for each letter in windows-1251: c6 e8 ec is "Жим", 20 the space and eb b8 e6 e0
    // "лёжа". In UTF-8 the first letter alone would be the two bytes d0 96.
    QVERIFY(FileBytes(dir.filePath("out.qx")).contains(QByteArray::fromHex("c6e8ec20ebb8e6e0")));

    // Reads the converted file back in its new code page. The JSON is UTF-8 whatever the project
    // was read in, so the name can be compared with the literal of this file.
    const Run json = Qxtool({"--codepage", "windows-1251", "export-json", dir.filePath("out.qx")});
    QCOMPARE(json.exitCode, 0);
    QVERIFY(json.out.contains("\"name\": \"Жим лёжа\""));
}

void TestQxtool::exportJsonOfTheSample()
{
    // The JSON names the code page the project was read in, so without the UTF-8 option the output
    // on Windows would differ from the stored one.
    const Run run = Qxtool(kReadUtf8 + QStringList{"export-json", kData + "/sample/sample.qx"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, FileBytes(kData + "/sample/sample.json"));
}

// The RPE, the note and a rest with seconds where they are set, as numbers
// and texts; where they are not, the fields are not there.
void TestQxtool::exportJsonShowsRpeNotesAndRests()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("noted.qx");
    ProjectRecords records = ProjectNamed(QStringLiteral("Squat"));
    // Guarantees that the first complex has an entry 0 for the next line to change.
    records.complexes[0].entries.append(CPraxisElement());
    records.complexes[0].entries[0].timeOut = RestMinutes::FromHundredths(150);
    // A reference into the nested lists: it stays valid because nothing is added to the lists that
    // contain it. The lines below change the records themselves, not a copy.
    CJournalPraxisElem& entry = records.journals[0].days[0].entries[0];
    entry.note = QStringLiteral("Knees \"out\"\nnext: +2.5");
    // The set is copied before it is changed, so the second one keeps no RPE and the rest of 2
    // minutes that the checks below expect of it.
    entry.approaches.append(entry.approaches.at(0));
    entry.approaches[0].rpe = Weight::FromHundredths(850);
    // Rests are kept in hundredths of a minute: 75 is 0.75 minutes, or 45 seconds.
    entry.approaches[0].timeOut = RestMinutes::FromHundredths(75);
    ProjectWriter writer(records, path, CodePage::Utf8());
    QVERIFY2(writer.Save(), qPrintable(writer.ErrorString()));

    const Run run = Qxtool(kReadUtf8 + QStringList{"export-json", path});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    // Indexing a JSON value that is missing gives an undefined one, which reads as 0. A wrong
    // structure thus ends in a failed comparison, not in a crash.
    QCOMPARE(json.value("complexes")[0]["entries"][0]["timeOut"].toDouble(), 1.5);
    const QJsonObject day = json.value("journals")[0]["days"][0].toObject();
    const QJsonObject shown = day.value("entries")[0].toObject();
    QCOMPARE(shown.value("note").toString(), QStringLiteral("Knees \"out\"\nnext: +2.5"));
    const QJsonArray sets = shown.value("approaches").toArray();
    QCOMPARE(sets.at(0)["rpe"].toDouble(), 8.5);
    QCOMPARE(sets.at(0)["timeOut"].toDouble(), 0.75);
    // Asks for the key itself, because a missing number would read as 0 and could not be told from
    // a stored zero.
    QVERIFY(!sets.at(1).toObject().contains("rpe"));
    QCOMPARE(sets.at(1)["timeOut"].toInt(), 2);
    // Looks at the text as well: once parsed, 8.5 and 8.50 are the same number.
    QVERIFY(run.out.contains("\"rpe\": 8.5"));
}

void TestQxtool::fileOfTheOriginal_data()
{
    // The rows read the same bytes under different options, locales and settings. The column
    // "codePage" is what the JSON must name as used, "name" what the exercise's name becomes in
    // that code page.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QByteArray>("name");

    // Not valid UTF-8: read in the code page for files of the original. (A
    // Windows program takes the system's code page, which a program started
    // under Wine does not get from its LC_ALL: windows/russiantest.sh starts
    // Wine itself in Russian instead.)
#ifndef Q_OS_WIN
    QTest::newRow("Russian locale") << QStringList() << "ru_RU.UTF-8" << QByteArray()
                                    << QByteArray("windows-1251") << QByteArray("Жим лёжа");
    QTest::newRow("Ukrainian locale") << QStringList() << "uk_UA.UTF-8" << QByteArray()
                                      << QByteArray("windows-1251") << QByteArray("Жим лёжа");
#endif
    // The same bytes taken as windows-1252: c6 is "Æ" there, not "Ж". The text is wrong for a
    // Russian reader, but this is what the locale asks for.
    QTest::newRow("English locale") << QStringList() << "en_US.UTF-8" << QByteArray()
                                    << QByteArray("windows-1252") << QByteArray("Æèì ë¸æà");
#ifndef Q_OS_WIN // Windows reads in its ANSI code page: no other one for such files
    // The stored setting goes before the locale, which by itself would lead to windows-1252 as in
    // the row above.
    QTest::newRow("stored legacyCodePage")
        << QStringList() << "en_US.UTF-8" << QByteArray("legacyCodePage=windows-1251")
        << QByteArray("windows-1251") << QByteArray("Жим лёжа");
#endif
    // A code page given is used as given.
    QTest::newRow("--codepage UTF-8")
        << QStringList{"--codepage", "UTF-8"} << "ru_RU.UTF-8" << QByteArray()
        << QByteArray("UTF-8") << QByteArray("\ufffd\ufffd\ufffd \ufffd\ufffd\ufffd\ufffd");
    // Every byte has a meaning in KOI8-R, so a wrong choice shows as other letters. The UTF-8 row
    // before it differs: a byte that forms no valid sequence becomes one replacement character,
    // three and then four of them around the space.
    QTest::newRow("--codepage KOI8-R")
        << QStringList{"--codepage", "KOI8-R"} << "ru_RU.UTF-8" << QByteArray()
        << QByteArray("KOI8-R") << QByteArray("фХЛ К╦ФЮ");
}

void TestQxtool::fileOfTheOriginal()
{
    QFETCH(QStringList, options);
    QFETCH(QString, locale);
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, name);

    QTemporaryDir dir;
    WriteFile(dir.filePath("original.qx"), kWindows1251Project);
    const Run run =
        Qxtool(options + QStringList{"export-json", dir.filePath("original.qx")}, locale, settings);
    QCOMPARE(run.exitCode, 0);
    // The beginning is compared, so "codePage" also has to be the first key, directly before the
    // exercises.
    QVERIFY2(run.out.startsWith("{\n  \"codePage\": \"" + codePage + "\",\n  \"exercises\""),
             run.out.constData());
    QVERIFY2(run.out.contains("\"name\": \"" + name + '"'), run.out.constData());
}

void TestQxtool::fileOfTheOriginalRoundTripsByteForByte()
{
    // The Russian locale leads to windows-1251 without any option. Saving in another code page
    // would change the Cyrillic bytes and fail the comparison below.
    QTemporaryDir dir;
    WriteFile(dir.filePath("original.qx"), kWindows1251Project);
    const Run run = Qxtool({"roundtrip", dir.filePath("original.qx"), dir.filePath("out.qx")},
                           QStringLiteral("ru_RU.UTF-8"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(FileBytes(dir.filePath("out.qx")), kWindows1251Project);
}

// A weight with decimals in every export: stats, CSV and JSON.
void TestQxtool::decimalWeightsInTheExports()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("decimal.qx"));
    // One set, planned with 110 and done with 112.5, in a project whose day names a complex that
    // does not exist. A whole and a broken weight side by side show that 110 gets no needless
    // decimals.
    WriteFile(path, "<PraxisArray>\n<praxis id=7 name=\"Squat\" muscle=\"\" descr=\"\"></praxis>\n"
                    "</PraxisArray>\n<ComplexArray>\n</ComplexArray>\n<ProgramArray>\n"
                    "<program id=1 name=\"P\">\n<day complexID=2></day>\n</program>\n"
                    "</ProgramArray>\n<JournalArray>\n"
                    "<prog_elem id=3 name=\"J\" programId=1 day=6 month=1 year=2025>\n"
                    "<journal_day id=2>\n<journal_prax_el id=7 name=\"Squat\">\n"
                    "<journal_day_appr id=9 countRep=5 timeOut=2 weightDef=110 weightComp=112.5 "
                    "CountRepCompl=5></journal_day_appr>\n</journal_prax_el>\n</journal_day>\n"
                    "</prog_elem>\n</JournalArray>\n");
    const Run stats = Qxtool({"stats", path});
    QCOMPARE(stats.exitCode, 0);
    QVERIFY2(stats.out.contains("\"topWeight\": 112.5,"), stats.out.constData());
    // 112.5 × (1 + 5/30) = 131.25, shown with one decimal as 131.3.
    QVERIFY2(stats.out.contains("\"e1rm\": 131.3,"), stats.out.constData());
    // 5 repetitions × 112.5. The done weight counts for the volume, not the planned one.
    QVERIFY2(stats.out.contains("\"volume\": 562.5,"), stats.out.constData());
    const Run csv = Qxtool({"export-csv", path});
    QCOMPARE(csv.exitCode, 0);
    // The empty field after the day number is the complex, which cannot be named. After the
    // exercise come the set counted from 0, then planned repetitions, planned weight and rest,
    // then what was done.
    QVERIFY2(csv.out.contains("J,2025-01-06,1,,Squat,0,5,110,2,5,112.5\r\n"), csv.out.constData());
    const Run json = Qxtool({"export-json", path});
    QVERIFY2(json.out.contains("\"weightDef\": 110,"), json.out.constData());
    QVERIFY2(json.out.contains("\"weightComp\": 112.5,"), json.out.constData());
    // Read and written back, the file is the same to the byte.
    const QString copy = dir.filePath(QStringLiteral("copy.qx"));
    QCOMPARE(Qxtool({"roundtrip", path, copy}).exitCode, 0);
    QCOMPARE(FileBytes(copy), FileBytes(path));
}

void TestQxtool::exportCsv()
{
    // The project names a complex, a program and an exercise that do not exist, yet the export
    // ends with 0: reporting those is the business of the check command.
    const Run run = Qxtool({"export-csv", kData + "/qxtool/references.qx"});
    QCOMPARE(run.exitCode, 0);
    // The third day of "Spring 2026" is 30 March, across the change to summer time.
    QCOMPARE(run.out,
             QByteArray("journal,date,day,complex,exercise,set,planned_reps,planned_weight,"
                        "rest_min,done_reps,done_weight\r\n"
                        "Spring 2026,2026-03-28,1,Legs day,\"Squat, back\",0,5,100,3,5,105\r\n"
                        "Spring 2026,2026-03-28,1,Legs day,\"Squat, back\",1,5,100,3,0,0\r\n"
                        "Spring 2026,2026-03-30,3,,\"Bench \"\"press\"\"\",0,8,60,2,8,60\r\n"
                        "Orphan,2026-03-30,1,Legs day,Gone,0,1,0,0,0,0\r\n"));
}

void TestQxtool::day_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QByteArray>("summary"); // journal/day/id of each element

    QTest::newRow("first day") << "2026-03-28" << QByteArray("Spring 2026/1/21");
    // A rest day is still a day of the journal: it is listed, with -1 in place of a complex.
    QTest::newRow("rest day on the change") << "2026-03-29" << QByteArray("Spring 2026/2/-1");
    QTest::newRow("two journals after the change")
        << "2026-03-30" << QByteArray("Spring 2026/3/77 Orphan/1/21");
    // A date on which no journal has a day gives an empty list and exit status 0, not an error.
    QTest::newRow("after both") << "2026-03-31" << QByteArray("");
}

void TestQxtool::day()
{
    QFETCH(QString, date);
    QFETCH(QByteArray, summary);
    const Run run = Qxtool({"day", kData + "/qxtool/references.qx", date});
    QCOMPARE(run.exitCode, 0);
    QByteArrayList parts;
    QByteArray journal;
    QByteArray day;
    // Goes through the printed lines instead of parsing the JSON, so it relies on one key to a
    // line and on the order journal, day, id.
    for (const QByteArray& raw : run.out.split('\n')) {
        const QByteArray line = raw.trimmed();
        // In "journal": "J", the value starts after 12 characters, counting its opening quote, and
        // 2 more follow it: the closing quote and the comma. Hence a length of size - 14. Day and
        // id are numbers without quotes and lose just the comma at the end.
        if (line.startsWith("\"journal\": "))
            journal = line.mid(12, line.size() - 14);
        else if (line.startsWith("\"day\": "))
            day = line.mid(7, line.size() - 8);
        else if (line.startsWith("\"id\": ") && !journal.isEmpty()) {
            // The first id after a journal is that of the day. Entries and sets carry ids too;
            // clearing the journal makes the condition above pass over them until the next element
            // begins.
            parts << journal + '/' + day + '/' + line.mid(6, line.size() - 7);
            journal.clear();
        }
    }
    QCOMPARE(parts.join(' '), summary);
}

void TestQxtool::dayGivesEverySetItsLastTime_data()
{
    // Sets are matched with those of the last time by position. Dates decide what the last time
    // is, across all journals of the file.
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("last"); // of each set: "id date reps×weight" or "id null"

    // tests/data/history/history.qx, described in tests/history/historyfixture.h.
    QTest::newRow("a first session: none")
        << "2024-09-02" << QStringList{"633 null", "634 null", "635 null", "636 null", "637 null"};
    // The first three sets meet the first three of 29 October. The last two belong to an exercise
    // without earlier work: sets beyond the end of a last time would repeat its final set, as in
    // the next row.
    QTest::newRow("fewer sets than last time, from two journals")
        << "2024-11-03"
        << QStringList{"628 2024-10-29 1×110", "629 2024-10-29 5×100", "630 2024-10-29 6×100",
                       "631 null", "632 null"};
    // The statistics count a single set on 31 October. The second and third set of this day have
    // no counterpart, so they show that set again.
    QTest::newRow("more sets than last time: the last one")
        << "2024-11-02"
        << QStringList{"625 2024-10-31 1×118", "626 2024-10-31 1×118", "627 2024-10-31 1×118"};
    // Both journals train legs on 29 October; neither is the other's last time.
    QTest::newRow("two journals on the date, across journals before it")
        << "2024-10-29" << QStringList{"609 2024-10-26 8×100",
                                       "610 2024-10-26 8×100",
                                       "611 2024-10-26 8×100",
                                       "612 null",
                                       "613 null",
                                       "617 2024-10-26 8×100",
                                       "618 2024-10-26 8×100",
                                       "619 2024-10-26 8×100",
                                       "620 null",
                                       "621 null"};
    // The lookup goes by date and not by place in the file, so a journal stored after this one can
    // still supply its last time.
    QTest::newRow("across journals: September's, stored last")
        << "2024-10-26"
        << QStringList{"601 2024-09-02 5×80", "602 2024-09-02 5×80", "603 2024-09-02 5×80",
                       "604 null", "605 null"};
}

void TestQxtool::dayGivesEverySetItsLastTime()
{
    QFETCH(QString, date);
    QFETCH(QStringList, last);
    const Run run = Qxtool({"day", kData + "/history/history.qx", date});
    QCOMPARE(run.exitCode, 0);
    QStringList found;
    // A missing array reads as an empty one, so an output of the wrong shape makes the list too
    // short and fails the comparison at the end.
    for (const QJsonValue& day : QJsonDocument::fromJson(run.out).array()) {
        for (const QJsonValue& entry : day[QStringLiteral("entries")].toArray()) {
            for (const QJsonValue& set : entry[QStringLiteral("approaches")].toArray()) {
                const QString id = QString::number(set[QStringLiteral("id")].toInt());
                const QJsonValue before = set[QStringLiteral("last")];
                // An absent "last" is undefined, neither null nor an object. Without this check it
                // would be taken for an object and give a line with an empty date.
                QVERIFY2(before.isNull() || before.isObject(), qPrintable(id));
                // The two-value arg() fills the first two places; the following calls each take
                // the lowest number still open, first the repetitions and then the weight.
                found << (before.isNull() ? id + QStringLiteral(" null")
                                          : QStringLiteral("%1 %2 %3×%4")
                                                .arg(id, before[QStringLiteral("date")].toString())
                                                .arg(before[QStringLiteral("reps")].toInt())
                                                .arg(before[QStringLiteral("weight")].toDouble()));
            }
        }
    }
    QCOMPARE(found, last);
}

// Where "last" stands in a set and how its weight is written: as weights are.
void TestQxtool::dayWithLastTimeSpelledOut()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("last.qx"));
    // The journal starts on 6 January 2025 and its program has two days, so its second day is 7
    // January. The first set was done, 5 × 112.5, while the second is planned but has zeros for
    // what was done.
    WriteFile(path, "<PraxisArray>\n<praxis id=7 name=\"Squat\" muscle=\"\" descr=\"\"></praxis>\n"
                    "</PraxisArray>\n<ComplexArray>\n</ComplexArray>\n<ProgramArray>\n"
                    "<program id=1 name=\"P\">\n<day complexID=2></day>\n<day complexID=2></day>\n"
                    "</program>\n</ProgramArray>\n<JournalArray>\n"
                    "<prog_elem id=3 name=\"J\" programId=1 day=6 month=1 year=2025>\n"
                    "<journal_day id=2>\n<journal_prax_el id=7 name=\"Squat\">\n"
                    "<journal_day_appr id=9 countRep=5 timeOut=2 weightDef=110 weightComp=112.5 "
                    "CountRepCompl=5></journal_day_appr>\n</journal_prax_el>\n</journal_day>\n"
                    "<journal_day id=2>\n<journal_prax_el id=7 name=\"Squat\">\n"
                    "<journal_day_appr id=10 countRep=5 timeOut=2 weightDef=115 weightComp=0 "
                    "CountRepCompl=0></journal_day_appr>\n</journal_prax_el>\n</journal_day>\n"
                    "</prog_elem>\n</JournalArray>\n");
    const Run run = Qxtool({"day", path, "2025-01-07"});
    QCOMPARE(run.exitCode, 0);
    // Compared as a whole text: this fixes the order of the keys, the indentation and the place of
    // "last" as the final key of a set.
    QCOMPARE(run.out, QByteArray("[\n"
                                 "  {\n"
                                 "    \"journal\": \"J\",\n"
                                 "    \"day\": 2,\n"
                                 "    \"id\": 2,\n"
                                 "    \"entries\": [\n"
                                 "      {\n"
                                 "        \"id\": 7,\n"
                                 "        \"name\": \"Squat\",\n"
                                 "        \"approaches\": [\n"
                                 "          {\n"
                                 "            \"id\": 10,\n"
                                 "            \"countRep\": 5,\n"
                                 "            \"timeOut\": 2,\n"
                                 "            \"weightDef\": 115,\n"
                                 "            \"weightComp\": 0,\n"
                                 "            \"CountRepCompl\": 0,\n"
                                 "            \"last\": {\n"
                                 "              \"date\": \"2025-01-06\",\n"
                                 "              \"reps\": 5,\n"
                                 "              \"weight\": 112.5\n"
                                 "            }\n"
                                 "          }\n"
                                 "        ]\n"
                                 "      }\n"
                                 "    ]\n"
                                 "  }\n"
                                 "]\n"));
    // The first day: nothing before it.
    const Run first = Qxtool({"day", path, "2025-01-06"});
    // The key is present with null on a first session, so a reader of the JSON can count on
    // finding it.
    QVERIFY2(first.out.contains("\"CountRepCompl\": 5,\n            \"last\": null\n"),
             first.out.constData());
}

void TestQxtool::check()
{
    const Run problems = Qxtool({"check", kData + "/qxtool/references.qx"});
    // Problems found are the result of this command, so they go to standard output with status 1.
    // Status 2 is kept for a project that could not be checked.
    QCOMPARE(problems.exitCode, 1);
    QCOMPARE(
        problems.out,
        QByteArray("complex 21 \"Legs day\": entry 32 names exercise 99, which does not exist\n"
                   "program 41 \"Spring\": day 3 names complex 77, which does not exist\n"
                   "journal 51 \"Spring 2026\": day 3 names complex 77, which does not exist\n"
                   "journal 52 \"Orphan\": program 999 does not exist\n"
                   "journal 52 \"Orphan\": day 1 entry \"Gone\" names exercise 13, which does "
                   "not exist\n"));
    // Identifiers have to be unique within their own kind and, for entries, within their complex.
    // Sets are compared across journals: 61 occurs once in each of two journals and is still
    // reported.
    const Run shared = Qxtool({"check", kData + "/qxtool/duplicates.qx"});
    QCOMPARE(shared.exitCode, 1);
    QCOMPARE(shared.out,
             QByteArray("identifier 7 is shared by 2 exercises: \"Squat\", \"Front squat\"\n"
                        "identifier 21 is shared by 2 complexes: \"Legs\", \"Legs again\"\n"
                        "complex 21 \"Legs\": identifier 31 is shared by 2 entries: \"Squat\", "
                        "\"Front squat\"\n"
                        "identifier 41 is shared by 2 programs: \"Spring\", \"Summer\"\n"
                        "identifier 51 is shared by 2 journals: \"Spring 2026\", \"Copy\"\n"
                        "identifier 61 is shared by 2 journal sets: journal 51 \"Spring 2026\" "
                        "day 1 entry \"Squat\" set 0, journal 51 \"Copy\" day 1 entry "
                        "\"Squat\" set 0\n"));
    // A project with problems is nonetheless read in full, so there is nothing to say on standard
    // error.
    QCOMPARE(shared.err, QByteArray());
    const Run clean = Qxtool({"check", kData + "/sample/sample.qx"});
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(clean.out, QByteArray());
}

void TestQxtool::pictureThatCannotBeShownIsTold_data()
{
    QTest::addColumn<QStringList>("args"); // after the command, the project "p.qx" added first
    // An empty text is contained in any output, so the rows without one check nothing here beyond
    // the status and the message.
    QTest::addColumn<QByteArray>("inOutput");
    QTest::newRow("check") << QStringList{"check"} << QByteArray();
    // The project has no journals, so the day is empty, but it is printed even though a picture is
    // reported.
    QTest::newRow("day") << QStringList{"day", "2026-01-05"} << QByteArray("[]");
    QTest::newRow("stats") << QStringList{"stats"} << QByteArray("\"name\": \"Squat\"");
    QTest::newRow("export-csv") << QStringList{"export-csv"} << QByteArray();
    QTest::newRow("export-json")
        << QStringList{"export-json"}
        << QByteArray("\"picture\": {\n        \"file\": \"4711.jpg\",\n        \"problem\": "
                      "\"it is not a picture\"\n      }");
    // "OUT" stands for the path of the file to write, known only once the temporary folder exists.
    QTest::newRow("roundtrip") << QStringList{"roundtrip", "OUT"} << QByteArray();
}

// Every command that reads a project names each picture that cannot be
// shown and why, and exits 1; roundtrip keeps the file and its name.
void TestQxtool::pictureThatCannotBeShownIsTold()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, inOutput);
    QTemporaryDir dir;
    const QString project = dir.filePath("p.qx");
    // Plain text under a picture's name: the file is there and can be read, so the reason has to
    // come from its content.
    const QByteArray notes("Squat: 5 x 5 at 100 kg\n");
    WriteFile(project, "<PraxisArray>\n<praxis id=4711 name=\"Squat\" muscle=\"\" descr=\"\" "
                       "img=\"4711.jpg\"></praxis>\n</PraxisArray>\n");
    WriteFile(dir.filePath("4711.jpg"), notes);
    // A folder of its own for the output; otherwise the copied picture could not be told from the
    // one already there.
    QVERIFY(QDir(dir.path()).mkdir("out"));
    const QString out = dir.filePath("out/p.qx");
    // Position 1 is right behind the command: {"day", "2026-01-05"} becomes {"day", project,
    // "2026-01-05"}.
    args.insert(1, project);
    args.replaceInStrings(QStringLiteral("OUT"), out);

    const Run run = Qxtool(kReadUtf8 + args);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, "qxtool: The picture \"" + Shown(dir.filePath("4711.jpg")) +
                          "\" cannot be shown: it is not a picture.\n");
    QVERIFY2(run.out.contains(inOutput), run.out.constData());
    if (args.at(0) == "roundtrip") {
        // The reference has to stay in the saved project although the picture could not be used,
        // or saving would lose it.
        QVERIFY(FileBytes(out).contains(" img=\"4711.jpg\"></praxis>"));
        // The file is carried over byte for byte, so whatever it really holds is kept.
        QCOMPARE(FileBytes(dir.filePath("out/4711.jpg")), notes);
    }
}

void TestQxtool::stats_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("output");

    // Exercises without training are listed as well, with null records, in the order 7, 8, 9, 10
    // of the catalogue.
    QTest::newRow("every exercise in catalogue order")
        << QStringList()
        << StatsOutput({kSquatStats, kBenchStats, NeverTrainedStats("9", "Deadlift"),
                        NeverTrainedStats("10", "Plank")});
    // The same argument serves for an identifier and for a name; this row and the next have to
    // give the same output.
    QTest::newRow("one exercise by identifier")
        << QStringList{"--exercise", "8"} << StatsOutput({kBenchStats});
    QTest::newRow("one exercise by name")
        << QStringList{"--exercise", "Bench press"} << StatsOutput({kBenchStats});
    QTest::newRow("an exercise never trained")
        << QStringList{"--exercise", "Plank"} << StatsOutput({NeverTrainedStats("10", "Plank")});
}

// Run in Europe/Berlin, like the application: the journals cross the end of
// summer time.
void TestQxtool::stats()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, output);
    const Run run = Qxtool(QStringList{"stats", kData + "/history/history.qx"} + options);
    QCOMPARE(run.exitCode, 0);
    // A warning on standard error would be a failure too, even with the right output and status.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, output);
}

void TestQxtool::exitCodes_data()
{
    // The last two columns are looked for inside the streams, not compared in full. An empty one
    // therefore says nothing about its stream.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("inOutput"); // what stdout must still hold
    QTest::addColumn<QByteArray>("inError");

    const QString sample = kData + "/sample/sample.qx";
    const QString bad = kData + "/qxtool/baddate.qx";
    QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("export-json")
                          << QByteArray();
    QTest::newRow("missing file") << QStringList{"export-json", kData + "/none.qx"} << 2
                                  << QByteArray()
                                  << ("qxtool: \"" + Shown(kData + "/none.qx") +
                                      "\" cannot be opened: the file does not exist.\n");
    QTest::newRow("a folder is no file")
        << QStringList{"check", kData} << 2 << QByteArray()
        << ("qxtool: \"" + Shown(kData) + "\" cannot be opened: it is a folder.\n");
    QTest::newRow("a picture is not a project")
        << QStringList{"export-json", kData + "/sample/4711.jpg"} << 2 << QByteArray()
        << ("qxtool: \"" + Shown(kData + "/sample/4711.jpg") +
            "\" is not an Athlodex project file.\n");
    QTest::newRow("unknown code page") << QStringList{"--codepage", "klingon", "check", sample} << 2
                                       << QByteArray() << QByteArray("unknown code page");
    // Tags and attribute names are found as ASCII bytes. UTF-16 uses two bytes for each such
    // character, so it is turned down before the file is read.
    QTest::newRow("code page that does not write ASCII as ASCII")
        << QStringList{"--codepage", "UTF-16", "export-json", sample} << 2 << QByteArray()
        << QByteArray("qxtool: code page 'UTF-16' cannot be used for project files");
    // The output folder does not exist, so a message about the code page shows that this is
    // checked before anything is written. Nothing can be written into the test data either.
    QTest::newRow("refused output code page")
        << QStringList{"roundtrip", sample, kData + "/no-such-folder/out.qx", "--out-codepage",
                       "UTF-32"}
        << 2 << QByteArray() << QByteArray("code page 'UTF-32' cannot be used");
    QTest::newRow("unknown command")
        << QStringList{"frobnicate", sample} << 2 << QByteArray() << QByteArray("unknown command");
    // Has the right form but names 30 February: the calendar is checked, not just the pattern.
    QTest::newRow("bad date argument") << QStringList{"day", sample, "2026-02-30"} << 2
                                       << QByteArray() << QByteArray("not a date");
    const QString history = kData + "/history/history.qx";
    // A name that the project of the CSV test has and this one has not; a name with a comma is
    // looked up as one name, not as a list.
    QTest::newRow("stats of an unknown exercise")
        << QStringList{"stats", history, "--exercise", "Squat, back"} << 2 << QByteArray()
        << QByteArray("qxtool: no exercise has the identifier or the name 'Squat, back'\n");
    QTest::newRow("stats of an identifier of no exercise")
        << QStringList{"stats", history, "--exercise", "11"} << 2 << QByteArray()
        << QByteArray("qxtool: no exercise has the identifier or the name '11'\n");
    QTest::newRow("--exercise without a value")
        << QStringList{"stats", history, "--exercise"} << 2 << QByteArray()
        << QByteArray("qxtool: --exercise needs an exercise name or identifier\n");
    // Status 1 and not 2: the records before the bad journal are still worth printing, and the
    // message says where reading stopped.
    QTest::newRow("read in part still prints")
        << QStringList{"export-json", bad} << 1 << QByteArray("\"name\": \"Good\"")
        << ("qxtool: \"" + Shown(bad) +
            "\" was read only up to the journal \"Broken\", whose start date is invalid "
            "(day 1, month 14, year 2026).\n");
    // The cut is recognised by the closing tag that is missing, so a shortened file is not taken
    // for a complete smaller one.
    const QString cut = kData + "/qxtool/truncated.qx";
    QTest::newRow("a file cut off is read in part")
        << QStringList{"export-json", cut} << 1 << QByteArray("\"name\": \"Complete\"")
        << ("qxtool: \"" + Shown(cut) +
            "\" ends inside the element JournalArray (its closing tag </JournalArray> is "
            "missing): the file was cut off, and the records after the cut are missing. Only the "
            "complete records before it were read.\n");
    QTest::newRow("check of a file read in part")
        << QStringList{"check", bad} << 1 << QByteArray("program 41 does not exist")
        << QByteArray("Broken");
}

void TestQxtool::exitCodes()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, inOutput);
    QFETCH(QByteArray, inError);
    const Run run = Qxtool(args);
    // The status comes first, because a child that did not finish has empty streams and would
    // otherwise be reported as a missing text.
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(inOutput), run.out.constData());
    QVERIFY2(run.err.contains(inError), run.err.constData());
}

// A file read whole would take more memory than there is: it is refused by
// its size, before a byte is read, with exit status 2 and the reason.
void TestQxtool::tooLargeFiles_data()
{
    QTest::addColumn<QStringList>("args"); // FILE: the large file, PROJECT: an empty project
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("memory");  // the most the process may map; 0: no limit
    QTest::addColumn<QByteArray>("err"); // %1: the large file

    // A 64-bit value, since 64 × 2^30 does not fit an int. In the last row 3 * gb / 2 multiplies
    // first and gives 1.5 GB: under the limit of 2 GB, but more than the 1 GB of address space
    // granted there.
    const qint64 gb = qint64(1) << 30;
    QTest::newRow("check of a project of 64 GB")
        << QStringList{"check", "FILE"} << 64 * gb << qint64(0)
        << QByteArray("qxtool: \"%1\" cannot be opened: it is 64.0 GB, larger than the 2 GB "
                      "Athlodex can read.\n");
    // Sizes are shown in units of 2^30 bytes: 3000000000 / 1073741824 is 2.79, written as 2.8 GB.
    QTest::newRow("export of a project of 3 GB")
        << QStringList{"export-json", "FILE"} << qint64(3000000000) << qint64(0)
        << QByteArray("qxtool: \"%1\" cannot be opened: it is 2.8 GB, larger than the 2 GB "
                      "Athlodex can read.\n");
    // The import names the CSV file without quotes and in a sentence of its own, unlike the
    // message about a project.
    QTest::newRow("import of a CSV file of 64 GB")
        << QStringList{"import", "FILE", "PROJECT"} << 64 * gb << qint64(0)
        << QByteArray("qxtool: %1: it is 64.0 GB, larger than the 2 GB Athlodex can read\n");
#ifdef Q_OS_UNIX
    // Within the limit, but not within the memory the process may have.
    QTest::newRow("a project of 1.5 GB with 1 GB of memory")
        << QStringList{"check", "FILE"} << 3 * gb / 2 << gb
        << QByteArray("qxtool: \"%1\" cannot be opened: there is not enough memory to read "
                      "its 1.5 GB.\n");
#endif
}

void TestQxtool::tooLargeFiles()
{
    QFETCH(QStringList, args);
    QFETCH(qint64, size);
    QFETCH(qint64, memory);
    QFETCH(QByteArray, err);

    QTemporaryDir dir;
    const QString file = dir.filePath(args.first() == "import" ? "huge.csv" : "huge.qx");
    // A sparse file has the size asked for but takes up almost no disk space, since its content is
    // not stored.
    QVERIFY(MakeSparseFile(file, size));
    const QString project = dir.filePath("project.qx");
    // An empty project as the target of the import row; the last comparison makes sure that a
    // refused import wrote nothing into it.
    WriteFile(project, "");
    args.replaceInStrings(QStringLiteral("FILE"), file);
    args.replaceInStrings(QStringLiteral("PROJECT"), project);
    ChildSetup child;
#ifdef Q_OS_UNIX
    if (memory > 0) {
        // The value is captured by copy. The limit is set in the child, so the test itself keeps
        // its memory; both the soft and the hard limit are lowered, so the child cannot raise it
        // again without privileges.
        child.modifier = [memory] {
            const rlimit limited{rlim_t(memory), rlim_t(memory)};
            setrlimit(RLIMIT_AS, &limited);
        };
    }
#else
    Q_UNUSED(memory);
#endif
    const Run run = Qxtool(args, "en_US.UTF-8", {}, child);
    QCOMPARE(run.exitCode, 2);
    // The CSV file is named as it was given, the project as the system writes paths.
    const QString shown = args.first() == "import" ? file : QString::fromUtf8(Shown(file));
    QCOMPARE(run.err, QString::fromUtf8(err).arg(shown).toUtf8());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(FileBytes(project), QByteArray());
}

// An import with --out onto a file larger than any project keeps no
// backup of it (none could be read again, and the copy would take as much
// disk space): the file is left as it is, with the reason and exit status 2.
void TestQxtool::importOutOntoATooLargeFile()
{
#ifndef Q_OS_UNIX
    QSKIP("a copy made anyway is stopped by a file size limit only on Unix");
#endif
    QTemporaryDir dir;
    const QString huge = dir.filePath("huge.qx");
    // 64 GB in size, though a sparse file, so the later check of the size tells whether it was
    // replaced.
    QVERIFY(MakeSparseFile(huge, qint64(64) << 30));
    const QString project = dir.filePath("project.qx");
    WriteFile(project, "");
    // Should a copy be attempted after all, the limit stops it at 1 MB instead of letting it fill
    // the disk with 64 GB. The three parts in braces are modifier, output file and data folder.
    const Run run = Qxtool({"import", kData + "/import/strong.csv", project, "--out", huge},
                           "en_US.UTF-8", {}, {[] { FileSizeLimit::Impose(1024 * 1024); }, {}, {}});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, "qxtool: no backup of " + huge.toUtf8() +
                          " could be kept: it is 64.0 GB, larger than the 2 GB Athlodex can "
                          "read\n");
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QFileInfo(huge).size(), qint64(64) << 30);
    // With --out the project itself is an input; it has to stay empty although the merge was
    // prepared.
    QCOMPARE(FileBytes(project), QByteArray());
}

// `ulimit -f 1`: the written file may not grow beyond 1 KB. The project is
// smaller than Qt's write buffer, where the cut used to show only in the
// last flush, after qxtool had taken the write for complete.
void TestQxtool::roundtripUnderAFileSizeLimit()
{
#ifndef Q_OS_UNIX
    QSKIP("a file size limit is set only on Unix");
#endif
    QTemporaryDir dir;
    // The old project of two exercises fits within the limit, the new one of forty does not. The
    // limit is set in the child and so does not affect this write.
    WriteFile(dir.filePath("out.qx"), ProjectOfExercises(2));
    RoundtripFails(dir.filePath("out.qx"), {[] { FileSizeLimit::Impose(1024); }, {}, {}},
                   "File too large");
}

void TestQxtool::roundtripOntoAFullDisk()
{
    // A file system of 64 KB of its own, so that "full" can be reached without touching the real
    // disk.
    SmallDisk disk(64 * 1024);
    if (!disk.Available())
        QSKIP("mounting a small tmpfs is not permitted here");
    const QString out = disk.FilePath(QStringLiteral("out.qx"));
    // The old project has to be written before the disk is filled: afterwards there would be no
    // room for it.
    WriteFile(out, ProjectOfExercises(2));
    QVERIFY(disk.Fill());
    RoundtripFails(out, {}, "No space left on device");
}

// An export whose output cannot be written fails with the system's reason.
void TestQxtool::exportOntoAFullDisk()
{
    // The device accepts being opened and fails each write with "No space left on device", so the
    // error appears while writing and not when the output is opened.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full");
    const Run run = Qxtool({"export-json", kData + "/sample/sample.qx"}, "en_US.UTF-8", {},
                           {{}, QStringLiteral("/dev/full"), {}});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QByteArray("qxtool: the output could not be written: No space left on "
                                 "device\n"));
}

// A damaged file is never read short with exit status 0: the reformatted one
// is read whole; the others exit 1 and say on stderr how many records were
// skipped and where the first lies, and what was read is still written out.
void TestQxtool::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("journals"); // in the JSON written
    QTest::addColumn<QByteArray>("error");

    using namespace DamagedProject;
    const QByteArray history = FileBytes(kData + "/history/history.qx");
    // Builds the end of the message from the closing quote of the path on; the test puts the
    // program's name and the path before it.
    const auto skipped = [](int count, int line) {
        return QStringLiteral("\" is damaged: records that could not be read were skipped at "
                              "%1 place(s), the first at line %2. Everything else was read.\n")
            .arg(count)
            .arg(line)
            .toUtf8();
    };
    // Tabs and CR LF are a matter of layout, not damage: status 0, no message, and the three
    // journals of the original.
    QTest::newRow("tags reformatted with tabs and CR LF")
        << Reformatted(history) << 0 << 3 << QByteArray();
    // Offset 7 in the tag is the first "e" of "elem", so it becomes "</prog_flem>". The journal it
    // should close is lost as a whole and two of three remain.
    QTest::newRow("a flipped byte in a journal's closing tag")
        << Flipped(history, "</prog_elem>", 7, 'f') << 1 << 2 << skipped(1, 84);
    // The loss stays small when it lies inside one record: a set without its weight is passed
    // over, while its journal and the others are still counted.
    QTest::newRow("a truncated attribute")
        << Replaced(history, "weightComp=100 CountRepCompl=8>", "weightComp= CountRepCompl=8>") << 1
        << 3 << skipped(1, 48);
    // The zeros start at a journal and reach into what follows, so one journal of three is left.
    // One continuous gap is one place, however many records it covered.
    QTest::newRow("4096 zero bytes")
        << Zeroed(history, "<prog_elem id=51", 0, 4096) << 1 << 1 << skipped(1, 45);
}

void TestQxtool::damagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, exitCode);
    QFETCH(int, journals);
    QFETCH(QByteArray, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.qx"));
    WriteFile(path, file);
    const Run run = Qxtool({"export-json", path});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, error.isEmpty() ? QByteArray() : "qxtool: \"" + Shown(path) + error);
    // A journal has one "programId" in the JSON, so counting the key counts the journals written.
    QCOMPARE(run.out.count("\"programId\": "), journals);
}

// Each fixture imported into a project and the project's stats, worked out
// by hand from the fixture's rows.
void TestQxtool::importThenStats_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("options");
    // For example "3/8/2/1/0": 3 workouts and 8 sets taken in, 2 exercises added, 1 found in the
    // project, 0 workouts already there. The set counts in "stats" have to add up to the second
    // number.
    QTest::addColumn<QString>("counts"); // workouts/sets/new/matched/present
    QTest::addColumn<QString>("skipped");
    QTest::addColumn<QStringList>("stats");
    // Bench press 3 + 2, pull up 2 and squat 1 make the 8 sets. An exercise done without weight
    // still has its repetitions and sets counted, with 0 for the rest.
    QTest::newRow("Strong into a project with the squat")
        << "strong.csv"
        << "base.qx" << QStringList() << "3/8/2/1/0"
        << "6: a rest timer, not a set\n8: no repetitions (cardio or a timed set)\n"
           "12: text after a closing quote"
        << QStringList{"Bench Press (Barbell): 2024-01-16 62.5/76/1255/24/3 "
                       "2024-01-18 67.5/75.8/527.5/8/2",
                       "Pull Up: 2024-01-16 0/0/0/18/2",
                       "Squat (Barbell): 2024-01-16 100/116.7/500/5/1"};
    // The volume 918.54 is exactly 9 × 102.06, so it comes from the converted weight after
    // rounding to hundredths. Warm-up sets left out by the option are not listed as skipped.
    QTest::newRow("Hevy in pounds, to kilograms, without warm-ups")
        << "hevy.csv"
        << "" << QStringList{"--unit", "kg", "--no-warmups"} << "2/3/1/0/0"
        << "5: no repetitions (cardio or a timed set)\n6: no repetitions (cardio or a timed set)"
        << QStringList{"Squat (Barbell): 2024-01-16 102.06/119.1/918.54/9/2 "
                       "2024-01-20 84.14/106.6/673.12/8/1"};
    QTest::newRow("FitNotes") << "fitnotes.csv"
                              << "" << QStringList() << "2/4/2/0/0"
                              << "5: no repetitions (cardio or a timed set)"
                              << QStringList{"Deadlift: 2024-01-17 142.5/163.3/1127.5/8/2",
                                             "Flat Barbell Bench Press: 2024-01-16 60/76/960/16/2"};
    // A row with a unit that is not known is passed over and reported; taking its number as
    // kilograms would falsify the history.
    QTest::newRow("Strong with ';' named on the command line, to kilograms")
        << "strong-semicolon.csv"
        << "" << QStringList{"--format", "strong", "--unit", "kg"} << "1/2/1/0/0"
        << "4: unknown weight unit \"stone\""
        << QStringList{"Deadlift (Barbell): 2024-02-01 102.5/119.6/1022.8/10/2"};
}

void TestQxtool::importThenStats()
{
    QFETCH(QString, csv);
    QFETCH(QString, project);
    QFETCH(QStringList, options);
    QFETCH(QString, counts);
    QFETCH(QString, skipped);
    QFETCH(QStringList, stats);
    QTemporaryDir dir;
    const QString path = dir.filePath("project.qx");
    // Without a base project the import starts from an empty file, so every exercise counts as
    // new.
    if (project.isEmpty())
        WriteFile(path, "");
    else
        QVERIFY(QFile::copy(kData + "/import/" + project, path));
    const Run run = Qxtool(QStringList{"import", kData + "/import/" + csv, path} + options);
    QCOMPARE(run.exitCode, 1); // every fixture has rows that are not sets
    // Skipped rows belong to the JSON summary on standard output; standard error stays empty even
    // with status 1.
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QJsonObject summary = QJsonDocument::fromJson(run.out).object();
    QStringList values;
    for (const char* key :
         {"workouts", "sets", "exercisesNew", "exercisesMatched", "alreadyPresent"})
        values << QString::number(summary.value(QLatin1String(key)).toInt());
    QCOMPARE(values.join(u'/'), counts);
    QCOMPARE(SkippedLines(run.out), skipped);
    // A second process reads the file, so the figures come from what was saved and not from what
    // the import held in memory.
    const Run after = Qxtool({"stats", path});
    QCOMPARE(after.exitCode, 0);
    QCOMPARE(StatsByName(after.out), stats);
}

void TestQxtool::importAgainLeavesTheFileAsItIs()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.qx");
    QVERIFY(QFile::copy(kData + "/import/base.qx", path));
    const QString csv = kData + "/import/strong.csv";
    // Status 1 because of the rows that are not sets, which the fixture has on each import.
    QCOMPARE(Qxtool({"import", csv, path}).exitCode, 1);
    const QByteArray imported = FileBytes(path);
    QVERIFY(imported.contains("name=\"Imported from Strong\""));
    const Run again = Qxtool({"import", csv, path});
    QCOMPARE(again.exitCode, 1);
    const QJsonObject summary = QJsonDocument::fromJson(again.out).object();
    // The three workouts of the first import are recognised and not added again. The exercises
    // match three times now: the one from the base project and the two that the first import
    // created.
    QCOMPARE(summary.value(QStringLiteral("alreadyPresent")).toInt(), 3);
    QCOMPARE(summary.value(QStringLiteral("workouts")).toInt(), 0);
    QCOMPARE(summary.value(QStringLiteral("exercisesMatched")).toInt(), 3);
    // With nothing to add, the file must be the same to the byte, or repeated imports would change
    // it little by little.
    QCOMPARE(FileBytes(path), imported);
    // --out writes the merged project and leaves the project as it is.
    const QString out = dir.filePath("merged.qx");
    QCOMPARE(Qxtool({"import", csv, path, "--out", out}).exitCode, 1);
    // Merging into the already imported project adds nothing, so the separate file has to equal
    // it.
    QCOMPARE(FileBytes(out), imported);
    QCOMPARE(FileBytes(path), imported);
}

// The version an import in place replaces is kept in the application's data
// folder, where File > Restore Backup lists it, not in one of qxtool's own.
void TestQxtool::importKeepsItsBackupWhereTheApplicationLooks()
{
#ifndef Q_OS_UNIX
    QSKIP("the data folder is the system's there, not one the environment names");
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath("diary.qx");
    QVERIFY(QFile::copy(kData + "/import/base.qx", path));
    const QByteArray before = FileBytes(path);
    ChildSetup child;
    // The folder does not exist yet; qxtool has to create it together with the levels below.
    child.dataHome = dir.filePath("data");
    const Run run =
        Qxtool({"import", kData + "/import/strong.csv", path}, "en_US.UTF-8", {}, child);
    QCOMPARE(run.exitCode, 1);
    // Makes sure that the import replaced the file; otherwise a backup equal to the old content
    // would prove little.
    QVERIFY(FileBytes(path) != before);

    const QDir backups(dir.filePath("data/Athlodex/backups"));
    const QStringList projects = backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(projects.size(), 1);
    // A project's backups have a folder of their own. It starts with the file's name and goes on
    // after a hyphen, and only the start is compared.
    QVERIFY2(projects.first().startsWith("diary.qx-"), qPrintable(projects.first()));
    const QDir kept(backups.filePath(projects.first()));
    // The inner parentheses keep the comma in the braces from being read as a separator of macro
    // arguments.
    QCOMPARE(kept.entryList(QDir::Files), (QStringList{"000001.qx", "project"}));
    QCOMPARE(FileBytes(kept.filePath("000001.qx")), before);
    // The file "project" holds the absolute path of the project, which links the backups to the
    // file they were made from.
    QCOMPARE(FileBytes(kept.filePath("project")), QFileInfo(path).absoluteFilePath().toUtf8());
    // A second folder here would mean that qxtool keeps data under its own name, where the
    // application does not look.
    QCOMPARE(QDir(dir.filePath("data")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"Athlodex"});
}

void TestQxtool::importRefuses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("err");
    const QString data = kData + "/import/";
    QTest::newRow("a file of no known format")
        << QStringList{"import", data + "unknown.csv", "PROJECT"}
        << QByteArray("qxtool: " + data.toUtf8() +
                      "unknown.csv is not a CSV export of a known training log (known: the "
                      "exports of Strong, Hevy and FitNotes)\n");
    // A format given is binding: the file is not tried as FitNotes, although it would be
    // recognised as that without the option.
    QTest::newRow("a format the file is not in")
        << QStringList{"import", data + "fitnotes.csv", "PROJECT", "--format", "hevy"}
        << QByteArray("qxtool: " + data.toUtf8() +
                      "fitnotes.csv is not a CSV export of a known training log (known: the "
                      "exports of Strong, Hevy and FitNotes)\n");
    QTest::newRow("an unknown format name")
        << QStringList{"import", data + "strong.csv", "PROJECT", "--format", "csv"}
        << QByteArray("qxtool: unknown format 'csv' (strong, hevy or fitnotes)\n");
    QTest::newRow("an unknown unit")
        << QStringList{"import", data + "strong.csv", "PROJECT", "--unit", "stone"}
        << QByteArray("qxtool: unknown unit 'stone' (kg or lb)\n");
    // The wording of this reason comes from the system, so it is taken from a helper instead of
    // being written out.
    QTest::newRow("a file that is not there")
        << QStringList{"import", data + "none.csv", "PROJECT"}
        << (QStringLiteral("qxtool: ") + data + "none.csv: " + SystemReasons::NoSuchFile() + "\n")
               .toUtf8();
}

void TestQxtool::importRefuses()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, err);
    QTemporaryDir dir;
    const QString path = dir.filePath("project.qx");
    WriteFile(path, "");
    // Replaces the one argument that is exactly "PROJECT"; each row has to contain it, since the
    // position is used without a check.
    args.replace(args.indexOf("PROJECT"), path);
    const Run run = Qxtool(args);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
    // A refusal has to leave the target untouched, for the bad option as well as for the
    // unreadable file.
    QCOMPARE(FileBytes(path), QByteArray());
}

// The history taken out in Strong's layout and into an empty project
// gives the same stats; every row is a set, so the import is clean.
void TestQxtool::exportStrongThenImport()
{
    QTemporaryDir dir;
    const QString history = kData + "/history/history.qx";
    const Run exported = Qxtool({"export-csv", "--format", "strong", history});
    QCOMPARE(exported.exitCode, 0);
    QVERIFY(exported.out.startsWith("Date,Workout Name,Duration,Exercise Name,Set Order,Weight,"
                                    "Reps,Distance,Seconds,Notes,Workout Notes,RPE\r\n"));
    const QString csv = dir.filePath("history.csv");
    // The output is stored as raw bytes, so the import sees exactly what the export wrote, line
    // ends included.
    WriteFile(csv, exported.out);
    const QString path = dir.filePath("project.qx");
    WriteFile(path, "");
    const Run imported = Qxtool({"import", csv, path});
    // Status 0 is what tells that no row was skipped; the other imports of fixtures end with 1.
    QCOMPARE(imported.exitCode, 0);
    QVERIFY2(imported.err.isEmpty(), imported.err.constData());
    const QStringList original = StatsByName(Qxtool({"stats", history}).out);
    // Two failed runs would both give an empty list and compare equal; this line rules that out.
    QVERIFY(!original.isEmpty());
    QCOMPARE(StatsByName(Qxtool({"stats", path}).out), original);
}

void TestQxtool::formulaSafeExports_data()
{
    // Has to create the columns "name", the text as it is in the project, and "field", the same
    // text as a CSV export writes it.
    AddFormulaNameRows();
}

// Names a spreadsheet would run as formulas: both layouts write them as
// text (the weight -2.5 stays a number), and the Strong layout imported
// gives back exactly the names exported; so for a note of the same text,
// beside an RPE.
void TestQxtool::formulaSafeExports()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    QTemporaryDir dir;
    const QString path = dir.filePath("named.qx");
    // One name is used for journal, complex and exercise, so a single row covers each column that
    // takes a name; the note is given the same text below.
    ProjectRecords named = ProjectNamed(name);
    named.journals[0].days[0].entries[0].note = name;
    named.journals[0].days[0].entries[0].approaches[0].rpe = Weight::FromHundredths(850);
    ProjectWriter writer(named, path, CodePage::Utf8());
    QVERIFY2(writer.Save(), qPrintable(writer.ErrorString()));

    const Run csv = Qxtool(QStringList{"export-csv", path} + kReadUtf8);
    QCOMPARE(csv.exitCode, 0);
    // "field" appears three times, as journal, complex and exercise. The weights -2.5 begin with a
    // minus sign too, but as numbers they are written without protection.
    QCOMPARE(csv.out, "journal,date,day,complex,exercise,set,planned_reps,planned_weight,rest_min,"
                      "done_reps,done_weight\r\n" +
                          field + ",2024-01-16,1," + field + ',' + field +
                          ",0,5,-2.5,2,5,-2.5\r\n");

    const Run strong = Qxtool(QStringList{"export-csv", "--format", "strong", path} + kReadUtf8);
    QCOMPARE(strong.exitCode, 0);
    // Sets count from 1 in this layout and from 0 in the other. The empty fields are duration,
    // distance, seconds and workout notes; the note of the entry goes into "Notes", followed by
    // the RPE at the end.
    QCOMPARE(strong.out, "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,"
                         "Distance,Seconds,Notes,Workout Notes,RPE\r\n"
                         "2024-01-16 00:00:00," +
                             field + ",," + field + ",1,-2.5,5,,," + field + ",,8.5\r\n");
    const QString exported = dir.filePath("history.csv");
    WriteFile(exported, strong.out);
    const QString imported = dir.filePath("imported.qx");
    WriteFile(imported, "");
    const Run import = Qxtool(QStringList{"import", exported, imported} + kReadUtf8);
    QCOMPARE(import.exitCode, 0);
    QVERIFY2(import.err.isEmpty(), import.err.constData());
    // The saved project is read with the reader directly, so that names are compared as text,
    // without another export that might treat them specially.
    ProjectRecords records;
    ProjectReader reader(records, imported, CodePage::Utf8());
    QCOMPARE(reader.ReadFile(), ProjectReader::Status::Ok);
    QCOMPARE(records.praxis.size(), 1);
    QCOMPARE(records.praxis.at(0).GetName(), name);
    // The export has no column for complexes, so this one comes from the import, named after the
    // workout.
    QCOMPARE(records.complexes.size(), 1);
    QCOMPARE(records.complexes.at(0).GetName(), name);
    const CJournalPraxisElem& entry = records.journals.at(0).days.at(0).entries.at(0);
    // The protection must not reach the numbers: -250 hundredths is the -2.5 that was exported.
    QCOMPARE(entry.approaches.at(0).weightComp, Weight::FromHundredths(-250));
    QCOMPARE(entry.note, name);
    QCOMPARE(entry.approaches.at(0).rpe, Weight::FromHundredths(850));
}

// Creates a QCoreApplication, which applicationDirPath() needs to find qxtool, and requires no
// display. The class is declared in this source file, so the code moc generates for it has to be
// included below.
QTEST_GUILESS_MAIN(TestQxtool)
#include "tst_qxtool.moc"

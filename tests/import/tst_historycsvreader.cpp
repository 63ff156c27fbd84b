/*
 * Checks that HistoryCsvReader turns CSV exports of Strong, Hevy and FitNotes into an
 * ImportedHistory, and that what it refuses ends in a status or in a skipped row with its reason.
 * ReadFile() feeds fixture files and ReadBytes() feeds CSV built in the test; both end in the same
 * HistoryCsvReader::Read(). Results are compared as text: Describe() flattens a workout and
 * SkippedLines() the refused rows, so a difference in a field shows in a readable string. The
 * parsers of weights, repetitions and dates are also called directly with tables of single values.
 */
#include "import/historycsvreader.h"
#include "lang/langdictionary.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace {

// The macro has to expand to a string literal, since it is joined with the one after it. The slash
// at the end lets a file name be appended as it is.
const QString kData = QStringLiteral(ATHLODEX_TEST_DATA "/import/");

// A workout as one line: "2024-01-16 07:30 Push Day: Bench 40x10 kg W, ..."
QString Describe(const ImportedWorkout& workout)
{
    QStringList sets;
    for (const ImportedSet& set : workout.sets) {
        // Repetitions come first, then the weight: ten repetitions at 40 read "10x40".
        QString text = set.exercise + u' ' + QString::number(set.reps) + u'x' +
                       QString::fromLatin1(set.weight.ToText());
        // An unknown unit is left out of the text, so "10x40" in an expected string also says that
        // the reader assumed no unit where the file names none.
        if (set.unit != WeightUnit::Unknown)
            text += u' ' + ImportedHistory::UnitKey(set.unit);
        if (!set.category.isEmpty())
            text += QStringLiteral(" [") + set.category + u']';
        if (set.warmUp)
            text += QStringLiteral(" W");
        // An RPE of 0 stands for none, so a set without one and a set whose RPE was not accepted
        // read the same here.
        if (set.rpe != 0)
            text += QStringLiteral(" @") + QString::fromLatin1(set.rpe.ToText());
        // Quotes inside a note are not escaped: the note He said "more" comes out as "He said
        // "more"".
        if (!set.note.isEmpty())
            text += QStringLiteral(" \"") + set.note + u'"';
        sets << text;
    }
    // The workout's note stands between the name and the colon. With neither name nor note the
    // text has a space before the colon, as in "2024-01-16 00:00 : Deadlift ...".
    const QString notes =
        workout.notes.isEmpty() ? QString() : QStringLiteral(" (") + workout.notes + u')';
    // Seconds are dropped here; dates() is the test that compares them.
    return workout.date.toString(Qt::ISODate) + u' ' + workout.time.toString(u"HH:mm") + u' ' +
           workout.name + notes + QStringLiteral(": ") + sets.join(QStringLiteral(", "));
}

QString SkippedLines(const ImportedHistory& history)
{
    // The line number is put in front here because SkippedRow::Text() gives the reason alone. No
    // skipped rows give an empty string, which the tests compare with QString().
    QStringList lines;
    for (const SkippedRow& row : history.skipped)
        lines << QString::number(row.line) + QStringLiteral(": ") + row.Text();
    return lines.join(u'\n');
}

// Without a forced format the reader has to recognise the file by its columns. A fixture that
// cannot be opened gives Unreadable, so a missing file fails the status check instead of passing
// for an empty history.
HistoryCsvReader::Status ReadFile(const QString& name, ImportedHistory& history,
                                  std::optional<ImportFormat> forced = std::nullopt)
{
    QFile file(kData + name);
    if (!file.open(QIODevice::ReadOnly))
        return HistoryCsvReader::Status::Unreadable;
    QString error;
    return HistoryCsvReader::Read(file, forced, history, error);
}

// The bytes are taken by value because QBuffer works on the array it is given a pointer to, and
// wants it non-const. The copy lives until the function returns, longer than the buffer that uses
// it.
HistoryCsvReader::Status ReadBytes(QByteArray csv, ImportedHistory& history)
{
    QBuffer buffer(&csv);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    return HistoryCsvReader::Read(buffer, std::nullopt, history, error);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row.
class TestHistoryCsvReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtures_data();
    void fixtures();
    void unknownFormat();
    void weights_data();
    void weights();
    void reps_data();
    void reps();
    void repsRefusedInTheLanguage_data();
    void repsRefusedInTheLanguage();
    void dates_data();
    void dates();
    void rpeAndNotes_data();
    void rpeAndNotes();
};

void TestHistoryCsvReader::fixtures_data()
{
    // The values streamed into a row have to follow the columns in order and type, which is why
    // the format is cast to int. A plain string literal is stored as a QString.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("workouts");
    QTest::addColumn<QString>("skipped");
    // A note keeps its line breaks as the file has them (CR LF here).
    QTest::newRow("Strong: BOM, CR LF, quoting, rest timer, cardio, warm-up")
        << "strong.csv" << int(ImportFormat::Strong)
        << QStringList{"2024-01-16 07:30 Push Day: Bench Press (Barbell) 10x40 W, "
                       "Bench Press (Barbell) 8x60 @8 \"Felt good, easy\", "
                       "Bench Press (Barbell) 6x62.5 \"two\r\nlines\", SQUAT (barbell) 5x100",
                       "2024-01-16 18:00 Evening: Pull Up 10x0, Pull Up 8x0 \"He said \"more\"\"",
                       "2024-01-18 08:00 Push Day: Bench Press (Barbell) 5x65, "
                       "Bench Press (Barbell) 3x67.5"}
        << QStringLiteral("6: a rest timer, not a set\n"
                          "8: no repetitions (cardio or a timed set)\n"
                          "12: text after a closing quote");
    // The unit belongs to the set, not to the file: one workout holds 225 lb and 102.5 kg. An
    // unknown unit costs its own row and no more, and the ';' in the quoted note does not split
    // the field.
    QTest::newRow("Strong with ';' and a weight unit per row")
        << "strong-semicolon.csv" << int(ImportFormat::Strong)
        << QStringList{"2024-02-01 10:00 Full Body: Deadlift (Barbell) 5x225 lb, "
                       "Deadlift (Barbell) 5x102.5 kg \"a; b\""}
        << QStringLiteral("4: unknown weight unit \"stone\"");
    // Two workouts of the same title stay apart because they start at different times. The reader
    // keeps "squat (barbell)" as the file spells it; treating it as the same exercise is left to
    // the import plan.
    QTest::newRow("Hevy in pounds")
        << "hevy.csv" << int(ImportFormat::Hevy)
        << QStringList{"2024-01-16 07:30 Legs, heavy: Squat (Barbell) 5x135 lb W, "
                       "Squat (Barbell) 5x225 lb @8, Squat (Barbell) 4x225 lb",
                       "2024-01-20 09:05 Legs, heavy: squat (barbell) 8x185.5 lb"}
        << QStringLiteral("5: no repetitions (cardio or a timed set)\n"
                          "6: no repetitions (cardio or a timed set)");
    // The expected workouts have no name and the time 00:00, and the sets of one date form one
    // workout. The category goes to the set and is shown in brackets.
    QTest::newRow("FitNotes with a comment column")
        << "fitnotes.csv" << int(ImportFormat::FitNotes)
        << QStringList{"2024-01-16 00:00 : Flat Barbell Bench Press 8x60 kg [Chest], "
                       "Flat Barbell Bench Press 8x60 kg [Chest] \"paused\r\nreps\"",
                       "2024-01-17 00:00 : Deadlift 5x140 kg [Back], deadlift 3x142.5 kg [Back]"}
        << QStringLiteral("5: no repetitions (cardio or a timed set)");
    QTest::newRow("FitNotes in pounds")
        << "fitnotes-lbs.csv" << int(ImportFormat::FitNotes)
        << QStringList{"2024-03-05 00:00 : Barbell Squat 5x225 lb [Legs], "
                       "Barbell Squat 8x135.5 lb [Legs]"}
        << QString();
}

void TestHistoryCsvReader::fixtures()
{
    QFETCH(QString, file);
    QFETCH(int, format);
    QFETCH(QStringList, workouts);
    QFETCH(QString, skipped);
    // QCOMPARE leaves the function at the first mismatch, so the workouts are looked at only after
    // the status and the format were right. Comparing lists checks the order of the workouts too.
    ImportedHistory history;
    QCOMPARE(ReadFile(file, history), HistoryCsvReader::Status::Ok);
    QCOMPARE(int(history.format), format);
    QStringList described;
    for (const ImportedWorkout& workout : history.workouts)
        described << Describe(workout);
    QCOMPARE(described, workouts);
    QCOMPARE(SkippedLines(history), skipped);
    // The count is a field of its own beside the list, and for files with so few refused rows the
    // two have to agree.
    QCOMPARE(history.skippedCount, history.skipped.size());
}

void TestHistoryCsvReader::unknownFormat()
{
    // One history serves all the reads below and is not looked at: for a refused file the status
    // is what counts.
    ImportedHistory history;
    QCOMPARE(ReadFile(QStringLiteral("unknown.csv"), history),
             HistoryCsvReader::Status::UnknownFormat);
    // Named on the command line, a format whose columns the file lacks is refused too.
    QCOMPARE(ReadFile(QStringLiteral("fitnotes.csv"), history, ImportFormat::Hevy),
             HistoryCsvReader::Status::UnknownFormat);
    // No bytes at all means no header line to recognise, which is an unknown format and not an
    // empty history with status Ok.
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    QString error;
    QCOMPARE(HistoryCsvReader::Read(empty, std::nullopt, history, error),
             HistoryCsvReader::Status::UnknownFormat);
    // Column names are matched without regard to letter case or to spaces around them. Five
    // columns are enough here: end_time, rpe and the rest of Hevy's header are not required.
    QCOMPARE(HistoryCsvReader::Recognise(
                 {" Title ", "START_TIME", "exercise_title", "reps", "weight_kg"}),
             std::optional(ImportFormat::Hevy));
}

void TestHistoryCsvReader::weights_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("hundredths"); // -1: refused
    // An empty field is a weight of zero and not an error, while a lone separator, in the last row
    // of this table, is refused.
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("whole") << "100" << qint64(10000);
    QTest::newRow("point") << "62.5" << qint64(6250);
    QTest::newRow("comma") << "102,5" << qint64(10250);
    QTest::newRow("two decimals") << " 1.25 " << qint64(125);
    // 22.6796 is 2267.96 hundredths, and the nearest whole number is 2268.
    QTest::newRow("rounded down") << "22.6796" << qint64(2268);
    // 61.235 is 6123.5 hundredths, a tie that goes up to 6124. A binary floating-point number
    // cannot hold 61.235 exactly and could fall on either side of the tie.
    QTest::newRow("rounded half up") << "61.235" << qint64(6124);
    QTest::newRow("negative (assisted)") << "-20.5" << qint64(-2050);
    QTest::newRow("largest") << "999999.99" << qint64(99999999);
    QTest::newRow("too large") << "1000000" << qint64(-1);
    // The limit applies to the rounded value. 999999.994 is 99999999.4 hundredths and rounds to
    // the largest weight, so it is taken; the next two rows round to 100000000 and -100000000 and
    // are refused, the negative tie going away from zero.
    QTest::newRow("largest, rounded down") << "999999.994" << qint64(99999999);
    QTest::newRow("rounded past the largest") << "999999.99940" << qint64(-1);
    QTest::newRow("rounded past the largest, negative") << "-999999.995" << qint64(-1);
    QTest::newRow("two separators") << "1.2.3" << qint64(-1);
    QTest::newRow("unit in the field") << "60kg" << qint64(-1);
    QTest::newRow("separator alone") << "." << qint64(-1);
}

void TestHistoryCsvReader::weights()
{
    QFETCH(QString, text);
    QFETCH(qint64, hundredths);
    const std::optional<Weight> weight = HistoryCsvReader::ParseWeight(text);
    // Whether there is a value is settled first, because reading an empty optional is undefined.
    // The mark -1 would also be the hundredths of -0.01, so this table cannot hold a row for that
    // weight.
    QCOMPARE(weight.has_value(), hundredths != -1);
    if (weight)
        QCOMPARE(weight->Hundredths(), hundredths);
}

void TestHistoryCsvReader::reps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("reps");        // -1: refused
    QTest::addColumn<QString>("refusal"); // why, as the skipped row says it
    const auto notWhole = [](const QString& text) {
        return QStringLiteral("repetitions \"%1\" are not a whole number").arg(text);
    };
    // The limit is spelled out in the expected text, so it has to change together with the rows
    // "the most" and "one past the most" below.
    const auto tooMany = [](const QString& text) {
        return QStringLiteral("repetitions \"%1\": more repetitions than 99999, the most a set "
                              "holds")
            .arg(text);
    };
    const auto negative = [](const QString& text) {
        return QStringLiteral("repetitions \"%1\" are a negative number").arg(text);
    };
    // The parser returns 0 here and refuses nothing. That the row is still skipped, as one with no
    // repetitions, is checked in reps().
    QTest::newRow("empty") << "" << 0 << QString();
    QTest::newRow("whole") << "8" << 8 << QString();
    QTest::newRow("with a zero decimal") << "10.0" << 10 << QString();
    QTest::newRow("with a comma and no decimals") << "8," << 8 << QString();
    QTest::newRow("leading zeros") << "0012" << 12 << QString();
    // The sign alone does not make a number negative: "-0" is zero.
    QTest::newRow("minus zero is none") << "-0" << 0 << QString();
    QTest::newRow("the most") << "99999" << 99999 << QString();
    QTest::newRow("a fraction") << "8.5" << -1 << notWhole("8.5");
    QTest::newRow("a word") << "eight" << -1 << notWhole("eight");
    QTest::newRow("one past the most") << "100000" << -1 << tooMany("100000");
    // 2147483648 is one more than a qint32 holds, and forty nines exceed 64 bits as well. Both
    // have to be reported as too many, neither wrapped round nor called not a whole number.
    QTest::newRow("past a 32-bit number") << "2147483648" << -1 << tooMany("2147483648");
    QTest::newRow("forty digits") << QString(40, u'9') << -1 << tooMany(QString(40, u'9'));
    QTest::newRow("negative") << "-5" << -1 << negative("-5");
    // "-3.5" is both negative and not whole; the negative sign decides which reason is given.
    QTest::newRow("negative with decimals") << "-3.5" << -1 << negative("-3.5");
    QTest::newRow("negative and long") << "-2147483649" << -1 << negative("-2147483649");
}

// The value alone, then in a row of a Strong export: the reason is spelled
// as the import's list of skipped rows shows it.
void TestHistoryCsvReader::reps()
{
    QFETCH(QString, text);
    QFETCH(int, reps);
    QFETCH(QString, refusal);
    const std::variant<qint32, SkippedRow::Reason> parsed = HistoryCsvReader::ParseReps(text);
    // The variant holds a count or a reason. Which one is checked before std::get, which throws
    // when asked for the alternative that is not held.
    QCOMPARE(std::holds_alternative<qint32>(parsed), reps >= 0);
    if (reps >= 0)
        QCOMPARE(std::get<qint32>(parsed), reps);

    // The repetitions are quoted because the text "8," has a comma of its own; unquoted, it would
    // shift the columns after it.
    const QByteArray csv =
        "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,"
        "Seconds,Notes,Workout Notes,RPE\n"
        "2024-01-16 07:30:00,Push Day,1h,Squat,1,100,\"" +
        text.toUtf8() + "\",,,,,\n";
    ImportedHistory history;
    // The status is Ok even when the only row is refused: a bad value costs its row, not the file.
    QCOMPARE(ReadBytes(csv, history), HistoryCsvReader::Status::Ok);
    if (reps > 0) {
        QCOMPARE(SkippedLines(history), QString());
        // value(0) gives an empty workout when the list has none, so a lost workout shows as a
        // difference in the text instead of an assertion in at().
        QCOMPARE(Describe(history.workouts.value(0)),
                 QStringLiteral("2024-01-16 07:30 Push Day: Squat %1x100").arg(reps));
    } else {
        QCOMPARE(
            SkippedLines(history),
            QStringLiteral("2: ") +
                (reps == 0 ? QStringLiteral("no repetitions (cardio or a timed set)") : refusal));
    }
}

// The shipped translations say why as the English text does, the value
// and the limit each in its place.
void TestHistoryCsvReader::repsRefusedInTheLanguage_data()
{
    QTest::addColumn<QString>("langFile");
    // The texts stand in the order of the list `refused` in the test: too many, negative, not
    // whole.
    QTest::addColumn<QStringList>("reasons");
    QTest::newRow("German")
        << "German.lng"
        << QStringList{QString::fromUtf8("Wiederholungen \"100000\": mehr Wiederholungen "
                                         "als 99999, die ein Satz höchstens haben kann"),
                       QString::fromUtf8("Wiederholungen \"-5\" sind eine negative Zahl"),
                       QString::fromUtf8("Wiederholungen \"8.5\" sind keine ganze Zahl")};
    QTest::newRow("Russian") << "Russian.lng"
                             << QStringList{
                                    QString::fromUtf8("повторения \"100000\": больше 99999 — "
                                                      "наибольшего числа повторений в подходе"),
                                    QString::fromUtf8("повторения \"-5\" — отрицательное число"),
                                    QString::fromUtf8("повторения \"8.5\" — не целое число")};
}

void TestHistoryCsvReader::repsRefusedInTheLanguage()
{
    QFETCH(QString, langFile);
    QFETCH(QStringList, reasons);
    // The dictionary is not handed to Text() below: the test relies on Text() looking its wording
    // up in the entries loaded here.
    CLangDictionary dictionary;
    dictionary.LoadDefaults();
    QVERIFY(dictionary.LoadEntries(QStringLiteral(ATHLODEX_SOURCE_DIR "/lang/") + langFile));
    // The reasons are set by hand and not parsed, so a failure here concerns the wording alone.
    // reps() checks that the parser gives these reasons.
    const QList<std::pair<QString, SkippedRow::Reason>> refused{
        {QStringLiteral("100000"), SkippedRow::Reason::TooManyRepetitions},
        {QStringLiteral("-5"), SkippedRow::Reason::NegativeRepetitions},
        {QStringLiteral("8.5"), SkippedRow::Reason::BadRepetitions}};
    QStringList texts;
    for (const auto& [value, reason] : refused)
        texts << SkippedRow{2, reason, value}.Text();
    QCOMPARE(texts, reasons);
}

void TestHistoryCsvReader::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: refused
    QTest::newRow("Strong") << "2025-07-23 19:16:49"
                            << "2025-07-23 19:16:49";
    QTest::newRow("ISO with T, no seconds") << "2025-07-23T07:05"
                                            << "2025-07-23 07:05:00";
    QTest::newRow("FitNotes") << "2024-01-16"
                              << "2024-01-16 00:00:00";
    QTest::newRow("Hevy") << "16 Jan 2024, 07:30"
                          << "2024-01-16 07:30:00";
    QTest::newRow("Hevy, one-digit day") << "6 Mar 2024, 18:45"
                                         << "2024-03-06 18:45:00";
    // Central European clocks go from 02:00 to 03:00 on this date. The parser returns a bare date
    // and a bare time, tied to no time zone, so 02:30 has to come back unshifted.
    QTest::newRow("a time that a clock change skips is kept") << "2024-03-31 02:30:00"
                                                              << "2024-03-31 02:30:00";
    // 2024 is a leap year, so February has 29 days but no 30th.
    QTest::newRow("no such date") << "2024-02-30"
                                  << "";
    QTest::newRow("no such month") << "16 Foo 2024, 07:30"
                                   << "";
    // This row and the next are the first dates outside the range on either side, 31 December 1969
    // and 1 January 2101.
    QTest::newRow("before 1970") << "1969-12-31"
                                 << "";
    QTest::newRow("after 2100") << "2101-01-01"
                                << "";
    // A bad time refuses the whole value; the date is not kept with midnight in its place.
    QTest::newRow("bad time") << "2024-01-16 25:00"
                              << "";
}

void TestHistoryCsvReader::dates()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QDate date;
    QTime time;
    const bool read = HistoryCsvReader::ParseDateTime(text, date, time);
    QCOMPARE(read, !expected.isEmpty());
    // The date and time are compared only after a successful read, as a refused text promises
    // nothing about them.
    if (read)
        QCOMPARE(date.toString(Qt::ISODate) + u' ' + time.toString(u"HH:mm:ss"), expected);
}

void TestHistoryCsvReader::rpeAndNotes_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("workout");
    const QByteArray strong = "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,"
                              "Distance,Seconds,Notes,Workout Notes,RPE\n";
    const QByteArray hevy = "title,start_time,end_time,description,exercise_title,superset_id,"
                            "exercise_notes,set_index,set_type,weight_kg,reps,distance_km,"
                            "duration_seconds,rpe\n";
    // The workout's note is repeated on each row but kept once for the workout. "9,5" is quoted
    // because of its comma, which is read as a decimal separator: 9.5.
    QTest::newRow("Strong: a workout's note, on every row")
        << strong + "2024-01-16 07:30:00,Push,1h,Squat,1,100,5,,,,Slept badly,8.5\n"
                    "2024-01-16 07:30:00,Push,1h,Squat,2,100,5,,,Grind,Slept badly,\"9,5\"\n"
        << "2024-01-16 07:30 Push (Slept badly): Squat 5x100 @8.5, Squat 5x100 @9.5 \"Grind\"";
    // Hevy's description becomes the workout's note, while the exercise's note goes to each set
    // whose row repeats it. The unit kg comes from the column name weight_kg.
    QTest::newRow("Hevy: description, exercise notes, RPE")
        << hevy + "Legs,\"16 Jan 2024, 07:30\",,\"Deload week\",Squat,,\"Belt on\",0,normal,"
                  "100,5,,,7\n"
                  "Legs,\"16 Jan 2024, 07:30\",,\"Deload week\",Squat,,\"Belt on\",1,normal,"
                  "100,5,,,7.5\n"
        << "2024-01-16 07:30 Legs (Deload week): Squat 5x100 kg @7 \"Belt on\", "
           "Squat 5x100 kg @7.5 \"Belt on\"";
    // What no lifter rates with is no RPE; the set is taken all the same.
    QTest::newRow("RPE that is none")
        << strong + "2024-01-16 07:30:00,Push,1h,Squat,1,100,5,,,,,11\n"
                    "2024-01-16 07:30:00,Push,1h,Squat,2,100,5,,,,,0\n"
                    "2024-01-16 07:30:00,Push,1h,Squat,3,100,5,,,,,hard\n"
                    "2024-01-16 07:30:00,Push,1h,Squat,4,100,5,,,,,-8\n"
                    "2024-01-16 07:30:00,Push,1h,Squat,5,100,5,,,,,0.5\n"
        << "2024-01-16 07:30 Push: Squat 5x100, Squat 5x100, Squat 5x100, Squat 5x100, "
           "Squat 5x100";
    // 10 is still an RPE, while the 11 in the row above is none. "10.0" prints as 10, since the
    // text is made from the number read.
    QTest::newRow("RPE of another log, kept to the hundredth")
        << strong + "2024-01-16 07:30:00,Push,1h,Squat,1,100,5,,,,,7.25\n"
                    "2024-01-16 07:30:00,Push,1h,Squat,2,100,5,,,,,10.0\n"
        << "2024-01-16 07:30 Push: Squat 5x100 @7.25, Squat 5x100 @10";
    // A note keeps its spaces; one of white space only is none; the
    // apostrophe that kept a spreadsheet from running it goes.
    QTest::newRow("notes as they were written")
        << strong + "2024-01-16 07:30:00,Push,1h,Squat,1,100,5,,,\"  two  spaces \",,\n"
                    "2024-01-16 07:30:00,Push,1h,Squat,2,100,5,,,\"   \",\"\t\",\n"
                    "2024-01-16 07:30:00,Push,1h,Squat,3,100,5,,,'- easy,'=1+1,\n"
        << "2024-01-16 07:30 Push (=1+1): Squat 5x100 \"  two  spaces \", Squat 5x100, "
           "Squat 5x100 \"- easy\"";
}

void TestHistoryCsvReader::rpeAndNotes()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, workout);
    ImportedHistory history;
    QCOMPARE(ReadBytes(csv, history), HistoryCsvReader::Status::Ok);
    // Nothing may be skipped, not even for an RPE of "hard": a field that cannot be used does not
    // cost the set.
    QCOMPARE(SkippedLines(history), QString());
    // This check also guards at(0) below, which needs a workout in the list.
    QCOMPARE(history.workouts.size(), 1);
    QCOMPARE(Describe(history.workouts.at(0)), workout);
}

// The tests need no window system, so a QCoreApplication is enough. The class is defined in this
// source file, so its moc output has to be included here too.
QTEST_GUILESS_MAIN(TestHistoryCsvReader)
#include "tst_historycsvreader.moc"

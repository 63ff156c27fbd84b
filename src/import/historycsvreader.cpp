/*
 * Turns the CSV export of a training app into workouts with their sets. The header row decides the
 * format and where its columns are; each later row is then checked, read as one set and added to
 * the workout with the same start and name, or recorded as skipped with a reason. Workouts are
 * sorted by start once the last row is in, as rows are grouped by positions in the unsorted list.
 * The parsers of weights, repetitions and dates refuse what they can't read instead of guessing,
 * and a refused weight, count or date costs its row, not the import.
 */
#include "historycsvreader.h"

#include "csvfield.h"
#include "csvreader.h"
#include "importlimits.h"
#include "model/rpe.h"

#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

using ImportLimits::kMaxReps;
using ImportLimits::kMaxWholeWeight;

// Where each value of a set is in a row of one file; -1 for a column the
// file does not have.
struct Columns
{
    qsizetype date = -1;
    qsizetype name = -1;
    qsizetype exercise = -1;
    qsizetype setKind = -1; // Strong's set order ("W": warm-up), Hevy's set type
    qsizetype weight = -1;
    qsizetype reps = -1;
    qsizetype unit = -1;     // Strong's per-row weight unit
    qsizetype category = -1; // FitNotes' category
    qsizetype rpe = -1;
    qsizetype note = -1;        // a set's (Strong), an exercise's (Hevy), a comment (FitNotes)
    qsizetype workoutNote = -1; // Strong's workout notes, Hevy's description
    // Stays Unknown unless the name of the weight column tells the unit.
    WeightUnit headerUnit = WeightUnit::Unknown;
};

// A column that must be there, by one of its names, and the unit it implies.
struct ColumnName
{
    const char* name;
    WeightUnit unit = WeightUnit::Unknown;
};

// The order of `names` decides, not the order of the columns: with both "weight_kg" and
// "weight_lbs" in a header, the kilograms are taken. `unit` is left as it was when none of the
// names is there.
qsizetype Find(const QStringList& header, std::initializer_list<ColumnName> names,
               WeightUnit* unit = nullptr)
{
    for (const ColumnName& name : names) {
        const qsizetype index = header.indexOf(QLatin1String(name.name));
        if (index >= 0) {
            if (unit)
                *unit = name.unit;
            return index;
        }
    }
    return -1;
}

// Expects the header as Normalised() returns it, since the names are compared exactly and in lower
// case. Nothing is returned when a column the format can't do without is absent; the other columns
// stay at -1 and read as empty later.
std::optional<Columns> ColumnsOf(ImportFormat format, const QStringList& header)
{
    Columns c;
    switch (format) {
    case ImportFormat::Strong:
        c.date = Find(header, {{"date"}});
        c.name = Find(header, {{"workout name"}});
        c.exercise = Find(header, {{"exercise name"}});
        c.setKind = Find(header, {{"set order"}});
        c.weight = Find(header, {{"weight"}});
        c.reps = Find(header, {{"reps"}});
        c.unit = Find(header, {{"weight unit"}});
        c.rpe = Find(header, {{"rpe"}});
        c.note = Find(header, {{"notes"}});
        c.workoutNote = Find(header, {{"workout notes"}});
        // These two set the format apart from FitNotes, which also has "date" and "reps" columns.
        // Recognise() relies on such checks.
        if (c.name < 0 || c.setKind < 0)
            return std::nullopt;
        break;
    case ImportFormat::Hevy:
        c.date = Find(header, {{"start_time"}});
        c.name = Find(header, {{"title"}});
        c.exercise = Find(header, {{"exercise_title"}});
        c.setKind = Find(header, {{"set_type"}});
        c.weight = Find(header, {{"weight_kg", WeightUnit::Kg}, {"weight_lbs", WeightUnit::Lb}},
                        &c.headerUnit);
        c.reps = Find(header, {{"reps"}});
        c.rpe = Find(header, {{"rpe"}});
        c.note = Find(header, {{"exercise_notes"}});
        c.workoutNote = Find(header, {{"description"}});
        if (c.name < 0)
            return std::nullopt;
        break;
    case ImportFormat::FitNotes:
        c.date = Find(header, {{"date"}});
        c.exercise = Find(header, {{"exercise"}});
        c.category = Find(header, {{"category"}});
        c.weight = Find(header,
                        {{"weight (kgs)", WeightUnit::Kg},
                         {"weight (kg)", WeightUnit::Kg},
                         {"weight (lbs)", WeightUnit::Lb},
                         {"weight (lb)", WeightUnit::Lb}},
                        &c.headerUnit);
        c.reps = Find(header, {{"reps"}});
        c.note = Find(header, {{"comment"}});
        // FitNotes has no workout name, so the category is what identifies it.
        if (c.category < 0)
            return std::nullopt;
        break;
    }
    if (c.date < 0 || c.exercise < 0 || c.weight < 0 || c.reps < 0)
        return std::nullopt;
    return c;
}

QStringList Normalised(const QStringList& header)
{
    QStringList names;
    names.reserve(header.size());
    for (const QString& name : header)
        names << name.trimmed().toLower();
    return names;
}

// The header's text of a column, for a row that lacks it.
QString ColumnTitle(const QStringList& header, qsizetype index)
{
    return header.value(index).trimmed();
}

// A workout is known by its start and its name.
struct WorkoutKey
{
    qint64 day = 0;
    int msecs = 0;
    QString name;

    friend bool operator==(const WorkoutKey&, const WorkoutKey&) = default;
};

// Has to use the same fields as operator==, or equal keys could land in different places and a
// workout would be split.
size_t qHash(const WorkoutKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.day, key.msecs, key.name);
}

// Reads the data rows of one file, grouping them into workouts.
class RowReader
{
public:
    RowReader(ImportFormat format, const Columns& columns, const QStringList& header,
              ImportedHistory& history)
        : m_format(format), m_columns(columns), m_header(header), m_history(history)
    {
    }

    // The workout is looked up only after the row has passed, so rows that are all refused leave
    // no empty workout behind. The reference is used up before the next row, whose new workout may
    // move the list's contents.
    void Add(const CsvRow& row)
    {
        ImportedSet set;
        QDate date;
        QTime time;
        QString name;
        if (const std::optional<SkippedRow> skip = Parse(row, set, date, time, name)) {
            Skip(*skip);
            return;
        }
        ImportedWorkout& workout = WorkoutOf(date, time, name);
        workout.sets.append(std::move(set));
        // Every row of a workout repeats its note: the first one there is kept.
        if (workout.notes.isEmpty())
            workout.notes = NoteText(row, m_columns.workoutNote);
    }

    void Skip(const SkippedRow& row)
    {
        // The count goes on after the list is full, so the total stays right while the list stays
        // short.
        ++m_skipped;
        if (m_history.skipped.size() < HistoryCsvReader::kMaxListedSkips)
            m_history.skipped.append(row);
    }

    qint64 SkippedCount() const { return m_skipped; }

private:
    // The rows of a workout repeat its start: the last one read is kept.
    bool ParseDate(const QString& text, QDate& date, QTime& time)
    {
        // A failure is remembered like a success, so a repeated bad date is refused again without
        // parsing. An empty first text equals the initial m_lastDateText and is refused through
        // m_lastDateRead, which starts false.
        if (text != m_lastDateText) {
            m_lastDateText = text;
            m_lastDateRead = HistoryCsvReader::ParseDateTime(text, m_lastDate, m_lastTime);
        }
        date = m_lastDate;
        time = m_lastTime;
        return m_lastDateRead;
    }

    std::optional<SkippedRow> Parse(const CsvRow& row, ImportedSet& set, QDate& date, QTime& time,
                                    QString& name)
    {
        using Reason = SkippedRow::Reason;
        const Columns& c = m_columns;
        // A FitNotes file has -1 for the name, which is below any size and passes. Optional
        // columns are not checked here: a row that ends before them reads them as empty.
        for (qsizetype index : {c.date, c.name, c.exercise, c.weight, c.reps}) {
            if (index >= row.fields.size())
                return SkippedRow{row.line, Reason::ShortRow, ColumnTitle(m_header, index)};
        }
        const auto field = [&row](qsizetype index) {
            return index < 0 ? QString() : row.fields.value(index).trimmed();
        };
        // A name exported with an apostrophe that keeps spreadsheets from
        // running it comes back without it.
        const auto text = [&field](qsizetype index) { return CsvFieldText(field(index)); };
        set.line = row.line;
        set.exercise = text(c.exercise);
        if (set.exercise.isEmpty())
            return SkippedRow{row.line, Reason::NoExercise, {}};
        // Tested before the repetitions, so that such a row is reported as a rest timer and not
        // for the count it lacks.
        if (m_format == ImportFormat::Strong &&
            set.exercise.compare(QLatin1String("Rest Timer"), Qt::CaseInsensitive) == 0)
            return SkippedRow{row.line, Reason::RestTimer, {}};
        const std::variant<qint32, Reason> reps = HistoryCsvReader::ParseReps(field(c.reps));
        if (const Reason* refused = std::get_if<Reason>(&reps))
            return SkippedRow{row.line, *refused, field(c.reps)};
        set.reps = std::get<qint32>(reps);
        // An empty field arrives here as 0 too, so a row without a count is skipped like one with
        // "0".
        if (set.reps == 0)
            return SkippedRow{row.line, Reason::NoRepetitions, {}};
        const std::optional<Weight> weight = HistoryCsvReader::ParseWeight(field(c.weight));
        if (!weight)
            return SkippedRow{row.line, Reason::BadWeight, field(c.weight)};
        set.weight = *weight;
        // The unit of the header is the default and a unit in the row overrides it. A Strong row
        // with an empty unit stays Unknown, since that format takes none from its header.
        set.unit = c.headerUnit;
        if (c.unit >= 0 && !field(c.unit).isEmpty()) {
            const QString unit = field(c.unit).toLower();
            if (unit == QLatin1String("kg") || unit == QLatin1String("kgs"))
                set.unit = WeightUnit::Kg;
            else if (unit == QLatin1String("lb") || unit == QLatin1String("lbs"))
                set.unit = WeightUnit::Lb;
            else
                return SkippedRow{row.line, Reason::BadUnit, field(c.unit)};
        }
        if (!ParseDate(field(c.date), date, time))
            return SkippedRow{row.line, Reason::BadDate, field(c.date)};
        // With the time fixed and the name empty, the key of the workout comes down to the date.
        if (m_format == ImportFormat::FitNotes)
            time = QTime(0, 0); // one workout per date
        // FitNotes has no such column, so the text is empty and its sets are not warm-ups.
        const QString kind = field(c.setKind);
        set.warmUp = m_format == ImportFormat::Strong
                         ? kind.compare(QLatin1String("W"), Qt::CaseInsensitive) == 0
                         : kind.compare(QLatin1String("warmup"), Qt::CaseInsensitive) == 0;
        set.category = text(c.category);
        // ParseWeight serves as a plain decimal parser here, so "8.5" arrives as 850 hundredths. A
        // text it refuses is passed on as no value and does not skip the row.
        set.rpe = Rpe::FromImport(HistoryCsvReader::ParseWeight(field(c.rpe)));
        set.note = NoteText(row, c.note);
        name = text(c.name);
        return std::nullopt;
    }

    // A note as it was written, its spaces and line breaks kept (white space
    // alone is none), without the apostrophe of a text exported as text.
    static QString NoteText(const CsvRow& row, qsizetype index)
    {
        const QString note = index < 0 ? QString() : CsvFieldText(row.fields.value(index));
        return note.trimmed().isEmpty() ? QString() : note;
    }

    // Rows of one workout usually follow each other, so the last key is tried before the hash.
    // Rows that are apart in the file still meet through m_index. Positions are stored rather than
    // pointers, because the list moves its contents as it grows.
    ImportedWorkout& WorkoutOf(QDate date, QTime time, const QString& name)
    {
        const WorkoutKey key{date.toJulianDay(), time.msecsSinceStartOfDay(), name};
        // The negative position covers the first row, when m_lastKey holds no real key yet.
        if (m_lastWorkout < 0 || !(key == m_lastKey)) {
            const auto found = m_index.constFind(key);
            if (found != m_index.cend()) {
                m_lastWorkout = *found;
            } else {
                // The size before the append is the position the new workout gets.
                m_lastWorkout = m_history.workouts.size();
                m_index.insert(key, m_lastWorkout);
                m_history.workouts.append({name, date, time, {}, {}});
            }
            m_lastKey = key;
        }
        return m_history.workouts[m_lastWorkout];
    }

    ImportFormat m_format;
    Columns m_columns;
    QStringList m_header;
    // Filled in place, so it must outlive the reader and must not be reordered while rows are
    // still being added.
    ImportedHistory& m_history;
    QHash<WorkoutKey, qsizetype> m_index;
    WorkoutKey m_lastKey;
    qsizetype m_lastWorkout = -1;
    QString m_lastDateText;
    QDate m_lastDate;
    QTime m_lastTime;
    bool m_lastDateRead = false;
    qint64 m_skipped = 0;
};

std::optional<QTime> ParseTime(const QString& text)
{
    // A date without a time counts as midnight, whereas a time that is there but impossible, such
    // as "25:00", is refused.
    if (text.isEmpty())
        return QTime(0, 0);
    for (const char* format : {"H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

} // namespace

// The first format whose required columns are all there wins, so the order of the list matters for
// a header that would fit several.
std::optional<ImportFormat> HistoryCsvReader::Recognise(const QStringList& header)
{
    const QStringList names = Normalised(header);
    for (ImportFormat format : {ImportFormat::Strong, ImportFormat::Hevy, ImportFormat::FitNotes}) {
        if (ColumnsOf(format, names))
            return format;
    }
    return std::nullopt;
}

// `history` is left untouched when the header can't be used. When reading breaks off later the
// status is Unreadable, but `history` holds the workouts read up to then.
HistoryCsvReader::Status HistoryCsvReader::Read(QIODevice& device,
                                                std::optional<ImportFormat> forced,
                                                ImportedHistory& history, QString& error)
{
    CsvReader csv(device);
    CsvRow row;
    SkippedRow skipped;
    // Blank rows before the header are passed over by the reader. A first row that is itself
    // broken leaves no error text and so ends as an unknown format.
    if (csv.Next(row, skipped) != CsvReader::Result::Row) {
        error = csv.ErrorString();
        return error.isEmpty() ? Status::UnknownFormat : Status::Unreadable;
    }
    const QStringList header = row.fields;
    const QStringList names = Normalised(header);
    // A forced format skips the recognition but not the check of its columns.
    const std::optional<ImportFormat> format = forced ? forced : Recognise(header);
    const std::optional<Columns> columns = format ? ColumnsOf(*format, names) : std::nullopt;
    if (!columns)
        return Status::UnknownFormat;
    history = ImportedHistory();
    history.format = *format;
    RowReader rows(*format, *columns, header, history);
    for (;;) {
        const CsvReader::Result result = csv.Next(row, skipped);
        if (result == CsvReader::Result::End)
            break;
        if (result == CsvReader::Result::Row)
            rows.Add(row);
        else
            rows.Skip(skipped);
    }
    history.skippedCount = rows.SkippedCount();
    // Has to come after the last row, as sorting makes the positions held by `rows` stale. Being
    // stable, it keeps workouts with the same start in the order of the file.
    std::stable_sort(history.workouts.begin(), history.workouts.end(),
                     [](const ImportedWorkout& a, const ImportedWorkout& b) {
                         return std::pair(a.date, a.time) < std::pair(b.date, b.time);
                     });
    error = csv.ErrorString();
    return error.isEmpty() ? Status::Ok : Status::Unreadable;
}

// Reads digit by digit into hundredths, without a double in between, and takes a point or a comma
// as the decimal separator. "82,125" gives whole 82 and hundredths 12, and the third decimal 5
// rounds up to 8213. An empty text is a default Weight, not a failure.
std::optional<Weight> HistoryCsvReader::ParseWeight(const QString& text)
{
    QStringView rest = QStringView(text).trimmed();
    if (rest.isEmpty())
        return Weight();
    const bool negative = rest.startsWith(u'-');
    if (negative)
        rest = rest.sliced(1);
    qint64 whole = 0;
    qint64 hundredths = 0;
    int decimals = -1; // -1: before the separator
    bool digits = false;
    bool roundUp = false;
    for (QChar c : rest) {
        if (c >= u'0' && c <= u'9') {
            const int digit = c.unicode() - '0';
            digits = true;
            if (decimals < 0) {
                whole = whole * 10 + digit;
                // Checked after each digit, so a long row of digits is refused before `whole` can
                // overflow.
                if (whole > kMaxWholeWeight)
                    return std::nullopt;
            } else if (decimals < 2) {
                hundredths = hundredths * 10 + digit;
                ++decimals;
            } else if (decimals++ == 2) {
                roundUp = digit >= 5;
            }
        } else if (decimals < 0 && (c == u'.' || c == u',')) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone "-" or "."; ".5" and "5." have a digit and pass.
    if (!digits)
        return std::nullopt;
    // A single decimal stands for tenths: "7.5" has collected 5 and needs 50 to become 750.
    if (decimals == 1)
        hundredths *= 10;
    const qint64 value = whole * 100 + hundredths + (roundUp ? 1 : 0);
    // Rounding may carry past the largest weight ("999999.995"), which is
    // refused as the weight written that way would be.
    if (value > kMaxWholeWeight * 100 + 99)
        return std::nullopt;
    // The sign is applied last, so rounding goes away from zero on both sides: "-1.005" becomes
    // -101.
    return Weight::FromHundredths(negative ? -value : value);
}

std::variant<qint32, SkippedRow::Reason> HistoryCsvReader::ParseReps(const QString& text)
{
    using Reason = SkippedRow::Reason;
    // A sign, the whole part without its leading zeros, the decimals.
    static const QRegularExpression kNumber(QStringLiteral("^(-?)0*(\\d+)(?:[.,](\\d*))?$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    const QRegularExpressionMatch match = kNumber.match(trimmed);
    if (!match.hasMatch())
        return Reason::BadRepetitions;
    const QString whole = match.captured(2);
    // Decimals that are all zeros don't count as a fraction, so "10.0" is 10 while "8.5" is
    // refused.
    const bool fraction = match.captured(3).count(u'0') != match.captured(3).size();
    // Lets "-0" and "-0.0" through as 0, while "-0.5" is still reported as negative.
    const bool zero = whole == QLatin1String("0") && !fraction;
    if (!match.captured(1).isEmpty() && !zero)
        return Reason::NegativeRepetitions;
    if (fraction)
        return Reason::BadRepetitions;
    // Ten digits and more are past any limit, and past what a number holds.
    if (whole.size() > 9 || whole.toInt() > kMaxReps)
        return Reason::TooManyRepetitions;
    return qint32(whole.toInt());
}

// Takes forms such as "2024-03-05 7:05" and "5 Mar 2024, 18:30", with or without the time. When it
// returns false `date` may already have been overwritten, so the result has to be checked before
// either value is used.
bool HistoryCsvReader::ParseDateTime(const QString& text, QDate& date, QTime& time)
{
    static const QRegularExpression kIso(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(?:[T ](\\d{1,2}:\\d{2}(?::\\d{2})?))?$"));
    static const QRegularExpression kNamedMonth(
        QStringLiteral("^(\\d{1,2} [A-Za-z]{3} \\d{4}),? *(\\d{1,2}:\\d{2}(?::\\d{2})?)?$"));
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = kIso.match(trimmed);
    if (match.hasMatch()) {
        date = QDate::fromString(match.captured(1), Qt::ISODate);
    } else {
        match = kNamedMonth.match(trimmed);
        if (!match.hasMatch())
            return false;
        // The C locale keeps the month names English whatever the system's language is.
        date = QLocale::c().toDate(match.captured(1), QStringLiteral("d MMM yyyy"));
    }
    const std::optional<QTime> clock = ParseTime(match.captured(2));
    // The patterns check only the shape: "2024-02-30" matches and is refused here as an invalid
    // date. The years 1970 and 2100 themselves are accepted.
    if (!clock || !date.isValid() || date.year() < 1970 || date.year() > 2100)
        return false;
    time = *clock;
    return true;
}

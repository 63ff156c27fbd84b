/*
 * Turns a skipped row's reason into its message when asked: the reason picks a dictionary key, the
 * key's text is looked up, and the stored detail is put into it.
 */
#include "skippedrow.h"

#include "importlimits.h"
#include "lang/langdictionary.h"

namespace {

const char* Key(SkippedRow::Reason reason)
{
    using Reason = SkippedRow::Reason;
    switch (reason) {
    case Reason::UnclosedQuote:
        return "IMPORT_CSV_UNCLOSED_QUOTE";
    case Reason::TextAfterQuote:
        return "IMPORT_CSV_TEXT_AFTER_QUOTE";
    case Reason::RowTooLong:
        return "IMPORT_CSV_ROW_TOO_LONG";
    case Reason::TooManyFields:
        return "IMPORT_CSV_TOO_MANY_FIELDS";
    case Reason::NotUtf8:
        return "IMPORT_CSV_NOT_UTF8";
    case Reason::ShortRow:
        return "IMPORT_SKIP_SHORT_ROW";
    case Reason::NoExercise:
        return "IMPORT_SKIP_NO_EXERCISE";
    case Reason::RestTimer:
        return "IMPORT_SKIP_REST_TIMER";
    case Reason::NoRepetitions:
        return "IMPORT_SKIP_NO_REPS";
    case Reason::BadRepetitions:
        return "IMPORT_SKIP_BAD_REPS";
    case Reason::TooManyRepetitions:
        return "IMPORT_SKIP_TOO_MANY_REPS";
    case Reason::NegativeRepetitions:
        return "IMPORT_SKIP_NEGATIVE_REPS";
    case Reason::BadWeight:
        return "IMPORT_SKIP_BAD_WEIGHT";
    case Reason::BadUnit:
        return "IMPORT_SKIP_BAD_UNIT";
    // Leaves the switch for the return below it, which also gives a value outside the enum a key.
    case Reason::BadDate:
        break;
    }
    return "IMPORT_SKIP_BAD_DATE";
}

} // namespace

QString SkippedRow::Text() const
{
    const QString text = LangTextOrBuiltIn(Key(reason));
    // This text takes two values, filled in one pass, so a "%2" inside the file's own value stays
    // as it is. A detail of 100000 is shown with the limit 99999.
    if (reason == Reason::TooManyRepetitions)
        return text.arg(detail, QString::number(ImportLimits::kMaxReps));
    // Reasons without a detail have texts without a place for one; calling arg on those would make
    // Qt log a warning.
    return text.contains(QLatin1String("%1")) ? text.arg(detail) : text;
}

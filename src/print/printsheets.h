#pragma once

#include "model/complex.h"
#include "model/platecalculator.h"
#include "model/praxis.h"
#include "model/program.h"

#include <QSize>
#include <QString>
#include <QStringList>

class CJournalDay;
class LastSessions;

// What Print prints from each tab, as rich text built from the records. The
// captions are the dictionary's texts of the same columns and labels on
// screen, so a sheet speaks the language the window does.
namespace PrintSheets {

// The image resource name under which the exercise sheet expects the picture.
inline constexpr const char* kPictureResource = "athlodex-picture";
// The largest size the picture is printed at; a smaller one is printed as it is.
inline constexpr QSize kPictureBox(320, 320);

// A complex: its name, muscle group and entries, one row per planned set as
// the complexes tab lists them (sets counted from 0, "-" for no value).
QString ComplexSheet(const CComplex& complex);

// A program: its name, duration and every day with its complex (or the rest
// text) and that complex's exercises with their planned sets.
QString ProgramSheet(const CProgram& program, const CComplexArray& complexes);

// The workout sheet of one date: for every journal with a day on it (its
// name beside the day in `journalNames`), the day's complex and one row per
// planned set, with the plates a side for its weight (`plates`), what the
// exercise came to last time (`last`), empty "done" columns (and RPE) to fill
// in by hand at the gym, what was done already printed in them; the entries'
// notes below. Its document title is "<journal> <yyyy-MM-dd>", the name of a
// PDF printed from it.
QString WorkoutSheet(qint64 date, const QStringList& journalNames,
                     const QList<const CJournalDay*>& days, const CComplexArray& complexes,
                     const LastSessions& last, const PlateCalculator& plates);

// An exercise: its name, muscle group, description and, when it has one, its
// picture (the document's image resource kPictureResource).
QString PraxisSheet(const CPraxis& praxis);

// The size the picture of `size` is printed at.
QSize PrintedPictureSize(QSize size);

} // namespace PrintSheets

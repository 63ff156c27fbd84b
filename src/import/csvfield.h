#pragma once

#include <QString>

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a
// line break, with its quotes doubled. For values the program writes itself
// (numbers, dates); a text the user typed goes through CsvTextField.
QString CsvField(const QString& text);

// A text the user typed (a name) as a field. A spreadsheet opening the file
// runs a cell that begins with '=', '+', '-' or '@' as a formula (and one
// that begins with a tab or a CR after dropping it), so such a text is
// written with an apostrophe in front, which spreadsheets show as text; so
// is a text that already has apostrophes in front of one of those, so that
// CsvFieldText gives every text back as it was.
QString CsvTextField(const QString& text);

// The text of a field CsvTextField wrote: one leading apostrophe taken
// away where CsvTextField would have put it, everything else as it is.
QString CsvFieldText(const QString& field);

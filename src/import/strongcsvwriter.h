#pragma once

#include "format/projectrecords.h"

#include <QTextStream>

// Writes a project's training history as Strong writes its CSV export, so
// that other training logs can read it: the Strong header, then one row per
// journal set with repetitions done (the sets the history counts), journal
// by journal and day by day. The date is
// the journal day's date at midnight, the workout name the day's complex
// name, the set order counts the sets of an entry from 1, the weight and
// repetitions are the ones done, the RPE the set's; the entry's note is in
// the Notes of its first set. Fields are quoted as RFC 4180 wants, rows end
// in CR LF; a name or a note a spreadsheet would run as a formula is
// written as text (CsvTextField).
class StrongCsvWriter
{
public:
    static void Write(const ProjectRecords& records, QTextStream& out);
    // The same as the bytes of a file (UTF-8).
    static QByteArray Bytes(const ProjectRecords& records);
};

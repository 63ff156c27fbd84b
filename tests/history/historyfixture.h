#pragma once

#include "format/projectreader.h"

#include <QTest>

// The project tests/data/history/history.qx, read as the application reads it.
// Its journals, with what was done as reps x weight (0 reps: not counted):
//
// "Autumn", from Sat 26 Oct 2024 (Berlin: summer time ends on Sun 27 Oct)
//   26 Oct  Legs   Squat 8x100, 8x100, 0x120   Deadlift 0x140, 0x0
//   27 Oct  rest
//   28 Oct  Push   Bench press 12x85, 0x0, 0x0
//   29 Oct  Legs   Squat 1x110, 5x100, 0x0     Deadlift 0x0, 0x0
//   30 Oct  Push   Bench press 0x115, 4x105, 1x110
// "Top-up", from Tue 29 Oct 2024
//   29 Oct  Legs   Squat 6x100, 6x100, 0x0     Deadlift 0x0, 0x0
//   30 Oct  rest
//   31 Oct  Push   Bench press 0x0, 0x0, 1x118
//    1 Nov  rest
//    2 Nov  Push   Bench press 12x60, 0x0, 1x118
//    3 Nov  Legs   nothing done yet
// "September", from Mon 2 Sep 2024, stored after the two later journals
//    2 Sep  Legs   Squat 5x80, 0x0, 0x0        Deadlift 0x0, 0x0
//    3 Sep  rest
//    4 Sep  Push   nothing done
//    5 Sep  rest
//    6 Sep  Push   nothing done
//    7 Sep  Legs   nothing done
// Plank (10) is in no journal. The zone must be set before reading.
inline void ReadHistoryFixture(ProjectRecords& records)
{
    ProjectReader reader(records, QStringLiteral(ATHLODEX_TEST_DATA "/history/history.qx"),
                         CodePage::Utf8());
    reader.SetPictures(ProjectReader::Pictures::Names);
    QCOMPARE(reader.ReadFile(), ProjectReader::Status::Ok);
    QCOMPARE(records.journals.size(), qsizetype(3));
}

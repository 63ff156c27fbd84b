#pragma once

#include "import/importplan.h"

class CAthlodexDoc;
class CAthlodexView;

// File > Import from Another App and File > Export > Workout History as
// CSV: the training history of the shown project taken in from another
// training log's CSV export, and given out in Strong's layout.
class CHistoryTransfer
{
public:
    // The file dialog (in the project's folder), the export read (a file of
    // no known format is refused with the formats that are known), the
    // preview, then the import; the journal tab shows the new journal on its
    // last day and the status bar says what was imported.
    static void Import(CAthlodexDoc& doc, CAthlodexView& view);
    // Adds a prepared import to the shown project as one command of the
    // undo history, named after the file, and shows its journal's last day.
    // False when there was nothing to add.
    static bool Apply(const ImportPlan& plan, const QString& fileName, CAthlodexDoc& doc,
                      CAthlodexView& view);
    // The save dialog (proposing "<project> history.csv" in the project's
    // folder), then the history written in Strong's CSV layout.
    static void ExportStrong(CAthlodexDoc& doc);
};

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
    // Adds a prepared import to the shown project in one step and shows it:
    // what an undo of the import takes back is the change returned.
    static ImportChange Apply(const ImportPlan& plan, CAthlodexDoc& doc, CAthlodexView& view);
    // The save dialog, then the history written in Strong's CSV layout.
    static void ExportStrong(CAthlodexDoc& doc);
};

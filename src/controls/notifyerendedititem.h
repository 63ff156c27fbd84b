#pragma once

// The owner of an editable-cell list, as an interface ("Notifyer" spelled as inherited).

#include <QString>

// The owner decides whether a cell may be edited and stores the value when an
// edit ends. `itemData` is the row's item data.
class NotifyerEndEditItem
{
public:
    virtual ~NotifyerEndEditItem() = default;

    // A cell edit ended; `text` is what the cell now shows ("0" for an emptied box).
    virtual void EndEditItem(int row, int column, qint64 itemData, QString& text) = 0;
    // May the cell be edited now? False keeps the editor closed; the owner may
    // show its own message here.
    virtual bool CanEditItem(int row, int column, qint64 itemData) = 0;
    // Whether a row holds cells that can be edited at all; the keyboard passes
    // over the others. Asked often and silently: no message here.
    virtual bool IsEditableRow(int /*row*/, qint64 /*itemData*/) const { return true; }
};

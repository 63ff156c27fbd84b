#pragma once

// What a field box tells when it loses the focus: an interface, not a server.

#include <Qt>

// Field numbers of the editable text boxes of the editors; each box carries its
// number and reports it when it loses the focus.
enum EditField
{
    FIELD_PRAXIS_NAME = 0,
    FIELD_PRAXIS_MUSCLE = 1,
    FIELD_PRAXIS_DESCR = 2,
    FIELD_COMPLEX_NAME = 3,
    FIELD_COMPLEX_MUSCLE = 4,
    FIELD_PROGRAM_NAME = 5,
    FIELD_ENTRY_NOTE = 6, // the note on an exercise entry of a journal day
};

// Told by an edit box that it lost the focus, so that a pending edit of its
// field is committed into the record.
class NotifyServer
{
public:
    virtual ~NotifyServer() = default;
    virtual void Notify(int field) = 0;
};

// Whether a box losing the focus for `reason` ends its edit. The box's own
// context menu (a popup) and another window taking the focus (a message box
// of the application, or another application) do not: the focus comes back
// to the same box, and the edit goes on.
inline bool EndsFieldEdit(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

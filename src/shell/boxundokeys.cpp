/*
 * An event filter that acts on shortcut-override events whose key belongs to one of the two
 * actions, and swallows such an event only when the watched object is an editable text box with
 * nothing left in that direction. HistoryOf sorts the object into one of three cases; eventFilter
 * turns just the Empty case into true and lets the rest pass.
 */
#include "boxundokeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

enum class BoxHistory
{
    // Also stands for a read-only box, so its override is passed on as for an object that is no
    // box.
    NoBox,
    Available,
    Empty
};

BoxHistory HistoryOf(QObject* object, bool undo)
{
    const auto state = [](bool available) {
        return available ? BoxHistory::Available : BoxHistory::Empty;
    };
    if (const auto* line = qobject_cast<QLineEdit*>(object))
        return line->isReadOnly() ? BoxHistory::NoBox
                                  : state(undo ? line->isUndoAvailable() : line->isRedoAvailable());
    // The multi-line boxes are asked through their documents, which hold the history; null means
    // no editable box was found.
    const QTextDocument* document = nullptr;
    if (const auto* plain = qobject_cast<QPlainTextEdit*>(object))
        document = plain->isReadOnly() ? nullptr : plain->document();
    else if (const auto* rich = qobject_cast<QTextEdit*>(object))
        document = rich->isReadOnly() ? nullptr : rich->document();
    if (!document)
        return BoxHistory::NoBox;
    return state(undo ? document->isUndoAvailable() : document->isRedoAvailable());
}

} // namespace

CBoxUndoKeys::CBoxUndoKeys(QAction* undo, QAction* redo, QObject* parent)
    : QObject(parent), m_pUndo(undo), m_pRedo(redo)
{
}

// A box says through the shortcut override whether it takes a key itself;
// kept from it, the override stays unanswered and the key reaches the
// action's shortcut.
bool CBoxUndoKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    // A key bound to both actions counts as undo, since redo is tested only when undo does not
    // match.
    const bool undo = m_pUndo->shortcuts().contains(pressed);
    if (!undo && !m_pRedo->shortcuts().contains(pressed))
        return false;
    return HistoryOf(watched, undo) == BoxHistory::Empty;
}

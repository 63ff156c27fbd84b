#pragma once

#include <QObject>

class QAction;

// Decides where Ctrl+Z (and the redo keys) go while a text box has the
// focus: to the box while it has typing of its own to undo (or redo), else
// to the Edit menu's Undo (Redo), which undoes the project's last change.
// Without it a box would take the keys whatever it had to undo, and after
// Tab into the next box Ctrl+Z would do nothing. Installed on the
// application; the actions give the keys.
class CBoxUndoKeys : public QObject
{
    Q_OBJECT

public:
    CBoxUndoKeys(QAction* undo, QAction* redo, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* m_pUndo;
    QAction* m_pRedo;
};

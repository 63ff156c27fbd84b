#pragma once

#include "controls/notifyserver.h"

#include <QHash>
#include <QWidget>

class CMyEdit;
class CMyRichEditCtrl;
class CTabController;

// The base of every editor pane: it owns the text boxes of the record's
// fields and tells the controller when a box gets the focus (an edit of its
// field begins), when it loses it (the edit is committed) and when the user
// types in a name box. Panes only lay out their boxes and buttons.
class CEditorPane : public QWidget, public NotifyServer
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void SetController(CTabController* controller) { m_pController = controller; }
    // The box of a field, or null.
    QWidget* Box(int field) const { return m_boxes.value(field); }
    QList<int> Fields() const { return m_fields; }

    // A box lost the focus.
    void Notify(int field) override;

protected:
    // A single-line box of `field`, told to this pane.
    CMyEdit* AddLineBox(int field, const char* objectName);
    // The multi-line box of `field`.
    CMyRichEditCtrl* AddTextBox(int field, const char* objectName);

private:
    void Register(int field, QWidget* box, const char* objectName);
    void BoxEntered(int field);
    void BoxEdited(int field);

    CTabController* m_pController = nullptr;
    QHash<int, QWidget*> m_boxes;
    QList<int> m_fields;
};

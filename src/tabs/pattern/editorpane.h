#pragma once

#include "controls/notifyserver.h"

#include <QHash>
#include <QList>
#include <QWidget>

class CMyEdit;
class CMyRichEditCtrl;
class CTabController;
class QLabel;
class QLayout;
class QLineEdit;
class QVBoxLayout;

// The base of every editor pane: it owns the text boxes of the record's
// fields and tells the controller when a box gets the focus (an edit of its
// field begins), when it loses it (the edit is committed) and when the user
// types in a name box. It lays the pane out as one column of labelled
// groups, the labels' texts from the dictionary. Panes only say what goes
// into the column.
class CEditorPane : public QWidget, public NotifyServer
{
    Q_OBJECT

public:
    explicit CEditorPane(QWidget* parent = nullptr);

    void SetController(CTabController* controller) { m_pController = controller; }
    // The box of a field, or null.
    QWidget* Box(int field) const { return m_boxes.value(field); }
    QList<int> Fields() const { return m_fields; }
    // The record's name box.
    CMyEdit* NameEdit() const { return m_pNameBox; }

    // A box lost the focus.
    void Notify(int field) override;

    // The labels' texts; a pane adds its buttons and headers.
    virtual void ApplyLanguage();

    // Sets a box's text only when it differs, so an unchanged box keeps its
    // cursor and selection.
    static void SetBoxText(QLineEdit* box, const QString& text);

protected:
    // The name box of `field` with its label, the first group of the column.
    CMyEdit* AddNameBox(int field, const char* labelKey);
    // A single-line box of `field`, told to this pane.
    CMyEdit* AddLineBox(int field, const char* objectName);
    // The multi-line box of `field`.
    CMyRichEditCtrl* AddTextBox(int field, const char* objectName);

    // The next group of the column: a label (text from `textKey`) above
    // `widget`, which takes `stretch` of the height left. Returns the label.
    QLabel* AddLabelled(const char* labelName, const char* textKey, QWidget* widget,
                        int stretch = 0);
    // The next group without a label.
    void AddGroup(QWidget* widget, Qt::Alignment alignment = {});
    void AddGroup(QLayout* layout);

private:
    void Register(int field, QWidget* box, const char* objectName);
    void StartGroup();
    void BoxEntered(int field);
    void BoxEdited(int field);

    struct Label
    {
        QLabel* label;
        const char* textKey;
    };

    CTabController* m_pController = nullptr;
    QHash<int, QWidget*> m_boxes;
    QList<int> m_fields;
    QVBoxLayout* m_pColumn;
    QList<Label> m_labels;
    CMyEdit* m_pNameBox = nullptr;
};

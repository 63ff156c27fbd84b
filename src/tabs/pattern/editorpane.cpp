/*
 * Creates the boxes of an editor pane, files each under its field number and passes their focus
 * and typing events on to the controller by that number. Until a controller is set, these events
 * are dropped. The column grows downwards in the order of the Add calls that place something in
 * it; AddLineBox and AddTextBox merely create a box, which the pane then has to place.
 */
#include "editorpane.h"

#include "controls/myedit.h"
#include "controls/myricheditctrl.h"
#include "lang/langdictionary.h"
#include "tabcontroller.h"

#include <QLabel>
#include <QVBoxLayout>

CEditorPane::CEditorPane(QWidget* parent) : QWidget(parent), m_pColumn(new QVBoxLayout(this))
{
    m_pColumn->setContentsMargins(10, 7, 10, 10);
    m_pColumn->setSpacing(2);
}

CMyEdit* CEditorPane::AddNameBox(int field, const char* labelKey)
{
    m_pNameBox = AddLineBox(field, "nameEdit");
    AddLabelled("nameLabel", labelKey, m_pNameBox);
    return m_pNameBox;
}

CMyEdit* CEditorPane::AddLineBox(int field, const char* objectName)
{
    auto* box = new CMyEdit(this, field);
    Register(field, box, objectName);
    connect(box, &CMyEdit::focusEntered, this, &CEditorPane::BoxEntered);
    // textEdited is emitted for the user's typing and not for setText, so text filled in by the
    // program is not reported back as an edit.
    connect(box, &QLineEdit::textEdited, this, [this, field] { BoxEdited(field); });
    return box;
}

CMyRichEditCtrl* CEditorPane::AddTextBox(int field, const char* objectName)
{
    auto* box = new CMyRichEditCtrl(this, field);
    Register(field, box, objectName);
    connect(box, &CMyRichEditCtrl::focusEntered, this, &CEditorPane::BoxEntered);
    return box;
}

void CEditorPane::Register(int field, QWidget* box, const char* objectName)
{
    box->setObjectName(QLatin1String(objectName));
    // Each field is to be registered once: a second box would replace the first in the hash, while
    // m_fields would list the number twice.
    m_boxes.insert(field, box);
    m_fields.append(field);
}

// Groups are set apart by a little more room than a label from its box.
void CEditorPane::StartGroup()
{
    // The first group gets no extra room, as the column's top margin already sets it off.
    if (m_pColumn->count() > 0)
        m_pColumn->addSpacing(8);
}

QLabel* CEditorPane::AddLabelled(const char* labelName, const char* textKey, QWidget* widget,
                                 int stretch)
{
    StartGroup();
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(labelName));
    label->setBuddy(widget);
    // The key is kept as a pointer for later language changes, so it must live as long as the
    // pane, as a string literal does.
    m_labels.append({label, textKey});
    m_pColumn->addWidget(label);
    m_pColumn->addWidget(widget, stretch);
    label->setText(LangText(textKey));
    return label;
}

void CEditorPane::AddGroup(QWidget* widget, Qt::Alignment alignment)
{
    StartGroup();
    m_pColumn->addWidget(widget, 0, alignment);
}

void CEditorPane::AddGroup(QLayout* layout)
{
    StartGroup();
    m_pColumn->addLayout(layout);
}

void CEditorPane::ApplyLanguage()
{
    for (const Label& label : m_labels)
        label.label->setText(LangText(label.textKey));
}

void CEditorPane::SetBoxText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

void CEditorPane::BoxEntered(int field)
{
    if (m_pController)
        m_pController->BeginFieldEdit(field);
}

void CEditorPane::BoxEdited(int field)
{
    if (m_pController)
        m_pController->FieldEdited(field);
}

void CEditorPane::Notify(int field)
{
    if (m_pController)
        m_pController->Notify(field);
}

#include "editorpane.h"

#include "controls/myedit.h"
#include "controls/myricheditctrl.h"
#include "tabcontroller.h"

CMyEdit* CEditorPane::AddLineBox(int field, const char* objectName)
{
    auto* box = new CMyEdit(this, field);
    Register(field, box, objectName);
    connect(box, &CMyEdit::focusEntered, this, &CEditorPane::BoxEntered);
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
    m_boxes.insert(field, box);
    m_fields.append(field);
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

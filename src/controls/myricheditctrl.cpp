#include "myricheditctrl.h"

#include "notifyserver.h"

#include <QFocusEvent>

CMyRichEditCtrl::CMyRichEditCtrl(NotifyServer* server, int field, QWidget* parent)
    : QPlainTextEdit(parent), m_pServer(server), m_nField(field)
{
    // Tab moves on to the next box instead of typing a tab character.
    setTabChangesFocus(true);
}

void CMyRichEditCtrl::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    Q_EMIT focusEntered(m_nField);
}

void CMyRichEditCtrl::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (m_pServer && EndsFieldEdit(event->reason()))
        m_pServer->Notify(m_nField);
}

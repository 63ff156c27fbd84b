/*
 * Focus alone drives the commit: gaining it emits focusEntered, losing it calls Notify unless
 * EndsFieldEdit rules out the reason, and Enter merely moves the focus so that it takes the same
 * way out.
 */
#include "myedit.h"

#include "notifyserver.h"

#include <QFocusEvent>
#include <QKeyEvent>

CMyEdit::CMyEdit(NotifyServer* server, int field, QWidget* parent)
    : QLineEdit(parent), m_pServer(server), m_nField(field)
{
}

void CMyEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT focusEntered(m_nField);
}

void CMyEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (m_pServer && EndsFieldEdit(event->reason()))
        m_pServer->Notify(m_nField);
}

void CMyEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Leaving the box commits it; the pane around the box takes the focus.
        QWidget* pane = parentWidget();
        // Without a parent the key falls through to QLineEdit's own handling.
        if (pane) {
            pane->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

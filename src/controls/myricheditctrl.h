#pragma once

// The multi-line description box: a plain-text widget, not rich text.

#include <QPlainTextEdit>

class NotifyServer;

// Enter inserts a line break; losing the focus tells the server the field
// number so the text is committed.
class CMyRichEditCtrl : public QPlainTextEdit
{
    Q_OBJECT

public:
    CMyRichEditCtrl(NotifyServer* server, int field, QWidget* parent = nullptr);

    int Field() const { return m_nField; }

Q_SIGNALS:
    void focusEntered(int field);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    NotifyServer* m_pServer;
    int m_nField;
};

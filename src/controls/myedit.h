#pragma once

// A single-line text box of the editors that commits when it loses the focus.

#include <QLineEdit>

class NotifyServer;

// It tells its server the field number when it loses the focus. Enter moves the
// focus out of the box (to the pane around it), which commits the text.
class CMyEdit : public QLineEdit
{
    Q_OBJECT

public:
    CMyEdit(NotifyServer* server, int field, QWidget* parent = nullptr);

    int Field() const { return m_nField; }

Q_SIGNALS:
    // The box got the focus: an edit of its field begins.
    void focusEntered(int field);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    NotifyServer* m_pServer;
    int m_nField;
};

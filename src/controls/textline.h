#pragma once

#include <QWidget>

// One line of text that changes often (a figure of the shown day, the plates
// of the current set) and never changes the size of anything: its height is
// one line of its font, its width what the layout gives it, and a text too
// long for it ends in "…". Unlike a label, a new text is only drawn: a
// label asks its layouts again, up to the window, at every new text.
class CTextLine : public QWidget
{
    Q_OBJECT

public:
    explicit CTextLine(QWidget* parent = nullptr);

    QString text() const { return m_strText; }
    void setText(const QString& text);
    void clear() { setText(QString()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_strText;
};

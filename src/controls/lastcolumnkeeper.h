#pragma once

#include <QObject>

class QTreeView;

// Keeps the stretched last column of a list no narrower than its header
// text: the column stretches over the rest of the width only while that rest
// holds the text; otherwise it keeps the text's width and the list scrolls
// sideways. Made a child of the list, it follows the list's resizes and the
// other columns' widths.
class LastColumnKeeper : public QObject
{
    Q_OBJECT

public:
    explicit LastColumnKeeper(QTreeView* list);

    // Stretches or fixes the last column for the list's width now.
    void Keep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeView* m_pList;
};

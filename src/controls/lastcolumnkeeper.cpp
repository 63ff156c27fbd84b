#include "lastcolumnkeeper.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

LastColumnKeeper::LastColumnKeeper(QTreeView* list) : QObject(list), m_pList(list)
{
    // The viewport is resized once the list has laid out its scroll bars:
    // its width is the room the columns have.
    list->viewport()->installEventFilter(this);
    // A column widened by hand takes room from the last one.
    connect(list->header(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column != m_pList->header()->count() - 1)
            Keep();
    });
}

void LastColumnKeeper::Keep()
{
    QHeaderView* bar = m_pList->header();
    const int last = bar->count() - 1;
    if (last < 0)
        return;
    int others = 0;
    for (int column = 0; column < last; ++column)
        others += bar->isSectionHidden(column) ? 0 : bar->sectionSize(column);
    const int needed = bar->sectionSizeHint(last);
    const bool fits = others + needed <= m_pList->viewport()->width();
    if (bar->stretchLastSection() != fits)
        bar->setStretchLastSection(fits);
    if (!fits && bar->sectionSize(last) < needed)
        bar->resizeSection(last, needed);
}

bool LastColumnKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pList->viewport() && event->type() == QEvent::Resize)
        Keep();
    return QObject::eventFilter(watched, event);
}

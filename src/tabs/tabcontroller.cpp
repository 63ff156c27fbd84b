#include "tabcontroller.h"

#include "controls/reportlistctrl.h"
#include "shell/panesplitter.h"

#include <QVBoxLayout>

CTabController::CTabController(CAthlodexDoc& doc, const CAppSettings& settings,
                               CPaneSplitter::Setting listWidth, QWidget* parent)
    : CTabPage(parent), m_doc(doc),
      m_pSplitter(new CPaneSplitter(Qt::Horizontal, settings, listWidth, this))
{
    m_pSplitter->setObjectName(QStringLiteral("paneSplitter"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 0); // the panes start a little below the tab headers
    layout->addWidget(m_pSplitter);
}

void CTabController::SetPanes(QWidget* left, QWidget* right, CReportListCtrl* list,
                              QList<int> fields)
{
    m_pSplitter->SetPanes(left, right);

    m_pList = list;
    m_fields = std::move(fields);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &CTabController::OnSelectionChanged);
}

void CTabController::StoreSettings() const
{
    m_pSplitter->StoreSize();
}

qint32 CTabController::GetSelectedId(int* row) const
{
    const int selected = m_pList->SelectedRow();
    if (row)
        *row = selected;
    return selected < 0 ? -1 : qint32(m_pList->ItemData(selected));
}

int CTabController::SelectRow(qint32 id)
{
    const int row = m_pList->FindRow(id);
    if (row >= 0)
        m_pList->SelectRow(row);
    return row;
}

int CTabController::InsertTopRow(const QString& name, qint32 id)
{
    return m_pList->InsertRow(0, name, id);
}

void CTabController::BeginFieldEdit(int field)
{
    m_nEditId = GetSelectedId();
    if (!m_pending.contains(field))
        m_pending.append(field);
}

void CTabController::Notify(int field)
{
    // The flag is cleared before the commit: a commit that refuses the text
    // gives the box the focus back, and that must start a new pending edit so
    // the corrected text is committed when the box is left again.
    if (m_pending.removeAll(field) == 0)
        return;
    CommitField(field);
}

// Anything still pending goes to the record it was started for, before the
// editor shows the newly selected one.
void CTabController::OnSelectionChanged()
{
    for (int field : m_fields)
        Notify(field);
    RefreshPanes();
}

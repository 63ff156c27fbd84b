#include "tabcontroller.h"

#include "controls/reportlistctrl.h"
#include "editorpane.h"
#include "listpane.h"

#include <QPushButton>
#include <QVBoxLayout>

CTabController::CTabController(CAthlodexDoc& doc, const CAppSettings& settings,
                               CPaneSplitter::Setting listWidth, QWidget* parent)
    : CTabPage(parent), m_doc(doc), m_settings(settings),
      m_pSplitter(new CPaneSplitter(Qt::Horizontal, settings, listWidth, this))
{
    m_pSplitter->setObjectName(QStringLiteral("paneSplitter"));
    m_splitters.append(m_pSplitter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 0); // the panes start a little below the tab headers
    layout->addWidget(m_pSplitter);
}

void CTabController::SetPanes(CListPane* list, QWidget* right, CEditorPane* editor)
{
    m_pSplitter->SetPanes(list, right);
    m_pListPane = list;
    m_pEditor = editor;
    if (m_pEditor)
        m_pEditor->SetController(this);
    connect(List(), &QTreeWidget::itemSelectionChanged, this, &CTabController::OnSelectionChanged);
    connect(list->AddButton(), &QPushButton::clicked, this, &CTabController::AddRecord);
    connect(list->DelButton(), &QPushButton::clicked, this, &CTabController::DeleteRecord);
}

void CTabController::ApplyLanguage()
{
    if (m_pListPane)
        m_pListPane->ApplyLanguage();
    if (m_pEditor)
        m_pEditor->ApplyLanguage();
    RefreshPanes();
}

CPaneSplitter* CTabController::NestedSplitter(CPaneSplitter::Setting upperHeight, QWidget* upper,
                                              QWidget* lower)
{
    auto* splitter = new CPaneSplitter(Qt::Vertical, m_settings, upperHeight);
    splitter->setObjectName(QStringLiteral("rightSplitter"));
    splitter->SetPanes(upper, lower);
    m_splitters.append(splitter);
    return splitter;
}

CReportListCtrl* CTabController::List() const
{
    return m_pListPane ? m_pListPane->List() : nullptr;
}

void CTabController::StoreSettings() const
{
    for (const CPaneSplitter* splitter : m_splitters)
        splitter->StoreSize();
}

qint32 CTabController::GetSelectedId(int* row) const
{
    const int selected = List()->SelectedRow();
    if (row)
        *row = selected;
    return selected < 0 ? -1 : qint32(List()->ItemData(selected));
}

int CTabController::SelectRow(qint32 id)
{
    const int row = List()->FindRow(id);
    if (row >= 0)
        List()->SelectRow(row);
    return row;
}

void CTabController::RowRemoved(qint32 id)
{
    const int row = List()->FindRow(id);
    if (row < 0)
        return;
    const qint32 selected = GetSelectedId();
    List()->DeleteRow(row);
    if (selected != id)
        SelectRow(selected); // another record's row went: the selection stays
    SelectionChanged();
    RefreshPanes();
    Q_EMIT printableChanged();
}

bool CTabController::CommitField(int)
{
    return true;
}

bool CTabController::HasFocus(int field) const
{
    const QWidget* box = m_pEditor ? m_pEditor->Box(field) : nullptr;
    return box && box->hasFocus();
}

void CTabController::BeginFieldEdit(int field)
{
    m_nEditId = GetSelectedId();
    if (!m_pending.contains(field))
        m_pending.append(field);
}

void CTabController::FieldEdited(int field)
{
    if (field == m_nRefusedField)
        m_nRefusedField = -1;
}

// The box was left: commit what is pending. The flag is cleared before the
// commit: a commit that refuses the text gives the box the focus back, and
// that must start a new pending edit so the corrected text is committed when
// the box is left again.
void CTabController::Notify(int field)
{
    if (m_pending.removeAll(field) == 0)
        return;
    m_nRefusedField = -1; // a new leaving is told again
    if (!CommitField(field))
        m_nRefusedField = field;
}

// Commits every pending field while its box may keep the focus. A text that
// was refused and not typed in since is not refused a second time while its
// box still has the focus (the message was shown when the box was left).
bool CTabController::CommitPendingFields()
{
    if (!m_pEditor)
        return true;
    bool committed = true;
    for (int field : m_pEditor->Fields()) {
        if (!m_pending.contains(field))
            continue;
        if (field == m_nRefusedField && HasFocus(field)) {
            committed = false;
            continue;
        }
        m_pending.removeAll(field);
        if (!CommitField(field)) {
            m_nRefusedField = field;
            committed = false;
        }
    }
    return committed;
}

bool CTabController::CommitPending()
{
    m_bCommandCommit = true;
    const bool committed = CommitPendingFields();
    m_bCommandCommit = false;
    // A box that keeps the focus goes on editing the same record.
    if (m_pEditor) {
        for (int field : m_pEditor->Fields()) {
            if (HasFocus(field) && !m_pending.contains(field))
                BeginFieldEdit(field);
        }
    }
    return committed;
}

void CTabController::OnSelectionChanged()
{
    CommitAndRefresh(true);
    Q_EMIT printableChanged();
}

void CTabController::CommitAndRefresh(bool tabStep)
{
    CommitPendingFields();
    if (tabStep)
        SelectionChanged();
    RefreshPanes();
    // A box that kept the focus now shows the newly selected record: what is
    // typed there from now on belongs to that record.
    if (m_pEditor) {
        for (int field : m_pEditor->Fields()) {
            if (HasFocus(field)) {
                m_pending.removeAll(field);
                m_nRefusedField = -1;
                BeginFieldEdit(field);
            }
        }
    }
}

void CTabController::ClearListView()
{
    m_pListPane->ClearViewOrder();
}

/*
 * Asks for the name, program and start date of a new journal and fills in the journal object it
 * was handed. The constructor builds the widgets, lays them out, gives them their texts and
 * presets, and then the dialog waits for a button. Program entries carry identifiers, through
 * which the chosen text is turned back into a program when OK is clicked. The journal is written
 * only after every check has passed, so a refused OK or a Cancel leaves it as it was.
 */
#include "modifyprogelemdlg.h"

#include "document/athlodexdoc.h"
#include "document/prompts.h"
#include "lang/langdictionary.h"
#include "model/clock.h"
#include "model/localdates.h"
#include "model/programelement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The project file cannot hold a start date before 1900.
const QDate kFirstStartDate(1900, 1, 1);

// The locale's short date form, with the year always in four digits.
QString DateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The test keeps a format that already has four digits intact: replacing in "yyyy" would match
    // twice and give eight letters. "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

} // namespace

// Both the journal and the document are kept as plain pointers and not owned, so they must outlive
// the dialog. CreateWidgets comes first because the later steps use the widgets it makes.
CModifyProgElemDlg::CModifyProgElemDlg(CProgramElement* journal, CAthlodexDoc& doc, QWidget* parent)
    : QDialog(parent), m_pJournal(journal), m_pDoc(&doc)
{
    setObjectName(QStringLiteral("createJournalDialog"));
    CreateWidgets();
    LayOut();
    SetTexts();
    m_pName->setText(LangText("MODIFY_PROG_EL_DEFAULT_NAME"));
    m_pName->selectAll();
    FillPrograms();
    // Today where the user is, not in UTC: shortly after midnight east of
    // Greenwich the UTC date is still yesterday.
    m_pDate->setDate(LocalDates::DateOf(Clock::Now()));
}

void CModifyProgElemDlg::CreateWidgets()
{
    m_pNameLabel = new QLabel(this);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("journalNameEdit"));
    m_pProgramLabel = new QLabel(this);
    m_pProgram = new QComboBox(this);
    m_pProgram->setObjectName(QStringLiteral("programCombo"));
    m_pProgram->setEditable(true);
    // Typed text must not become an entry of its own, since it would carry no program identifier
    // for ChosenProgram to read.
    m_pProgram->setInsertPolicy(QComboBox::NoInsert);
    m_pDateLabel = new QLabel(this);
    m_pDate = new QDateEdit(this);
    m_pDate->setObjectName(QStringLiteral("startDateEdit"));
    m_pDate->setCalendarPopup(true);
    m_pDate->setDisplayFormat(DateFormat());
    m_pDate->setMinimumDate(kFirstStartDate);
    m_pOk = new QPushButton(this);
    m_pOk->setObjectName(QStringLiteral("okButton"));
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(this);
    m_pCancel->setObjectName(QStringLiteral("cancelButton"));
    // Push buttons in a dialog are auto-default unless told otherwise; with this off, focus on
    // Cancel does not take the default role from OK.
    m_pCancel->setAutoDefault(false);

    connect(m_pOk, &QPushButton::clicked, this, &CModifyProgElemDlg::OnOk);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(m_pName, m_pProgram);
    setTabOrder(m_pProgram, m_pDate);
    setTabOrder(m_pDate, m_pOk);
    setTabOrder(m_pOk, m_pCancel);
}

// Each label above its box, the three boxes side by side; OK and Cancel below.
void CModifyProgElemDlg::LayOut()
{
    auto* fields = new QGridLayout;
    fields->addWidget(m_pNameLabel, 0, 0);
    fields->addWidget(m_pName, 1, 0);
    fields->addWidget(m_pProgramLabel, 0, 1);
    fields->addWidget(m_pProgram, 1, 1);
    fields->addWidget(m_pDateLabel, 0, 2);
    fields->addWidget(m_pDate, 1, 2);
    // Name and program share any extra width equally; the date column has no stretch.
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 1);
    m_pName->setMinimumWidth(140);
    m_pProgram->setMinimumWidth(140);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

void CModifyProgElemDlg::SetTexts()
{
    setWindowTitle(LangText("MODIFY_PROG_EL_CAPTION"));
    m_pNameLabel->setText(LangText("MODIFY_PROG_EL_JOURNAL_NAME"));
    m_pProgramLabel->setText(LangText("MODIFY_PROG_EL_PROGRAM_NAME"));
    m_pDateLabel->setText(LangText("MODIFY_PROG_EL_BEGIN_DAY"));
    m_pOk->setText(LangText("MODIFY_PROG_EL_BT_OK"));
    m_pCancel->setText(LangText("MODIFY_PROG_EL_BT_CANCEL"));
}

// Every program by name, sorted without regard to case; each entry carries
// the program's identifier. The first entry is chosen.
void CModifyProgElemDlg::FillPrograms()
{
    QList<const CProgram*> sorted;
    if (m_pJournal->programs) {
        for (const CProgram& program : *m_pJournal->programs)
            sorted << &program;
    }
    // The sort is stable, so programs whose names differ only in case, or not at all, keep their
    // order in the array.
    std::stable_sort(sorted.begin(), sorted.end(), [](const CProgram* a, const CProgram* b) {
        return QString::compare(a->GetName(), b->GetName(), Qt::CaseInsensitive) < 0;
    });
    for (const CProgram* program : sorted)
        m_pProgram->addItem(program->GetName(), program->id);
    m_pProgram->setCurrentIndex(sorted.isEmpty() ? -1 : 0);
}

const CProgram* CModifyProgElemDlg::ChosenProgram() const
{
    if (!m_pJournal->programs)
        return nullptr;
    const QString text = m_pProgram->currentText();
    int index = m_pProgram->currentIndex();
    // The index can still point at the earlier choice while other text has been typed, so it
    // counts only if its text matches. It is tried first because two programs may share a name,
    // and a search by text would always find the first.
    if (index < 0 || m_pProgram->itemText(index) != text)
        index = m_pProgram->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return nullptr;
    return m_pJournal->programs->FindById(m_pProgram->itemData(index).toInt());
}

void CModifyProgElemDlg::OnOk()
{
    const QString name = m_pName->text();
    if (name.isEmpty()) {
        Prompts::ShowMessage(LangText("MODIFY_PROG_EL_EMPTY_NAME"));
        m_pName->setFocus(Qt::OtherFocusReason);
        return;
    }
    const CProgramElemArray& journals = m_pDoc->ProgramElemArray();
    // The journal being created must not be in the document's array yet, or its own name could
    // count as taken.
    const bool taken =
        std::any_of(journals.cbegin(), journals.cend(),
                    [&name](const CProgramElement& j) { return j.GetName() == name; });
    if (taken) {
        Prompts::ShowMessage(LangText("MODIFY_PROG_EL_DUPLICATE_NAME"));
        m_pName->setFocus(Qt::OtherFocusReason);
        return;
    }
    const CProgram* program = ChosenProgram();
    if (!program) {
        // The program box has an edit field, so its text can name no program at all.
        Prompts::ShowMessage(LangText("MODIFY_PROG_EL_NO_SUCH_PROGRAM"));
        m_pProgram->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The writes start here, after the last early return.
    m_pJournal->programId = program->id;
    m_pJournal->SetName(name);
    m_pJournal->startDate = LocalDates::Midnight(m_pDate->date());
    accept();
}

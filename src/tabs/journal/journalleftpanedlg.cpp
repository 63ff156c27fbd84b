/*
 * Builds a grid of caption and value labels under the journal list and keeps the two apart:
 * captions change with the language, values only through ShowDetails. The constructor creates the
 * label pairs first and then sets the captions, which AddDetail leaves blank. ShownDetails reads
 * the texts back from the labels, so no second copy of them is kept.
 */
#include "journalleftpanedlg.h"

#include "lang/langdictionary.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// The captions of the details, top to bottom.
constexpr const char* kCaptionKeys[] = {"JOURNAL_NAME_STATIC", "JOURNAL_PROGRAM_STATIC",
                                        "JOURNAL_BEGIN_STATIC", "JOURNAL_DURATION_STATIC",
                                        "JOURNAL_STATUS_STATIC"};

} // namespace

CJournalLeftPaneDlg::CJournalLeftPaneDlg(QWidget* parent)
    : CListPane({"journalListPane",
                 "journalList",
                 {{"JOURNAL_COL_NAME", 80},
                  {"JOURNAL_COL_PROGRAM", 70},
                  {"JOURNAL_COL_BEGIN", 90},
                  {"JOURNAL_COL_DURATION", 90},
                  {"JOURNAL_COL_STATUS", 20}},
                 "ADD_JOURNAL_BUTTON",
                 "DEL_JOURNAL_BUTTON",
                 "EMPTY_JOURNAL_LIST"},
                parent)
{
    auto* details = new QGridLayout;
    details->setContentsMargins(10, 0, 10, 0);
    details->setHorizontalSpacing(8);
    details->setVerticalSpacing(4);
    details->setColumnStretch(1, 1);
    // The order of these calls must match kCaptionKeys, since a caption finds its key by position
    // alone.
    m_pName = AddDetail(details, "journalName");
    m_pProgram = AddDetail(details, "journalProgram");
    m_pBegin = AddDetail(details, "journalBegin");
    m_pDuration = AddDetail(details, "journalDuration");
    m_pState = AddDetail(details, "journalState");
    AddAboveButtons(details);
    ApplyLanguage();
}

QLabel* CJournalLeftPaneDlg::AddDetail(QGridLayout* grid, const char* objectName)
{
    // The captions added so far give the next free row: 0 for journalName, 4 for journalState.
    const int row = int(m_captions.size());
    auto* caption = new QLabel(this);
    caption->setObjectName(QLatin1String(objectName) + QStringLiteral("Label"));
    auto* value = new QLabel(this);
    value->setObjectName(QLatin1String(objectName));
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
    m_captions.append(caption);
    return value;
}

void CJournalLeftPaneDlg::ApplyLanguage()
{
    CListPane::ApplyLanguage();
    // Each caption needs a key at its index; a sixth detail without a sixth key would read past
    // the array.
    for (int i = 0; i < m_captions.size(); ++i)
        m_captions.at(i)->setText(LangText(kCaptionKeys[i]));
}

void CJournalLeftPaneDlg::ShowDetails(const Details& details)
{
    m_pName->setText(details.name);
    m_pProgram->setText(details.program);
    m_pBegin->setText(details.begin);
    m_pDuration->setText(details.duration);
    m_pState->setText(details.state);
}

CJournalLeftPaneDlg::Details CJournalLeftPaneDlg::ShownDetails() const
{
    // Filled by position, so this order must follow the fields of Details.
    return {m_pName->text(), m_pProgram->text(), m_pBegin->text(), m_pDuration->text(),
            m_pState->text()};
}

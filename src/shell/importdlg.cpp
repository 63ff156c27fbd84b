/*
 * Shows what an import would add and lets the user adjust it before accepting. The constructor
 * builds the widgets, connects the options and calls Prepare; after that each option change runs
 * Prepare again, which replaces the plan, rewrites the summary and switches the import button. The
 * caller reads the result through Plan() once the dialog is accepted.
 */
#include "importdlg.h"

#include "lang/langdictionary.h"
#include "model/localdates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Names beyond this many are left out of the summary: the list is for a look.
constexpr qsizetype kNamesShown = 30;

// With 31 names the first 30 are joined and an ellipsis follows; with exactly 30 there is none.
QString Names(const QStringList& names)
{
    QString text = names.mid(0, kNamesShown).join(QStringLiteral(", "));
    if (names.size() > kNamesShown)
        text += QStringLiteral(", \u2026");
    return text;
}

} // namespace

// The records are held by reference and must outlive the dialog, as every Prepare reads them
// again; the history is the dialog's own.
CImportDlg::CImportDlg(const ProjectRecords& records, ImportedHistory history, QWidget* parent)
    : QDialog(parent), m_records(records), m_history(std::move(history))
{
    setObjectName(QStringLiteral("importDlg"));
    setWindowTitle(LangText("IMPORT_TITLE"));
    m_pSummary = new QLabel;
    m_pSummary->setObjectName(QStringLiteral("importSummary"));
    m_pSummary->setWordWrap(true);
    m_pSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pSkippedLabel = new QLabel;
    m_pSkipped = new QListWidget;
    m_pSkipped->setObjectName(QStringLiteral("skippedRows"));
    for (const SkippedRow& row : m_history.skipped)
        m_pSkipped->addItem(LangText("IMPORT_SKIPPED_ROW").arg(row.line).arg(row.Text()));
    m_pSkipped->setVisible(m_history.skippedCount > 0);
    m_pSkippedLabel->setText(LangText("IMPORT_SKIPPED").arg(m_history.skippedCount));

    m_pWarmUps = new QCheckBox(LangText("IMPORT_WARMUPS"));
    m_pWarmUps->setObjectName(QStringLiteral("warmUpsBox"));
    m_pWarmUps->setChecked(true);
    m_pUnit = new QComboBox;
    m_pUnit->setObjectName(QStringLiteral("unitBox"));
    // The unit travels as item data, so Options does not depend on the order of the rows. Keeping
    // the file's unit is stored as Unknown.
    m_pUnit->addItem(LangText("IMPORT_UNIT_KEEP"), int(WeightUnit::Unknown));
    m_pUnit->addItem(LangText("IMPORT_UNIT_KG"), int(WeightUnit::Kg));
    m_pUnit->addItem(LangText("IMPORT_UNIT_LB"), int(WeightUnit::Lb));
    auto* options = new QFormLayout;
    options->addRow(m_pWarmUps);
    options->addRow(LangText("IMPORT_UNIT"), m_pUnit);

    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // The role makes a click emit accepted, and it is also how Prepare finds this button again.
    m_pButtons->addButton(LangText("IMPORT_BUTTON"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("importButton"));
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pSummary);
    layout->addWidget(m_pSkippedLabel);
    layout->addWidget(m_pSkipped, 1);
    layout->addLayout(options);
    layout->addWidget(m_pButtons);

    // Connected only after the boxes are filled: adding the first unit changes the current index,
    // and Prepare would then run before the buttons exist. The direct call below makes the first
    // plan.
    connect(m_pWarmUps, &QCheckBox::toggled, this, &CImportDlg::Prepare);
    connect(m_pUnit, &QComboBox::currentIndexChanged, this, &CImportDlg::Prepare);
    Prepare();
}

ImportOptions CImportDlg::Options() const
{
    ImportOptions options;
    options.warmUps = m_pWarmUps->isChecked();
    options.unit = WeightUnit(m_pUnit->currentData().toInt());
    return options;
}

void CImportDlg::Prepare()
{
    // Worked out afresh from the full history, not from the previous plan, so clearing the
    // warm-ups box and ticking it again brings those sets back.
    m_plan = ImportPlan::Prepare(m_records, m_history, Options());
    m_pSummary->setText(SummaryText());
    for (QAbstractButton* button : m_pButtons->buttons()) {
        // Cancel has another role and stays enabled, so a dialog with nothing to import can still
        // be closed.
        if (m_pButtons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            button->setEnabled(!m_plan.IsEmpty());
    }
}

QString CImportDlg::SummaryText() const
{
    QStringList lines;
    lines << LangText("IMPORT_FORMAT").arg(ImportedHistory::FormatName(m_plan.format));
    // The dates are left out for an empty plan, while the workout and set counts below are listed
    // even at zero.
    if (!m_plan.IsEmpty()) {
        lines << LangText("IMPORT_DATES")
                     .arg(LocalDates::DateText(m_plan.firstDate),
                          LocalDates::DateText(m_plan.lastDate));
    }
    lines << LangText("IMPORT_WORKOUTS").arg(m_plan.workouts)
          << LangText("IMPORT_SETS").arg(m_plan.sets);
    if (m_plan.alreadyPresent > 0)
        lines << LangText("IMPORT_PRESENT").arg(m_plan.alreadyPresent);
    if (!m_plan.newExercises.isEmpty()) {
        // The count goes in before the names, so a percent sequence inside an exercise name is not
        // replaced by the number.
        lines << LangText("IMPORT_NEW_EXERCISES")
                     .arg(m_plan.newExercises.size())
                     .arg(Names(m_plan.newExercises));
    }
    if (!m_plan.matchedExercises.isEmpty()) {
        lines << LangText("IMPORT_MATCHED_EXERCISES")
                     .arg(m_plan.matchedExercises.size())
                     .arg(Names(m_plan.matchedExercises));
    }
    if (m_plan.IsEmpty())
        lines << LangText("IMPORT_NOTHING_NEW");
    return lines.join(u'\n');
}

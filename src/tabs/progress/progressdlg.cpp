#include "progressdlg.h"

#include "lang/langdictionary.h"
#include "lang/langlocale.h"
#include "model/clock.h"
#include "model/localdates.h"
#include "project/athlodexdoc.h"
#include "project/checkedsavefile.h"
#include "project/prompts.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

struct FigureDescription
{
    const char* textKey;
    double (*value)(const HistoryPoint& point);
    int decimals; // shown after the point
    bool fixed;   // always that many; else trailing zeros are left out
};

const FigureDescription kFigures[CProgressDlg::FigureCount] = {
    {"PROGRESS_TOP_WEIGHT", [](const HistoryPoint& p) { return p.topWeight.ToDouble(); }, 2, false},
    {"PROGRESS_E1RM", [](const HistoryPoint& p) { return p.e1rm; }, 1, true},
    {"PROGRESS_VOLUME", [](const HistoryPoint& p) { return p.volume; }, 2, false},
    {"PROGRESS_REPS", [](const HistoryPoint& p) { return double(p.reps); }, 0, false},
};

const char* const kRecordKeys[CProgressDlg::RecordCount] = {
    "PROGRESS_TOP_WEIGHT", "PROGRESS_E1RM", "PROGRESS_MOST_REPS", "PROGRESS_BEST_VOLUME"};

const char* const kRecordColumnKeys[CProgressDlg::RecordColumnCount] = {
    "PROGRESS_COL_RECORD", "PROGRESS_COL_VALUE", "PROGRESS_COL_DATE"};

// Written as the journals' start dates are, with the month names of the
// chosen language.
QString DateText(QDate date)
{
    return LocalDates::DateText(date, LangLocale::Current());
}

// Weights and volumes keep their hundredths, but show no trailing zeros.
QString NumberText(double value, int decimals, bool fixed)
{
    QString text = QString::number(value, 'f', decimals);
    if (!fixed && text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

double ValueOf(Weight weight)
{
    return weight.ToDouble();
}

template <typename T> double ValueOf(T value)
{
    return double(value);
}

// Where a date lies on the time axis: its local noon, safe from any change
// of the clocks.
qreal AxisPosition(QDate date)
{
    return qreal(QDateTime(date, QTime(12, 0)).toMSecsSinceEpoch());
}

QDate DateAt(qreal position)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(position)).date();
}

struct RecordText
{
    QString value;
    QDate date;
};

template <typename T>
RecordText TextOf(const PersonalRecord<T>& record, int decimals, bool fixed = false)
{
    if (!record.IsSet())
        return {QStringLiteral("-"), QDate()};
    return {NumberText(ValueOf(record.value), decimals, fixed), record.date};
}

} // namespace

CProgressDlg::CProgressDlg(CAthlodexDoc& doc, qint32 exerciseId, QWidget* parent)
    : QWidget(parent, Qt::Window), m_doc(doc), m_nExerciseId(exerciseId),
      m_pFigureLabel(new QLabel), m_pFigure(new QComboBox), m_pSave(new QPushButton),
      m_pNoWork(new QLabel), m_pChart(new QChart), m_pChartView(new QChartView(m_pChart)),
      m_pSeries(new QLineSeries), m_pDateAxis(new QDateTimeAxis), m_pValueAxis(new QValueAxis),
      m_pRecordsLabel(new QLabel), m_pRecords(new QTableWidget(RecordCount, RecordColumnCount)),
      m_pRecordsHint(new QLabel)
{
    setObjectName(QStringLiteral("progressWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_pFigure->setObjectName(QStringLiteral("figureCombo"));
    m_pSave->setObjectName(QStringLiteral("saveImageButton"));
    m_pNoWork->setObjectName(QStringLiteral("noWorkLabel"));
    m_pChartView->setObjectName(QStringLiteral("progressChart"));
    m_pFigureLabel->setBuddy(m_pFigure);
    for (int i = 0; i < FigureCount; ++i)
        m_pFigure->addItem(QString());
    BuildChart();

    auto* top = new QHBoxLayout;
    top->addWidget(m_pFigureLabel);
    top->addWidget(m_pFigure);
    top->addStretch(1);
    top->addWidget(m_pSave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pNoWork);
    layout->addWidget(m_pChartView, 1);
    layout->addWidget(BuildRecordsTable());

    connect(m_pFigure, &QComboBox::currentIndexChanged, this, [this] {
        FillSeries();
        FitAxes();
    });
    connect(m_pSave, &QPushButton::clicked, this, &CProgressDlg::SaveImage);
    resize(760, 600);
    ApplyLanguage();
}

void CProgressDlg::BuildChart()
{
    m_pChart->setAnimationOptions(QChart::NoAnimation);
    m_pChart->legend()->hide();
    m_pSeries->setPointsVisible(true);
    m_pSeries->setMarkerSize(9);
    m_pChart->addSeries(m_pSeries);
    m_pDateAxis->setFormat(QStringLiteral("dd MMM yyyy"));
    m_pDateAxis->setTickCount(5);
    m_pChart->addAxis(m_pDateAxis, Qt::AlignBottom);
    m_pChart->addAxis(m_pValueAxis, Qt::AlignLeft);
    m_pSeries->attachAxis(m_pDateAxis);
    m_pSeries->attachAxis(m_pValueAxis);
    m_pChartView->setRenderHint(QPainter::Antialiasing);
    m_pChartView->setMinimumSize(360, 240);
    connect(m_pSeries, &QLineSeries::hovered, this, &CProgressDlg::OnHovered);
}

// The four records, one a row, with their values and dates; a double click
// on a row shows its date in the journal.
QWidget* CProgressDlg::BuildRecordsTable()
{
    m_pRecords->setObjectName(QStringLiteral("recordsTable"));
    m_pRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pRecords->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pRecords->verticalHeader()->hide();
    m_pRecords->horizontalHeader()->setStretchLastSection(true);
    m_pRecords->setColumnWidth(ColRecord, 220);
    m_pRecords->setColumnWidth(ColValue, 120);
    for (int row = 0; row < RecordCount; ++row) {
        for (int column = 0; column < RecordColumnCount; ++column)
            m_pRecords->setItem(row, column, new QTableWidgetItem);
    }
    // Every row shows without scrolling.
    m_pRecords->setFixedHeight(m_pRecords->horizontalHeader()->sizeHint().height() +
                               RecordCount * m_pRecords->verticalHeader()->defaultSectionSize() +
                               2 * m_pRecords->frameWidth());
    connect(m_pRecords, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { OnRecordActivated(row); });

    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pRecordsLabel);
    layout->addWidget(m_pRecords);
    layout->addWidget(m_pRecordsHint);
    return box;
}

bool CProgressDlg::Refresh()
{
    const CPraxis* exercise = m_doc.PraxisArray().FindById(m_nExerciseId);
    if (!exercise)
        return false;
    m_strExerciseName = exercise->GetName();
    m_history = ExerciseHistory::Compute(m_doc.Records(), m_nExerciseId);
    ApplyLanguage();
    FillSeries();
    FitAxes();
    FillRecords();
    return true;
}

void CProgressDlg::ApplyLanguage()
{
    setWindowTitle(m_strExerciseName + QStringLiteral(" - ") + LangText("PROGRESS_TITLE"));
    m_pChart->setTitle(m_strExerciseName);
    m_pFigureLabel->setText(LangText("PROGRESS_FIGURE"));
    for (int i = 0; i < FigureCount; ++i)
        m_pFigure->setItemText(i, LangText(kFigures[i].textKey));
    m_pValueAxis->setTitleText(LangText(kFigures[ShownFigure()].textKey));
    m_pSave->setText(LangText("PROGRESS_SAVE_IMAGE"));
    m_pNoWork->setText(LangText("PROGRESS_NO_WORK"));
    m_pRecordsLabel->setText(LangText("PROGRESS_RECORDS"));
    m_pRecordsHint->setText(LangText("PROGRESS_RECORDS_HINT"));
    QStringList headers;
    for (const char* key : kRecordColumnKeys)
        headers << LangText(key);
    m_pRecords->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < RecordCount; ++row)
        m_pRecords->item(row, ColRecord)->setText(LangText(kRecordKeys[row]));
}

void CProgressDlg::ShowFigure(Figure figure)
{
    m_pFigure->setCurrentIndex(figure);
}

CProgressDlg::Figure CProgressDlg::ShownFigure() const
{
    return Figure(qBound(0, m_pFigure->currentIndex(), FigureCount - 1));
}

void CProgressDlg::FillSeries()
{
    const FigureDescription& figure = kFigures[ShownFigure()];
    QList<QPointF> points;
    points.reserve(m_history.Points().size());
    for (const HistoryPoint& point : m_history.Points())
        points.append(QPointF(AxisPosition(point.date), figure.value(point)));
    m_pSeries->replace(points);
    m_pValueAxis->setTitleText(LangText(figure.textKey));
    m_pValueAxis->setLabelFormat(figure.fixed ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    m_pNoWork->setVisible(points.isEmpty());
}

// A day before the first date to a day after the last, so no point sits on
// the frame; values with a little room above and below, never below 0.
void CProgressDlg::FitAxes()
{
    const QList<QPointF> points = m_pSeries->points();
    QDate first = LocalDates::DateOf(Clock::Now());
    QDate last = first;
    double low = 0;
    double high = 0;
    if (!points.isEmpty()) {
        first = DateAt(points.constFirst().x());
        last = DateAt(points.constLast().x());
        const auto [least, most] =
            std::minmax_element(points.cbegin(), points.cend(),
                                [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        low = least->y();
        high = most->y();
    }
    m_pDateAxis->setRange(QDateTime(first.addDays(-1), QTime(0, 0)),
                          QDateTime(last.addDays(1), QTime(23, 59)));
    // No more ticks than days shown, so no date is labelled twice.
    m_pDateAxis->setTickCount(int(std::clamp<qint64>(first.daysTo(last) + 3, 2, 5)));
    const double margin = std::max((high - low) * 0.1, 1.0);
    low = std::max(0.0, low - margin);
    high += margin;
    // At least four units, so the nice ticks are whole numbers.
    if (high - low < 4)
        high = low + 4;
    m_pValueAxis->setRange(std::floor(low), std::ceil(high));
    m_pValueAxis->applyNiceNumbers();
}

void CProgressDlg::FillRecords()
{
    const PersonalRecords& records = m_history.Records();
    const RecordText texts[RecordCount] = {
        TextOf(records.topWeight, 2),
        TextOf(records.e1rm, 1, true),
        TextOf(records.mostReps, 0),
        TextOf(records.volume, 2),
    };
    for (int row = 0; row < RecordCount; ++row) {
        m_pRecords->item(row, ColValue)->setText(texts[row].value);
        QTableWidgetItem* date = m_pRecords->item(row, ColDate);
        date->setText(texts[row].date.isValid() ? DateText(texts[row].date) : QString());
        date->setData(Qt::UserRole, texts[row].date);
    }
}

QString CProgressDlg::PointText(const QPointF& point) const
{
    return DateText(DateAt(point.x())) + QStringLiteral(": ") +
           NumberText(point.y(), kFigures[ShownFigure()].decimals, kFigures[ShownFigure()].fixed);
}

// The series reports a place on its line; the tooltip tells the marked point
// nearest to it in time.
void CProgressDlg::OnHovered(const QPointF& point, bool entered)
{
    const QList<QPointF> points = m_pSeries->points();
    if (!entered || points.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QPointF nearest = *std::min_element(
        points.cbegin(), points.cend(), [&point](const QPointF& a, const QPointF& b) {
            return std::abs(a.x() - point.x()) < std::abs(b.x() - point.x());
        });
    const QPoint at =
        m_pChartView->mapFromScene(m_pChart->mapToScene(m_pChart->mapToPosition(nearest)));
    QToolTip::showText(m_pChartView->viewport()->mapToGlobal(at), PointText(nearest), m_pChartView);
}

void CProgressDlg::OnRecordActivated(int row)
{
    const QDate date = m_pRecords->item(row, ColDate)->data(Qt::UserRole).toDate();
    if (date.isValid())
        Q_EMIT dateChosen(date);
}

void CProgressDlg::SaveImage()
{
    const QString path = Prompts::ChooseSaveFile(QStringLiteral("PNG Images (*.png)"));
    if (path.isEmpty())
        return;
    // Encoded in memory and written as a save writes a project, so a failure
    // names its reason and never leaves a cut file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!m_pChartView->grab().save(&buffer, "PNG")) {
        Prompts::ShowMessage(LangText("PROGRESS_ERROR_SAVE_IMAGE") + u'\n' + path);
        return;
    }
    CheckedSaveFile file(path);
    if (!file.Open() || file.write(png) != png.size() || !file.Commit())
        Prompts::ShowMessage(LangText("PROGRESS_ERROR_SAVE_IMAGE") + u'\n' + file.ErrorText());
}

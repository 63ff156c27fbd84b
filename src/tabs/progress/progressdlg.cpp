#include "progressdlg.h"

#include "dateaxisticker.h"
#include "document/athlodexdoc.h"
#include "document/prompts.h"
#include "format/checkedsavefile.h"
#include "format/projectfolder.h"
#include "lang/langdictionary.h"
#include "lang/langlocale.h"
#include "model/clock.h"
#include "model/localdates.h"
#include "qcustomplotheader.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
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

// The line and its marks.
const QColor kLineColor(32, 159, 223);
constexpr double kMarkerSize = 11;
// How near (in pixels) the pointer must come to the line for a tooltip.
constexpr double kHoverDistance = 8;

// Where a time lies on the time axis: seconds since the epoch.
double AxisPosition(const QDateTime& time)
{
    return double(time.toSecsSinceEpoch());
}

// A date's place: its local noon, safe from any change of the clocks.
double AxisPosition(QDate date)
{
    return AxisPosition(QDateTime(date, QTime(12, 0)));
}

QDate DateAt(double position)
{
    return QDateTime::fromSecsSinceEpoch(qint64(position)).date();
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
      m_pNoWork(new QLabel), m_pPlot(new QCustomPlot), m_pTitle(nullptr), m_pGraph(nullptr),
      m_pRecordsLabel(new QLabel), m_pRecords(new QTableWidget(RecordCount, RecordColumnCount)),
      m_pRecordsHint(new QLabel)
{
    setObjectName(QStringLiteral("progressWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_pFigure->setObjectName(QStringLiteral("figureCombo"));
    m_pSave->setObjectName(QStringLiteral("saveImageButton"));
    m_pNoWork->setObjectName(QStringLiteral("noWorkLabel"));
    m_pPlot->setObjectName(QStringLiteral("progressChart"));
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
    layout->addWidget(m_pPlot, 1);
    layout->addWidget(BuildRecordsTable());

    connect(m_pFigure, &QComboBox::currentIndexChanged, this, [this] {
        FillSeries();
        FitAxes();
    });
    connect(m_pSave, &QPushButton::clicked, this, &CProgressDlg::SaveImage);
    resize(760, 600);
    ApplyLanguage();
}

// The exercise's name above one line over the dates, every point marked;
// dates along the bottom, the figure on the left. Nothing is dragged or
// zoomed: the axes always fit the points.
void CProgressDlg::BuildChart()
{
    m_pPlot->setAntialiasedElements(QCP::aeAll);
    m_pPlot->plotLayout()->insertRow(0);
    m_pTitle = new QCPTextElement(m_pPlot, QString(), QFont(font().family(), -1, QFont::Bold));
    m_pPlot->plotLayout()->addElement(0, 0, m_pTitle);
    m_pGraph = m_pPlot->addGraph(m_pPlot->xAxis, m_pPlot->yAxis);
    m_pGraph->setPen(QPen(kLineColor, 2));
    m_pGraph->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(kLineColor), kLineColor, kMarkerSize));
    m_pPlot->xAxis->setTicker(QSharedPointer<DateAxisTicker>::create());
    QFont label = m_pPlot->yAxis->labelFont();
    label.setBold(true);
    m_pPlot->yAxis->setLabelFont(label);
    m_pPlot->setMinimumSize(360, 240);
    connect(m_pPlot, &QCustomPlot::mouseMove, this, &CProgressDlg::OnMouseMove);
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
    m_pTitle->setText(m_strExerciseName);
    // The month names of the time axis in the chosen language.
    QLocale locale = LangLocale::Current();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    m_pPlot->setLocale(locale);
    m_pFigureLabel->setText(LangText("PROGRESS_FIGURE"));
    for (int i = 0; i < FigureCount; ++i)
        m_pFigure->setItemText(i, LangText(kFigures[i].textKey));
    m_pPlot->yAxis->setLabel(LangText(kFigures[ShownFigure()].textKey));
    m_pPlot->replot();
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
    QVector<double> keys;
    QVector<double> values;
    keys.reserve(m_history.Points().size());
    values.reserve(m_history.Points().size());
    for (const HistoryPoint& point : m_history.Points()) {
        keys.append(AxisPosition(point.date));
        values.append(figure.value(point));
    }
    m_pGraph->setData(keys, values, true);
    m_pPlot->yAxis->setLabel(LangText(figure.textKey));
    // Axis labels: a fixed figure always with its decimals; the others as
    // the tick lies (112.5, 100), never rounded to a neighbour's label.
    m_pPlot->yAxis->setNumberFormat(figure.fixed ? QStringLiteral("f") : QStringLiteral("g"));
    m_pPlot->yAxis->setNumberPrecision(figure.fixed ? figure.decimals : 10);
    m_pNoWork->setVisible(keys.isEmpty());
}

// A day before the first date to a day after the last, so no point sits on
// the frame; values with a little room above and below, never below 0.
void CProgressDlg::FitAxes()
{
    // QCustomPlot's const iterators come from non-const members only.
    const QSharedPointer<QCPGraphDataContainer> points = m_pGraph->data();
    QDate first = LocalDates::DateOf(Clock::Now());
    QDate last = first;
    double low = 0;
    double high = 0;
    if (!points->isEmpty()) {
        first = DateAt(points->constBegin()->key);
        last = DateAt((points->constEnd() - 1)->key);
        bool found = false;
        const QCPRange values = points->valueRange(found);
        low = values.lower;
        high = values.upper;
    }
    m_pPlot->xAxis->setRange(AxisPosition(QDateTime(first.addDays(-1), QTime(0, 0))),
                             AxisPosition(QDateTime(last.addDays(1), QTime(23, 59))));
    const double margin = std::max((high - low) * 0.1, 1.0);
    low = std::max(0.0, low - margin);
    high += margin;
    // At least four units, so the nice ticks are whole numbers.
    if (high - low < 4)
        high = low + 4;
    m_pPlot->yAxis->setRange(std::floor(low), std::ceil(high));
    m_pPlot->replot();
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

// On the line (or a mark) the tooltip tells the marked point nearest to the
// pointer in time; elsewhere it goes.
void CProgressDlg::OnMouseMove(QMouseEvent* event)
{
    const QPointF pointer = event->position();
    const QSharedPointer<QCPGraphDataContainer> points = m_pGraph->data();
    const double distance = m_pGraph->selectTest(pointer, false); // -1: outside the axes
    if (points->isEmpty() || distance < 0 || distance > kHoverDistance) {
        QToolTip::hideText();
        return;
    }
    const double key = m_pPlot->xAxis->pixelToCoord(pointer.x());
    const auto nearest = std::min_element(points->constBegin(), points->constEnd(),
                                          [key](const QCPGraphData& a, const QCPGraphData& b) {
                                              return std::abs(a.key - key) < std::abs(b.key - key);
                                          });
    const QPointF at = m_pGraph->coordsToPixels(nearest->key, nearest->value);
    QToolTip::showText(m_pPlot->mapToGlobal(at.toPoint()),
                       PointText(QPointF(nearest->key, nearest->value)), m_pPlot);
}

void CProgressDlg::OnRecordActivated(int row)
{
    const QDate date = m_pRecords->item(row, ColDate)->data(Qt::UserRole).toDate();
    if (date.isValid())
        Q_EMIT dateChosen(date);
}

void CProgressDlg::SaveImage()
{
    // "Squat – Heaviest weight.png" in the project's folder.
    const QString title =
        m_strExerciseName + QStringLiteral(" – ") + LangText(kFigures[ShownFigure()].textKey);
    const QString path = Prompts::ChooseSaveFile(
        QStringLiteral("PNG Images (*.png)"),
        QDir(m_doc.FileDialogFolder()).filePath(FileNameOf(title) + QStringLiteral(".png")));
    if (path.isEmpty())
        return;
    // Encoded in memory and written as a save writes a project, so a failure
    // names its reason and never leaves a cut file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!m_pPlot->grab().save(&buffer, "PNG")) {
        Prompts::ShowMessage(LangText("PROGRESS_ERROR_SAVE_IMAGE") + u'\n' + path);
        return;
    }
    CheckedSaveFile file(path);
    if (!file.Open() || file.write(png) != png.size() || !file.Commit())
        Prompts::ShowMessage(LangText("PROGRESS_ERROR_SAVE_IMAGE") + u'\n' + file.ErrorText());
}

#pragma once

// One exercise's progress: a window of its own, not a dialog.

#include "history/exercisehistory.h"

#include <QDate>
#include <QWidget>

class CAthlodexDoc;
class QCPGraph;
class QCPTextElement;
class QComboBox;
class QCustomPlot;
class QLabel;
class QMouseEvent;
class QPushButton;
class QTableWidget;

// It shows one figure of the exercise's recorded work (heaviest weight,
// estimated one-rep maximum, volume or reps) as a line over the dates it was
// trained, every point marked and told in a tooltip on hover, and below it the
// personal records with the dates they were first reached. It holds no records:
// Refresh() computes the history from the document's journals again. A double
// click on a record asks for its date to be shown in the journal.
class CProgressDlg : public QWidget
{
    Q_OBJECT

public:
    enum Figure
    {
        TopWeight,
        EstimatedMax,
        Volume,
        Reps,
        FigureCount
    };
    // The rows of the records table.
    enum Record
    {
        TopWeightRecord,
        EstimatedMaxRecord,
        MostRepsRecord,
        VolumeRecord,
        RecordCount
    };
    enum RecordColumn
    {
        ColRecord,
        ColValue,
        ColDate,
        RecordColumnCount
    };

    // The window of the exercise `exerciseId`; Refresh() fills it.
    CProgressDlg(CAthlodexDoc& doc, qint32 exerciseId, QWidget* parent = nullptr);

    qint32 ExerciseId() const { return m_nExerciseId; }
    // The history computed again from the journals, and shown. False when
    // the exercise is no longer in the project (the window has nothing to show).
    bool Refresh();
    // The window's texts from the dictionary.
    void ApplyLanguage();

    void ShowFigure(Figure figure);
    Figure ShownFigure() const;
    // Asks for a PNG file and writes the chart into it.
    void SaveImage();

    // "date: value" of a point of the shown graph (its key in seconds since
    // the epoch, its value), as its tooltip says it.
    QString PointText(const QPointF& point) const;

    QComboBox* FigureCombo() const { return m_pFigure; }
    // The chart: the time axis is its xAxis, the figure's its yAxis.
    QCustomPlot* Plot() const { return m_pPlot; }
    QCPGraph* Graph() const { return m_pGraph; }
    QTableWidget* RecordsTable() const { return m_pRecords; }
    QPushButton* SaveButton() const { return m_pSave; }
    QLabel* NoWorkLabel() const { return m_pNoWork; }

Q_SIGNALS:
    // A record's date was double-clicked.
    void dateChosen(QDate date);

private:
    void BuildChart();
    QWidget* BuildRecordsTable();
    void FillSeries();
    void FitAxes();
    void FillRecords();
    void OnMouseMove(QMouseEvent* event);
    void OnRecordActivated(int row);

    CAthlodexDoc& m_doc;
    const qint32 m_nExerciseId;
    QString m_strExerciseName;
    ExerciseHistory m_history;

    QLabel* m_pFigureLabel;
    QComboBox* m_pFigure;
    QPushButton* m_pSave;
    QLabel* m_pNoWork;
    QCustomPlot* m_pPlot;
    QCPTextElement* m_pTitle;
    QCPGraph* m_pGraph;
    QLabel* m_pRecordsLabel;
    QTableWidget* m_pRecords;
    QLabel* m_pRecordsHint;
};

#pragma once

// The programs tab: a tab page and its controller, not a dialog.

#include "model/program.h"
#include "programleftpanedlg.h"
#include "programrightpanedlg.h"
#include "tabs/pattern/recordtabcontroller.h"

class CProgramDaysListBox;

// The list of programs on the left (name and duration), the selected program's
// name and days on the right. Each day is a rest day or one of the project's
// complexes. Every change goes into the document's program at once, as a
// command of its history; a program from which a journal was started cannot be
// changed at all (renamed, deleted, its days added, removed, moved or chosen).
class CProgramDlg
    : public CRecordTabController<CProgramArray, CProgramLeftPaneDlg, CProgramRightPaneDlg>
{
    Q_OBJECT

public:
    CProgramDlg(CAthlodexDoc& doc, const CAppSettings& settings, CPaneSplitter::Setting listWidth,
                QWidget* parent = nullptr);

    void ApplyLanguage() override;
    void RefreshPanes() override;

    // A rest day at the end of the selected program; it becomes current.
    void AddDay();
    // Removes the current day; the others are numbered again.
    void DeleteDay();
    // Moves the current day one place earlier (delta < 0) or later (delta > 0).
    void MoveDay(int delta);
    // The entry chosen for a day: -1 a rest day, k the complex at position k
    // of the document's complexes. False when the program may not change.
    bool SetDayComplex(int day, int choice);

protected:
    void SelectionChanged() override;
    // The selected program's days as they are now: choices shown again in
    // place, or every day anew when days came or went (none current then).
    void SelectedRecordChanged(const ProjectChange& change) override;
    // Complexes came, went or were renamed: the days offer them as they are;
    // after a deletion the current day is current again with its choice box
    // open.
    void OtherRecordsChanged(const ProjectChange& change) override;
    // The day the change touched becomes current.
    void RevealPart(const ProjectChange& change) override;
    QStringList RowCells(const CProgram& program) const override;
    void WritePrintDocument(QTextDocument& document, const CProgram& program) const override;
    void showEvent(QShowEvent* event) override;

private:
    CProgramDaysListBox* DaysList() const;
    QStringList DayChoices();
    void FillDays(const CProgram& program);
    // The entry a day shows: 0 the rest text, k the complex at position k - 1.
    int DayChoice(const CProgramDay& day) const;
    void AddDayItem(const CProgramDay& day, const QStringList& choices);
    // Fills the days again, keeping the current day; `openChoice` opens its
    // choice box, otherwise it stays as it was.
    void ReloadDays(bool openChoice);
    // The mover's keys act only when its buttons do.
    void MoveDayByKey(int delta);
};

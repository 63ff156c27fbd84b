#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>

class CAthlodexDoc;
class CProgressDlg;
class QWidget;

// The open progress windows of the shown project. Any number may be open at
// once, one per exercise; they follow the project: they are refreshed when
// recorded work changes and closed when another project replaces it.
class CProgressWindows : public QObject
{
    Q_OBJECT

public:
    // The windows are made over `owner`'s window and go with it.
    CProgressWindows(CAthlodexDoc& doc, QWidget* owner);

    // The window of the exercise, shown and raised: the one already open or
    // a new one. Null when the project has no such exercise.
    CProgressDlg* Open(qint32 exerciseId);
    // Every window computed again from the journals; the window of an
    // exercise no longer in the project closes.
    void RefreshAll();
    void CloseAll();
    // The windows' texts from the dictionary, their dates and values in the language.
    void ApplyLanguage();

    // The windows open now, oldest first.
    QList<CProgressDlg*> Windows() const;

Q_SIGNALS:
    // A record's date was double-clicked in one of the windows.
    void dateChosen(QDate date);

private:
    CProgressDlg* Find(qint32 exerciseId) const;

    CAthlodexDoc& m_doc;
    QWidget* m_pOwner;
    QList<QPointer<CProgressDlg>> m_windows;
};

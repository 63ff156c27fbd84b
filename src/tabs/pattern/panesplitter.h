#pragma once

#include <QSplitter>

class CAppSettings;

// The splitter between the panes of a tab page. Its first pane (the list on
// the left, or the calendar above) starts at the size stored under a setting
// and keeps that size while the window is resized; the second pane takes the
// rest. At exit the size the user left it at is stored again.
class CPaneSplitter : public QSplitter
{
    Q_OBJECT

public:
    // A stored size: a number setting of CAppSettings, and the size used when
    // none is stored (-1 there).
    struct Setting
    {
        const char* name;
        int defaultSize;
    };

    CPaneSplitter(Qt::Orientation orientation, const CAppSettings& settings, Setting setting,
                  QWidget* parent = nullptr);

    // Adds the two panes, first the one whose size is stored.
    void SetPanes(QWidget* first, QWidget* second);

    // The first pane's size as it would be stored now: what the user left it
    // at once the splitter has been on screen, else the size it started with.
    int FirstPaneSize() const;
    void StoreSize() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GiveShortPanesTheirMinimum();

    QString m_strSettingName;
    int m_nStartSize;
    bool m_bShown = false;
};

#pragma once

#include <QList>
#include <QWidget>

class CReportListCtrl;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The list pane of a tab: the records in a list with one row each, and the
// Add and Del buttons below it. What differs between the tabs is given as a
// description: the columns (header text key and width; the last column takes
// the rest of the width) and the texts of the two buttons. It holds no data
// and decides nothing: the controller connects to the list and the buttons.
// The Delete key on a selected row clicks Del. A filter box above the list
// narrows its rows as one types (Ctrl+F goes there, Down goes on to the
// list, Escape empties it); a click on a column header sorts the rows.
class CListPane : public QWidget
{
    Q_OBJECT

public:
    struct Column
    {
        const char* textKey;
        int width;
    };
    struct Description
    {
        const char* objectName; // of the pane
        const char* listName;   // of the list
        QList<Column> columns;
        const char* addKey;
        const char* delKey;
        // The line the empty list shows on what to do next.
        const char* emptyKey = nullptr;
    };

    explicit CListPane(const Description& description, QWidget* parent = nullptr);

    CReportListCtrl* List() const { return m_pList; }
    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* DelButton() const { return m_pDel; }
    QLineEdit* FilterBox() const { return m_pFilter; }

    // An empty filter box and the rows in the records' order, for another
    // project.
    void ClearViewOrder();

    // Column headers, button texts and the empty list's line from the dictionary.
    virtual void ApplyLanguage();

protected:
    // The Delete key on a selected row does what the Del button does.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Where a pane that shows more below its buttons adds it.
    QVBoxLayout* PaneLayout() const { return m_pLayout; }
    // Puts `layout` between the list and the buttons: the details of the
    // selected record, where a pane shows them.
    void AddAboveButtons(QLayout* layout);

private:
    bool FilterKeyPressed(int key);

    Description m_description;
    QLineEdit* m_pFilter;
    CReportListCtrl* m_pList;
    QPushButton* m_pAdd;
    QPushButton* m_pDel;
    QVBoxLayout* m_pLayout;
};

#pragma once

// Helpers of the GUI tests: they run on Qt's offscreen platform, answer every
// modal window the code under test opens, and catch every address it would
// open in a browser.

#include "controls/dialogrunner.h"
#include "controls/reportlistctrl.h"
#include "format/projectbackups.h"
#include "format/projectrecovery.h"
#include "lang/langfolder.h"
#include "lang/shippedfolder.h"
#include "settings/settingsstore.h"
#include "shell/browser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QQueue>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <memory>

// Answers each modal window that opens while it lives, once: `answer` looks at
// the window and closes it (by default it is rejected). A window the answer
// leaves open is closed anyway, so no test can wait on a modal window forever.
class ModalWatcher : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalWatcher(Answer answer = {}) : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::Poll);
        m_timer.start(10);
        ++Count();
    }
    ~ModalWatcher() override { --Count(); }

    // How many watchers live: while one does, modal windows are expected.
    static int& Count()
    {
        static int count = 0;
        return count;
    }

    // "objectName: title" of every window answered, oldest first.
    QStringList Seen() const { return m_seen; }

    static void Close(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_answered.contains(modal))
            return;
        m_answered.append(modal);
        m_seen << modal->objectName() + QStringLiteral(": ") + modal->windowTitle();
        QPointer<QWidget> guard(modal);
        if (m_answer)
            m_answer(modal);
        if (guard && guard->isVisible())
            Close(guard);
    }

    Answer m_answer;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_answered;
    QStringList m_seen;
};

// Runs the record dialogs opened through DialogRunner while it lives: each
// gets the next queued script, which works the real dialog and ends it (a
// dialog the script leaves open is rejected). Every dialog run is logged as
// "dialog: <objectName>: <window title>"; one with no script left is logged
// with " (unscripted)" and rejected. Destroyed out of turn (by a fixture that
// made the next ones first), they leave the newest ones installed.
class ScriptedDialogs
{
public:
    using Script = DialogRunner::Script;

    ScriptedDialogs()
        : m_previous(DialogRunner::Install([this](QDialog& dialog) { Run(dialog); })),
          m_pOlder(Newest())
    {
        Newest() = this;
    }
    ~ScriptedDialogs()
    {
        if (Newest() == this) {
            DialogRunner::Install(std::move(m_previous));
            Newest() = m_pOlder;
            return;
        }
        // The ones installed over these now restore what these replaced.
        for (ScriptedDialogs* newer = Newest(); newer; newer = newer->m_pOlder) {
            if (newer->m_pOlder == this) {
                newer->m_previous = std::move(m_previous);
                newer->m_pOlder = m_pOlder;
                break;
            }
        }
    }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // The script for the next dialog that has none yet.
    ScriptedDialogs& Then(Script script)
    {
        m_scripts.enqueue(std::move(script));
        return *this;
    }

    // The dialogs run since the last call, oldest first; clears the log.
    QStringList TakeLog()
    {
        QStringList log;
        log.swap(m_log);
        return log;
    }
    // True when every queued script was used.
    bool ScriptUsedUp() const { return m_scripts.isEmpty(); }

private:
    void Run(QDialog& dialog)
    {
        const QString line =
            QStringLiteral("dialog: %1: %2").arg(dialog.objectName(), dialog.windowTitle());
        if (m_scripts.isEmpty()) {
            m_log << line + QStringLiteral(" (unscripted)");
            dialog.reject();
            return;
        }
        m_log << line;
        // The script types and clicks as a user would, which needs the keyboard.
        if (!QTest::qWaitForWindowActive(&dialog))
            qWarning("ScriptedDialogs: the dialog never became the active window");
        const Script script = m_scripts.dequeue();
        script(dialog);
    }

    static ScriptedDialogs*& Newest()
    {
        static ScriptedDialogs* newest = nullptr;
        return newest;
    }

    DialogRunner::Script m_previous;
    ScriptedDialogs* m_pOlder;
    QQueue<Script> m_scripts;
    QStringList m_log;
};

// Takes every address opened through QDesktopServices while it lives.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~UrlRecorder() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    QList<QUrl> TakeUrls()
    {
        QList<QUrl> urls;
        urls.swap(m_urls);
        return urls;
    }

public Q_SLOTS:
    void Open(const QUrl& url) { m_urls << url; }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "ftp"};
    QList<QUrl> m_urls;
};

// While it lives, no web browser can be started, as on a desktop that has
// none set up.
class NoBrowser
{
public:
    NoBrowser()
    {
        SetUrlOpener([](const QUrl&) { return false; });
    }
    ~NoBrowser() { SetUrlOpener({}); }
    NoBrowser(const NoBrowser&) = delete;
    NoBrowser& operator=(const NoBrowser&) = delete;
};

// What a test of the running application works in: stored settings of its
// own (a fresh, empty store for every test function), the language files,
// user guide and starter projects shipped in the source tree, a temporary
// folder for files, backups in Qt's test data folder, and no browser.
class AppTestEnvironment
{
public:
    // The backups that saves kept in Qt's test data folder go with the test,
    // and so do the recovery files windows left.
    ~AppTestEnvironment()
    {
        QDir(ProjectBackups::Folder()).removeRecursively();
        QDir(ProjectRecovery::Folder()).removeRecursively();
    }

    // In initTestCase().
    bool Prepare()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(ProjectBackups::Folder()).removeRecursively();
        SetLangFolder(QStringLiteral(ATHLODEX_SOURCE_DIR "/lang"));
        // The user guide and the starter projects as shipped, too.
        for (const char* shipped : {"help", "starter"})
            SetShippedFolder(QLatin1String(shipped),
                             QStringLiteral(ATHLODEX_SOURCE_DIR "/") + QLatin1String(shipped));
        m_urls = std::make_unique<UrlRecorder>();
        return m_dir.isValid();
    }
    // In init(): as on the first start ever, with nothing to recover.
    void FreshSettings()
    {
        if (QStandardPaths::isTestModeEnabled())
            QDir(ProjectRecovery::Folder()).removeRecursively();
        SettingsStore::SetStorePath(FilePath(QStringLiteral("settings%1.ini").arg(++m_nStore)));
    }

    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    UrlRecorder& Urls() { return *m_urls; }

private:
    QTemporaryDir m_dir;
    int m_nStore = 0;
    std::unique_ptr<UrlRecorder> m_urls;
};

// The rows of a list, each as its cells joined by "|", top to bottom.
inline QStringList Rows(const CReportListCtrl* list)
{
    QStringList rows;
    for (int row = 0; row < list->RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << list->CellText(row, column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A click into the box, its whole text selected and `text` typed over it (an
// empty text clears the box), as a user does.
inline void TypeOver(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

// Drops the combo box's list down with a click on the box and clicks its
// entry at `entry`, as a user does.
inline void ClickComboEntry(QComboBox* combo, int entry)
{
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    // Through the dropped list's own window, where a click on the screen arrives.
    const QRect item = view->visualRect(view->model()->index(entry, 0));
    QWidget* popup = view->window();
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {},
                      view->viewport()->mapTo(popup, item.center()));
    QTRY_VERIFY(!view->isVisible());
    // The offscreen platform leaves no window active once the clicked list is
    // gone; a desktop gives the activation back to the combo box's window.
    combo->window()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), combo->window());
}

// The title as the desktop shows it: Qt's "[*]" placeholder has become the
// unsaved-changes marker "*" or has gone.
inline QString ShownTitle(const QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->title() : QString();
}

// For a whole GUI test run: a modal window that stays open while no
// ModalWatcher lives would wait for a user who never comes (a test that
// failed before answering it, a question the code should not have asked).
// Once it has stayed that long it fails the running test and is closed, so
// the run goes on to its end.
class StrayModalGuard : public QObject
{
public:
    static constexpr int kPollMs = 500;
    static constexpr int kPatientPolls = 20; // ten seconds

    StrayModalGuard()
    {
        connect(&m_timer, &QTimer::timeout, this, &StrayModalGuard::Poll);
        m_timer.start(kPollMs);
    }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || ModalWatcher::Count() > 0 || modal != m_pModal) {
            m_pModal = modal;
            m_nPolls = 0;
            return;
        }
        if (++m_nPolls < kPatientPolls)
            return;
        const QByteArray what = QStringLiteral("a modal window was left open: %1: %2")
                                    .arg(modal->objectName(), modal->windowTitle())
                                    .toUtf8();
        if (QTest::currentTestFunction())
            QTest::qFail(what.constData(), __FILE__, __LINE__);
        else
            qCritical("%s", what.constData());
        ModalWatcher::Close(modal);
        m_pModal = nullptr;
        m_nPolls = 0;
    }

    QTimer m_timer;
    QPointer<QWidget> m_pModal;
    int m_nPolls = 0;
};

// main() of a GUI test: always the offscreen platform, so a test started by
// hand never puts windows on the desktop, and a modal window nobody answers
// fails the test instead of stopping the run.
#define ATHLODEX_GUI_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication app(argc, argv);                                                              \
        StrayModalGuard guard;                                                                     \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

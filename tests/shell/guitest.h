#pragma once

// Helpers of the GUI tests: they run on Qt's offscreen platform, answer every
// modal window the code under test opens, and catch every address it would
// open in a browser.

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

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

// main() of a GUI test: always the offscreen platform, so a test started by
// hand never puts windows on the desktop.
#define ATHLODEX_GUI_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

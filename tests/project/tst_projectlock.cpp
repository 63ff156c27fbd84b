#include "fakedocumentview.h"
#include "filebytes.h"
#include "lang/langdictionary.h"
#include "project/athlodexdoc.h"
#include "project/projectbackups.h"
#include "project/projectlock.h"
#include "project/projectwriter.h"
#include "scriptedprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSaveDialog = QStringLiteral("save: Athlodex Files (*.qx)");

// One window of Athlodex as the document sees it: a view and a document.
struct Window
{
    Window()
    {
        doc.SetView(&view);
        doc.OnNewDocument();
    }
    FakeDocumentView view;
    CAthlodexDoc doc;
};

// The id of a process that has ended.
qint64 EndedProcessId()
{
    QProcess process;
    qint64 pid = 0;
    QObject::connect(&process, &QProcess::started, [&] { pid = process.processId(); });
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    return pid;
}

} // namespace

// The lock file beside an open project: a second window on the same file is
// warned and opens it read-only, anyway or not at all; the lock goes with
// the project; a lock of a process that has ended is taken over.
class TestProjectLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void secondWindowIsWarned_data();
    void secondWindowIsWarned();
    void readOnlyNeverSavesOverTheFile();
    void saveAsOverAFileOpenElsewhereIsRefused();
    void lockGoesWithTheProject_data();
    void lockGoesWithTheProject();
    void reopeningKeepsTheLock();
    void staleLockIsTakenOver();

private:
    // A project file with the exercises `names`.
    QString WriteProject(const QString& name, const QStringList& names);
    QString Question(const QString& path) const;
    // `path` opened in `first`, then read-only in `second` after the warning.
    void OpenTwice(Window& first, Window& second, const QString& path);
    static QStringList Names(CAthlodexDoc& doc);

    CLangDictionary m_dictionary;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

void TestProjectLock::initTestCase()
{
    m_dictionary.LoadDefaults();
    QStandardPaths::setTestModeEnabled(true); // saves keep backups
}

void TestProjectLock::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void TestProjectLock::cleanup()
{
    QVERIFY2(m_prompts->Unfinished().isEmpty(), qPrintable(m_prompts->Unfinished()));
    m_prompts.reset();
    m_dir.reset();
}

void TestProjectLock::cleanupTestCase()
{
    QDir(ProjectBackups::Folder()).removeRecursively();
}

QString TestProjectLock::WriteProject(const QString& name, const QStringList& names)
{
    ProjectRecords records;
    for (const QString& exercise : names) {
        CPraxis praxis;
        praxis.id = static_cast<qint32>(records.praxis.size() + 1);
        praxis.SetName(exercise);
        records.praxis.append(praxis);
    }
    const QString path = m_dir->filePath(name);
    ProjectWriter writer(records, path, CodePage::Utf8());
    if (!writer.Save())
        qWarning() << "cannot write" << path;
    return path;
}

// The warning of the second window, naming this process as the holder.
QString TestProjectLock::Question(const QString& path) const
{
    return QStringLiteral("choose: \"%1\" is already open in another Athlodex (process %2 on "
                          "%3).\n\nIf both change it, the one saved last replaces the changes of "
                          "the other. Open it read-only (Save As keeps changes under another "
                          "name), or open it anyway? [Open Read-Only | Open Anyway]")
        .arg(path)
        .arg(QCoreApplication::applicationPid())
        .arg(QSysInfo::machineHostName());
}

void TestProjectLock::OpenTwice(Window& first, Window& second, const QString& path)
{
    QVERIFY(first.doc.OpenProjectFile(path));
    m_prompts->Choose(0);
    QVERIFY(second.doc.OpenProjectFile(path));
    QCOMPARE(m_prompts->TakeLog(), QStringList{Question(path)});
    QVERIFY(second.doc.IsReadOnly());
}

QStringList TestProjectLock::Names(CAthlodexDoc& doc)
{
    QStringList names;
    for (const CPraxis& praxis : doc.PraxisArray())
        names << praxis.GetName();
    return names;
}

void TestProjectLock::secondWindowIsWarned_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("Cancel: the shown project stays") << -1 << false << false;
    QTest::newRow("Open Read-Only") << 0 << true << true;
    QTest::newRow("Open Anyway") << 1 << true << false;
}

void TestProjectLock::secondWindowIsWarned()
{
    QFETCH(int, choice);
    QFETCH(bool, opened);
    QFETCH(bool, readOnly);
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QString other = WriteProject(QStringLiteral("other.qx"), {"Row"});
    Window first;
    QVERIFY(first.doc.OpenProjectFile(diary));
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral(".diary.qx.lock"))));
    QCOMPARE(m_prompts->TakeLog(), QStringList());

    Window second;
    QVERIFY(second.doc.OpenProjectFile(other));
    m_prompts->Choose(choice);
    QCOMPARE(second.doc.OpenProjectFile(diary), opened);
    QCOMPARE(m_prompts->TakeLog(), QStringList{Question(diary)});
    QCOMPARE(second.doc.ProjectPath(), opened ? diary : other);
    QCOMPARE(Names(second.doc), opened ? QStringList{"Squat"} : QStringList{"Row"});
    QCOMPARE(second.doc.IsReadOnly(), readOnly);
    // The second window's lock of its former project went with it; the first
    // window keeps the lock of the diary whatever the second chose.
    QCOMPARE(QFile::exists(m_dir->filePath(QStringLiteral(".other.qx.lock"))), !opened);
    first.doc.CloseProject();
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral(".diary.qx.lock"))));
}

// Save of a project open read-only offers Save As only; the file stays as it
// was, and Save As under another name makes the project editable there.
void TestProjectLock::readOnlyNeverSavesOverTheFile()
{
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QByteArray before = FileBytes(diary);
    Window first;
    Window second;
    OpenTwice(first, second, diary);
    second.doc.PraxisArray()[0].SetName(QStringLiteral("Front squat"));
    second.doc.SetChanged();

    const QString question =
        "choose: \"" + diary +
        "\" is open read-only: another Athlodex has it open. Save the project under another "
        "name? [Save As...]";
    m_prompts->Choose(-1);
    QVERIFY(!second.doc.SaveProject());
    QCOMPARE(m_prompts->TakeLog(), QStringList{question});
    QVERIFY(second.doc.IsChanged());

    // The save question on closing leads to the same offer.
    m_prompts->AnswerYes().Choose(-1);
    second.doc.CloseProject();
    QCOMPARE(m_prompts->TakeLog(), (QStringList{"ask: Save project?", question}));
    QCOMPARE(Names(second.doc), QStringList{"Front squat"});
    QCOMPARE(FileBytes(diary), before);
    QCOMPARE(ProjectBackups::Of(diary).size(), 0);

    const QString copy = m_dir->filePath(QStringLiteral("copy.qx"));
    m_prompts->Choose(0).ChooseFile(copy);
    QVERIFY(second.doc.SaveProject());
    QCOMPARE(m_prompts->TakeLog(), (QStringList{question, kSaveDialog}));
    QCOMPARE(second.doc.ProjectPath(), copy);
    QVERIFY(!second.doc.IsReadOnly());
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral(".copy.qx.lock"))));
    QCOMPARE(FileBytes(diary), before);
    QVERIFY(second.doc.SaveProject()); // now Save writes its own file
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

// Whichever way the save comes, a file another window has open is not
// written: Save As over it from a read-only copy, or from another project.
void TestProjectLock::saveAsOverAFileOpenElsewhereIsRefused()
{
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QString other = WriteProject(QStringLiteral("other.qx"), {"Row"});
    const QByteArray before = FileBytes(diary);
    Window first;
    Window second;
    OpenTwice(first, second, diary);

    const QString refused =
        QStringLiteral("message: \"%1\" is open in another Athlodex (process %2 on %3), so it is "
                       "not saved over. Save the project under another name.")
            .arg(diary)
            .arg(QCoreApplication::applicationPid())
            .arg(QSysInfo::machineHostName());
    m_prompts->ChooseFile(diary);
    QVERIFY(!second.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kSaveDialog, refused}));
    QVERIFY(second.doc.IsReadOnly());

    Window third;
    QVERIFY(third.doc.OpenProjectFile(other));
    m_prompts->ChooseFile(diary);
    QVERIFY(!third.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kSaveDialog, refused}));
    QCOMPARE(third.doc.ProjectPath(), other);
    QCOMPARE(FileBytes(diary), before);

    // Once the first window has closed it, the read-only copy may take it.
    first.doc.CloseProject();
    m_prompts->ChooseFile(diary);
    QVERIFY(second.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), QStringList{kSaveDialog});
    QVERIFY(!second.doc.IsReadOnly());
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral(".diary.qx.lock"))));
}

void TestProjectLock::lockGoesWithTheProject_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Close") << "close";
    QTest::newRow("New") << "new";
    QTest::newRow("another project opened") << "open";
    QTest::newRow("a backup opened") << "backup";
    QTest::newRow("the window closed") << "destroyed";
}

// However the project stops being shown, its lock file goes, and another
// window then opens it without a warning.
void TestProjectLock::lockGoesWithTheProject()
{
    QFETCH(QString, ending);
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QString other = WriteProject(QStringLiteral("other.qx"), {"Row"});
    const QString lockFile = m_dir->filePath(QStringLiteral(".diary.qx.lock"));
    auto first = std::make_unique<Window>();
    QVERIFY(first->doc.OpenProjectFile(diary));
    QVERIFY(QFile::exists(lockFile));
    QFile lock(lockFile);
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
    lock.close();

    if (ending == "close") {
        first->doc.CloseProject();
    } else if (ending == "new") {
        m_prompts->AnswerNo();
        QVERIFY(first->doc.OnNewDocument());
        QCOMPARE(m_prompts->TakeLog(), QStringList{"ask: Save project?"});
        QCOMPARE(first->doc.ProjectPath(), QString());
    } else if (ending == "open") {
        QVERIFY(first->doc.OpenProjectFile(other));
    } else if (ending == "backup") {
        QFile::copy(other, m_dir->filePath(QStringLiteral("kept.qx")));
        QVERIFY(first->doc.OpenBackup(m_dir->filePath(QStringLiteral("kept.qx")), diary));
    } else {
        first.reset();
    }
    QVERIFY(!QFile::exists(lockFile));

    Window second;
    QVERIFY(second.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(!second.doc.IsReadOnly());
}

// Reading the shown file again (another code page) is no second window.
void TestProjectLock::reopeningKeepsTheLock()
{
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    Window first;
    QVERIFY(first.doc.OpenProjectFile(diary));
    QVERIFY(first.doc.ReopenWithCodePage(CodePage::Utf8()));
    QVERIFY(first.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral(".diary.qx.lock"))));
    QVERIFY(!first.doc.IsReadOnly());

    // A window reading it read-only stays read-only when it reads it again.
    Window second;
    m_prompts->Choose(0);
    QVERIFY(second.doc.OpenProjectFile(diary));
    QVERIFY(second.doc.ReopenWithCodePage(CodePage::Utf8()));
    QCOMPARE(m_prompts->TakeLog(), QStringList{Question(diary)});
    QVERIFY(second.doc.IsReadOnly());
}

// A lock left by an Athlodex that ended without removing it (a crash, a
// power cut) holds nothing: the project opens without a warning and the
// lock becomes this window's.
void TestProjectLock::staleLockIsTakenOver()
{
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QString lockFile = m_dir->filePath(QStringLiteral(".diary.qx.lock"));
    QByteArray contents;
    {
        // A real lock file, then the id of an ended process in its first line.
        QLockFile real(lockFile);
        QVERIFY(real.tryLock(0));
        QFile file(lockFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
    }
    const qint64 ended = EndedProcessId();
    QVERIFY(ended > 0);
    contents = QByteArray::number(ended) + contents.mid(contents.indexOf('\n'));
    QFile file(lockFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();

    Window window;
    QVERIFY(window.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(!window.doc.IsReadOnly());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
}

QTEST_GUILESS_MAIN(TestProjectLock)
#include "tst_projectlock.moc"

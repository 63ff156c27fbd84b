#include "documenttest.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "lang/langdictionary.h"
#include "project/projectbackups.h"
#include "project/projectwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime kLongAgo(QDate(2001, 2, 3), QTime(4, 5, 6));

// A picture with detail in it, as a photo has: every save that encodes it
// again changes its bytes.
QImage Photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    return image;
}

QByteArray Encoded(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes, const QDateTime& modified = {})
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.flush()); // before the time is set, or writing sets it again
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QByteArray ProjectWithPicture(const QByteArray& img)
{
    return "<PraxisArray>\n<praxis id=7 name=\"Squat\" muscle=\"\" descr=\"\" img=\"" + img +
           "\"></praxis>\n</PraxisArray>\n";
}

} // namespace

// Exercise pictures are kept as the bytes of their files: never encoded again
// once they are JPEG files, and never lost in silence when they cannot be
// written.
class TestProjectPictures : public DocumentTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void jpegSurvivesTenReopenAndSaveCycles();
    void newPictureIsStoredOnce_data();
    void newPictureIsStoredOnce();
    void saveAsCopiesThePictureBytes();
    void pictureThatCannotBeWrittenFailsTheSave();
};

void TestProjectPictures::initTestCase()
{
    StartTestCase();
}

void TestProjectPictures::cleanupTestCase()
{
    StopTestCase();
}

void TestProjectPictures::init()
{
    StartDocument();
}

void TestProjectPictures::cleanup()
{
    StopDocument();
}

// A quality-95 JPEG used to come back as quality 75 from the first save and
// lose a little more with each reopen and save.
void TestProjectPictures::jpegSurvivesTenReopenAndSaveCycles()
{
    const QByteArray jpeg = Encoded(Photo(120, 90), "JPG", 95);
    const QString path = m_dir->filePath("p.qx");
    WriteFile(m_dir->filePath("7.jpg"), jpeg, kLongAgo);
    WriteFile(path, ProjectWithPicture("7.jpg"));
    for (int cycle = 1; cycle <= 10; ++cycle) {
        m_doc->OpenProjectPath(path);
        QCOMPARE(m_doc->PraxisArray().size(), 1);
        QVERIFY(m_doc->PraxisArray().at(0).picture);
        m_doc->PraxisArray()[0].SetName(QStringLiteral("Squat %1").arg(cycle));
        m_doc->SetChanged();
        QVERIFY(m_doc->SaveProject());
        QVERIFY(FileBytes(path).contains("name=\"Squat " + QByteArray::number(cycle) +
                                         "\" muscle=\"\" descr=\"\" img=\"7.jpg\"></praxis>"));
    }
    QCOMPARE(FileBytes(m_dir->filePath("7.jpg")), jpeg);
    // Never written again at all.
    QCOMPARE(QFileInfo(m_dir->filePath("7.jpg")).lastModified(), kLongAgo);
}

void TestProjectPictures::newPictureIsStoredOnce_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("stored"); // the bytes of the picture's file after the save
    const QImage photo = Photo(64, 48);
    QTest::newRow("a JPEG file: byte for byte") << QByteArray("JPG") << Encoded(photo, "JPG", 80);
    QTest::newRow("a PNG file: converted at quality 95")
        << QByteArray("PNG") << Encoded(photo, "JPG", 95);
}

// "Add image" with a file: a JPEG is kept as it is, another format is
// converted to JPEG once; the next save leaves the file alone.
void TestProjectPictures::newPictureIsStoredOnce()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, stored);
    QTemporaryDir elsewhere;
    const QString chosen = elsewhere.filePath("photo." + format.toLower());
    WriteFile(chosen, format == "JPG" ? stored : Encoded(Photo(64, 48), format, -1));
    const QByteArray chosenBytes = FileBytes(chosen);

    ProjectRecords records;
    CPraxis praxis;
    praxis.id = 7;
    praxis.picture = ExercisePicture::FromFile(chosen);
    QVERIFY(praxis.picture);
    records.praxis.append(praxis);
    const QString path = m_dir->filePath("p.qx");
    ProjectWriter writer(records, path, CodePage::Utf8());
    QVERIFY(writer.Save());
    const QString jpg = m_dir->filePath("7.jpg");
    QCOMPARE(FileBytes(jpg), stored);
    QCOMPARE(QImageReader(jpg).format(), QByteArray("jpeg"));
    QCOMPARE(FileBytes(chosen), chosenBytes);

    QFile file(jpg);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(writer.Save());
    QCOMPARE(QFileInfo(jpg).lastModified(), kLongAgo);
}

// Save As into another folder copies the picture files' bytes, under the
// exercise's identifier whatever the file was called.
void TestProjectPictures::saveAsCopiesThePictureBytes()
{
    const QByteArray jpeg = Encoded(Photo(120, 90), "JPG", 90);
    QVERIFY(QDir(m_dir->path()).mkpath("a/photos"));
    QVERIFY(QDir(m_dir->path()).mkpath("b"));
    WriteFile(m_dir->filePath("a/photos/squat.jpg"), jpeg);
    WriteFile(m_dir->filePath("a/p.qx"), ProjectWithPicture("photos/squat.jpg"));
    m_doc->OpenProjectPath(m_dir->filePath("a/p.qx"));

    const QString copy = m_dir->filePath("b/p.qx");
    m_prompts->ChooseFile(copy);
    QVERIFY(m_doc->SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), QStringList{"save: Athlodex Files (*.qx)"});
    QCOMPARE(FileBytes(m_dir->filePath("b/7.jpg")), jpeg);
    QVERIFY(FileBytes(copy).contains(" img=\"7.jpg\"></praxis>"));
}

// A picture that cannot be written (here a file-size limit; a full disk is
// the same) stops the save before the project file: both keep their old
// bytes, and the message names the picture and the reason.
void TestProjectPictures::pictureThatCannotBeWrittenFailsTheSave()
{
    const QString path = m_dir->filePath("p.qx");
    const QString jpg = m_dir->filePath("7.jpg");
    const QByteArray oldPicture = Encoded(Photo(8, 8), "JPG", 90);
    WriteFile(jpg, oldPicture);
    WriteFile(path, ProjectWithPicture("7.jpg"));
    m_doc->OpenProjectPath(path);
    const QByteArray oldProject = FileBytes(path);
    QVERIFY(oldPicture.size() < 2048 && oldProject.size() < 2048);

    m_doc->PraxisArray()[0].picture = ExercisePicture::FromImage(Photo(300, 300));
    QVERIFY(m_doc->PraxisArray()[0].picture->JpegBytes().size() > 8192);
    m_doc->SetChanged();
    bool saved = true;
    {
        const FileSizeLimit limit(8192);
        if (!limit.Available())
            QSKIP("needs a file size limit");
        saved = m_doc->SaveProject();
    }
    QVERIFY(!saved);
    QCOMPARE(m_prompts->TakeLog(),
             QStringList{"message: The project could not be saved.\nThe picture \"" + jpg +
                         "\" could not be written: File too large. The project file keeps its "
                         "previous version."});
    QCOMPARE(FileBytes(path), oldProject);
    QCOMPARE(FileBytes(jpg), oldPicture);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{"7.jpg", "p.qx"}));
    QVERIFY(m_doc->IsChanged());
}

QTEST_GUILESS_MAIN(TestProjectPictures)
#include "tst_projectpictures.moc"

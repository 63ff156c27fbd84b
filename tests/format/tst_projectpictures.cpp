#include "commands/projectedits.h"
#include "documentrecords.h"
#include "documenttest.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "format/picturefile.h"
#include "format/projectbackups.h"
#include "format/projectreader.h"
#include "format/projectwriter.h"
#include "lang/langdictionary.h"
#include "testpictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestPictures::Encoded;
using TestPictures::FlatJpeg;
using TestPictures::JpegClaiming;
using TestPictures::Photo;

namespace {

const QDateTime kLongAgo(QDate(2001, 2, 3), QTime(4, 5, 6));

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

QByteArray Progressive(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

// A segment of its own after the start of the image, as a camera's EXIF
// block with its thumbnail: it holds an end-of-image marker of its own.
QByteArray WithSegmentHoldingAnEnd(const QByteArray& jpeg)
{
    const QByteArray segment("\xFF\xE1\x00\x08\xFF\xD9\xFF\xD9\x00\x00", 10);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

// Exercise pictures are kept as the bytes of their files: never encoded again
// once they are JPEG files, never dropped when they cannot be shown, never
// lost in silence when they cannot be written, and never written through a
// link put in their place.
class TestProjectPictures : public DocumentTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void jpegSurvivesTenReopenAndSaveCycles_data();
    void jpegSurvivesTenReopenAndSaveCycles();
    void pictureThatCannotBeShownIsKept_data();
    void pictureThatCannotBeShownIsKept();
    void wholeJpegsAreShown_data();
    void wholeJpegsAreShown();
    void newPictureIsStoredOnce_data();
    void newPictureIsStoredOnce();
    void saveAsCopiesThePictureBytes();
    void pictureThatCannotBeWrittenFailsTheSave();
    void linkInAPicturesPlaceIsReplaced_data();
    void linkInAPicturesPlaceIsReplaced();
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

void TestProjectPictures::jpegSurvivesTenReopenAndSaveCycles_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");   // the size of the image held for showing
    QTest::addColumn<QColor>("colour"); // of the shown image's centre, if of one colour

    // A quality-95 JPEG used to come back as quality 75 from the first save
    // and lose a little more with each reopen and save.
    QTest::newRow("a quality-95 photo of 120 x 90")
        << Encoded(Photo(120, 90), "JPG", 95) << QSize(120, 90) << QSize(120, 90) << QColor();
    // Above Qt's allocation limit decoded whole (192 MB): it used to be read
    // as no picture, and the next save wrote the exercise without it.
    QTest::newRow("a 48-megapixel phone photo, 8000 x 6000")
        << FlatJpeg(QSize(8000, 6000), qRgb(30, 120, 200)) << QSize(8000, 6000) << QSize(2000, 1500)
        << QColor(30, 120, 200);
}

void TestProjectPictures::jpegSurvivesTenReopenAndSaveCycles()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    QFETCH(QColor, colour);
    const QString path = m_dir->filePath("p.qx");
    WriteFile(m_dir->filePath("7.jpg"), jpeg, kLongAgo);
    WriteFile(path, ProjectWithPicture("7.jpg"));
    for (int cycle = 1; cycle <= 10; ++cycle) {
        m_doc->OpenProjectPath(path);
        QCOMPARE(m_doc->PraxisArray().size(), 1);
        const std::shared_ptr<const ExercisePicture> picture = m_doc->PraxisArray().at(0).picture;
        QVERIFY(picture && picture->CanShow());
        QCOMPARE(picture->Size(), size);
        QCOMPARE(picture->Image().size(), shown);
        if (colour.isValid()) {
            const QColor centre =
                picture->Image().pixelColor(shown.width() / 2, shown.height() / 2);
            QVERIFY2(qAbs(centre.red() - colour.red()) <= 3 &&
                         qAbs(centre.green() - colour.green()) <= 3 &&
                         qAbs(centre.blue() - colour.blue()) <= 3,
                     qPrintable(centre.name()));
        }
        QVERIFY(RenameFirstExercise(*m_doc, QStringLiteral("Squat %1").arg(cycle)));
        QVERIFY(m_doc->SaveProject());
        QVERIFY(FileBytes(path).contains("name=\"Squat " + QByteArray::number(cycle) +
                                         "\" muscle=\"\" descr=\"\" img=\"7.jpg\"></praxis>"));
    }
    QCOMPARE(FileBytes(m_dir->filePath("7.jpg")), jpeg);
    // Never written again at all.
    QCOMPARE(QFileInfo(m_dir->filePath("7.jpg")).lastModified(), kLongAgo);
}

void TestProjectPictures::pictureThatCannotBeShownIsKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder"); // a folder in the picture's place, not a file
    QTest::addColumn<QString>("reason");

    const QByteArray photo = Encoded(Photo(320, 240), "JPG", 90);
    const QString cutOff = QStringLiteral("the picture is cut off: the file ends before it does");
    QTest::newRow("a text file") << QByteArray("Squat: 5 x 5 at 100 kg\n") << false
                                 << QStringLiteral("it is not a picture");
    QTest::newRow("an empty file") << QByteArray() << false << QStringLiteral("the file is empty");
    QTest::newRow("a JPEG cut off in its data") << photo.left(photo.size() / 2) << false << cutOff;
    QTest::newRow("a JPEG cut off in its header") << photo.left(100) << false << cutOff;
    QTest::newRow("a JPEG whose frame has no width")
        << JpegClaiming(QSize(0, 16)) << false << QStringLiteral("the picture is damaged");
    QTest::newRow("a 240-megapixel picture")
        << JpegClaiming(QSize(20000, 12000)) << false
        << QString::fromUtf8("the picture is larger than 200 megapixels (20000 × 12000 pixels)");
    QTest::newRow("a folder") << QByteArray() << true << QStringLiteral("it is a folder");
}

// A picture that cannot be shown is told, naming the file and why; its file
// keeps its bytes and the exercise its `img` through a save, and Save As
// into another folder takes the bytes along.
void TestProjectPictures::pictureThatCannotBeShownIsKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(QString, reason);
    const QString path = m_dir->filePath("p.qx");
    const QString jpg = m_dir->filePath("7.jpg");
    if (folder)
        QVERIFY(QDir(m_dir->path()).mkdir("7.jpg"));
    else
        WriteFile(jpg, bytes, kLongAgo);
    WriteFile(path, ProjectWithPicture("7.jpg"));

    ProjectRecords records;
    ProjectReader reader(records, path, CodePage::Utf8());
    QCOMPARE(reader.ReadFile(), ProjectReader::Status::Ok);
    QCOMPARE(reader.PictureWarnings(),
             QStringList{"The picture \"" + QDir::toNativeSeparators(jpg) +
                         "\" cannot be shown: " + reason + "."});

    m_doc->OpenProjectPath(path);
    QVERIFY(!m_doc->IsReadInPart());
    const std::shared_ptr<const ExercisePicture> picture = m_doc->PraxisArray().at(0).picture;
    QVERIFY(picture);
    QVERIFY(!picture->CanShow());
    QCOMPARE(PictureFile::Reason(*picture), reason);
    QVERIFY(RenameFirstExercise(*m_doc, QStringLiteral("Front squat")));
    QVERIFY(m_doc->SaveProject());
    QVERIFY(FileBytes(path).contains("name=\"Front squat\" muscle=\"\" descr=\"\" img=\"7.jpg\">"));
    QCOMPARE(QFileInfo(jpg).isDir(), folder);
    if (!folder) {
        QCOMPARE(FileBytes(jpg), bytes);
        QCOMPARE(QFileInfo(jpg).lastModified(), kLongAgo);
    }

    QVERIFY(QDir(m_dir->path()).mkdir("b"));
    const QString copy = m_dir->filePath("b/p.qx");
    m_prompts->ChooseFile(copy);
    QVERIFY(m_doc->SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), QStringList{"save: Athlodex Files (*.qx)"});
    QVERIFY(FileBytes(copy).contains(" img=\"7.jpg\"></praxis>"));
    // A folder has no bytes to take along.
    QCOMPARE(QFileInfo::exists(m_dir->filePath("b/7.jpg")), !folder);
    if (!folder)
        QCOMPARE(FileBytes(m_dir->filePath("b/7.jpg")), bytes);
}

void TestProjectPictures::wholeJpegsAreShown_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    const QImage photo = Photo(96, 64);
    QTest::newRow("baseline") << Encoded(photo, "JPG", 90);
    QTest::newRow("progressive: several scans") << Progressive(photo);
    QTest::newRow("data after the end, as some cameras write")
        << Encoded(photo, "JPG", 90) + QByteArray("camera data\xFF\xD8", 13);
    QTest::newRow("a segment holding an end marker of its own")
        << WithSegmentHoldingAnEnd(Encoded(photo, "JPG", 90));
}

// Telling a JPEG cut off never hides a whole one.
void TestProjectPictures::wholeJpegsAreShown()
{
    QFETCH(QByteArray, jpeg);
    const QString path = m_dir->filePath("photo.jpg");
    WriteFile(path, jpeg);
    const std::shared_ptr<const ExercisePicture> picture = PictureFile::Read(path);
    QCOMPARE(PictureFile::Reason(*picture), QString());
    QVERIFY(picture->CanShow());
    QCOMPARE(picture->Image().size(), QSize(96, 64));
    QCOMPARE(picture->FileBytes(), jpeg);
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
    praxis.picture = PictureFile::Read(chosen);
    QVERIFY(praxis.picture->CanShow());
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

    QVERIFY(ProjectEdits(*m_doc).SetPicture(m_doc->PraxisArray().at(0).id,
                                            ExercisePicture::FromImage(Photo(300, 300))));
    QVERIFY(m_doc->PraxisArray().at(0).picture->FileBytes().size() > 8192);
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

void TestProjectPictures::linkInAPicturesPlaceIsReplaced_data()
{
    QTest::addColumn<bool>("targetExists"); // the file the link leads to
    QTest::addColumn<bool>("newPicture");   // the exercise given another picture
    QTest::newRow("the picture read through the link") << true << false;
    QTest::newRow("another picture over the link") << true << true;
    QTest::newRow("a picture over a link that leads nowhere") << false << true;
}

// A link "<id>.jpg" leading out of the project's folder: the save writes the
// picture as a file in the link's place, and what the link leads to (or
// where it leads, when nothing is there) stays as it was.
void TestProjectPictures::linkInAPicturesPlaceIsReplaced()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, targetExists);
    QFETCH(bool, newPicture);
    QVERIFY(QDir(m_dir->path()).mkdir("project"));
    QVERIFY(QDir(m_dir->path()).mkdir("outside"));
    const QString target = m_dir->filePath("outside/photo.jpg");
    const QByteArray targetBytes = Encoded(Photo(64, 48), "JPG", 90);
    if (targetExists)
        WriteFile(target, targetBytes, kLongAgo);
    const QString jpg = m_dir->filePath("project/7.jpg");
    QVERIFY(QFile::link(target, jpg));
    const QString path = m_dir->filePath("project/p.qx");
    WriteFile(path, ProjectWithPicture("7.jpg"));
    m_doc->OpenProjectPath(path);
    QCOMPARE(m_doc->PraxisArray().at(0).picture->CanShow(), targetExists);
    if (newPicture) {
        QVERIFY(ProjectEdits(*m_doc).SetPicture(m_doc->PraxisArray().at(0).id,
                                                ExercisePicture::FromImage(Photo(30, 20))));
    }
    const QByteArray written = m_doc->PraxisArray().at(0).picture->FileBytes();
    QVERIFY(RenameFirstExercise(*m_doc, QStringLiteral("Front squat")));

    QVERIFY(m_doc->SaveProject());
    QVERIFY(!QFileInfo(jpg).isSymLink());
    QVERIFY(QFileInfo(jpg).isFile());
    QCOMPARE(FileBytes(jpg), written);
    QCOMPARE(QFileInfo::exists(target), targetExists);
    QCOMPARE(QDir(m_dir->filePath("outside"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             targetExists ? QStringList{"photo.jpg"} : QStringList());
    if (targetExists) {
        QCOMPARE(FileBytes(target), targetBytes);
        QCOMPARE(QFileInfo(target).lastModified(), kLongAgo);
    }
    // Nothing left beside the picture from writing it.
    QCOMPARE(QDir(m_dir->filePath("project"))
                 .entryList(QDir::Files | QDir::Hidden | QDir::System)
                 .filter(QStringLiteral(".new")),
             QStringList());
#else
    QSKIP("symbolic links are made here only on Unix");
#endif
}

QTEST_GUILESS_MAIN(TestProjectPictures)
#include "tst_projectpictures.moc"

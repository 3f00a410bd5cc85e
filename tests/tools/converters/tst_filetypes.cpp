/*
 * Checks how FileConverter tells file types apart, by leading bytes, by name and by both together,
 * and which names it accepts for billing. The main tables are data-driven: a _data slot fills rows
 * of input and expected value, and the slot of the same name runs once for each row. Further tests
 * cover Base64, the files written for animations and the use of the same object from QML. The
 * sample PDF is built once in initTestCase() and shared, while the images are encoded where they
 * are needed.
 */
#include "application/Application.h"
#include "common/PdfFixtures.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "tools/converters/FileConverter.h"

#include <QApplication>
#include <QFile>
#include <QQmlEngine>
#include <QTest>

#include <memory>

using FileType = FileConverter::FileType;

// Types of files by content and by name, and the billing suffixes.
class TestFileTypes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    QByteArray pdf;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // Qt Test calls initTestCase() before the data slots, so byContent_data() can already use
        // this PDF.
        pdf = PdfFixtures::makePdf(1);
    }

    void byContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileType>("type");

        const QByteArray png = PdfFixtures::encodeImage(PdfFixtures::solidImage(4, 4, Qt::red), "PNG");
        const QByteArray jpeg = PdfFixtures::encodeImage(PdfFixtures::solidImage(4, 4, Qt::red), "JPEG");
        const QByteArray bmp = PdfFixtures::encodeImage(PdfFixtures::solidImage(4, 4, Qt::red), "BMP");
        QByteArray withoutEnd = pdf;
        // Five bytes replace five, so the offsets in the PDF stay right and only the end marker is
        // gone. The copy detaches on the change and the shared pdf stays whole.
        withoutEnd.replace("%%EOF", "%%XXX");

        QTest::newRow("PNG signature") << png << FileType::PNG;
        QTest::newRow("JPEG signature") << jpeg << FileType::JPEG;
        QTest::newRow("BMP signature") << bmp << FileType::BMP;
        QTest::newRow("a PDF") << pdf << FileType::PDF;
        // Four bytes stand before the header here, so the marker is searched for and not just
        // compared at offset 0.
        QTest::newRow("%PDF- not first") << (QByteArrayLiteral("\n\n  ") + pdf) << FileType::PDF;
        QTest::newRow("no %%EOF at all") << withoutEnd << FileType::Undefined;
        // Both markers are present but in the wrong order: an end marker counts only after the
        // header.
        QTest::newRow("%%EOF only before %PDF-")
            << (QByteArrayLiteral("%%EOF\n") + withoutEnd) << FileType::Undefined;
        // Markers in the right order are not enough either; the bytes also have to load as a
        // document.
        QTest::newRow("markers in order, the PDF module refuses")
            << QByteArrayLiteral("%PDF-1.4\nnot a document\n%%EOF\n") << FileType::Undefined;
        // The PNG signature is 8 bytes long, so 7 of them must not match.
        QTest::newRow("PNG signature cut short") << png.left(7) << FileType::Undefined;
        // TIFF and GIF are known by name only: byName_data() expects TIF and GIF for such
        // suffixes, while their bytes alone give Undefined. QByteArrayLiteral takes the length
        // from the literal, so the zero bytes inside are kept.
        QTest::newRow("TIFF bytes") << QByteArrayLiteral("II*\0\x08\0\0\0") << FileType::Undefined;
        QTest::newRow("GIF bytes") << QByteArrayLiteral("GIF89a\x01\0\x01\0") << FileType::Undefined;
        QTest::newRow("empty") << QByteArray() << FileType::Undefined;
    }

    void byContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(FileType, type);
        QCOMPARE(FileConverter::fileType(bytes), type);
        // isPdf() has to agree with fileType() on every row, also on those that only look like a
        // PDF.
        QCOMPARE(FileConverter::isPdf(bytes), type == FileType::PDF);
    }

    void byName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileType>("type");

        QTest::newRow("Photo.JPEG") << "Photo.JPEG" << FileType::JPEG;
        QTest::newRow("path ending in jfif") << "/docs/Photo.jfif" << FileType::JPEG;
        QTest::newRow("URL ending in a.JPE") << "file:///home/user/a.JPE" << FileType::JPEG;
        QTest::newRow("jif, jfi, jpg") << "x.jif" << FileType::JPEG;
        QTest::newRow("jfi") << "x.JFI" << FileType::JPEG;
        QTest::newRow("Invoice.PDF") << "Invoice.PDF" << FileType::PDF;
        QTest::newRow("png") << "shot.png" << FileType::PNG;
        QTest::newRow("dib") << "old.DIB" << FileType::BMP;
        QTest::newRow("TIFF by name") << "scan.tiff" << FileType::TIF;
        QTest::newRow("tif") << "scan.TIF" << FileType::TIF;
        QTest::newRow("GIF by name") << "anim.gif" << FileType::GIF;
        // Only the last suffix counts: "gz" here and "zip" in the next row, so the "pdf" in the
        // middle decides nothing.
        QTest::newRow("a.tar.gz") << "a.tar.gz" << FileType::Undefined;
        QTest::newRow("pdf inside the name") << "a.pdf.zip" << FileType::Undefined;
        QTest::newRow("empty") << "" << FileType::Undefined;
    }

    void byName()
    {
        QFETCH(QString, name);
        QFETCH(FileType, type);
        QCOMPARE(FileConverter::fileType(name), type);
    }

    void byNameAndContent()
    {
        const QByteArray png = PdfFixtures::encodeImage(PdfFixtures::solidImage(4, 4, Qt::red), "PNG");
        // The name wins; the content speaks only when the name tells nothing.
        QCOMPARE(FileConverter::fileType(QStringLiteral("scan.pdf"), png), FileType::PDF);
        QCOMPARE(FileConverter::fileType(png), FileType::PNG);
        QCOMPARE(FileConverter::fileType(QStringLiteral("scan"), png), FileType::PNG);
        // Neither side helps here: the suffix is unknown and there are no bytes to look at.
        QCOMPARE(FileConverter::fileType(QStringLiteral("notes.txt"), QByteArray()), FileType::Undefined);
    }

    void imageKinds()
    {
        const QList<FileType> images { FileType::JPEG, FileType::PNG, FileType::BMP, FileType::TIF };
        // Walks the enum as plain integers from Undefined to GIF. A type added after GIF would not
        // be visited until the upper bound is moved.
        for (int value = FileType::Undefined; value <= FileType::GIF; ++value) {
            const auto type = FileType(value);
            // GIF counts as animated and not as an image, and PDF and Undefined are neither.
            QCOMPARE(FileConverter::isImage(type), images.contains(type));
            QCOMPARE(FileConverter::isAnimated(type), type == FileType::GIF);
        }
    }

    void acceptableForBilling_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("INVOICE.PDF") << "INVOICE.PDF" << true;
        QTest::newRow("a.b.jpg") << "a.b.jpg" << true;
        QTest::newRow("jfif in a folder") << "/tmp/x/photo.jfif" << true;
        QTest::newRow("bmp") << "old.bmp" << true;
        // fileType() knows .tiff and .gif, yet billing refuses them: being recognised does not
        // make a file acceptable.
        QTest::newRow("scan.tiff") << "scan.tiff" << false;
        QTest::newRow("doc.gif") << "doc.gif" << false;
        QTest::newRow("no dot") << "README" << false;
        QTest::newRow("archive.pdf.zip") << "archive.pdf.zip" << false;
        // By name "old.DIB" has the type BMP, and .bmp is accepted above, so billing goes by the
        // suffix itself and not by the type derived from it.
        QTest::newRow("dib is no billing type") << "old.dib" << false;
    }

    void acceptableForBilling()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(FileConverter::acceptableForBilling(name), accepted);
    }

    void base64()
    {
        // Two bytes are 16 bits: "a" and "b" fill the groups 24, 22 and 8, which are Y, W and I,
        // and one "=" pads the output to four characters.
        QCOMPARE(FileConverter::toBase64(QByteArrayLiteral("ab")), QByteArrayLiteral("YWI="));
        QCOMPARE(FileConverter::toBase64(QByteArray()), QByteArray());
    }

    // An animation goes to a file an AnimatedImage reads: its bytes, one
    // file for the same bytes and another for other bytes.
    void animationFiles()
    {
        const QByteArray first = QByteArray::fromHex(
            "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
        QByteArray second = first;
        // One byte goes from 0xff to 0xfe and the length stays the same, so the two files can only
        // be told apart by their content.
        second[13] = char(0xfe);
        const QUrl url = FileConverter::animationUrl(first);
        QVERIFY2(url.isLocalFile(), qPrintable(url.toString()));
        QFile file(url.toLocalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), first);
        // Asking again with the same bytes must give the same URL, so a binding evaluated twice
        // does not change its source.
        QCOMPARE(FileConverter::animationUrl(first), url);
        const QUrl other = FileConverter::animationUrl(second);
        QVERIFY(other.isLocalFile());
        QVERIFY(other != url);
        QFile otherFile(other.toLocalFile());
        QVERIFY(otherFile.open(QIODevice::ReadOnly));
        QCOMPARE(otherFile.readAll(), second);
    }

    void qmlSingleton()
    {
        // Has to come before the engine loads the text below, since that imports ferrow.utils.
        Application::registerQmlTypes();
        // Declared before the object, so the object is destroyed while its engine still exists.
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.utils\nQtObject {\n"
            "  property int byName: FileConverter.fileType(\"a.JPE\")\n"
            "  property bool image: FileConverter.isImage(FileConverter.TIF)\n"
            "  property bool animated: FileConverter.isAnimated(FileConverter.GIF)\n"
            "  property QtObject converter: FileConverter\n"
            "}",
            &error);
        QVERIFY2(object, qPrintable(error));
        // The enum reaches QML as a plain integer, so the numbers are compared.
        QCOMPARE(object->property("byName").toInt(), int(FileType::JPEG));
        QVERIFY(object->property("image").toBool());
        QVERIFY(object->property("animated").toBool());
        // The process-wide object, kept by C++.
        QCOMPARE(object->property("converter").value<QObject *>(), FileConverter::instance());
    }
};

QTEST_MAIN(TestFileTypes)
#include "tst_filetypes.moc"

/*
 * Builds PDF documents with `FileConverter` and examines them with tools independent of it.
 * `ReadBack` parses the result to look at its structure, while the fixture helpers render pages
 * and extract their text. The tests cover a JPEG placed on a page, the merging of several
 * documents, titles set in memory and in local files, and page counts. Bytes that cannot be used
 * are reported by an empty result, a false or a count of -1, and the tests check these answers as
 * closely as the good ones.
 */
#include "common/PdfFixtures.h"
#include "common/TestEnvironment.h"
#include "tools/converters/FileConverter.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <memory>
#include <unistd.h>

namespace {
// Keeps a document in memory together with its parsed form, for looking at pages and entries.
struct ReadBack
{
    // QPDF reads from this buffer on demand and does not copy it, so the bytes must live as long
    // as `pdf`. They are declared first and therefore destroyed last, and holding them here lets
    // callers pass a temporary.
    QByteArray bytes;
    QPDF pdf;

    explicit ReadBack(const QByteArray &document)
        : bytes(document)
    {
        // The first argument is just a name for messages. Input that cannot be parsed as a PDF
        // makes this call throw.
        pdf.processMemoryFile("read back", bytes.constData(), size_t(bytes.size()));
    }

    std::vector<QPDFPageObjectHelper> pages() { return QPDFPageDocumentHelper(pdf).getAllPages(); }

    // Returns an entry of the information dictionary, or an empty string if the dictionary or the
    // key is absent. An absent title therefore compares equal to an empty one.
    QString info(const char *key)
    {
        QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
        if (!info.isDictionary() || !info.hasKey(key))
            return {};
        // The value may be stored in one of several PDF string encodings; `getUTF8Value` decodes
        // it, so tests can compare plain text.
        return QString::fromStdString(info.getKey(key).getUTF8Value());
    }
};

// The rendered colour in the middle of the first page.
QColor centreColour(const QByteArray &pdf)
{
    PdfFixtures::LoadedPdf loaded(pdf);
    // The image has one pixel per point of the page, so 297, 421 is the middle. A centred picture
    // of 40 by 30 points covers about 277 to 317 across, and the sample falls well inside it.
    return PdfFixtures::renderOnWhite(loaded.document(), 0, QSize(595, 842)).pixelColor(297, 421);
}

// Gives one entry per page as long as the text of a page is a single line, because pages are told
// apart by the line breaks.
QList<QByteArray> pageTexts(const QByteArray &pdf)
{
    QList<QByteArray> texts;
    for (const QString &page : PdfFixtures::pdfText(pdf).split(QLatin1Char('\n')))
        texts.append(page.trimmed().toUtf8());
    return texts;
}
} // namespace

// Documents built with the PDF library: a JPEG on a page, merges, titles.
class TestPdfBuilder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void jpegPlacement_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("matrix");

        // A picture that fits into 565 by 772 keeps one point per pixel. The matrix holds width,
        // height and the lower left corner: x is (594 - 100) / 2 = 247 and y is (842 - 50) / 2 =
        // 396.
        QTest::newRow("small, centred unscaled") << 100 << 50 << "100 0 0 50 247 396";
        // The width decides: 565 / 1130 is 0.5, which makes the height 386 and y (842 - 386) / 2 =
        // 228.
        QTest::newRow("too wide, halved") << 1130 << 772 << "565 0 0 386 14.5 228";
        QTest::newRow("exactly the box") << 565 << 772 << "565 0 0 772 14.5 35";
        // Here the height decides: 772 / 1544 is 0.5, so the width shrinks to 100 although 200
        // would have fitted.
        QTest::newRow("too tall") << 200 << 1544 << "100 0 0 772 247 35";
    }

    void jpegPlacement()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, matrix);

        const QByteArray jpeg
            = PdfFixtures::encodeImage(PdfFixtures::solidImage(width, height, QColor(30, 120, 200)), "JPEG");
        const QByteArray pdf = FileConverter::jpegToPdf(jpeg);
        QVERIFY(pdf.startsWith("%PDF-1.3"));

        ReadBack back(pdf);
        auto pages = back.pages();
        QCOMPARE(pages.size(), size_t(1));
        // The page is A4 in whole points, whatever the size of the picture.
        const QPDFObjectHandle::Rectangle box = pages[0].getMediaBox().getArrayAsRectangle();
        QCOMPARE(box.urx, 595.0);
        QCOMPARE(box.ury, 842.0);

        auto contentData = pages[0].getObjectHandle().getKey("/Contents").getStreamData();
        const QString content = QString::fromLatin1(
            reinterpret_cast<const char *>(contentData->getBuffer()), qsizetype(contentData->getSize()));
        // Takes the numbers in front of the first `cm` operator of the page content, which sets
        // the matrix for the picture.
        const QRegularExpressionMatch cm
            = QRegularExpression(QStringLiteral("([-\\d. ]+) cm")).match(content);
        QVERIFY2(cm.hasMatch(), qPrintable(content));
        QStringList numbers;
        // Going through a double brings the numbers to one form, so trailing zeros in the content
        // do not matter: "247.000" and "247" compare equal.
        for (const QString &n : cm.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            numbers.append(QString::number(n.toDouble()));
        QCOMPARE(numbers.join(QLatin1Char(' ')), matrix);

        // The JPEG stream is embedded as it stands.
        auto images = pages[0].getImages();
        QCOMPARE(images.size(), size_t(1));
        QPDFObjectHandle image = images.begin()->second;
        QCOMPARE(QString::fromStdString(image.getDict().getKey("/Filter").getName()),
            QStringLiteral("/DCTDecode"));
        // Raw data is the stream before its filter is undone, that is, the JPEG file itself.
        // Encoding the picture again would change these bytes and lose quality.
        auto raw = image.getRawStreamData();
        QCOMPARE(
            QByteArray(reinterpret_cast<const char *>(raw->getBuffer()), qsizetype(raw->getSize())), jpeg);
    }

    void jpegColours_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("RGB") << PdfFixtures::encodeImage(PdfFixtures::solidImage(40, 30, QColor(200, 30, 30)),
            "JPEG") << QColor(200, 30, 30);
        // Grey pictures have one channel instead of three, so a colour space fixed to RGB would
        // show them wrongly.
        QTest::newRow("grey") << PdfFixtures::encodeImage(
            PdfFixtures::solidImage(40, 30, QColor(90, 90, 90), QImage::Format_Grayscale8), "JPEG")
                              << QColor(90, 90, 90);
        // This one comes from a file because it needs four channels and the marker. Such files
        // commonly store their inks inverted, which the page has to take into account.
        QFile cmyk(QStringLiteral(TEST_DATA_DIR "/cmyk-red.jpg"));
        QVERIFY(cmyk.open(QIODevice::ReadOnly));
        QTest::newRow("CMYK with the Adobe marker") << cmyk.readAll() << QColor(237, 28, 36);
    }

    void jpegColours()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QColor, expected);
        const QColor colour = centreColour(FileConverter::jpegToPdf(jpeg));
        // CMYK goes through a colour conversion: near is right, inverted is not.
        QVERIFY2(qAbs(colour.red() - expected.red()) < 40 && qAbs(colour.green() - expected.green()) < 40
                && qAbs(colour.blue() - expected.blue()) < 40,
            qPrintable(colour.name() + QStringLiteral(" for ") + expected.name()));
    }

    void jpegOtherBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("PNG") << PdfFixtures::encodeImage(PdfFixtures::solidImage(4, 4, Qt::red), "PNG");
        // The first bytes announce a JPEG, but there is no size and no picture after them.
        // Recognising the signature is not enough to accept the input.
        QTest::newRow("JPEG signature only") << QByteArrayLiteral("\xff\xd8\xff\xe0");
        QTest::newRow("a PDF") << PdfFixtures::makePdf(1);
    }

    void jpegOtherBytes()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(FileConverter::jpegToPdf(bytes).isEmpty());
    }

    void merge()
    {
        const QByteArray first = PdfFixtures::makePdf(2, QStringLiteral("first"));
        // Blanks and line breaks around a document must not stop it from being recognised and
        // merged.
        const QByteArray padded = "\n\r\n  " + PdfFixtures::makePdf(1, QStringLiteral("padded")) + "   \n";
        // Starts with a value that is no valid position, to show that the call replaces the
        // content of the list instead of adding to it.
        QList<int> skipped { 99 };
        const QByteArray merged = FileConverter::mergePdfFiles(
            { first, QByteArray(), QByteArrayLiteral("no PDF at all"), padded,
                PdfFixtures::encodeImage(PdfFixtures::solidImage(4, 4, Qt::red), "PNG") },
            &skipped);
        // Positions count from zero in the list of inputs. The text at 2 and the PNG at 4 are
        // reported; the empty input at 1 is passed over silently.
        QCOMPARE(skipped, QList<int>({ 2, 4 }));
        QCOMPARE(FileConverter::pdfPagesCount(merged), 3);
        QCOMPARE(pageTexts(merged), QList<QByteArray>({ "first page 1", "first page 2", "padded page 1" }));
    }

    void mergeTakesAnInputWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("first") << 0;
        QTest::newRow("between two") << 1;
        QTest::newRow("last") << 2;
    }
    // An input whose second page cannot be copied gives none of its pages,
    // also not the first one copied before the failure.
    void mergeTakesAnInputWholeOrNotAtAll()
    {
        QFETCH(int, position);
        QList<QByteArray> inputs
            = { PdfFixtures::makePdf(2, QStringLiteral("one")), PdfFixtures::makePdf(1, QStringLiteral("two")) };
        // After the insertion the broken document sits at `position`, so that is also the number
        // expected in `skipped`.
        inputs.insert(position, PdfFixtures::pdfFailingAtPage2(QStringLiteral("broken")));
        QList<int> skipped;
        const QByteArray merged = FileConverter::mergePdfFiles(inputs, &skipped);
        QCOMPARE(skipped, QList<int>({ position }));
        // Two pages and one page make three. A first page left over from the broken document would
        // make it four.
        QCOMPARE(FileConverter::pdfPagesCount(merged), 3);
        QCOMPARE(pageTexts(merged), QList<QByteArray>({ "one page 1", "one page 2", "two page 1" }));
    }

    // Size and font given by the page tree node stay with each merged page.
    void mergeKeepsWhatPagesInherit()
    {
        const QByteArray merged = FileConverter::mergePdfFiles(
            { PdfFixtures::pdfWithInheritedPages(QStringLiteral("tree")), PdfFixtures::makePdf(1) });
        QCOMPARE(pageTexts(merged), QList<QByteArray>({ "tree page 1", "tree page 2", "doc page 1" }));
        ReadBack back(merged);
        const std::vector<QPDFPageObjectHelper> pages = back.pages();
        QCOMPARE(pages.size(), size_t(3));
        // The first two pages come from the document with inherited entries; the third has its own
        // and is not looked at here.
        for (size_t i = 0; i < 2; ++i) {
            QPDFObjectHandle page = pages.at(i).getObjectHandle();
            // `getKey` looks at the page object alone and does not climb to its parent. The entry
            // must therefore have been written into the page, since the old tree node does not
            // come along.
            QPDFObjectHandle box = page.getKey("/MediaBox");
            QVERIFY(box.isArray());
            QCOMPARE(box.getArrayItem(2).getNumericValue(), 300.0);
            QCOMPARE(box.getArrayItem(3).getNumericValue(), 400.0);
            QVERIFY(page.getKey("/Resources").getKey("/Font").hasKey("/F1"));
        }
    }

    // With nothing to merge the result is still a valid document, one without pages. Its count of
    // 0 differs from the -1 given for bytes that are no PDF.
    void mergeNothing()
    {
        QList<int> skipped;
        const QByteArray merged = FileConverter::mergePdfFiles({ QByteArray(), QByteArray() }, &skipped);
        QVERIFY(skipped.isEmpty());
        QVERIFY(merged.startsWith("%PDF-"));
        QCOMPARE(FileConverter::pdfPagesCount(merged), 0);
        // Without a list the positions are only logged.
        QCOMPARE(
            FileConverter::pdfPagesCount(FileConverter::mergePdfFiles({ QByteArrayLiteral("junk") })), 0);
    }

    void mergeKeepsOrderOver200Inputs()
    {
        QList<QByteArray> inputs;
        int expectedPages = 0;
        for (int i = 0; i < 200; ++i) {
            // Page counts run through 1 to 5, so inputs differ from their neighbours and a swap
            // shows up. Forty rounds of 15 pages make 600.
            const int pages = 1 + i % 5;
            inputs.append(PdfFixtures::makePdf(pages, QStringLiteral("d%1").arg(i)));
            expectedPages += pages;
        }
        QList<int> skipped;
        const QByteArray merged = FileConverter::mergePdfFiles(inputs, &skipped);
        QVERIFY(skipped.isEmpty());
        const QList<QByteArray> texts = pageTexts(merged);
        QCOMPARE(texts.size(), expectedPages);
        int page = 0;
        for (int i = 0; i < 200; ++i) {
            // Uses the same formula for the page count as the loop above, and `page` runs on
            // across all inputs. Both must be changed together.
            for (int p = 1; p <= 1 + i % 5; ++p)
                QCOMPARE(texts.at(page++), QStringLiteral("d%1 page %2").arg(i).arg(p).toUtf8());
        }
    }

    void titles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("ASCII") << "Invoice 12";
        // These characters go beyond ASCII, so the title has to be stored in a Unicode form. The
        // angle brackets also delimit hexadecimal strings in PDF and must come back as plain text.
        QTest::newRow("umlaut, dash, angle") << QStringLiteral("Prüfung – <draft>");
        QTest::newRow("empty") << "";
    }

    void titles()
    {
        QFETCH(QString, title);
        const QByteArray titled = FileConverter::setPdfTitle(PdfFixtures::makePdf(2), title);
        ReadBack back(titled);
        QCOMPARE(back.info("/Title"), title);
        // PDF dates are strings that begin with "D:". The time itself changes from run to run and
        // is not compared.
        QVERIFY(back.info("/CreationDate").startsWith(QStringLiteral("D:")));
        QCOMPARE(back.pages().size(), size_t(2));
    }

    void titleStopsAtNul()
    {
        // The string is 12 characters long with the NUL in the middle; the title keeps the 6
        // before it.
        const QString title = QStringLiteral("Before") + QChar(0) + QStringLiteral("after");
        ReadBack back(FileConverter::setPdfTitle(PdfFixtures::makePdf(1), title));
        QCOMPARE(back.info("/Title"), QStringLiteral("Before"));
    }

    void titleOfOtherBytes()
    {
        QVERIFY(FileConverter::setPdfTitle(QByteArrayLiteral("no PDF"), QStringLiteral("x")).isEmpty());
        QVERIFY(FileConverter::setPdfTitle(
            PdfFixtures::encodeImage(PdfFixtures::solidImage(4, 4, Qt::red), "PNG"), QStringLiteral("x"))
                    .isEmpty());
        QVERIFY(FileConverter::setPdfTitle(QByteArray(), QStringLiteral("x")).isEmpty());
    }

    void titleOfLocalFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PdfFixtures::makePdf(3));
        file.close();

        QVERIFY(FileConverter::setPdfTitleToLocalFile(QUrl::fromLocalFile(path), QStringLiteral("Prüfung")));
        // The file is opened anew by its name, so the test sees the document now at this path even
        // if it was replaced rather than written over.
        QVERIFY(file.open(QIODevice::ReadOnly));
        ReadBack back(file.readAll());
        file.close();
        QCOMPARE(back.info("/Title"), QStringLiteral("Prüfung"));
        QCOMPARE(back.pages().size(), size_t(3));
        // The document is the one file left in the folder, so no working copy remains after
        // success.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ QStringLiteral("report.pdf") }));
    }

    // Each failure is answered with false, and the documents in the folder must keep their exact
    // bytes. A caller can then try again without having lost anything.
    void titleOfLocalFileFailures()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        const QByteArray original = PdfFixtures::makePdf(1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(original);
        file.close();

        // A web URL is refused and nothing is touched.
        QVERIFY(!FileConverter::setPdfTitleToLocalFile(
            QUrl(QStringLiteral("https://example.com/report.pdf")), "x"));
        QVERIFY(
            !FileConverter::setPdfTitleToLocalFile(QUrl::fromLocalFile(dir.filePath("missing.pdf")), "x"));

        // No sibling can be made next to a name of the longest length: the
        // document stays as it was and nothing is left beside it.
        const QString longPath = dir.filePath(QString(251, QLatin1Char('r')) + QStringLiteral(".pdf"));
        QVERIFY(QFile::copy(path, longPath));
        QVERIFY(!FileConverter::setPdfTitleToLocalFile(QUrl::fromLocalFile(longPath), QStringLiteral("x")));
        QFile longFile(longPath);
        QVERIFY(longFile.open(QIODevice::ReadOnly));
        QCOMPARE(longFile.readAll(), original);
        // The two entries are report.pdf and its copy with the long name. Hidden files are listed
        // too, since a working file might have a name that begins with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // A folder that takes no new file (root writes anywhere).
        if (geteuid() == 0)
            return;
        // Without the write permission, files in the folder can still be opened, but none can be
        // created, renamed or removed.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The answer is kept and checked after the permissions are back. A failing check leaves
        // the function at once, and the temporary folder could then not be cleared.
        const bool titled
            = FileConverter::setPdfTitleToLocalFile(QUrl::fromLocalFile(path), QStringLiteral("x"));
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!titled);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), original);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void pageCounts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << PdfFixtures::makePdf(1) << 1;
        QTest::newRow("seven pages") << PdfFixtures::makePdf(7) << 7;
        // -1 means that the bytes could not be read as a PDF; a readable document without pages
        // gives 0, as `mergeNothing` shows.
        QTest::newRow("not a PDF") << QByteArrayLiteral("hello") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }

    void pageCounts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, pages);
        QCOMPARE(FileConverter::pdfPagesCount(bytes), pages);
    }
};

QTEST_MAIN(TestPdfBuilder)
#include "tst_pdfbuilder.moc"

/*
 * Prints PDFs and images through the print engine onto a printer that writes PDF files, then opens
 * those files to count or compare their pages. The chooser plays the dialog: initTestCase hands it
 * to the engine, init resets it before each test, and nextOutput sets the file it will write to.
 * Job ids run on across all tests, so each job has to be counted in previousId, including those
 * started through the helper.
 */
#include "application/Application.h"
#include "application/UiModules.h"
#include "common/PdfFixtures.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "tools/printing/IPrinterChooser.h"
#include "tools/printing/PrintEngine.h"
#include "tools/printing/PrintHelper.h"
#include "tools/printing/PrintJob.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace {
constexpr int printWaitMs = 60000;

// One printer; accepting sets the printer up to write a PDF file.
class TestChooser : public IPrinterChooser
{
public:
    QStringList printerNames() const override { return { QStringLiteral("Test Printer") }; }

    // A refused choice returns before the printer is touched. It is still counted, so tests can
    // tell a cancelled dialog from one that was never shown.
    bool choose(QPrinter &printer, const QString &title) override
    {
        ++shown;
        lastTitle = title;
        if (!accept)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputPath);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Without margins the printed page starts at the corner of the paper, so it can be laid
        // over the document pixel by pixel.
        printer.setFullPage(true);
        // At 150 dpi an A4 page is about 1240 by 1754 pixels.
        printer.setResolution(150);
        return true;
    }

    // False plays a user who cancels the dialog.
    bool accept = true;
    // Read when the dialog is shown, not when the job is queued, so it has to stay unchanged until
    // then.
    QString outputPath;
    QString lastTitle;
    int shown = 0;
};

// How many pixels of the printed page differ from the document's.
int differingPixels(const QByteArray &pdf, const QString &printedPath, int page)
{
    PdfFixtures::LoadedPdf original(pdf);
    QPdfDocument printed;
    printed.load(printedPath);
    // At a quarter of 72 dpi the rasterising differences of one pixel fade;
    // a misplaced band or page does not.
    const auto coarse = [](const QImage &image) {
        // An A4 page of 595 by 842 pixels shrinks to 149 by 211, which averages about 16 pixels
        // into one.
        return image.scaled(image.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const auto at72 = [page](QPdfDocument &document) {
        return PdfFixtures::renderOnWhite(document, page, document.pagePointSize(page).toSize());
    };
    const QImage a = coarse(at72(original.document()));
    const QImage b = coarse(at72(printed));
    // Pages of different size cannot be compared. The result -1 is not 0 either, so the caller
    // fails and shows it.
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Compares brightness on a scale of 0 to 255: grey values 200 and 160 still count as
            // equal, 200 and 150 do not.
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 48)
                ++differing;
        }
    }
    return differing;
}

// A missing or unreadable file gives -1, which no expected page count matches.
int pageCount(const QString &path)
{
    QPdfDocument document;
    document.load(path);
    return document.status() == QPdfDocument::Status::Ready ? document.pageCount() : -1;
}
} // namespace

// Printing through Qt Pdf onto the printer the chooser gives.
class TestPrintEngine : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    // Holds the printed files and removes them when the test object is destroyed.
    QTemporaryDir dir;
    // Not owned: the engine receives the object in initTestCase, and this pointer only serves to
    // adjust and read it.
    TestChooser *chooser = nullptr;
    // Id of the latest job. It starts at 0 because the first id is expected to be 1.
    uint previousId = 0;

    PrintEngine *engine() { return PrintEngine::instance(); }

    // A new output file for the next job.
    QString nextOutput(const QString &name)
    {
        chooser->outputPath = dir.filePath(name);
        return chooser->outputPath;
    }

    // QCOMPARE leaves its function with a bare return on failure, which a function with a return
    // value does not allow, so the check sits in a lambda. A mismatch is recorded and print still
    // returns the id.
    uint print(const QByteArray &file)
    {
        const uint id = engine()->print(file);
        // Ids rise by one for the whole process, from 1.
        [&] { QCOMPARE(id, previousId + 1); }();
        // Takes over the actual id, so one unexpected number does not make every later comparison
        // fail as well.
        previousId = id;
        return id;
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        auto testChooser = std::make_unique<TestChooser>();
        // The plain pointer has to be taken before the move, which leaves testChooser empty.
        chooser = testChooser.get();
        engine()->setPrinterChooser(std::move(testChooser));
        QVERIFY(PrintHelper::instance()->printerAvailable());
    }

    void init()
    {
        chooser->accept = true;
        chooser->shown = 0;
    }

    void printsEveryPage_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("pages");
        QTest::newRow("a 3-page PDF") << PdfFixtures::makePdf(3) << 3;
        QTest::newRow("a JPEG") << PdfFixtures::encodeImage(PdfFixtures::solidImage(120, 80, Qt::red), "JPEG")
                                << 1;
        QTest::newRow("a PNG, rendered on an A4 page")
            << PdfFixtures::encodeImage(PdfFixtures::solidImage(120, 80, Qt::green), "PNG") << 1;
    }

    void printsEveryPage()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, pages);
        // The row name becomes the file name, so no row can pass on the output of another.
        const QString output = nextOutput(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        // Both spies are connected before the job is created, so no signal can be missed.
        QSignalSpy started(engine(), &PrintEngine::started);
        QSignalSpy finished(engine(), &PrintEngine::finished);
        const uint id = print(file);
        QVERIFY(finished.wait(printWaitMs));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().first().toUInt(), id);
        QCOMPARE(finished.first(), QVariantList({ id, true }));
        // The dialog appears once for the job, not once for each page.
        QCOMPARE(chooser->shown, 1);
        QCOMPARE(chooser->lastTitle, QStringLiteral("Choose Printer"));
        QCOMPARE(pageCount(output), pages);
    }

    void printedPagesLookLikeTheDocument()
    {
        // A page whose drawing runs through several bands at 150 dpi.
        const QByteArray pdf = PdfFixtures::drawPdf([](QPainter &painter) {
            painter.setPen(QPen(Qt::black, 4));
            // The slanted line has a different x at every height, so a band put in the wrong place
            // visibly breaks it.
            painter.drawLine(QPointF(40, 40), QPointF(555, 800));
            painter.drawRect(QRectF(100, 300, 300, 200));
            painter.setFont(QFont(QStringLiteral("PT Sans"), 40));
            painter.drawText(QPointF(80, 700), QStringLiteral("Bands"));
        });
        const QString output = nextOutput(QStringLiteral("bands.pdf"));
        QSignalSpy finished(engine(), &PrintEngine::finished);
        print(pdf);
        QVERIFY(finished.wait(printWaitMs));
        QCOMPARE(finished.first().at(1).toBool(), true);
        const int differing = differingPixels(pdf, output, 0);
        QVERIFY2(differing == 0, qPrintable(QString::number(differing)));
    }

    void unsupportedFileFailsAfterPrintReturns()
    {
        QSignalSpy finished(engine(), &PrintEngine::finished);
        const uint id = print(QByteArrayLiteral("GIF89a\x01\0\x01\0\0\0\0;"));
        // The failure must not be reported before print has returned, because until then the
        // caller has no id to match it with.
        QCOMPARE(finished.size(), 0);
        QVERIFY(finished.wait(printWaitMs));
        QCOMPARE(finished.first(), QVariantList({ id, false }));
        // A file that cannot be printed is rejected without asking the user for a printer.
        QCOMPARE(chooser->shown, 0);
    }

    void helperReportsFailure()
    {
        PrintHelper *helper = PrintHelper::instance();
        QSignalSpy error(helper, &PrintHelper::error);
        QSignalSpy enabledChanged(helper, &PrintHelper::printEnabledChanged);
        helper->printFile(QByteArrayLiteral("GIF89a\x01\0\x01\0\0\0\0;"));
        // The helper calls the engine directly and bypasses print() above, so its job is counted
        // by hand.
        ++previousId;
        QVERIFY(!helper->printEnabled());
        QVERIFY(error.wait(printWaitMs));
        QCOMPARE(error.first().first().toString(), QStringLiteral("Printing failed!"));
        QVERIFY(helper->printEnabled());
        // One change when the job disables printing and one when the failure enables it again.
        QCOMPARE(enabledChanged.size(), 2);
    }

    void helperFollowsTheNewestJob()
    {
        PrintHelper *helper = PrintHelper::instance();
        const QString output = nextOutput(QStringLiteral("second.pdf"));
        QSignalSpy error(helper, &PrintHelper::error);
        QSignalSpy finished(engine(), &PrintEngine::finished);
        // The first fails, but the helper already follows the second.
        helper->printFile(QByteArrayLiteral("GIF89a\x01\0\x01\0\0\0\0;"));
        helper->printFile(PdfFixtures::makePdf(2));
        // Both jobs are counted at once: with 6 before the test, the failing job has id 7 and the
        // good one id 8.
        previousId += 2;
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, printWaitMs);
        QCOMPARE(finished.at(0), QVariantList({ previousId - 1, false }));
        QCOMPARE(finished.at(1), QVariantList({ previousId, true }));
        // The first job did fail, as its finished signal shows, but the helper was no longer
        // following it and so stays silent.
        QCOMPARE(error.size(), 0);
        QVERIFY(helper->printEnabled());
        QCOMPARE(pageCount(output), 2);
    }

    void cancelledChoiceEndsQuietly()
    {
        chooser->accept = false;
        const QString output = nextOutput(QStringLiteral("cancelled.pdf"));
        PrintHelper *helper = PrintHelper::instance();
        QSignalSpy error(helper, &PrintHelper::error);
        QSignalSpy started(engine(), &PrintEngine::started);
        QSignalSpy finished(engine(), &PrintEngine::finished);
        helper->printFile(PdfFixtures::makePdf(1));
        ++previousId;
        // The started signal comes even if the choice is cancelled. A wait for finished would run
        // into the time-out, because a cancelled job never sends it.
        QVERIFY(started.wait(printWaitMs));
        QVERIFY(helper->printEnabled());                             // enabled again by started
        QTRY_VERIFY(engine()->findChildren<PrintJob *>().isEmpty()); // nothing left of the job
        QCOMPARE(chooser->shown, 1);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(error.size(), 0);
        QVERIFY(!QFile::exists(output));
    }

    void qmlSingleton()
    {
        // The types have to be registered before the engine resolves the import below.
        Application::registerQmlTypes();
        QQmlEngine qml;
        QString error;
        auto object = createQmlObject(qml,
            "import QtQml\nimport ferrow.utils\nQtObject {\n"
            "  property bool enabled: PrintHelper.printEnabled\n"
            "  property bool available: PrintHelper.printerAvailable\n"
            "  property QtObject helper: PrintHelper\n"
            "}",
            &error);
        QVERIFY2(object, qPrintable(error));
        QVERIFY(object->property("enabled").toBool());
        QVERIFY(object->property("available").toBool());
        // QML gets the very object C++ uses, so both sides see the same state.
        QCOMPARE(object->property("helper").value<QObject *>(), PrintHelper::instance());
    }
};

int main(int argc, char **argv)
{
    // Qt requires this call before the application object is created.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    TestPrintEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printengine.moc"

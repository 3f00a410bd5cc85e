/*
 * Prints reports to PDF files through the web engine and reads the files back to check title,
 * text, row order and what a failed print leaves behind. A Print object is attached to the builder
 * before printToPdf() starts; the test then waits for its outcome and looks at the progress steps.
 * Rows are numbered, so a lost, doubled or misplaced page shows in the extracted text. The first
 * test must run before the web engine has started, and cleanup() checks after each test that no
 * part file remains in the temporary folder.
 */
#include "ReportTable.h"

#include "common/PdfFixtures.h"
#include "common/TestEnvironment.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableConverter.h"
#include "models/tables/TableFixture.h"
#include "tools/timing/Timing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <qpdf/QPDF.hh>

#include <memory>

namespace {
// Two minutes for one outcome: several thousand rows have to be laid out and printed.
constexpr int printWaitMs = 120000;

QString pdfTitle(const QByteArray &pdf)
{
    QPDF document;
    // QPDF reads straight from the memory of the array, which therefore has to outlive the
    // document. It throws on input it cannot read as a PDF, so callers first check that the print
    // succeeded.
    document.processMemoryFile("report", pdf.constData(), size_t(pdf.size()));
    QPDFObjectHandle info = document.getTrailer().getKey("/Info");
    // A PDF with no title entry gives an empty string, which is what the untitled reports are
    // compared with.
    return info.isDictionary() && info.hasKey("/Title")
        ? QString::fromStdString(info.getKey("/Title").getUTF8Value())
        : QString();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Part files the builder leaves in the temporary folder.
QStringList partFiles()
{
    // QTemporaryFile by default names its files after the application plus a dot and random
    // letters. As main() puts the process id into that name, files of another run do not match.
    return QDir(QDir::tempPath())
        .entryList({ QCoreApplication::applicationName() + QStringLiteral(".*") }, QDir::Files);
}

// Stops numbered from 0, so that every row names itself in the PDF text.
std::unique_ptr<ReportTable> stops(int rows)
{
    QList<QStringList> cells;
    for (int row = 0; row < rows; ++row)
        cells.append({ QStringLiteral("STOP-%1").arg(row) });
    return std::make_unique<ReportTable>(QList<ReportTable::Column> { { "Stop number" } }, cells);
}

// Records both signals of one print. Create it before calling printToPdf(), or a signal sent
// during that call would be missed.
struct Print
{
    std::unique_ptr<QSignalSpy> finished;
    std::unique_ptr<QSignalSpy> progress;

    explicit Print(HtmlReportBuilder &builder)
        : finished(std::make_unique<QSignalSpy>(&builder, &HtmlReportBuilder::pdfPrintingFinished))
        , progress(std::make_unique<QSignalSpy>(&builder, &HtmlReportBuilder::pdfPrintingProgress))
    { }
    // The outcome, once it has come.
    std::optional<bool> wait() const
    {
        // QSignalSpy::wait() only notices new signals, so an outcome that has already come must be
        // looked for first. No value means that nothing came in time, which differs from false, a
        // print that failed.
        if (finished->isEmpty() && !finished->wait(printWaitMs))
            return std::nullopt;
        return finished->first().first().toBool();
    }
    QList<int> steps() const
    {
        // The progress values in the order they were sent, so a test can compare the whole course
        // of a print.
        QList<int> values;
        for (const QList<QVariant> &arguments : *progress)
            values.append(arguments.first().toInt());
        return values;
    }
};
} // namespace

// Reports printed through the real renderer into PDF files.
class TestHtmlReportPrinting : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> out;

    QString target(const QString &name) const { return out->filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        out = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // Undoes what heldPartFails() changes, also when that test stops at a failed check, so
        // that later prints get their normal time-out.
        Timing::setScale(1.0);
        Timing::setLimitFloor(std::chrono::seconds(20));
        // Holds for successful, failed and cancelled prints alike: the part files have to be gone
        // by the end of each test.
        QCOMPARE(partFiles(), QStringList());
    }

    // First of all, before the web engine has started its threads: the
    // temporary folder is named by the environment, and a change of the
    // environment while other threads read it (the web engine's waits read
    // it under a preloaded clock) is no safe change.
    void unwritableTemporaryFolder()
    {
        // A temporary "folder" that takes no file, even from root: a plain
        // file in its place.
        const QString notAFolder = target(QStringLiteral("not-a-folder"));
        {
            QFile file(notAFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", notAFolder.toUtf8());
        // 2,501 rows are one more than a part holds, so the report has two parts.
        const std::unique_ptr<ReportTable> table = stops(2501);
        HtmlReportBuilder builder;
        builder.table(table->exported());
        const QString path = target(QStringLiteral("no-temporary.pdf"));
        Print print(builder);
        // Also requires the message: the test fails if no matching warning is printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("temporary file"));
        builder.printToPdf(QUrl::fromLocalFile(path), QPageLayout::Portrait, 0);
        const std::optional<bool> result = print.wait();
        // Set back before the first check, since a failing check leaves the function at once and
        // would keep the bad folder for the tests that follow.
        qputenv("TMPDIR", previous);
        QCOMPARE(result, std::optional<bool>(false));
        QVERIFY(!QFile::exists(path));
    }

    void onePart_data()
    {
        QTest::addColumn<bool>("usePdfTitle");
        QTest::addColumn<QString>("title");
        QTest::newRow("titled") << true << "Fuel <taxes> & tolls";
        QTest::newRow("untitled") << false << "";
    }
    void onePart()
    {
        QFETCH(bool, usePdfTitle);
        QFETCH(QString, title);
        const std::unique_ptr<ReportTable> table = stops(3);
        HtmlReportBuilder builder;
        // Decides only about the title in the properties of the PDF; the heading on the page
        // appears in both rows.
        builder.usePdfTitle = usePdfTitle;
        builder.title(QStringLiteral("Fuel <taxes> & tolls")).table(table->exported());
        const QString path = target(QStringLiteral("one-%1.pdf").arg(usePdfTitle));
        Print print(builder);
        builder.printToPdf(QUrl::fromLocalFile(path), QPageLayout::Portrait, 0);
        QCOMPARE(print.wait(), std::optional<bool>(true));
        // With a single part the progress goes to 1 at the start and then to 20, with no further
        // step before the outcome.
        QCOMPARE(print.steps(), QList<int>({ 1, 20 }));
        const QByteArray pdf = readFile(path);
        QCOMPARE(pdfTitle(pdf), title);
        const QString text = PdfFixtures::pdfText(pdf);
        // The angle brackets and the ampersand come back as typed, so the escaping in the HTML
        // does not show on the page.
        QVERIFY2(text.contains(QStringLiteral("Fuel <taxes> & tolls")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("STOP-2")));
    }

    // Three parts rendered one after the other and merged into one file.
    void partsMergedInOrder()
    {
        // 6,000 rows make parts of 2,500, 2,500 and 1,000.
        const std::unique_ptr<ReportTable> table = stops(6000);
        HtmlReportBuilder builder;
        builder.title(QStringLiteral("Stops of May")).table(table->exported());
        QCOMPARE(builder.partCount(), 3);
        const QString path = target(QStringLiteral("parts.pdf"));
        Print print(builder);
        builder.printToPdf(QUrl::fromLocalFile(path), QPageLayout::Landscape, 0);
        QCOMPARE(print.wait(), std::optional<bool>(true));
        // After the 1 at the start there is one step for each finished part. The values equal 100
        // * k / 3 - 1 in whole numbers: 32, 65 and 99.
        QCOMPARE(print.steps(), QList<int>({ 1, 32, 65, 99 }));

        const QByteArray pdf = readFile(path);
        QCOMPARE(pdfTitle(pdf), QStringLiteral("Stops of May"));
        PdfFixtures::LoadedPdf loaded(pdf);
        QPdfDocument &document = loaded.document();
        // Each part starts on a page of its own, so three parts need three pages or more.
        QVERIFY(document.pageCount() >= 3);
        // Every row once, in order; each part opens with the header row.
        int nextRow = 0;
        for (int page = 0; page < document.pageCount(); ++page) {
            const QString text = document.getAllText(page).text();
            const qsizetype header = text.indexOf(QStringLiteral("Stop number"));
            const QRegularExpressionMatch first
                = QRegularExpression(QStringLiteral("STOP-(\\d+)")).match(text);
            // Every page has to show at least one row, so an empty page between two parts fails
            // here.
            QVERIFY2(first.hasMatch(), qPrintable(text.left(200)));
            // Asked of each page and not only of the first one in a part, so the header row has to
            // be repeated on every page.
            QVERIFY2(header >= 0 && header < first.capturedStart(), qPrintable(text.left(200)));
            QCOMPARE(first.captured(1).toInt(), nextRow);
            // Finds the last stop on the page: the lookahead refuses a match that has another
            // "STOP-" after it, and the option lets the dot cross line ends.
            const QRegularExpressionMatch last = QRegularExpression(
                QStringLiteral("STOP-(\\d+)(?!.*STOP-)"), QRegularExpression::DotMatchesEverythingOption)
                                                     .match(text);
            // If a page ends with STOP-40, the next one has to begin with STOP-41.
            nextRow = last.captured(1).toInt() + 1;
        }
        // The last row is STOP-5999, so the count ends at 6000 only if no page is missing at the
        // end.
        QCOMPARE(nextRow, 6000);
    }

    void cancelBeforeTheSecondPart()
    {
        const QString path = target(QStringLiteral("cancelled.pdf"));
        {
            // The block closes the file, so its bytes are on disk before the print starts.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier file");
        }
        const std::unique_ptr<ReportTable> table = stops(2501);
        HtmlReportBuilder builder;
        builder.table(table->exported());
        Print print(builder);
        builder.printToPdf(QUrl::fromLocalFile(path), QPageLayout::Portrait, 0);
        // Called before control returns to the event loop, while the print has only been started.
        builder.cancelPdfPrinting();
        QCOMPARE(print.wait(), std::optional<bool>(false));
        // Cancelling must report the outcome once, not once for the cancel and again for the part
        // under way.
        QCOMPARE(print.finished->size(), 1);
        // The target is replaced only by a finished report, so a cancelled print leaves the
        // earlier file as it was.
        QCOMPARE(readFile(path), QByteArray("earlier file"));

        // The renderer is free for the next report.
        const std::unique_ptr<ReportTable> small = stops(2);
        // A second builder prints to the same path, which also shows that an existing file is
        // overwritten on success.
        HtmlReportBuilder next;
        next.table(small->exported());
        Print again(next);
        next.printToPdf(QUrl::fromLocalFile(path), QPageLayout::Portrait, 0);
        QCOMPARE(again.wait(), std::optional<bool>(true));
        QVERIFY(PdfFixtures::pdfText(readFile(path)).contains(QStringLiteral("STOP-1")));
    }

    // A part the renderer gives up on fails the print: no report missing rows.
    // A part whose page keeps loading (a script holds its parser past the
    // time-out) fails the print.
    void heldPartFails()
    {
        Timing::setScale(0.02); // the render time-out becomes 2.4 s
        // The floor goes to 0 as well, because 2.4 s lies below the 20 s that cleanup() puts back.
        Timing::setLimitFloor(std::chrono::milliseconds(0));

        const std::unique_ptr<ReportTable> table = stops(2501);
        HtmlReportBuilder builder;
        // Added before the table, so it lands in the first part. It keeps the page busy for 8 s,
        // well past the 2.4 s allowed.
        builder.html(QStringLiteral("<script>var until = Date.now() + 8000; while (Date.now() < until) {}</script>"));
        builder.table(table->exported());
        const QString path = target(QStringLiteral("held.pdf"));
        Print print(builder);
        builder.printToPdf(QUrl::fromLocalFile(path), QPageLayout::Portrait, 0);
        QCOMPARE(print.wait(), std::optional<bool>(false));
        // Only the starting step is sent, as no part was ever finished.
        QCOMPARE(print.steps(), QList<int>({ 1 }));
        QVERIFY(!QFile::exists(path));
    }

    // A table printed in parts, untitled; a target that cannot be written is
    // reported to the caller and by the table's export.
    void tableToPdf()
    {
        TableFixture::signInWithAllRights(false);
        QList<QList<QVariant>> rows;
        // One row more than a part holds, so the row "Driver 2500" is alone in the second part and
        // its presence below proves that both parts were merged.
        for (int row = 0; row < 2501; ++row)
            rows.append({ row, QStringLiteral("Driver %1").arg(row) });
        std::unique_ptr<TableModel> model(TableFixture::table(
            { { "ID", "id", SqlTableColumn::Integer }, { "Driver Name", "name" } }, rows));
        QObject context;
        // Without a value until the callback has run, so "not yet called" and "failed" stay apart.
        std::optional<bool> written;
        const QString path = target(QStringLiteral("table.pdf"));
        TableConverter::table2pdf(
            model.get(), &context, QUrl::fromLocalFile(path), [&written](bool ok) { written = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), printWaitMs);
        QVERIFY(*written);
        const QByteArray pdf = readFile(path);
        QCOMPARE(pdfTitle(pdf), QString());
        const QString text = PdfFixtures::pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Driver 0")));
        QVERIFY(text.contains(QStringLiteral("Driver 2500")));

        // A file blocks the folder, so it cannot be made.
        const QString unwritable = QStringLiteral("/dev/full/table.pdf");
        // Cleared first, or the wait below would end at once on the result of the earlier print.
        written.reset();
        TableConverter::table2pdf(
            model.get(), &context, QUrl::fromLocalFile(unwritable), [&written](bool ok) { written = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), printWaitMs);
        QVERIFY(!*written);

        // The same failure through the export of the model, which has no callback: it shows as a
        // warning and as an error signal whose text names the file.
        QSignalSpy error(model.get(), &TableModel::error);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to write the PDF"));
        model->exportToFile(QUrl::fromLocalFile(unwritable));
        QVERIFY(error.wait(printWaitMs));
        QVERIFY(error.first().first().toString().contains(unwritable));
        QVERIFY(!QFile::exists(unwritable));
    }

    void emptyReportFails()
    {
        HtmlReportBuilder builder;
        Print print(builder);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("report is empty"));
        builder.printToPdf(
            QUrl::fromLocalFile(target(QStringLiteral("empty.pdf"))), QPageLayout::Portrait, 0);
        QCOMPARE(print.wait(), std::optional<bool>(false));
        // The print does start and sends its first step before it fails for lack of content, and
        // it still reports an outcome.
        QCOMPARE(print.steps(), QList<int>({ 1 }));
        QVERIFY(!QFile::exists(target(QStringLiteral("empty.pdf"))));
    }
};

int main(int argc, char **argv)
{
    // The web engine has to be initialised before the application object exists, which is why
    // main() is written out here and QTEST_MAIN is not used.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    // Temporary files are named after the application: one name per run.
    app.setApplicationName(
        QStringLiteral("tst_htmlreportprinting-%1").arg(QCoreApplication::applicationPid()));
    TestHtmlReportPrinting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_htmlreportprinting.moc"

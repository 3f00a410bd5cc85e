/*
 * Sends HTML, images and PDFs through the real renderer and checks the text, title, page size or
 * failure value that comes back. Most tests queue a job with a callback, spin the event loop until
 * it fires and then read the PDF again with the fixtures. The shared printer instance and the
 * timing settings are global to the process, so cleanup restores the timing after each test. The
 * per-process application name set in main lets the tests count the temporary files of this run
 * alone.
 */
#include "application/ProgramStartup.h"
#include "application/UiModules.h"
#include "common/LocalServer.h"
#include "common/PdfFixtures.h"
#include "common/QmlWarningGuard.h"
#include "common/TestEnvironment.h"
#include "tools/converters/FileConverter.h"
#include "tools/printing/HtmlToPdfPrinter.h"
#include "tools/timing/Timing.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPdfDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>

#include <memory>

namespace {
// Upper bound for one wait. The waits return as soon as their condition holds, so the full minute
// passes only when a result fails to arrive.
constexpr int renderWaitMs = 60000;

// The body goes in unescaped, so callers can pass scripts, links or even an unclosed comment.
QByteArray page(const QByteArray &body)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" + body + "</body></html>";
}

// A PDF without pages gives a default QSizeF of -1 by -1, which near() rejects for the sizes used
// here, and page 0 is not asked for.
QSizeF firstPageSize(const QByteArray &pdf)
{
    PdfFixtures::LoadedPdf loaded(pdf);
    return loaded.document().pageCount() > 0 ? loaded.document().pagePointSize(0) : QSizeF();
}

// Reads the title from the Info dictionary named by the trailer. A missing dictionary or title
// gives a null string, so a comparison with an expected title simply fails.
QString pdfTitle(const QByteArray &pdf)
{
    QPDF document;
    // qpdf reads from the given buffer without copying it, so the byte array has to outlive the
    // document object; here it belongs to the caller.
    document.processMemoryFile("titled", pdf.constData(), size_t(pdf.size()));
    QPDFObjectHandle info = document.getTrailer().getKey("/Info");
    return info.isDictionary() && info.hasKey("/Title")
        ? QString::fromStdString(info.getKey("/Title").getUTF8Value())
        : QString();
}

// The pattern starts with the application name, which main makes unique by process id, so files of
// a parallel run are not counted.
QStringList temporaryHtmlFiles()
{
    return QDir(QDir::tempPath())
        .entryList({ QCoreApplication::applicationName() + QStringLiteral(".*.html") }, QDir::Files);
}

// Each side may be off by less than 2 points. A4 is about 595.28 by 841.89 points, so it matches
// 595 by 842, while the same page turned on its side does not.
bool near(const QSizeF &size, double width, double height)
{
    return qAbs(size.width() - width) < 2 && qAbs(size.height() - height) < 2;
}
} // namespace

// The one HTML-to-PDF renderer and the conversions built on it, through the
// real hidden web page.
class TestHtmlToPdfPrinter : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and destroyed with the test object, which main declares after the
    // application, so it goes while the application still exists.
    std::unique_ptr<TestEnvironment> env;
    // Owner of nearly every request here. It lives as long as the test object, so no callback is
    // dropped because its requester has gone.
    QObject requester;

    // Renders into memory and waits for the result.
    QVariant render(const QByteArray &html, QPageLayout::Orientation orientation = QPageLayout::Portrait,
        const QString &title = {})
    {
        // The optional tells "not called yet" apart from a callback that delivered an empty or
        // invalid value.
        std::optional<QVariant> result;
        FileConverter::convertHtmlToPdf(
            html, &requester, [&result](const QVariant &r) { result = r; }, orientation, title);
        // On a time-out the caller gets this text in place of PDF bytes, so it also shows up in
        // failure messages that print the result.
        if (!QTest::qWaitFor([&result] { return result.has_value(); }, renderWaitMs))
            return QStringLiteral("no result");
        return *result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // A script error of the printed pages' documents fails the test.
        QmlWarningGuard::install();
    }

    // Runs after every test function and every data row, even a failed one, so the timing tests
    // cannot affect those that follow.
    void cleanup()
    {
        Timing::setScale(1.0);
        Timing::setLimitFloor(std::chrono::seconds(20));
    }

    void twoJobsEachTheirOwnResultInOrder()
    {
        // The position in this list proves the order: both callbacks append to it, and neither
        // says which job it belongs to.
        QList<QByteArray> results;
        HtmlToPdfPrinter *printer = HtmlToPdfPrinter::instance();
        for (const char *text : { "first-document", "second-document" }) {
            printer->htmlToPdf(
                page(text), &requester, [&results](const QVariant &r) { results.append(r.toByteArray()); },
                QPageLayout::Portrait, QUrl());
        }
        QVERIFY(results.isEmpty()); // never before htmlToPdf returns
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, renderWaitMs);
        QVERIFY(PdfFixtures::pdfText(results.at(0)).contains(QStringLiteral("first-document")));
        // Both jobs share one printer, so this makes sure that the second document did not leak
        // into the first result.
        QVERIFY(!PdfFixtures::pdfText(results.at(0)).contains(QStringLiteral("second-document")));
        QVERIFY(PdfFixtures::pdfText(results.at(1)).contains(QStringLiteral("second-document")));
        QVERIFY(!printer->isBusy());
    }

    // A request made while a finished job calls back waits behind the jobs
    // already queued: nobody jumps the queue.
    void newcomerWaitsBehindTheQueue()
    {
        HtmlToPdfPrinter *printer = HtmlToPdfPrinter::instance();
        QStringList order;
        // The callback holds copies of the text and the follow-up, because both parameters are
        // gone by the time the job finishes. Only the order list is shared by reference.
        const auto job = [&](const QByteArray &text, std::function<void()> then = {}) {
            printer->htmlToPdf(
                page(text), &requester,
                [&order, text, then](const QVariant &) {
                    // The name is noted before the follow-up runs, so the list shows the order of
                    // completion even when the follow-up queues another job.
                    order.append(QString::fromLatin1(text));
                    if (then)
                        then();
                },
                QPageLayout::Portrait, QUrl());
        };
        // While a calls back, b is already waiting and c is requested. A printer that started the
        // newcomer at once would give a, c, b instead of a, b, c.
        job("a", [&] { job("c"); });
        job("b");
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, renderWaitMs);
        QCOMPARE(order, QStringList({ "a", "b", "c" }));
    }

    // The two rows lie directly on either side of the limit: 500000 bytes still go as text, one
    // byte more goes through a file.
    void largeHtmlGoesThroughATemporaryFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("throughFile");
        QTest::newRow("500000 bytes, as text") << 500000 << false;
        QTest::newRow("500001 bytes, as a file") << 500001 << true;
    }

    void largeHtmlGoesThroughATemporaryFile()
    {
        QFETCH(int, size);
        QFETCH(bool, throughFile);
        // The padding sits inside an HTML comment, so it adds bytes but no printed text. The page
        // with the opened comment has 95 bytes and the closing mark 3, so the first row needs
        // 499902 filler bytes to reach exactly 500000.
        QByteArray html = page("large-document <!--");
        html.append(QByteArray(size - html.size() - 3, 'x')).append("-->");
        QCOMPARE(html.size(), size);

        // A file left over from an earlier job would spoil both counts below, so the test starts
        // only from an empty list.
        QVERIFY(temporaryHtmlFiles().isEmpty());
        std::optional<QByteArray> pdf;
        QStringList filesDuringJob;
        FileConverter::convertHtmlToPdf(
            html, &requester,
            [&](const QVariant &r) {
                // Listed inside the callback, because the file still exists at this moment and is
                // gone once the job has ended.
                filesDuringJob = temporaryHtmlFiles();
                pdf = r.toByteArray();
            },
            QPageLayout::Portrait, QString());
        QVERIFY(QTest::qWaitFor([&pdf] { return pdf.has_value(); }, renderWaitMs));
        QVERIFY(PdfFixtures::pdfText(*pdf).contains(QStringLiteral("large-document")));
        QCOMPARE(filesDuringJob.size(), throughFile ? 1 : 0);
        QCOMPARE(temporaryHtmlFiles(), QStringList()); // gone once the job ended
    }

    // The middle one of three jobs loses its requester while it waits. Its callback must stay
    // silent, and the third job must still get its turn.
    void destroyedRequesterIsSkipped()
    {
        HtmlToPdfPrinter *printer = HtmlToPdfPrinter::instance();
        QStringList calls;
        auto doomed = std::make_unique<QObject>();
        printer->htmlToPdf(page("one"), &requester, [&calls](const QVariant &) { calls << "one"; },
            QPageLayout::Portrait, {});
        printer->htmlToPdf(page("two"), doomed.get(), [&calls](const QVariant &) { calls << "two"; },
            QPageLayout::Portrait, {});
        printer->htmlToPdf(page("three"), &requester, [&calls](const QVariant &) { calls << "three"; },
            QPageLayout::Portrait, {});
        // The event loop has not run since the jobs were queued, so the requester is gone before
        // any result can be delivered.
        doomed.reset();
        QTRY_COMPARE_WITH_TIMEOUT(calls, QStringList({ "one", "three" }), renderWaitMs);
        // The skipped job must not stay behind in the queue either.
        QCOMPARE(printer->waitingJobs(), 0);
    }

    void landscape()
    {
        const QByteArray pdf = render(page("wide"), QPageLayout::Landscape).toByteArray();
        QVERIFY2(near(firstPageSize(pdf), 842, 595), qPrintable(QString::number(firstPageSize(pdf).width())));
        // The second job uses the default orientation, which shows that landscape does not stick
        // to the shared printer.
        QVERIFY(near(firstPageSize(render(page("tall")).toByteArray()), 595, 842));
    }

    // The name is cut at its first dot, not its last: "Report.final.pdf" becomes "Report" and not
    // "Report.final".
    void titleIsTheBaseName()
    {
        const QByteArray pdf
            = render(page("titled"), QPageLayout::Portrait, QStringLiteral("Report.final.pdf")).toByteArray();
        QCOMPARE(pdfTitle(pdf), QStringLiteral("Report"));
        QVERIFY(PdfFixtures::pdfText(pdf).contains(QStringLiteral("titled")));
    }

    // Covers three outcomes: a PDF is passed through, an unsupported format gives empty bytes, and
    // an image is rendered onto a page.
    void convertFileToPdf()
    {
        const QByteArray png = PdfFixtures::encodeImage(PdfFixtures::solidImage(300, 200, Qt::blue), "PNG");
        const QByteArray pdf = PdfFixtures::makePdf(2);
        // QByteArrayLiteral takes its length from the literal, so the zero bytes inside do not end
        // the data early.
        const QByteArray gif = QByteArrayLiteral("GIF89a\x01\0\x01\0\0\0\0;");

        std::optional<QByteArray> fromPdf;
        FileConverter::convertFileToPdf(
            pdf, &requester, [&](const QVariant &r) { fromPdf = r.toByteArray(); });
        // No event loop runs between the call and this check. An unset optional would differ, so
        // this also proves that the callback ran inside the call.
        QCOMPARE(fromPdf, std::optional<QByteArray>(pdf)); // at once, unchanged

        std::optional<QByteArray> fromGif;
        FileConverter::convertFileToPdf(
            gif, &requester, [&](const QVariant &r) { fromGif = r.toByteArray(); });
        // An empty byte array inside the optional is a delivered failure, unlike an optional that
        // was never set.
        QCOMPARE(fromGif, std::optional<QByteArray>(QByteArray())); // at once, empty

        std::optional<QByteArray> fromPng;
        FileConverter::convertFileToPdf(
            png, &requester, [&](const QVariant &r) { fromPng = r.toByteArray(); });
        QVERIFY(!fromPng.has_value()); // later, after rendering
        QVERIFY(QTest::qWaitFor([&fromPng] { return fromPng.has_value(); }, renderWaitMs));
        QCOMPARE(FileConverter::pdfPagesCount(*fromPng), 1);
        // The image is wider than it is high, yet the page remains portrait A4.
        QVERIFY(near(firstPageSize(*fromPng), 595, 842));
    }

    void printIntoFolderWithSpaceAndUmlaut()
    {
        QTemporaryDir dir;
        // The space and the umlaut are percent-encoded in a URL, so the file appears under this
        // name only if the target is turned back into a local path properly.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a folder ü")));
        const QString path = dir.filePath(QStringLiteral("a folder ü/out put.pdf"));
        std::optional<QVariant> result;
        FileConverter::printHtmlToPdf(
            page("to-a-file"), &requester, [&](const QVariant &r) { result = r; }, QUrl::fromLocalFile(path),
            QPageLayout::Portrait, QStringLiteral("Statement"));
        QVERIFY(QTest::qWaitFor([&result] { return result.has_value(); }, renderWaitMs));
        // The type is checked as well, because toBool would also turn most non-empty strings into
        // true.
        QCOMPARE(result->typeId(), QMetaType::Bool);
        QVERIFY(result->toBool());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QCOMPARE(pdfTitle(pdf), QStringLiteral("Statement"));
        QVERIFY(PdfFixtures::pdfText(pdf).contains(QStringLiteral("to-a-file")));

        // The result is cleared before each further job; otherwise the wait would end at once on
        // the previous value. The folder of the next target does not exist and is not created, so
        // the job reports false.
        result.reset();
        FileConverter::printHtmlToPdf(page("nowhere"), &requester, [&](const QVariant &r) { result = r; },
            QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing/out.pdf"))), QPageLayout::Portrait, {});
        QVERIFY(QTest::qWaitFor([&result] { return result.has_value(); }, renderWaitMs));
        QCOMPARE(*result, QVariant(false));

        // A target that is no local file writes nothing and says so.
        result.reset();
        FileConverter::printHtmlToPdf(page("remote"), &requester, [&](const QVariant &r) { result = r; },
            QUrl(QStringLiteral("https://example.com/out.pdf")), QPageLayout::Portrait, {});
        QVERIFY(QTest::qWaitFor([&result] { return result.has_value(); }, renderWaitMs));
        QCOMPARE(*result, QVariant(false));
    }

    void htmlTextStartingWithFileUrlIsText()
    {
        // The address itself has to appear in the PDF. Had the text been taken for a URL, the
        // content of that file or a failure would have come out instead.
        const QByteArray pdf = render("file:///etc/hostname").toByteArray();
        QVERIFY(PdfFixtures::pdfText(pdf).contains(QStringLiteral("file:///etc/hostname")));
    }

    void scriptsRunButCannotReadTheService_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("HTML as text") << false;
        QTest::newRow("HTML through a local file") << true;
    }

    void scriptsRunButCannotReadTheService()
    {
        QFETCH(bool, large);
        LocalServer server;
        QVERIFY(server.isRunning());
        const QByteArray url = server.hostUrl().toUtf8() + "/api/app/auth/login";
        // The request is synchronous, so its outcome is written while the page is still being
        // parsed and is part of what gets printed. A refused request throws and ends in "blocked".
        const QByteArray script = "<script>document.write('script-ran ');"
                                  "var x = new XMLHttpRequest();"
                                  "try { x.open('GET', '"
            + url
            + "', false); x.send(); document.write('leaked ' + x.status + ' ' + x.responseText); }"
              "catch (e) { document.write('blocked'); }</script>";
        QByteArray html = page(script);
        // The filler alone is as long as the inline limit, so together with the page it exceeds
        // the limit whatever the length of the script.
        if (large)
            html.append("<!--" + QByteArray(HtmlToPdfPrinter::inlineHtmlLimit, 'x') + "-->");
        const QString text = PdfFixtures::pdfText(render(html).toByteArray());
        // Checked first, because a script that never ran would make the missing "leaked" below
        // meaningless. The extracted text holds what the page shows, not the source of the script.
        QVERIFY2(text.contains(QStringLiteral("script-ran")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("leaked")), qPrintable(text));
    }

    // A document reaches no remote address, neither for its images nor for
    // its style sheets, whether given as text or through a local file.
    void localDocumentReachesNoRemoteUrl_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("HTML as text") << false;
        QTest::newRow("HTML through a local file") << true;
    }

    void localDocumentReachesNoRemoteUrl()
    {
        QFETCH(bool, large);
        LocalServer server;
        QVERIFY(server.isRunning());
        const QByteArray remote = server.hostUrl().toUtf8() + "/api/app/";
        // Tries a style sheet, an image and a CSS background, each with its own path so that a
        // failure names the culprit. The last image is a data URL and needs no network.
        QByteArray html = page("<link rel=\"stylesheet\" href=\"" + remote + "styles/probe.css\">"
            + "<img src=\"" + remote + "images/probe.png\">"
            + "<p style=\"background-image: url(" + remote + "images/back.png)\">probe</p>"
            + "<img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\">");
        if (large)
            html.append("<!--" + QByteArray(HtmlToPdfPrinter::inlineHtmlLimit, 'x') + "-->");
        // The printed text proves that the page was rendered, so the empty request logs below are
        // not just the result of a failed job.
        QVERIFY(PdfFixtures::pdfText(render(html).toByteArray()).contains(QStringLiteral("probe")));
        for (const QString &path : { "styles/probe.css", "images/probe.png", "images/back.png" })
            QVERIFY2(server.requestLog(path).isEmpty(), qPrintable(path));
    }

    // Without its page every rendering fails at once, each with a warning.
    void missingPageFailsEveryJob()
    {
        // The expected warning has to be announced before the constructor runs, because that is
        // where the page is created.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("page cannot be created")));
        HtmlToPdfPrinter broken(QUrl(QStringLiteral("qrc:/no/such/page.qml")));
        QList<QVariant> results;
        // One call covers one message, and an announced message that does not come fails the test.
        // Two calls therefore demand exactly one warning from each job.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("there is no rendering page")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("there is no rendering page")));
        broken.htmlToPdf(
            page("a"), &requester, [&](const QVariant &r) { results.append(r); }, QPageLayout::Portrait,
            QUrl());
        broken.htmlToPdf(
            page("b"), &requester, [&](const QVariant &r) { results.append(r); }, QPageLayout::Portrait,
            QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("never.pdf"))));
        // Even a failure known in advance is delivered only after htmlToPdf has returned, so
        // callers need to handle just one order of events.
        QVERIFY(results.isEmpty());
        QTRY_COMPARE(results.size(), 2);
        // The failure value depends on the target: an empty string for a job into memory, false
        // for a job into a file.
        QCOMPARE(results, QList<QVariant>({ QVariant(QString()), QVariant(false) }));
    }

    // The page itself: a document that cannot be loaded ends its call with
    // the failure value of the target.
    void pageLoadFailure_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("to memory") << QString() << QVariant(QString());
        QTest::newRow("to a file") << QDir::temp().filePath(QStringLiteral("never.pdf")) << QVariant(false);
    }

    void pageLoadFailure()
    {
        QFETCH(QString, target);
        QFETCH(QVariant, expected);
        QQmlEngine engine;
        // Creates the page without the printer around it, so what is checked is the page's own
        // signal and not the printer's handling of it.
        QQmlComponent component(&engine, QUrl(HtmlToPdfPrinter::pageUrl));
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        // The signal is declared in QML and has no C++ member pointer, so the spy needs the string
        // form.
        QSignalSpy finished(page.get(), SIGNAL(finished(QVariant)));
        const QString missing
            = QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("no-such-page.html"))).toString();
        QMetaObject::invokeMethod(page.get(), "printToPdf", Q_ARG(QVariant, missing), Q_ARG(QVariant, 0),
            Q_ARG(QVariant, target), Q_ARG(QVariant, true));
        // The spy waits for a further emission from here on, so a signal sent from within
        // printToPdf itself would not satisfy it.
        QVERIFY(finished.wait(renderWaitMs));
        QCOMPARE(finished.first().first().value<QVariant>(), expected);
        QVERIFY(!QFile::exists(QDir::temp().filePath(QStringLiteral("never.pdf"))));
        // Lets events that are already pending run, so that a second report of the same failure
        // would be caught by the count below.
        QTest::qWait(0);
        QCOMPARE(finished.size(), 1);
    }

    // Tests run with every delay scaled down; a page that is only slow (a
    // busy machine, a script that takes seconds) still prints in full.
    void aSlowPageOutlastsTheScaledDelays()
    {
        // The script blocks for 3 s, longer than the scaled limit, so the text can arrive only
        // because the limit floor, 20 s after cleanup, keeps the job alive.
        Timing::setScale(0.01); // the scaled limit would be 1.2 s
        const QVariant pdf
            = render(page("<script>var until = Date.now() + 3000; while (Date.now() < until) {}</script>slow one"));
        QVERIFY2(PdfFixtures::pdfText(pdf.toByteArray()).contains(QStringLiteral("slow one")), qPrintable(pdf.toString()));
    }
    // A page that keeps loading (a script that holds its parser for 8 s;
    // the page fetches nothing from the network) ends in the failure value
    // at the time-out, and the next job runs.
    void heldPageTimesOutAndTheNextJobRuns()
    {
        Timing::setScale(0.02); // the render time-out becomes 2.4 s
        // Without this the floor would hold the limit at 20 s, the 8 s script would finish in time
        // and the time-out would never be reached.
        Timing::setLimitFloor(std::chrono::milliseconds(0));

        HtmlToPdfPrinter *printer = HtmlToPdfPrinter::instance();
        QList<QVariant> results;
        printer->htmlToPdf(
            page("<script>var until = Date.now() + 8000; while (Date.now() < until) {}</script>held"), &requester,
            [&results](const QVariant &r) {
                // The scale is restored here and not after the wait, because the second job starts
                // without the test function getting control in between.
                results.append(r);
                Timing::setScale(1.0); // the next job has its full time
            },
            QPageLayout::Portrait, QUrl());
        printer->htmlToPdf(
            page("after-the-held-one"), &requester, [&results](const QVariant &r) { results.append(r); },
            QPageLayout::Portrait, QUrl());
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, renderWaitMs);
        QCOMPARE(results.at(0), QVariant(QString())); // the failure value of a memory job
        QVERIFY2(
            PdfFixtures::pdfText(results.at(1).toByteArray()).contains(QStringLiteral("after-the-held-one")),
            qPrintable(results.at(1).toString()));
    }
};

// Written out instead of using a QTEST macro, because the web engine has to be prepared before the
// application object exists.
int main(int argc, char **argv)
{
    // As the program prepares the web engine: the renderer's page loads it.
    ProgramStartup::prepareWebEngine();
    QApplication app(argc, argv);
    // Temporary files are named after the application: one name per run.
    app.setApplicationName(QStringLiteral("tst_htmltopdfprinter-%1").arg(QCoreApplication::applicationPid()));
    TestHtmlToPdfPrinter test;
    // The return value is zero only if no test failed, and it becomes the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_htmltopdfprinter.moc"

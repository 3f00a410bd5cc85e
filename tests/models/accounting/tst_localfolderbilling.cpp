/*
 * Uploads files to fresh orders on the local service, runs the folder export over them and checks
 * the PDFs on disk, the error list and the signals. Most cases go through run(), which starts a
 * LocalDirectoryBillingProvider and waits for its end; one uses BillingProviderHelper instead, and
 * the cancel case drives the provider by hand. The cases share one temporary folder without
 * clashing, because each output is named after its order's id.
 */
#include "InvoicingTestCase.h"
#include "common/PdfFixtures.h"
#include "integrations/billing/BillingProviderHelper.h"
#include "integrations/billing/LocalDirectoryBillingProvider.h"

#include <QFile>
#include <QTemporaryDir>

// "Download Checked Files": one PDF per order in a folder, its documents in
// the order invoice, rate confirmation, bill of lading, proof of delivery,
// against the local service's files of orders of the test's own.
class TestLocalFolderBilling : public InvoicingTestCase
{
    Q_OBJECT

    QTemporaryDir dir;

    // The name is the order id alone, so order 41 is expected as 41.pdf directly in the folder.
    QString outputOf(const QString &orderId) const { return dir.filePath(orderId + QStringLiteral(".pdf")); }

    // A file that cannot be opened reads as empty, so a missing output fails the content check
    // that follows.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The result tells only whether the run ended within 20 seconds. Whether it succeeded is the
    // first argument of finished(), handed out through ok.
    static bool run(LocalDirectoryBillingProvider &provider, const QList<uint> &orders, bool *ok = nullptr)
    {
        QSignalSpy finished(&provider, &IBillingProvider::finished);
        provider.process(orders);
        // wait() counts only signals that come while it is waiting, so finished() must not be
        // emitted before process() returns; this holds for an empty run too.
        if (!finished.wait(20000))
            return false;
        if (ok)
            *ok = finished.first().first().toBool();
        return true;
    }

    // Must match the download path exactly, since delays and faults are armed on it.
    QString filePath(const QString &orderId, const QString &fileId) const
    {
        return QStringLiteral("orders/%1/files/%2/file").arg(orderId, fileId);
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAndFindDemoRecords());
        QVERIFY(dir.isValid());
    }

    void documentsInPriorityOrder_data()
    {
        QTest::addColumn<QString>("late");
        QTest::newRow("invoice arrives last") << "invoice";
        QTest::newRow("rate confirmation arrives last") << "rc";
        QTest::newRow("proof of delivery arrives last") << "pod";
    }

    // Each row holds back another file by 400 ms, so the files arrive in changing order while the
    // merged order must stay the same.
    void documentsInPriorityOrder()
    {
        QFETCH(QString, late);
        const QString order = addBillable(dedicated, "Direct", greatLakes);
        // Uploaded oldest first in another order than they are merged.
        QMap<QString, QString> ids;
        ids["pod"] = upload(order, "pod.pdf", PdfFixtures::makePdf(1, "pod"), OrderFileModel::POD);
        ids["invoice"]
            = upload(order, "invoice.pdf", PdfFixtures::makePdf(1, "invoice"), OrderFileModel::Invoice);
        ids["rc"] = upload(order, "rc.pdf", PdfFixtures::makePdf(1, "rc"), OrderFileModel::RC);
        for (const QString &id : ids)
            QVERIFY(!id.isEmpty());
        server().armDelay(filePath(order, ids[late]), 400);
        BillingProviderHelper helper;
        QSignalSpy finished(&helper, &BillingProviderHelper::finished);
        helper.process({ order }, {}, dir.path());
        QVERIFY(helper.downloadingFiles());
        // Progress counts orders, not files: three documents of one order make a maximum of 1.
        QCOMPARE(helper.progressMaximum(), 1);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(helper.errorText(), QString());
        QCOMPARE(helper.progressValue(), 1);
        const QString text = PdfFixtures::pdfText(read(outputOf(order)));
        const qsizetype invoice = text.indexOf("invoice page 1");
        const qsizetype rc = text.indexOf("rc page 1");
        const qsizetype pod = text.indexOf("pod page 1");
        // indexOf() gives -1 for a missing text. The first position is at least 0 and the others
        // must rise from it, so this proves all three present as well as in order.
        QVERIFY2(invoice >= 0 && invoice < rc && rc < pod, qPrintable(text));
    }

    // An order with one PDF must get exactly the uploaded bytes, not a rewritten document with the
    // same pages.
    void singlePdfKeptAsItIs()
    {
        const QString order = addBillable(dedicated, "Direct", greatLakes);
        const QByteArray bytes = PdfFixtures::makePdf(2, "bol");
        QVERIFY(!upload(order, "bol.pdf", bytes, OrderFileModel::BOL).isEmpty());
        LocalDirectoryBillingProvider provider;
        provider.setDirectoryPath(dir.path());
        bool ok = false;
        QVERIFY(run(provider, { order.toUInt() }, &ok));
        QVERIFY(ok);
        QCOMPARE(read(outputOf(order)), bytes);
    }

    // The failing file lies between two good ones, so the case shows that an order is written
    // whole or not at all when a download fails. The second order must still be exported.
    void failedDownloadGivesNoFile()
    {
        const QString broken = addBillable(dedicated, "Direct", greatLakes);
        const QString next = addBillable(dedicated, "Direct", greatLakes);
        QVERIFY(!upload(broken, "invoice.pdf", PdfFixtures::makePdf(1, "invoice"), OrderFileModel::Invoice)
                     .isEmpty());
        const QString missing
            = upload(broken, "bol.pdf", PdfFixtures::makePdf(1, "bol"), OrderFileModel::BOL);
        QVERIFY(!upload(broken, "pod.pdf", PdfFixtures::makePdf(1, "pod"), OrderFileModel::POD).isEmpty());
        QVERIFY(!upload(next, "pod.pdf", PdfFixtures::makePdf(1, "next"), OrderFileModel::POD).isEmpty());
        // Armed for ten requests, so repeated tries at the download would fail as well.
        server().armFault(filePath(broken, missing), 500, 10);
        LocalDirectoryBillingProvider provider;
        provider.setDirectoryPath(dir.path());
        QSignalSpy handled(&provider, &IBillingProvider::handled);
        bool ok = true;
        QVERIFY(run(provider, { broken.toUInt(), next.toUInt() }, &ok));
        QVERIFY(!ok);
        // The whole list is compared: one failed file gives one entry, with nothing reported for
        // the good files or the next order.
        QCOMPARE(provider.getErrorList(),
            QStringList { QStringLiteral("Order %1: Unable to get file with ID %2.").arg(broken, missing) });
        QVERIFY(!QFile::exists(outputOf(broken)));
        QVERIFY(PdfFixtures::pdfText(read(outputOf(next))).contains("next page 1"));
        // handled() comes for the failed order too, and in the order the ids were passed.
        QCOMPARE(handled.size(), 2);
        QCOMPARE(handled.at(0).first().toUInt(), broken.toUInt());
        QCOMPARE(handled.at(1).first().toUInt(), next.toUInt());
    }

    // The folder does not exist and the provider must not create it, so the output cannot be
    // opened and the error names the file.
    void unwritableFolder()
    {
        const QString order = addBillable(dedicated, "Direct", greatLakes);
        QVERIFY(!upload(order, "pod.pdf", PdfFixtures::makePdf(1, "pod"), OrderFileModel::POD).isEmpty());
        LocalDirectoryBillingProvider provider;
        provider.setDirectoryPath(dir.filePath("missing/folder"));
        bool ok = true;
        QVERIFY(run(provider, { order.toUInt() }, &ok));
        QVERIFY(!ok);
        QCOMPARE(provider.getErrorList(),
            QStringList { QStringLiteral("Could not create file %1.pdf").arg(order) });
        QVERIFY(!QFile::exists(dir.filePath("missing/folder/" + order + ".pdf")));
    }

    // Unlike a failed download, a file that arrives but cannot be converted does not hold back the
    // rest: the invoice is still written, while the run ends with ok false. The test bytes are
    // given with a length of 4 because the fourth is a zero, at which a plain C string would end.
    void unconvertibleFileIsReported()
    {
        const QString order = addBillable(dedicated, "Direct", greatLakes);
        QVERIFY(!upload(order, "invoice.pdf", PdfFixtures::makePdf(1, "invoice"), OrderFileModel::Invoice)
                     .isEmpty());
        // A TIFF: nothing here turns it into PDF pages.
        const QString tiff
            = upload(order, "pod.tif", QByteArray("II*\0", 4) + QByteArray(64, '\1'), OrderFileModel::POD);
        QVERIFY(!tiff.isEmpty());
        LocalDirectoryBillingProvider provider;
        provider.setDirectoryPath(dir.path());
        bool ok = true;
        QVERIFY(run(provider, { order.toUInt() }, &ok));
        QVERIFY(!ok);
        QCOMPARE(provider.getErrorList(),
            QStringList { QStringLiteral("Order %1: Unable to convert file with ID %2.").arg(order, tiff) });
        QVERIFY(PdfFixtures::pdfText(read(outputOf(order))).contains("invoice page 1"));
    }

    void nothingWrittenAfterCancel()
    {
        const QString order = addBillable(dedicated, "Direct", greatLakes);
        const QString later = addBillable(dedicated, "Direct", greatLakes);
        const QString file = upload(order, "pod.pdf", PdfFixtures::makePdf(1, "pod"), OrderFileModel::POD);
        QVERIFY(!upload(later, "pod.pdf", PdfFixtures::makePdf(1, "later"), OrderFileModel::POD).isEmpty());
        server().armDelay(filePath(order, file), 300);
        LocalDirectoryBillingProvider provider;
        provider.setDirectoryPath(dir.path());
        QSignalSpy finished(&provider, &IBillingProvider::finished);
        QSignalSpy handled(&provider, &IBillingProvider::handled);
        provider.process({ order.toUInt(), later.toUInt() });
        // The download is under way when the user cancels.
        QTRY_VERIFY_WITH_TIMEOUT(server().armedFaults().isEmpty(), 10000);
        provider.cancel();
        // cancel() emits finished() before it returns, so no wait is needed here.
        QCOMPARE(finished.size(), 1);
        // Another run whose download takes longer: by its end the cancelled
        // one's answer has come and gone.
        LocalDirectoryBillingProvider other;
        other.setDirectoryPath(dir.filePath("other"));
        QVERIFY(QDir().mkpath(dir.filePath("other")));
        // 600 ms against the 300 ms above lets the cancelled answer come first. The wildcard
        // stands for the file id, which was not kept.
        server().armDelay(QStringLiteral("orders/%1/files/*/file").arg(later), 600);
        QVERIFY(run(other, { later.toUInt() }));
        // The late answer must neither finish the cancelled run a second time nor report an order
        // as handled. The other run writes to its own folder, so a file for the later order in the
        // shared one could only come from the cancelled run.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(handled.size(), 0);
        QVERIFY(!QFile::exists(outputOf(order)));
        QVERIFY(!QFile::exists(outputOf(later)));
    }

    // With no orders the run still has to emit finished(), and as a success; otherwise a caller
    // would wait for ever.
    void emptyRunFinishes()
    {
        LocalDirectoryBillingProvider provider;
        provider.setDirectoryPath(dir.path());
        bool ok = false;
        QVERIFY(run(provider, {}, &ok));
        QVERIFY(ok);
    }
};

QTEST_MAIN(TestLocalFolderBilling)
#include "tst_localfolderbilling.moc"

#include "QuickBooksTestCase.h"
#include "catalogue/EditFactory.h"
#include "catalogue/EditFactoryTable.h"
#include "common/IdSegments.h"
#include "integrations/quickbooks/QBImportPaidInvoicesProcessor.h"
#include "models/edit/QBRecordProcessor.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>

#include <memory>

using namespace IdSegments;

// The QuickBooks operations on a record whose id holds "/", "?", "#", "%"
// and a blank, against a company signed in to QuickBooks: every record
// window whose model carries a QuickBooks processor (from the window table,
// so a window that gains one joins by itself), its QuickBooks Update and
// Unlink; and the import of paid invoices, which completes the order of a
// paid one. Every request the service received keeps the id as one path
// segment or one query value.
class TestQBIdSegments : public QuickBooksTestCase
{
    Q_OBJECT

    Company company;

    static bool answered() { return HttpRequest::sendsInFlight().isEmpty(); }

    // `named`: some request must name the record (an unlink sends its id as
    // a number in its body, which names no such record).
    void checkLoggedRequests(bool named = true)
    {
        QCoreApplication::processEvents();
        QVERIFY2(QTest::qWaitFor(answered, 20000),
            qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
        const QStringList failures = faultsOfLoggedRequests(server());
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        if (named)
            QVERIFY2(someRequestNamedIt(server()), "no request named the record");
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        Timing::setScale(0.1);
        company = connectedCompany();
        QVERIFY(company.id);
    }

    void recordOperationsKeepTheIdOneSegment_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("unlink");
        int windows = 0;
        for (const QString &window : editfactory::names()) {
            if (!EditFactory::hasModel(window))
                continue;
            const std::unique_ptr<EditModel> model(EditFactory::model(window));
            // A window that opens no record of its own has nothing to send.
            if (!model->findChild<QBRecordProcessor *>()
                || window == QLatin1String("rate_conf_parse_preview"))
                continue;
            QTest::addRow("%s update", qPrintable(window)) << window << false;
            QTest::addRow("%s unlink", qPrintable(window)) << window << true;
            ++windows;
        }
        QVERIFY(windows > 0);
    }
    void recordOperationsKeepTheIdOneSegment()
    {
        QFETCH(QString, window);
        QFETCH(bool, unlink);
        const std::unique_ptr<EditModel> model(EditFactory::model(window));
        QVERIFY(model);
        // The record is open in its window, then the user asks QuickBooks.
        load(*model, awkwardId);
        if (model->itemId() != awkwardId)
            model->setProperty("itemId", awkwardId);
        // A record kept under an invoicing company (a settlement) goes to
        // that company's QuickBooks: the one signed in here.
        if (model->metaObject()->indexOfProperty("invoicingCompanyId") >= 0)
            model->setProperty("invoicingCompanyId", QString::number(company.id));
        server().clearRequestLog();
        QSignalSpy done(model.get(), &EditModel::qbUpdated);
        if (unlink)
            model->unlinkQB(uint(company.id));
        else
            model->updateQB(uint(company.id));
        QVERIFY(done.count() > 0 || done.wait(30000));
        checkLoggedRequests(!unlink);
    }

    void paidInvoiceImportKeepsTheOrdersIdOneSegment()
    {
        const Company paying = connectedCompany({},
            { { "Invoice",
                QJsonArray { QJsonObject {
                    { "Id", "5" }, { "DocNumber", "PI-5" }, { "TotalAmt", 100 }, { "Balance", 0 } } } } });
        QBImportPaidInvoicesProcessor processor;
        QSignalSpy finished(&processor, &IQBProcessor::finished);
        processor.process(
            uint(paying.id), QMap<QString, QString> { { awkwardId, "5" } }, IQBProcessor::CompleteOrder);
        QVERIFY(finished.count() > 0 || finished.wait(30000));
        checkLoggedRequests();
    }
};

QTEST_MAIN(TestQBIdSegments)
#include "tst_qbidsegments.moc"

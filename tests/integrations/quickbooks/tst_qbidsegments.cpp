#include "QuickBooksTestCase.h"
#include "catalogue/EditFactory.h"
#include "catalogue/EditFactoryTable.h"
#include "common/IdSegments.h"
#include "integrations/quickbooks/QBImportPaidInvoicesProcessor.h"
#include "integrations/quickbooks/QBVendorsProcessor.h"
#include "integrations/quickbooks/QuickBooks.h"
#include "models/edit/QBRecordProcessor.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QMetaMethod>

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
    Company importing; // its QuickBooks holds the records an import reads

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

    // The QuickBooks page: each of its steps (from the page's own methods,
    // so a step that is added joins by itself) on its lists, which the
    // service answers with one record of the awkward id, unlinked for an
    // export and linked for an import, every row ticked as the page ticks them.
    void pageStepsKeepTheIdOneSegment_data()
    {
        QTest::addColumn<QByteArray>("step");
        const QMetaObject &page = QuickBooks::staticMetaObject;
        for (int i = page.methodOffset(); i < page.methodCount(); ++i) {
            const QMetaMethod method = page.method(i);
            if (method.name().startsWith("process") && method.parameterCount() == 1
                && method.parameterType(0) == QMetaType::Int)
                QTest::newRow(method.name().constData()) << method.methodSignature();
        }
    }
    void pageStepsKeepTheIdOneSegment()
    {
        QFETCH(QByteArray, step);
        const bool import = step.contains("Import");
        QVariantMap row { { "id", awkwardId }, { "name", "Awkward Record" } };
        if (import)
            row.insert("qbListId", "77");
        // An import reads what QuickBooks holds under the row's link.
        if (import && !importing.id) {
            const QJsonObject linked { { "Id", "77" }, { "DisplayName", "Awkward Record" },
                { "Name", "Awkward Record" }, { "DocNumber", "AW-77" }, { "TotalAmt", 100 },
                { "Balance", 0 } };
            importing = connectedCompany({},
                { { "Customer", QJsonArray { linked } }, { "Vendor", QJsonArray { linked } },
                    { "Account", QJsonArray { linked } }, { "Invoice", QJsonArray { linked } } });
        }
        const qint64 target = import ? importing.id : company.id;
        server().armFault(QStringLiteral("quickbooks/*/%1").arg(target), 200, QuickBooks::loadRequests - 1,
            { { "body", QVariantList { row } } });
        QuickBooks page;
        QSignalSpy finished(&page, &QuickBooks::finished);
        page.init(uint(target));
        QVERIFY(finished.wait(20000));
        server().clearFaults();
        server().clearRequestLog();
        finished.clear();
        const QMetaMethod method
            = page.metaObject()->method(page.metaObject()->indexOfMethod(step.constData()));
        // The paid invoices complete the ticked orders; the other steps take
        // every record of their list.
        const bool paid = step.contains("PaidInvoices");
        const int type = paid ? IQBProcessor::CompleteOrder : IQBProcessor::All;
        QVERIFY(method.invoke(&page, Qt::DirectConnection, Q_ARG(int, type)));
        QVERIFY(finished.count() > 0 || finished.wait(30000));
        // An import of records posts their ids as numbers in its body.
        checkLoggedRequests(!import || paid);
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

    // The QuickBooks company's realm id, which the service hands out with
    // its provider, is one segment of every QuickBooks Online address.
    void aRealmIdIsOneSegmentOfTheQuickBooksAddress()
    {
        const qint64 realmCompany = add("companies", { { "name", "QB Realm Segment Freight" } });
        QVERIFY(realmCompany);
        QVERIFY(add("quickbooks-providers",
            { { "companyId", realmCompany }, { "type", "Online" }, { "loggedIn", true },
                { "realmId", awkwardId } }));
        const qint64 vendor = add("vendors", { { "name", "Realm Segment Tire Shop" } });
        QVERIFY(vendor);
        server().clearRequestLog();
        QBVendorsProcessor processor;
        QVERIFY(run(processor, realmCompany, { QString::number(vendor) }));
        QStringList failures;
        int calls = 0;
        for (const QVariant &entry : server().requestLog(QStringLiteral("/qbo*"))) {
            const QString raw = entry.toMap().value(QStringLiteral("rawPath")).toString();
            const QStringList segments = raw.split(QLatin1Char('/'));
            const qsizetype company = segments.indexOf(QStringLiteral("company"));
            if (company < 0 || company + 2 >= segments.size()
                || QUrl::fromPercentEncoding(segments.at(company + 1).toLatin1()) != awkwardId)
                failures << raw;
            ++calls;
        }
        QVERIFY(calls > 0);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestQBIdSegments)
#include "tst_qbidsegments.moc"

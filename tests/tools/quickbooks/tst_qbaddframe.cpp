#include "tools/quickbooks/IQBQueryFieldRequest.h"
#include "tools/quickbooks/QBAccount.h"
#include "tools/quickbooks/QBBill.h"
#include "tools/quickbooks/QBCustomer.h"
#include "tools/quickbooks/QBEmployee.h"
#include "tools/quickbooks/QBInvoice.h"
#include "tools/quickbooks/QBItemInventory.h"
#include "tools/quickbooks/QBItemService.h"
#include "tools/quickbooks/QBPurchaseOrder.h"
#include "tools/quickbooks/QBVendor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// A transaction kind the sync adds on the same frame later; here it shows
// the frame's TxnID rule for it.
class SalesReceiptRequest : public IQBAddFieldRequest
{
public:
    SalesReceiptRequest()
        : IQBAddFieldRequest(nullptr)
    {
        entityName = QStringLiteral("SalesReceipt");
    }
    QString xmlData() const override { return QStringLiteral("<Memo>m</Memo>"); }
    QJsonObject jsonData() const override { return {}; }
};

std::unique_ptr<IQBAddFieldRequest> makeRequest(const QString &kind)
{
    if (kind == "Customer")
        return std::make_unique<QBCustomer>(nullptr);
    if (kind == "Employee")
        return std::make_unique<QBEmployee>(nullptr);
    if (kind == "Vendor")
        return std::make_unique<QBVendor>(nullptr);
    if (kind == "Account")
        return std::make_unique<QBAccount>(nullptr);
    if (kind == "Invoice")
        return std::make_unique<QBInvoice>(nullptr);
    if (kind == "Bill")
        return std::make_unique<QBBill>(nullptr);
    if (kind == "Check") {
        auto bill = std::make_unique<QBBill>(nullptr);
        bill->useCheck = true;
        return bill;
    }
    if (kind == "ItemService")
        return std::make_unique<QBItemService>(nullptr);
    if (kind == "ItemInventory")
        return std::make_unique<QBItemInventory>(nullptr);
    if (kind == "PurchaseOrder")
        return std::make_unique<QBPurchaseOrder>(nullptr);
    if (kind == "SalesReceipt")
        return std::make_unique<SalesReceiptRequest>();
    return {};
}

const QRegularExpression requestIdAttribute(QStringLiteral("requestID=\"([^\"]*)\""));

QString requestIdOf(const QString &document)
{
    return requestIdAttribute.match(document).captured(1);
}

// The document with its request id taken out.
QString withoutRequestId(QString document)
{
    return document.replace(requestIdAttribute, QStringLiteral("requestID=\"\""));
}

QJsonObject jsonOf(const IQBAddFieldRequest &request)
{
    return QJsonDocument::fromJson(request.toJson().toUtf8()).object();
}

} // namespace

class TestQBAddFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identifierAndEditSequence_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("kept");
        QTest::newRow("taken from the id") << "80000001-1234567890"
                                           << ""
                                           << "1234567890"
                                           << "1234567890";
        QTest::newRow("an id without a dash") << "80000001"
                                              << ""
                                              << ""
                                              << "";
        QTest::newRow("the second of three parts") << "8-12-34"
                                                   << ""
                                                   << "12"
                                                   << "12";
        QTest::newRow("an empty second part") << "8-"
                                              << ""
                                              << ""
                                              << "";
        QTest::newRow("a given sequence stays") << "80000001-1234567890"
                                                << "77"
                                                << "77"
                                                << "77";
        QTest::newRow("cut to 16, kept whole") << "80000001"
                                               << "12345678901234567890"
                                               << "1234567890123456"
                                               << "12345678901234567890";
    }
    void identifierAndEditSequence()
    {
        QFETCH(QString, id);
        QFETCH(QString, sequence);
        QFETCH(QString, written);
        QFETCH(QString, kept);
        QBCustomer customer(nullptr);
        customer.id = id;
        customer.editSequence = sequence;
        const QString document = customer.toXml();
        QVERIFY2(document.contains("<CustomerMod><ListID>" + id + "</ListID><EditSequence>" + written
                     + "</EditSequence></CustomerMod>"),
            qPrintable(document));
        QCOMPARE(customer.editSequence, kept);
    }

    void identifierElement_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("element");
        QTest::newRow("invoice") << "Invoice"
                                 << "TxnID";
        QTest::newRow("purchase order") << "PurchaseOrder"
                                        << "TxnID";
        QTest::newRow("sales receipt") << "SalesReceipt"
                                       << "TxnID";
        QTest::newRow("customer") << "Customer"
                                  << "ListID";
        QTest::newRow("employee") << "Employee"
                                  << "ListID";
        QTest::newRow("vendor") << "Vendor"
                                << "ListID";
        QTest::newRow("account") << "Account"
                                 << "ListID";
        QTest::newRow("service item") << "ItemService"
                                      << "ListID";
        QTest::newRow("inventory item") << "ItemInventory"
                                        << "ListID";
    }
    void identifierElement()
    {
        QFETCH(QString, kind);
        QFETCH(QString, element);
        auto request = makeRequest(kind);
        request->id = "ABC-9";
        const QString document = request->toXml();
        const QString record = kind + "Mod";
        QVERIFY2(document.contains(
                     QStringLiteral("<%1Rq requestID=\"%2\"><%1><%3>ABC-9</%3><EditSequence>9</EditSequence>")
                         .arg(record, request->getRequestID(), element)),
            qPrintable(document));
        QVERIFY2(document.endsWith(QStringLiteral("</%1></%1Rq></QBXMLMsgsRq></QBXML>").arg(record)),
            qPrintable(document));
        QVERIFY(!document.contains("Add"));
    }

    void addDocument()
    {
        QBVendor vendor(nullptr);
        vendor.name = "Ace";
        const QString document = vendor.toXml();
        QCOMPARE(document,
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><?qbxml version=\"13.0\" ?><QBXML>"
                           "<QBXMLMsgsRq onError=\"stopOnError\"><VendorAddRq requestID=\"%1\"><VendorAdd>"
                           "<Name>Ace</Name></VendorAdd></VendorAddRq></QBXMLMsgsRq></QBXML>")
                .arg(vendor.requestId));
    }

    void requestIdPerDocument()
    {
        QBInvoice invoice(nullptr);
        invoice.id = "11-22";
        invoice.refNumber = "1001";
        const QString first = invoice.toXml();
        const QString firstId = invoice.getRequestID();
        const QString second = invoice.toXml();
        QCOMPARE(requestIdOf(first), firstId);
        QCOMPARE(requestIdOf(second), invoice.getRequestID());
        QCOMPARE(withoutRequestId(first), withoutRequestId(second));
        for (const QString &id : { firstId, invoice.getRequestID() }) {
            const auto match = QRegularExpression(QStringLiteral("^requestID_(\\d+)$")).match(id);
            QVERIFY2(match.hasMatch(), qPrintable(id));
            const int n = match.captured(1).toInt();
            QVERIFY2(n >= 100 && n <= 100000, qPrintable(id));
        }
    }

    void modificationWritesValuesAsGiven_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::newRow("a line element's name") << "InvoiceLineAdd";
        QTest::newRow("a purchase order line's name") << "PurchaseOrderLineAdd";
        QTest::newRow("the record's own name") << "InvoiceAdd";
        QTest::newRow("placeholders") << "%1 %2";
    }
    void modificationWritesValuesAsGiven()
    {
        QFETCH(QString, memo);
        QBInvoice invoice(nullptr);
        invoice.id = "11-22";
        invoice.memo = memo;
        invoice.lines.append({ {}, "ITEM-1", {}, "100.00", "2", "200.00", memo, false });
        const QString document = invoice.toXml();
        QVERIFY2(document.contains("<Memo>" + memo + "</Memo>"), qPrintable(document));
        QVERIFY2(document.contains("<Desc>" + memo + "</Desc>"), qPrintable(document));
        QVERIFY2(document.contains("<InvoiceLineMod><TxnLineID>-1</TxnLineID>"), qPrintable(document));
        QVERIFY2(document.contains("<InvoiceModRq requestID="), qPrintable(document));
    }

    void newRecordHasNoIdentifier()
    {
        QBCustomer customer(nullptr);
        customer.name = "Ace";
        const QString document = customer.toXml();
        QVERIFY(!document.contains("ListID"));
        QVERIFY(!document.contains("EditSequence"));
        QVERIFY(document.contains("<CustomerAddRq requestID="));
    }

    void onlinePath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("resource");
        QTest::newRow("customer") << "Customer"
                                  << "customer";
        QTest::newRow("employee") << "Employee"
                                  << "employee";
        QTest::newRow("vendor") << "Vendor"
                                << "vendor";
        QTest::newRow("account") << "Account"
                                 << "account";
        QTest::newRow("invoice") << "Invoice"
                                 << "invoice";
        QTest::newRow("bill") << "Bill"
                              << "bill";
        QTest::newRow("bill in check mode") << "Check"
                                            << "bill";
        QTest::newRow("service item") << "ItemService"
                                      << "item";
        QTest::newRow("inventory item") << "ItemInventory"
                                        << "item";
        QTest::newRow("purchase order") << "PurchaseOrder"
                                        << "purchaseorder";
        QTest::newRow("sales receipt") << "SalesReceipt"
                                       << "salesreceipt";
    }
    void onlinePath()
    {
        QFETCH(QString, kind);
        QFETCH(QString, resource);
        auto request = makeRequest(kind);
        QCOMPARE(request->toQuery(), resource);
        request->id = "58";
        QCOMPARE(request->toQuery(), resource + "?operation=update");
    }

    void onlineIdentity_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sequence");
        QTest::newRow("new record: neither") << ""
                                             << "";
        QTest::newRow("known, no sync token yet: Id only") << "58"
                                                           << "";
        QTest::newRow("known with its sync token") << "58"
                                                   << "3";
    }
    void onlineIdentity()
    {
        QFETCH(QString, id);
        QFETCH(QString, sequence);
        for (const QString &kind : { "Customer", "Invoice", "ItemService", "PurchaseOrder", "Account" }) {
            auto request = makeRequest(kind);
            request->id = id;
            request->editSequence = sequence;
            const QJsonObject body = jsonOf(*request);
            QCOMPARE(body.contains("Id"), !id.isEmpty());
            QCOMPARE(body.value("Id").toString(), id);
            QCOMPARE(body.contains("SyncToken"), !sequence.isEmpty());
            QCOMPARE(body.value("SyncToken").toString(), sequence);
            QVERIFY(!request->toJson().contains(' '));
        }
    }

    void lookupOfTheSameRecord()
    {
        QBCustomer customer(nullptr);
        customer.id = "58";
        customer.name = "Ace";
        std::unique_ptr<IQBQueryFieldRequest> query(customer.query());
        QVERIFY(query);
        QVERIFY(!query->parent());
        QCOMPARE(query->id, QStringLiteral("58"));
        QCOMPARE(query->entityName, QStringLiteral("Customer"));
        QBBill bill(nullptr);
        QVERIFY(!bill.query());
    }
};

QTEST_GUILESS_MAIN(TestQBAddFrame)
#include "tst_qbaddframe.moc"

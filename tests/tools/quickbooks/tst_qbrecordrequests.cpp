/*
 * Pins down the exact qbXML text and QuickBooks Online JSON that the record classes produce for
 * invoices, accounts, bills, checks, items and purchase orders. The tests fill a record's public
 * fields and compare xmlData() and jsonData(), and in places toXml() and query(), with written-out
 * literals. A slot ending in _data supplies rows to the slot it is named after, which runs once
 * per row on a newly built record, so no state passes between rows. A record's id is the main
 * switch: left empty, the record is written as an addition, and once set it leads to modification
 * elements or a lookup by Id. Account answers are also tested in the other direction, from
 * response text back into the record.
 */
#include "tools/quickbooks/AccountTypesQBHelper.h"
#include "tools/quickbooks/IQBQueryFieldRequest.h"
#include "tools/quickbooks/QBAccount.h"
#include "tools/quickbooks/QBBill.h"
#include "tools/quickbooks/QBInvoice.h"
#include "tools/quickbooks/QBItemInventory.h"
#include "tools/quickbooks/QBItemService.h"
#include "tools/quickbooks/QBOnlineResponse.h"
#include "tools/quickbooks/QBPurchaseOrder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace {

using Line = QBInvoice::Line;
using Lines = QList<Line>;
using Type = QBTypes::AccountType;
using SubType = QBTypes::AccountSubType;

// Expected objects are written with ` for ".
QJsonObject json(QString text)
{
    // The replacement covers the whole text, so a backtick can't appear as data in an expected
    // value.
    text.replace('`', '"');
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    // Malformed text here is a mistake in the test itself. Without the abort it would parse to an
    // empty object and show up as a misleading difference in the record's output.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad expected JSON: %s", qPrintable(text));
    return object;
}

// Reads the lines through the request interface, so it doesn't depend on the record type. A
// missing Line key gives an empty array, which then differs from an expected array holding one
// line.
QJsonArray jsonLines(const IQBAddFieldRequest &request)
{
    return request.jsonData().value("Line").toArray();
}

// Amounts are strings, so an empty argument stands for a value not given. Mind the order: rate
// comes before quantity here, while the qbXML writes Quantity before Rate. Fields not listed keep
// their defaults, and rows that need them set them afterwards.
Line itemLine(const QString &item, const QString &rate, const QString &quantity, const QString &amount)
{
    Line line;
    line.itemListId = item;
    line.rate = rate;
    line.quantity = quantity;
    line.amount = amount;
    return line;
}

} // namespace

// Lets a Line be a column type in QTest::addColumn and QFETCH. The macro specialises a Qt
// template, so it must stand at global scope, outside the unnamed namespace, and before the first
// use in the class below.
Q_DECLARE_METATYPE(QBInvoice::Line)

class TestQBRecordRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sets the fields for both dialects at once to show which one each goes to. Terms and tax
    // travel by name in qbXML ("Net 30", "IL <state>") and by id in JSON ("3", "5"). The PO number
    // and memo appear only in the qbXML, and invoiceItem is expected in neither.
    void invoiceHeader()
    {
        QBInvoice invoice(nullptr);
        invoice.customerId = "80000001-1";
        invoice.txnDate = QDate(2024, 7, 1);
        invoice.refNumber = "1001 & 1";
        invoice.poNumber = "PO-7";
        invoice.terms = "Net 30";
        invoice.termsId = "3";
        invoice.dueDate = QDate(2024, 7, 31);
        invoice.taxable = true;
        invoice.salesTaxItem = "IL <state>";
        invoice.taxCodeId = "5";
        // Thirty characters go in and twenty are expected in the Memo element, so the cut itself
        // is tested.
        invoice.memo = QString(30, 'M');
        invoice.invoiceItem = "Freight";
        QCOMPARE(invoice.xmlData(),
            QStringLiteral(
                "<CustomerRef><ListID>80000001-1</ListID></CustomerRef><TxnDate>2024-07-01</TxnDate>"
                "<RefNumber>1001 &amp; 1</RefNumber><PONumber>PO-7</PONumber>"
                "<TermsRef><FullName>Net 30</FullName></TermsRef><DueDate>2024-07-31</DueDate>"
                "<ItemSalesTaxRef><FullName>IL &lt;state&gt;</FullName></ItemSalesTaxRef><Memo>")
                + QString(20, 'M') + "</Memo>");
        // QJsonObject compares keys and values without regard to order, so the expected text may
        // list keys freely. The qbXML comparison is on the string, where order and spacing count.
        // The ampersand in DocNumber stays plain because XML escaping belongs to the other
        // dialect.
        QCOMPARE(invoice.jsonData(),
            json("{`CustomerRef`:{`value`:`80000001-1`},`DocNumber`:`1001 & 1`,`SalesTermRef`:{`value`:`3`},"
                 "`TxnDate`:`2024-07-01`,`DueDate`:`2024-07-31`,`Line`:[],"
                 "`TxnTaxDetail`:{`TxnTaxCodeRef`:{`value`:`5`}}}"));
    }

    // An untouched invoice writes no qbXML at all, but its JSON keeps a customer reference with an
    // empty value and an empty Line array. Unset dates are left out of both.
    void invoiceWithoutDatesOrTax()
    {
        QBInvoice invoice(nullptr);
        QCOMPARE(invoice.xmlData(), QString());
        QCOMPARE(invoice.jsonData(), json("{`CustomerRef`:{`value`:``},`Line`:[]}"));
        // The flag alone decides whether the tax element is written. With no tax item named, the
        // element is still there with an empty FullName.
        invoice.taxable = true;
        QCOMPARE(
            invoice.xmlData(), QStringLiteral("<ItemSalesTaxRef><FullName></FullName></ItemSalesTaxRef>"));
    }

    // The id column goes to the invoice, not to the line. It selects InvoiceLineAdd when empty and
    // InvoiceLineMod otherwise; the JSON for a line doesn't depend on it.
    void invoiceLines_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Line>("line");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("json");

        // With both a rate and a quantity, the qbXML carries a sales tax code, here Non for an
        // untaxed line. The rows below that lack either of them expect no such element, while the
        // JSON has a TaxCodeRef on each line with an item id.
        QTest::newRow("item line")
            << "" << itemLine("ITEM-1", "100.00", "2", "200.00")
            << "<InvoiceLineAdd><ItemRef><ListID>ITEM-1</ListID></ItemRef><Quantity>2</Quantity>"
               "<Rate>100.00</Rate><Amount>200.00</Amount><SalesTaxCodeRef><FullName>Non"
               "</FullName></SalesTaxCodeRef></InvoiceLineAdd>"
            << "{`Amount`:`200.00`,`Description`:``,`DetailType`:`SalesItemLineDetail`,"
               "`SalesItemLineDetail`:{`ItemRef`:{`value`:`ITEM-1`},`TaxCodeRef`:{`value`:`NON`},"
               "`UnitPrice`:`100.00`,`Qty`:`2`}}";
        // In qbXML a TxnLineID of -1 marks a line as new within a modification. The line has no
        // txnLineId of its own, and the JSON is the same as in the row above.
        QTest::newRow("item line of a modification")
            << "11-22" << itemLine("ITEM-1", "100.00", "2", "200.00")
            << "<InvoiceLineMod><TxnLineID>-1</TxnLineID><ItemRef><ListID>ITEM-1</ListID></ItemRef>"
               "<Quantity>2</Quantity><Rate>100.00</Rate><Amount>200.00</"
               "Amount><SalesTaxCodeRef><FullName>Non"
               "</FullName></SalesTaxCodeRef></InvoiceLineMod>"
            << "{`Amount`:`200.00`,`Description`:``,`DetailType`:`SalesItemLineDetail`,"
               "`SalesItemLineDetail`:{`ItemRef`:{`value`:`ITEM-1`},`TaxCodeRef`:{`value`:`NON`},"
               "`UnitPrice`:`100.00`,`Qty`:`2`}}";
        // The missing quantity becomes 1 in JSON only. UnitPrice stays empty instead of being
        // worked out from the amount, and the qbXML leaves both elements out.
        QTest::newRow("item and amount only: kept, amount and all")
            << "" << itemLine("ITEM-1", "", "", "50.00")
            << "<InvoiceLineAdd><ItemRef><ListID>ITEM-1</ListID></ItemRef><Amount>50.00</Amount></"
               "InvoiceLineAdd>"
            << "{`Amount`:`50.00`,`Description`:``,`DetailType`:`SalesItemLineDetail`,"
               "`SalesItemLineDetail`:{`ItemRef`:{`value`:`ITEM-1`},`TaxCodeRef`:{`value`:`NON`},"
               "`UnitPrice`:``,`Qty`:`1`}}";
        // The JSON Amount is filled from the rate: 75.00 at quantity 1 gives 75.00. The qbXML
        // sends the rate alone, without an Amount.
        QTest::newRow("amount from the rate, quantity 1")
            << "" << itemLine("ITEM-1", "75.00", "", "")
            << "<InvoiceLineAdd><ItemRef><ListID>ITEM-1</ListID></ItemRef><Rate>75.00</Rate></InvoiceLineAdd>"
            << "{`Amount`:`75.00`,`Description`:``,`DetailType`:`SalesItemLineDetail`,"
               "`SalesItemLineDetail`:{`ItemRef`:{`value`:`ITEM-1`},`TaxCodeRef`:{`value`:`NON`},"
               "`UnitPrice`:`75.00`,`Qty`:`1`}}";
        Line description;
        description.description = "Detention & layover";
        QTest::newRow("description only")
            << "" << description << "<InvoiceLineAdd><Desc>Detention &amp; layover</Desc></InvoiceLineAdd>"
            << "{`Description`:`Detention & layover`,`DetailType`:`DescriptionOnly`}";
        // Rate 25.00 and quantity 3 reach the qbXML, with tax code Tax because the line is
        // taxable. Without an item id the JSON line is DescriptionOnly and carries no figures.
        Line priced = description;
        priced.rate = "25.00";
        priced.quantity = "3";
        priced.taxable = true;
        QTest::newRow("description with rate and quantity")
            << "" << priced
            << "<InvoiceLineAdd><Desc>Detention &amp; layover</Desc><Quantity>3</Quantity><Rate>25.00</Rate>"
               "<SalesTaxCodeRef><FullName>Tax</FullName></SalesTaxCodeRef></InvoiceLineAdd>"
            << "{`Description`:`Detention & layover`,`DetailType`:`DescriptionOnly`}";
        // The id takes precedence, so the name "Freight" is expected nowhere. With a quantity but
        // no rate, the JSON Amount stays empty.
        Line both = itemLine("ITEM-1", "", "1", "");
        both.itemName = "Freight";
        QTest::newRow("item id and name: the id")
            << "" << both
            << "<InvoiceLineAdd><ItemRef><ListID>ITEM-1</ListID></ItemRef><Quantity>1</Quantity></"
               "InvoiceLineAdd>"
            << "{`Amount`:``,`Description`:``,`DetailType`:`SalesItemLineDetail`,"
               "`SalesItemLineDetail`:{`ItemRef`:{`value`:`ITEM-1`},`TaxCodeRef`:{`value`:`NON`},"
               "`UnitPrice`:``,`Qty`:`1`}}";
        // Only itemListId makes a JSON line a sales item line. A name by itself gives an item
        // reference in qbXML but a DescriptionOnly line in JSON, without the name or the 10.00.
        Line named;
        named.itemName = "Fuel & surcharge";
        named.amount = "10.00";
        QTest::newRow("item by name") << "" << named
                                      << "<InvoiceLineAdd><ItemRef><FullName>Fuel &amp; "
                                         "surcharge</FullName></ItemRef><Amount>10.00</Amount>"
                                         "</InvoiceLineAdd>"
                                      << "{`Description`:``,`DetailType`:`DescriptionOnly`}";
        // The invoice has no id, so this is still an InvoiceLineAdd, yet the line's own id is
        // written. Compare the modification row, where the id written is -1.
        Line own = itemLine("ITEM-1", "", "", "");
        own.txnLineId = "L-5";
        QTest::newRow("a new invoice's own line id")
            << "" << own
            << "<InvoiceLineAdd><TxnLineID>L-5</TxnLineID><ItemRef><ListID>"
               "ITEM-1</ListID></ItemRef></InvoiceLineAdd>"
            << "{`Amount`:``,`Description`:``,`DetailType`:`SalesItemLineDetail`,"
               "`SalesItemLineDetail`:{`ItemRef`:{`value`:`ITEM-1`},"
               "`TaxCodeRef`:{`value`:`NON`},`UnitPrice`:``,`Qty`:`1`}}";
        // A line with no content yields no qbXML element, not even an empty InvoiceLineAdd. The
        // JSON array still gets an entry for it.
        QTest::newRow("nothing to write: left out of qbXML, sent Online")
            << "" << Line() << ""
            << "{`Description`:``,`DetailType`:`DescriptionOnly`}";
        // At 4100 characters the text exceeds both limits, so one row tests the cut to 4095 in
        // qbXML and to 4000 in JSON.
        Line longText;
        longText.description = QString(4100, 'd');
        QTest::newRow("description cut per dialect")
            << "" << longText << "<InvoiceLineAdd><Desc>" + QString(4095, 'd') + "</Desc></InvoiceLineAdd>"
            << "{`Description`:`" + QString(4000, 'd') + "`,`DetailType`:`DescriptionOnly`}";
    }
    // No header field is set, so xmlData() holds nothing but the line and can be compared whole.
    // The JSON always has a CustomerRef, which is why only its Line array is compared.
    void invoiceLines()
    {
        QFETCH(QString, id);
        QFETCH(Line, line);
        QFETCH(QString, xml);
        QFETCH(QString, json);
        QBInvoice invoice(nullptr);
        invoice.id = id;
        invoice.lines = { line };
        QCOMPARE(invoice.xmlData(), xml);
        // The column variable json hides the helper function of the same name, so the call needs
        // the leading :: to reach it.
        QCOMPARE(jsonLines(invoice), QJsonArray { ::json(json) });
    }

    // The id is preferred over the document number, which is used only when the id is empty. The
    // caller owns the returned query, and a new one is requested after the id is cleared so that
    // it reflects the change.
    void invoiceLookup()
    {
        QBInvoice invoice(nullptr);
        invoice.id = "7";
        invoice.refNumber = "1001";
        std::unique_ptr<IQBQueryFieldRequest> query(invoice.query());
        QCOMPARE(query->queryData(), QStringLiteral("SELECT * FROM Invoice WHERE Id='7'"));
        invoice.id.clear();
        query.reset(invoice.query());
        QCOMPARE(query->queryData(), QStringLiteral("SELECT * FROM Invoice WHERE DocNumber='1001'"));
    }

    void account_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Type>("type");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("parentId");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("json");
        // The space inside <IsActive > is part of the expected text. XML allows it before the
        // closing bracket, but the comparison is literal, so removing it on one side only would
        // fail these rows.
        QTest::newRow("new expense account")
            << "Fuel" << Type::Expense << true << ""
            << ""
            << "<Name>Fuel</Name><IsActive >true</IsActive ><AccountType>Expense</AccountType>"
            << "{`Active`:true,`Name`:`Fuel`,`Classification`:`Expense`,`AccountType`:`Expense`,`SubAccount`:"
               "false,"
               "`AccountSubType`:`Travel`}";
        QTest::newRow("inactive")
            << "Fuel" << Type::Expense << false << ""
            << ""
            << "<Name>Fuel</Name><IsActive >false</IsActive ><AccountType>Expense</AccountType>"
            << "{`Active`:false,`Name`:`Fuel`,`Classification`:`Expense`,`AccountType`:`Expense`,"
               "`SubAccount`:false,`AccountSubType`:`Travel`}";
        // The parent id alone turns SubAccount to true; the test never sets the subAccount field.
        // The type also has two spellings, CostOfGoodsSold in qbXML and "Cost of Goods Sold" in
        // JSON.
        QTest::newRow("sub-account by its parent")
            << "Reefer" << Type::CostOfGoodsSold << true << "P-1"
            << ""
            << "<Name>Reefer</Name><IsActive >true</IsActive ><ParentRef><ListID>P-1</ListID></ParentRef>"
               "<AccountType>CostOfGoodsSold</AccountType>"
            << "{`Active`:true,`Name`:`Reefer`,`Classification`:`Expense`,`ParentRef`:{`value`:`P-1`},"
               "`AccountType`:`Cost of Goods Sold`,`SubAccount`:true,`AccountSubType`:`CostOfLaborCos`}";
        QTest::newRow("number escaped in qbXML only")
            << "Fuel" << Type::OtherCurrentAsset << true << ""
            << "10&20"
            << "<Name>Fuel</Name><IsActive >true</IsActive ><AccountType>OtherCurrentAsset</AccountType>"
               "<AccountNumber>10&amp;20</AccountNumber>"
            << "{`Active`:true,`Name`:`Fuel`,`AcctNum`:`10&20`,`Classification`:`Asset`,"
               "`AccountType`:`Other Current "
               "Asset`,`SubAccount`:false,`AccountSubType`:`EmployeeCashAdvances`}";
        // Type None leaves out the account type in both dialects, and the classification and
        // detail type in JSON, instead of sending them empty. The empty name is dropped as well.
        QTest::newRow("no type, no name") << "" << Type::None << true << ""
                                          << ""
                                          << "<IsActive >true</IsActive >"
                                          << "{`Active`:true,`SubAccount`:false}";
    }
    void account()
    {
        QFETCH(QString, name);
        QFETCH(Type, type);
        QFETCH(bool, active);
        QFETCH(QString, parentId);
        QFETCH(QString, number);
        QFETCH(QString, xml);
        QFETCH(QString, json);
        QBAccount account(nullptr);
        // The defaults have to be checked before the row's values are assigned, because active is
        // overwritten below.
        QVERIFY(account.active);
        QVERIFY(!account.subAccount);
        account.name = name;
        account.type = type;
        // As the sync sets them.
        account.classification = AccountTypesQBHelper::getClassification(type);
        account.subType = AccountTypesQBHelper::getSubType(type);
        account.active = active;
        account.parentId = parentId;
        account.accountNumber = number;
        QCOMPARE(account.xmlData(), xml);
        QCOMPARE(account.jsonData(), ::json(json));
    }

    // The type column is the local account's type, while heldType and heldSubType are what
    // QuickBooks reports in its answer. The expected detail type is an int so that a row can state
    // -1 directly.
    void accountLookupAnswer_data()
    {
        QTest::addColumn<Type>("type");
        QTest::addColumn<QString>("heldType");
        QTest::addColumn<QString>("heldSubType");
        QTest::addColumn<int>("subType");
        QTest::addColumn<QString>("sentSubType");
        QTest::newRow("same type: the held detail type")
            << Type::Expense << "Expense"
            << "Depreciation" << int(SubType::Depreciation) << "Depreciation";
        QTest::newRow("same type by its Online name")
            << Type::CostOfGoodsSold << "Cost of Goods Sold"
            << "CreditCard" << int(SubType::CreditCard) << "CreditCard";
        // An unrecognised detail type ends up as -1 and is sent as an empty string, not replaced
        // by the Travel default that belongs to Expense.
        QTest::newRow("same type, a detail type we do not know") << Type::Expense << "Expense"
                                                                 << "AutoFuel" << -1 << "";
        // The held "Travel" belongs to the old type Expense, so it isn't taken over. The expected
        // Depreciation is the default for OtherExpense that the test sets beforehand.
        QTest::newRow("type changed: the new type's default")
            << Type::OtherExpense << "Expense"
            << "Travel" << int(SubType::Depreciation) << "Depreciation";
    }
    void accountLookupAnswer()
    {
        QFETCH(Type, type);
        QFETCH(QString, heldType);
        QFETCH(QString, heldSubType);
        QFETCH(int, subType);
        QFETCH(QString, sentSubType);
        QBAccount account(nullptr);
        account.id = "33";
        account.type = type;
        // Starting from the default makes a takeover visible. For Expense the default is Travel,
        // so a result of Depreciation in the first row can only come from the answer.
        account.subType = AccountTypesQBHelper::getSubType(type);
        const QString answer = "{`Account`:{`Id`:`34`,`SyncToken`:`4`,`AccountType`:`" + heldType
            + "`,`AccountSubType`:`" + heldSubType + "`},`time`:`2024-07-01T10:00:00Z`}";
        account.applyQueryResponse(
            QSharedPointer<QBOnlineResponse>::create(QString(answer).replace('`', '"')));
        // The answer carries id 34, but the account keeps its own 33. Only the SyncToken is taken
        // from these two, and it is stored as editSequence.
        QCOMPARE(account.id, QStringLiteral("33"));
        QCOMPARE(account.editSequence, QStringLiteral("4"));
        QCOMPARE(int(account.subType), subType);
        QCOMPARE(account.jsonData().value("AccountSubType").toString(), sentSubType);
        // Reading a missing key also gives an empty string, so the row expecting "" would pass
        // even if the key were absent. This check proves that the key is sent.
        QVERIFY(account.jsonData().contains("AccountSubType"));
    }

    // The filter names both Active states because an Online query otherwise returns active
    // accounts only, and an inactive account with this name would go unnoticed. The apostrophe in
    // "Fuel's" is escaped with a backslash, since it would otherwise end the quoted string.
    void accountLookup()
    {
        QBAccount account(nullptr);
        account.name = "Fuel's";
        std::unique_ptr<IQBQueryFieldRequest> query(account.query());
        QCOMPARE(query->queryData(),
            QStringLiteral("SELECT * FROM Account WHERE Active IN (true, false) AND Name='Fuel\\'s'"));
        QCOMPARE(query->maxResults, 100);
    }

    // The rows share the same two expense lines. The second has no amount, which gives an empty
    // Amount element rather than none, and an ampersand in its account id that must be escaped.
    void billAndCheck_data()
    {
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("xml");
        const QString lines
            = "<ExpenseLineAdd><AccountRef><ListID>A-1</ListID></AccountRef><Amount>1200.00</Amount>"
              "</ExpenseLineAdd><ExpenseLineAdd><AccountRef><ListID>A&amp;2</ListID></AccountRef>"
              "<Amount></Amount></ExpenseLineAdd>";
        // A bill ignores the bank account, so "Operating" doesn't appear. It also puts TxnDate
        // before RefNumber, the reverse of a check; qbXML prescribes the element order, so the two
        // can't be merged.
        QTest::newRow("bill") << false << "Operating"
                              << "1234"
                              << "<VendorRef><ListID>V-1</ListID></VendorRef><TxnDate>2024-07-05</TxnDate>"
                                 "<RefNumber>1234</RefNumber>"
                + lines;
        QTest::newRow("check")
            << true << "Operating & Co"
            << "1234"
            << "<AccountRef><FullName>Operating &amp; Co</FullName></AccountRef>"
               "<PayeeEntityRef><ListID>V-1</ListID></PayeeEntityRef><RefNumber>1234</RefNumber>"
               "<TxnDate>2024-07-05</TxnDate>"
                + lines;
        // The cut keeps the first 11 of 15 digits, and an empty bank account leaves out the
        // AccountRef. The next row sends the same number as a bill to show that the cut applies to
        // checks only.
        QTest::newRow("check without bank account, long number cut to 11")
            << true << ""
            << "123456789012345"
            << "<PayeeEntityRef><ListID>V-1</ListID></PayeeEntityRef><RefNumber>12345678901</RefNumber>"
               "<TxnDate>2024-07-05</TxnDate>"
                + lines;
        QTest::newRow("bill keeps a long number whole")
            << false << ""
            << "123456789012345"
            << "<VendorRef><ListID>V-1</ListID></VendorRef><TxnDate>2024-07-05</TxnDate>"
               "<RefNumber>123456789012345</RefNumber>"
                + lines;
    }
    void billAndCheck()
    {
        QFETCH(bool, check);
        QFETCH(QString, bank);
        QFETCH(QString, ref);
        QFETCH(QString, xml);
        QBBill bill(nullptr);
        bill.useCheck = check;
        bill.bankAccount = bank;
        bill.vendorId = "V-1";
        bill.refNumber = ref;
        bill.txnDate = QDate(2024, 7, 5);
        // Only the account id and the amount of a line reach the output. The names and
        // descriptions given here appear in neither expected text.
        bill.expenseLines = { { "Fuel", "1200.00", "Fuel expense", "A-1", QBBill::FuelCard },
            { "Toll", "", "Tolls", "A&2", QBBill::Toll } };
        QCOMPARE(bill.xmlData(), xml);
        QCOMPARE(bill.fieldName(), check ? QStringLiteral("Check") : QStringLiteral("Bill"));
        const QString document = bill.toXml();
        QVERIFY2(document.contains(check ? "<CheckAddRq requestID=" : "<BillAddRq requestID="),
            qPrintable(document));
        // Choosing a check changes the qbXML only. The Online query name and the JSON are the same
        // for both kinds, and that JSON includes neither the reference number nor the bank
        // account.
        QCOMPARE(bill.toQuery(), QStringLiteral("bill"));
        QCOMPARE(bill.jsonData(),
            json("{`VendorRef`:{`value`:`V-1`},`TxnDate`:`2024-07-05`,`Line`:["
                 "{`Amount`:`1200.00`,`DetailType`:`AccountBasedExpenseLineDetail`,"
                 "`AccountBasedExpenseLineDetail`:{`AccountRef`:{`value`:`A-1`}}},"
                 "{`Amount`:``,`DetailType`:`AccountBasedExpenseLineDetail`,"
                 "`AccountBasedExpenseLineDetail`:{`AccountRef`:{`value`:`A&2`}}}]}"));
    }

    // A settlement's reference holding markup characters: the request
    // QuickBooks gets reads as XML, and its RefNumber reads back as the
    // reference, cut to the record's length before it is escaped.
    void aReferenceReadsBackAsWritten_data()
    {
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("bill") << false << "R&D <7> \"A\"" << "R&D <7> \"A\"";
        // The reference is exactly 11 characters as typed but 25 once its four markup characters
        // are escaped. A cut made after escaping would shorten it and could split an entity.
        QTest::newRow("check, cut to 11 first") << true << "P&L<2027>&x" << "P&L<2027>&x";
        // The first 11 characters end in the middle of the bracketed word, giving "A&B <settle".
        // The unmatched bracket must still read back as plain text.
        QTest::newRow("check, a long reference") << true << "A&B <settle> 2027" << "A&B <settle";
    }
    void aReferenceReadsBackAsWritten()
    {
        QFETCH(bool, check);
        QFETCH(QString, ref);
        QFETCH(QString, readBack);
        QBBill bill(nullptr);
        bill.useCheck = check;
        bill.bankAccount = "Operating";
        bill.vendorId = "V-1";
        bill.refNumber = ref;
        bill.txnDate = QDate(2024, 7, 5);
        bill.expenseLines = { { "Fuel", "10.00", "Fuel expense", "A-1", QBBill::FuelCard } };
        QXmlStreamReader reader(bill.toXml());
        QStringList refs;
        QString record;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            // Gathering the references in a list means a second RefNumber would fail the
            // comparison too. The record is the first element whose name ends in Add: BillAddRq
            // ends in Rq and doesn't match, and the ExpenseLineAdd elements come later, when
            // record is already set.
            if (reader.name() == QLatin1String("RefNumber"))
                refs.append(reader.readElementText());
            else if (record.isEmpty() && reader.name().endsWith(QLatin1String("Add")))
                record = reader.name().toString();
        }
        // The reader also reports atEnd() after a parse error, so the loop ends normally on
        // malformed XML. Checking the error first gives the real cause instead of a puzzling
        // mismatch below.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(record, check ? QStringLiteral("CheckAdd") : QStringLiteral("BillAdd"));
        QCOMPARE(refs, QStringList { readBack });
    }

    // Unlike the invoice, a bill without a date still sends TxnDate in JSON, as an empty string.
    // The qbXML is empty.
    void billWithoutDateOrLines()
    {
        QBBill bill(nullptr);
        QCOMPARE(bill.xmlData(), QString());
        QCOMPARE(bill.jsonData(), json("{`VendorRef`:{`value`:``},`TxnDate`:``,`Line`:[]}"));
    }

    // The type is an int column so that values outside the named range, 6 and -1, can be cast to
    // the enum. Both must give an empty name, as 0 does.
    void itemTypeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("charge") << 1 << "Charge";
        QTest::newRow("money code") << 2 << "EFS Money Code";
        QTest::newRow("fuel card") << 3 << "Fuel Card";
        QTest::newRow("toll") << 4 << "Toll";
        QTest::newRow("paycheck") << 5 << "Paycheck";
        QTest::newRow("out of range") << 6 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void itemTypeNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(QBBill::getItemTypeName(QBBill::ItemType(type)), name);
    }

    void serviceItem()
    {
        QBItemService item(nullptr);
        QCOMPARE(item.jsonData(), json("{`Name`:``,`Type`:`Service`,`IncomeAccountRef`:{`value`:``}}"));
        QCOMPARE(item.xmlData(), QString());
        // The name has 147 characters, longer than both limits: JSON keeps 100 and qbXML keeps 31.
        // Its apostrophe and ampersand lie beyond both cuts, so only the query below shows them.
        item.name = QString(140, 'S') + "'s & co";
        item.incomeAccountListId = "INC-1";
        QCOMPARE(item.jsonData(),
            json("{`Name`:`" + QString(100, 'S')
                + "`,`Type`:`Service`,`IncomeAccountRef`:{`value`:`INC-1`}}"));
        QCOMPARE(item.xmlData(),
            "<Name>" + QString(31, 'S')
                + "</Name><SalesOrPurchase><AccountRef><ListID>INC-1</ListID></AccountRef></"
                  "SalesOrPurchase>");
        // The lookup uses the full name, not the shortened one that jsonData() sends. Online keeps
        // all items in one Item table, so the Type condition narrows the result to services, while
        // entityName stays ItemService.
        std::unique_ptr<IQBQueryFieldRequest> query(item.query());
        QCOMPARE(query->queryData(),
            "SELECT * FROM Item WHERE Name='" + QString(140, 'S') + "\\'s & co' AND Type='Service'");
        QCOMPARE(query->entityName, QStringLiteral("ItemService"));
    }

    // Accounts not set are omitted from the qbXML but sent with empty values in JSON. The expense
    // account goes by different names, COGSAccountRef in qbXML and ExpenseAccountRef in JSON.
    void inventoryItem()
    {
        QBItemInventory item(nullptr);
        item.name = "Tire & rim";
        item.assetAccountListId = "AST-1";
        QCOMPARE(item.jsonData(),
            json("{`Name`:`Tire & rim`,`Type`:`Inventory`,`TrackQtyOnHand`:true,`QtyOnHand`:0,"
                 "`InvStartDate`:`2015-01-01`,`IncomeAccountRef`:{`value`:``},`ExpenseAccountRef`:{`value`:``"
                 "},"
                 "`AssetAccountRef`:{`value`:`AST-1`}}"));
        QCOMPARE(item.xmlData(),
            QStringLiteral(
                "<Name>Tire &amp; rim</Name><AssetAccountRef><ListID>AST-1</ListID></AssetAccountRef>"));
        item.incomeAccountListId = "INC-1";
        item.expenseAccountListId = "EXP-1";
        QCOMPARE(item.xmlData(),
            QStringLiteral(
                "<Name>Tire &amp; rim</Name><IncomeAccountRef><ListID>INC-1</ListID></IncomeAccountRef>"
                "<COGSAccountRef><ListID>EXP-1</ListID></COGSAccountRef>"
                "<AssetAccountRef><ListID>AST-1</ListID></AssetAccountRef>"));
        // From here on the same item counts as existing: the JSON drops the opening quantity and
        // start date, the query searches by Id instead of name and type, and toXml() writes
        // ItemInventoryMod.
        item.id = "I-9";
        // A change keeps QuickBooks' quantity on hand.
        QVERIFY(!item.jsonData().contains("QtyOnHand"));
        QVERIFY(!item.jsonData().contains("InvStartDate"));
        QCOMPARE(item.jsonData().value("TrackQtyOnHand").toBool(), true);
        std::unique_ptr<IQBQueryFieldRequest> query(item.query());
        QCOMPARE(query->queryData(), QStringLiteral("SELECT * FROM Item WHERE Id='I-9'"));
        QVERIFY(item.toXml().contains("<ItemInventoryMod><ListID>I-9</ListID>"));
    }

    void purchaseOrder()
    {
        QBPurchaseOrder order(nullptr);
        QCOMPARE(order.jsonData(), json("{`VendorRef`:{`value`:``},`Line`:[]}"));
        // Thirty characters are expected back in full in both dialects, so the vendor id isn't
        // shortened.
        order.vendorListId = QString(30, 'V');
        // The values of a line are its id, item, rate, quantity and amount, in that order. The
        // second line has only an id and an item: its empty figures are left out of the qbXML but
        // sent as empty strings in JSON.
        order.lines = { { "", "PART-1", "12.50", "4", "50.00" }, { "L-1", "PART-2", "", "", "" } };
        QCOMPARE(order.jsonData(),
            json("{`VendorRef`:{`value`:`" + QString(30, 'V')
                + "`},`Line`:[{`Amount`:`50.00`,`DetailType`:`ItemBasedExpenseLineDetail`,"
                  "`ItemBasedExpenseLineDetail`:{`BillableStatus`:`NotBillable`,`ItemRef`:{`value`:`PART-1`},"
                  "`UnitPrice`:`12.50`,`Qty`:`4`}},{`Amount`:``,`DetailType`:`ItemBasedExpenseLineDetail`,"
                  "`ItemBasedExpenseLineDetail`:{`BillableStatus`:`NotBillable`,`ItemRef`:{`value`:`PART-2`},"
                  "`UnitPrice`:``,`Qty`:``}}]}"));
        QCOMPARE(order.xmlData(),
            "<VendorRef><ListID>" + QString(30, 'V')
                + "</ListID></VendorRef><PurchaseOrderLineAdd><ItemRef><ListID>PART-1</ListID></ItemRef>"
                  "<Quantity>4</Quantity><Rate>12.50</Rate><Amount>50.00</Amount></PurchaseOrderLineAdd>"
                  "<PurchaseOrderLineAdd><TxnLineID>L-1</TxnLineID><ItemRef><ListID>PART-2</ListID></ItemRef>"
                  "</PurchaseOrderLineAdd>");
        // With an order id, both lines become PurchaseOrderLineMod with a TxnLineID of -1,
        // including the one that has its own id L-1. The test sets no edit sequence, and 1 is
        // expected in its place.
        order.id = "PO-1-2";
        const QString document = order.toXml();
        QVERIFY2(document.contains("<PurchaseOrderMod><TxnID>PO-1-2</TxnID><EditSequence>1</EditSequence>"),
            qPrintable(document));
        QCOMPARE(document.count("<PurchaseOrderLineMod><TxnLineID>-1</TxnLineID>"), 2);
        QVERIFY(!document.contains("LineAdd"));
        std::unique_ptr<IQBQueryFieldRequest> query(order.query());
        QCOMPARE(query->queryData(), QStringLiteral("SELECT * FROM PurchaseOrder WHERE Id='PO-1-2'"));
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestQBRecordRequests)
#include "tst_qbrecordrequests.moc"

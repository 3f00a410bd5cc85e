/*
 * Checks what the query classes send in each dialect: a select statement carried in the Online
 * path, and a complete qbXML document. filters() covers the classes through makeQuery(), which
 * builds a query from a kind name, an id and a name, and compares the bare statement, the path
 * decoded again and the document. Separate slots test value escaping, the joining of employee
 * names, paging and the percent-encoding of the path. The steps build on each other: a value is
 * escaped for the statement first, and the finished statement is then encoded for the path.
 */
#include "tools/quickbooks/QBAccountQuery.h"
#include "tools/quickbooks/QBCustomerQuery.h"
#include "tools/quickbooks/QBEmployeeQuery.h"
#include "tools/quickbooks/QBInvoiceQuery.h"
#include "tools/quickbooks/QBItemInventoryQuery.h"
#include "tools/quickbooks/QBItemQuery.h"
#include "tools/quickbooks/QBItemServiceQuery.h"
#include "tools/quickbooks/QBPurchaseOrderQuery.h"
#include "tools/quickbooks/QBTaxCodeQuery.h"
#include "tools/quickbooks/QBTermsQuery.h"
#include "tools/quickbooks/QBVendorQuery.h"

#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

// The documents are compared as text, so even the blank before the closing "?>" of the qbxml
// instruction is part of the expectation.
const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><?qbxml version=\"13.0\" "
                                    "?><QBXML><QBXMLMsgsRq onError=\"stopOnError\">");
// Closes the two elements that head leaves open, in reverse order.
const QString tail = QStringLiteral("</QBXMLMsgsRq></QBXML>");

// Follows the filter in each account request. Asking for status All matches the Online condition
// Active IN (true, false), so inactive accounts come back in both dialects. The elements after it
// limit the answer to the listed fields.
const QString accountTail = QStringLiteral("<ActiveStatus>All</ActiveStatus>"
                                           "<IncludeRetElement>ListID</IncludeRetElement>"
                                           "<IncludeRetElement>Name</IncludeRetElement>"
                                           "<IncludeRetElement>AccountType</IncludeRetElement>"
                                           "<IncludeRetElement>AccountNumber</IncludeRetElement>"
                                           "<IncludeRetElement>ParentRef</IncludeRetElement>"
                                           "<IncludeRetElement>IsActive</IncludeRetElement>");

// A query of one class with its filters set: the class by name, since the
// filter members differ. "name" fills the name filter of the class (the
// invoice number, the employee's first name).
std::unique_ptr<IQBQueryFieldRequest> makeQuery(const QString &kind, const QString &id, const QString &name)
{
    std::unique_ptr<IQBQueryFieldRequest> query;
    // Points into the object that the unique_ptr owns, and is used before the function returns. It
    // stays null for purchase orders, which get no name filter here.
    QString *nameField = nullptr;
    if (kind == "Customer") {
        // Customer, vendor and account queries take their paging in the constructor. The values 1
        // and 100 let filters() expect the same clause for each kind, as the classes built without
        // them start with these numbers.
        auto *q = new QBCustomerQuery(1, 100, nullptr);
        nameField = &q->name;
        query.reset(q);
    } else if (kind == "Vendor") {
        auto *q = new QBVendorQuery(1, 100, nullptr);
        nameField = &q->name;
        query.reset(q);
    } else if (kind == "Employee") {
        auto *q = new QBEmployeeQuery(nullptr);
        // Only the first name is filled, so an employee row also shows the blank that is added
        // behind it.
        nameField = &q->firstName;
        query.reset(q);
    } else if (kind == "Account") {
        auto *q = new QBAccountQuery(1, 100, nullptr);
        nameField = &q->name;
        query.reset(q);
    } else if (kind == "Invoice") {
        auto *q = new QBInvoiceQuery(nullptr);
        // An invoice has no name, so the row's name column carries its document number.
        nameField = &q->refNumber;
        query.reset(q);
    } else if (kind == "TaxCode") {
        auto *q = new QBTaxCodeQuery(nullptr);
        nameField = &q->name;
        query.reset(q);
    } else if (kind == "Terms") {
        auto *q = new QBTermsQuery(nullptr);
        nameField = &q->name;
        query.reset(q);
    } else if (kind == "Item") {
        auto *q = new QBItemQuery(nullptr);
        nameField = &q->name;
        query.reset(q);
    } else if (kind == "ItemService") {
        auto *q = new QBItemServiceQuery(nullptr);
        nameField = &q->name;
        query.reset(q);
    } else if (kind == "ItemInventory") {
        auto *q = new QBItemInventoryQuery(nullptr);
        nameField = &q->name;
        query.reset(q);
    } else if (kind == "PurchaseOrder") {
        // The name column is not used for this kind; its rows leave it empty.
        query.reset(new QBPurchaseOrderQuery(nullptr));
    }
    // The kind must have matched a branch above, since the pointer is still null otherwise. Check
    // this first when adding a kind to the rows.
    query->id = id;
    if (nameField)
        *nameField = name;
    return query;
}

// The statement a query's path carries, decoded again.
QString statementOf(const QString &path)
{
    // The text after the question mark is split at "&" and "=", so an unencoded ampersand in a
    // name would end the statement early and show up as a mismatch. Full decoding turns %3D and
    // the like back into characters.
    return QUrlQuery(path.mid(path.indexOf('?') + 1)).queryItemValue("query", QUrl::FullyDecoded);
}

} // namespace

// Data slots hold the expected text as it is sent, so a change in spacing or element order shows
// up here even where a server would not mind.
class TestQBQueries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void xmlValueEscaping_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("ampersand") << "A & B"
                                   << "A &amp; B";
        // Ampersands have to be replaced before the brackets. In the other order the "&" of a new
        // "&lt;" would be escaped again, giving "&amp;lt;".
        QTest::newRow("brackets") << "<Fuel>"
                                  << "&lt;Fuel&gt;";
        QTest::newRow("apostrophe") << "O'Hare"
                                    << "O&apos;Hare";
        QTest::newRow("double quote") << "6\" pipe"
                                      << "6&quot; pipe";
        // Input counts as plain text even when it looks escaped already, so callers must pass raw
        // values and escape once.
        QTest::newRow("entity escaped again") << "A &amp; B"
                                              << "A &amp;amp; B";
        QTest::newRow("empty") << ""
                               << "";
        // Characters without a special meaning in XML text are passed on unchanged, including line
        // breaks and letters outside ASCII.
        QTest::newRow("line break and accents pass") << "Café\nNord"
                                                     << "Café\nNord";
    }
    void xmlValueEscaping()
    {
        QFETCH(QString, value);
        QFETCH(QString, escaped);
        // The method is called on a temporary query with no filter set, so the result depends on
        // the value passed in.
        QCOMPARE(QBCustomerQuery(1, 100, nullptr).encodeXmlValue(value), escaped);
    }

    void jsonValueEscaping_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("escaped");
        // The value will stand between apostrophes in the statement, so an apostrophe gets a
        // backslash before it. The doubled backslash in the source is a single one in the text.
        QTest::newRow("apostrophe") << "O'Hare"
                                    << "O\\'Hare";
        QTest::newRow("two apostrophes") << "'a'"
                                         << "\\'a\\'";
        // Ampersands need nothing at this stage. They are dealt with when the path is encoded, and
        // escaping them here as well would change the name being searched for.
        QTest::newRow("ampersand left alone") << "A & B"
                                              << "A & B";
        QTest::newRow("brackets left alone") << "<Fuel>"
                                             << "<Fuel>";
        QTest::newRow("double quote left alone") << "6\" pipe"
                                                 << "6\" pipe";
        // An XML entity has no meaning in the statement and is matched literally.
        QTest::newRow("entity left alone") << "A &amp; B"
                                           << "A &amp; B";
        QTest::newRow("backslash not doubled") << "C:\\'x"
                                               << "C:\\\\'x";
        QTest::newRow("empty") << ""
                               << "";
    }
    void jsonValueEscaping()
    {
        QFETCH(QString, value);
        QFETCH(QString, escaped);
        QCOMPARE(QBCustomerQuery(1, 100, nullptr).encodeJsonValue(value), escaped);
    }

    // Rows hold the bare statement and the bare request element. filters() adds the paging clause
    // to the one and head and tail to the other, so neither belongs in a row.
    void filters_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("xml");

        // An id with a hyphen goes unchanged into both dialects, as Id in the statement and as
        // ListID in the document.
        const QString both = "80000001-1";
        QTest::newRow("customer by id") << "Customer" << both << ""
                                        << "SELECT * FROM Customer WHERE Id='80000001-1'"
                                        << "<CustomerQueryRq><ListID>80000001-1</ListID></CustomerQueryRq>";
        // One name, two treatments: the statement puts a backslash before the apostrophe and
        // leaves the ampersand, while the document turns both into entities.
        QTest::newRow("customer by name")
            << "Customer"
            << ""
            << "Ace & O'Neil"
            << "SELECT * FROM Customer WHERE DisplayName='Ace & O\\'Neil'"
            << "<CustomerQueryRq><FullName>Ace &amp; O&apos;Neil</FullName></CustomerQueryRq>";
        // The filters are not combined. Once an id is set, the name appears in neither dialect.
        QTest::newRow("customer by both: the id wins")
            << "Customer"
            << "7"
            << "Ace"
            << "SELECT * FROM Customer WHERE Id='7'"
            << "<CustomerQueryRq><ListID>7</ListID></CustomerQueryRq>";
        // Without a filter the WHERE disappears as a whole, and the request element is written as
        // an opening and a closing tag, not in the short form.
        QTest::newRow("customer, neither") << "Customer"
                                           << ""
                                           << ""
                                           << "SELECT * FROM Customer"
                                           << "<CustomerQueryRq></CustomerQueryRq>";

        // Vendors follow the customer pattern, with DisplayName in the statement and FullName in
        // the document.
        QTest::newRow("vendor by id") << "Vendor"
                                      << "7"
                                      << ""
                                      << "SELECT * FROM Vendor WHERE Id='7'"
                                      << "<VendorQueryRq><ListID>7</ListID></VendorQueryRq>";
        QTest::newRow("vendor by name") << "Vendor"
                                        << ""
                                        << "Bo's"
                                        << "SELECT * FROM Vendor WHERE DisplayName='Bo\\'s'"
                                        << "<VendorQueryRq><FullName>Bo&apos;s</FullName></VendorQueryRq>";
        QTest::newRow("vendor by both") << "Vendor"
                                        << "7"
                                        << "Bo"
                                        << "SELECT * FROM Vendor WHERE Id='7'"
                                        << "<VendorQueryRq><ListID>7</ListID></VendorQueryRq>";
        QTest::newRow("vendor, neither") << "Vendor"
                                         << ""
                                         << ""
                                         << "SELECT * FROM Vendor"
                                         << "<VendorQueryRq></VendorQueryRq>";

        QTest::newRow("employee by id") << "Employee"
                                        << "7"
                                        << ""
                                        << "SELECT * FROM Employee WHERE Id='7'"
                                        << "<EmployeeQueryRq><ListID>7</ListID></EmployeeQueryRq>";
        // The blank that joins first and last name is added although no last name follows, and it
        // is part of the filter in both dialects.
        QTest::newRow("employee by first name only: ends in a blank")
            << "Employee"
            << ""
            << "Ann"
            << "SELECT * FROM Employee WHERE DisplayName='Ann '"
            << "<EmployeeQueryRq><FullName>Ann </FullName></EmployeeQueryRq>";
        QTest::newRow("employee by both") << "Employee"
                                          << "7"
                                          << "Ann"
                                          << "SELECT * FROM Employee WHERE Id='7'"
                                          << "<EmployeeQueryRq><ListID>7</ListID></EmployeeQueryRq>";
        QTest::newRow("employee, neither") << "Employee"
                                           << ""
                                           << ""
                                           << "SELECT * FROM Employee"
                                           << "<EmployeeQueryRq></EmployeeQueryRq>";

        // Invoices are transactions, which qbXML identifies by TxnID, whereas list entries such as
        // customers use ListID.
        QTest::newRow("invoice by id: TxnID") << "Invoice"
                                              << "7-1"
                                              << ""
                                              << "SELECT * FROM Invoice WHERE Id='7-1'"
                                              << "<InvoiceQueryRq><TxnID>7-1</TxnID></InvoiceQueryRq>";
        // The document number narrows the Online statement but has no counterpart in the document.
        // A caller using qbXML receives the unfiltered list and has to find the number itself.
        QTest::newRow("invoice by DocNumber only: the whole list in qbXML")
            << "Invoice"
            << ""
            << "1001"
            << "SELECT * FROM Invoice WHERE DocNumber='1001'"
            << "<InvoiceQueryRq></InvoiceQueryRq>";
        // The id takes precedence over the document number, so here both dialects ask for one
        // invoice.
        QTest::newRow("invoice by both") << "Invoice"
                                         << "7"
                                         << "1001"
                                         << "SELECT * FROM Invoice WHERE Id='7'"
                                         << "<InvoiceQueryRq><TxnID>7</TxnID></InvoiceQueryRq>";
        QTest::newRow("invoice, neither") << "Invoice"
                                          << ""
                                          << ""
                                          << "SELECT * FROM Invoice"
                                          << "<InvoiceQueryRq></InvoiceQueryRq>";

        // The Active condition already opens the WHERE, so the id is attached with AND. In the
        // document the filter must stand before the status and the field list.
        QTest::newRow("account by id")
            << "Account"
            << "7"
            << ""
            << "SELECT * FROM Account WHERE Active IN (true, false) AND Id='7'"
            << "<AccountQueryRq><ListID>7</ListID>" + accountTail + "</AccountQueryRq>";
        // Accounts are matched by Name in the statement, not by DisplayName as customers, vendors
        // and employees are.
        QTest::newRow("account by name")
            << "Account"
            << ""
            << "Fuel & Oil"
            << "SELECT * FROM Account WHERE Active IN (true, false) AND Name='Fuel & Oil'"
            << "<AccountQueryRq><FullName>Fuel &amp; Oil</FullName>" + accountTail + "</AccountQueryRq>";
        QTest::newRow("account by both")
            << "Account"
            << "7"
            << "Fuel"
            << "SELECT * FROM Account WHERE Active IN (true, false) AND Id='7'"
            << "<AccountQueryRq><ListID>7</ListID>" + accountTail + "</AccountQueryRq>";
        // Even without a filter the condition stays, so this statement is not a bare SELECT like
        // that of the other classes.
        QTest::newRow("account, neither: the Active condition alone")
            << "Account"
            << ""
            << ""
            << "SELECT * FROM Account WHERE Active IN (true, false)"
            << "<AccountQueryRq>" + accountTail + "</AccountQueryRq>";

        // The two dialects name the entity differently: TaxCode in the statement,
        // SalesTaxCodeQueryRq in the document.
        QTest::newRow("tax code by id") << "TaxCode"
                                        << "7"
                                        << ""
                                        << "SELECT * FROM TaxCode WHERE Id='7'"
                                        << "<SalesTaxCodeQueryRq><ListID>7</ListID></SalesTaxCodeQueryRq>";
        // The document filters by a Name element here, where customers and vendors use FullName.
        QTest::newRow("tax code by name: Name element")
            << "TaxCode"
            << ""
            << "Tax"
            << "SELECT * FROM TaxCode WHERE Name='Tax'"
            << "<SalesTaxCodeQueryRq><Name>Tax</Name></SalesTaxCodeQueryRq>";
        QTest::newRow("tax code by both") << "TaxCode"
                                          << "7"
                                          << "Tax"
                                          << "SELECT * FROM TaxCode WHERE Id='7'"
                                          << "<SalesTaxCodeQueryRq><ListID>7</ListID></SalesTaxCodeQueryRq>";
        QTest::newRow("tax code, neither") << "TaxCode"
                                           << ""
                                           << ""
                                           << "SELECT * FROM TaxCode"
                                           << "<SalesTaxCodeQueryRq></SalesTaxCodeQueryRq>";

        // The kind is "Terms", but the entity is the singular Term in the statement and
        // TermQueryRq in the document.
        QTest::newRow("terms by id") << "Terms"
                                     << "7"
                                     << ""
                                     << "SELECT * FROM Term WHERE Id='7'"
                                     << "<TermQueryRq><ListID>7</ListID></TermQueryRq>";
        QTest::newRow("terms by name") << "Terms"
                                       << ""
                                       << "Net 30"
                                       << "SELECT * FROM Term WHERE Name='Net 30'"
                                       << "<TermQueryRq><FullName>Net 30</FullName></TermQueryRq>";
        QTest::newRow("terms by both") << "Terms"
                                       << "7"
                                       << "Net 30"
                                       << "SELECT * FROM Term WHERE Id='7'"
                                       << "<TermQueryRq><ListID>7</ListID></TermQueryRq>";
        QTest::newRow("terms, neither") << "Terms"
                                        << ""
                                        << ""
                                        << "SELECT * FROM Term"
                                        << "<TermQueryRq></TermQueryRq>";

        QTest::newRow("item by id") << "Item"
                                    << "7"
                                    << ""
                                    << "SELECT * FROM Item WHERE Id='7'"
                                    << "<ItemQueryRq><ListID>7</ListID></ItemQueryRq>";
        // The general item query uses the Name element, while the service and inventory queries
        // below use FullName.
        QTest::newRow("item by name: Name element") << "Item"
                                                    << ""
                                                    << "Tire"
                                                    << "SELECT * FROM Item WHERE Name='Tire'"
                                                    << "<ItemQueryRq><Name>Tire</Name></ItemQueryRq>";
        QTest::newRow("item by both") << "Item"
                                      << "7"
                                      << "Tire"
                                      << "SELECT * FROM Item WHERE Id='7'"
                                      << "<ItemQueryRq><ListID>7</ListID></ItemQueryRq>";
        QTest::newRow("item, neither") << "Item"
                                       << ""
                                       << ""
                                       << "SELECT * FROM Item"
                                       << "<ItemQueryRq></ItemQueryRq>";

        QTest::newRow("service item by id: never escaped")
            << "ItemService"
            << "7'1"
            << ""
            << "SELECT * FROM Item WHERE Id='7'1'"
            << "<ItemServiceQueryRq><ListID>7'1</ListID></ItemServiceQueryRq>";
        // The item classes share the Online entity Item, so a search by name adds the type to keep
        // other items of that name out. The qbXML element already names the kind.
        QTest::newRow("service item by name")
            << "ItemService"
            << ""
            << "Tire's"
            << "SELECT * FROM Item WHERE Name='Tire\\'s' AND Type='Service'"
            << "<ItemServiceQueryRq><FullName>Tire&apos;s</FullName></ItemServiceQueryRq>";
        // The Type condition accompanies the name filter only; with an id it is absent.
        QTest::newRow("service item by both")
            << "ItemService"
            << "7"
            << "Tire"
            << "SELECT * FROM Item WHERE Id='7'"
            << "<ItemServiceQueryRq><ListID>7</ListID></ItemServiceQueryRq>";
        // With no filter the statement is the same as that of the general item query, and only the
        // document still asks for service items.
        QTest::newRow("service item, neither") << "ItemService"
                                               << ""
                                               << ""
                                               << "SELECT * FROM Item"
                                               << "<ItemServiceQueryRq></ItemServiceQueryRq>";

        QTest::newRow("inventory item by id")
            << "ItemInventory"
            << "7"
            << ""
            << "SELECT * FROM Item WHERE Id='7'"
            << "<ItemInventoryQueryRq><ListID>7</ListID></ItemInventoryQueryRq>";
        // Mirrors the service item, with Type='Inventory' in its place.
        QTest::newRow("inventory item by name")
            << "ItemInventory"
            << ""
            << "Tire"
            << "SELECT * FROM Item WHERE Name='Tire' AND Type='Inventory'"
            << "<ItemInventoryQueryRq><FullName>Tire</FullName></ItemInventoryQueryRq>";
        QTest::newRow("inventory item by both")
            << "ItemInventory"
            << "7"
            << "Tire"
            << "SELECT * FROM Item WHERE Id='7'"
            << "<ItemInventoryQueryRq><ListID>7</ListID></ItemInventoryQueryRq>";
        QTest::newRow("inventory item, neither") << "ItemInventory"
                                                 << ""
                                                 << ""
                                                 << "SELECT * FROM Item"
                                                 << "<ItemInventoryQueryRq></ItemInventoryQueryRq>";

        // Another transaction, so the id is sent as TxnID as for invoices.
        QTest::newRow("purchase order by id: TxnID")
            << "PurchaseOrder"
            << "7-1"
            << ""
            << "SELECT * FROM PurchaseOrder WHERE Id='7-1'"
            << "<PurchaseOrderQueryRq><TxnID>7-1</TxnID></PurchaseOrderQueryRq>";
        QTest::newRow("purchase order, neither") << "PurchaseOrder"
                                                 << ""
                                                 << ""
                                                 << "SELECT * FROM PurchaseOrder"
                                                 << "<PurchaseOrderQueryRq></PurchaseOrderQueryRq>";
    }
    void filters()
    {
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, statement);
        QFETCH(QString, xml);
        const auto query = makeQuery(kind, id, name);
        QCOMPARE(query->queryData(), statement);
        // The path has to decode to the very statement that queryData() gives, plus the paging
        // clause. That covers names with an ampersand, which would otherwise cut the parameter
        // short.
        QCOMPARE(statementOf(query->toQuery()), statement + " STARTPOSITION 1 MAXRESULTS 100");
        QCOMPARE(query->toXml(), head + xml + tail);
        // A query travels in the path, so there is no JSON body to send.
        QCOMPARE(query->toJson(), QString());
        QCOMPARE(query->getRequestID(), QString());
        // The field name must follow entityName for each kind, whichever spelling the class uses.
        QCOMPARE(query->fieldName(), query->entityName);
    }

    // The joining is not symmetrical: the blank belongs to the first name and appears whenever
    // that is set, but a last name alone gets none.
    void employeeNames_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("joined");
        QTest::newRow("both") << "Ann"
                              << "Lee"
                              << "Ann Lee";
        QTest::newRow("first only: a blank behind") << "Ann"
                                                    << ""
                                                    << "Ann ";
        QTest::newRow("last only: no blank before") << ""
                                                    << "Lee"
                                                    << "Lee";
        // Two empty names must join to an empty text, not to a lone blank, because a blank would
        // count as a filter.
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
    }
    void employeeNames()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, joined);
        QBEmployeeQuery query(nullptr);
        query.firstName = first;
        query.lastName = last;
        // An empty joined name means that no condition is expected. The rows avoid apostrophes and
        // ampersands, so the name can be inserted here without escaping.
        const QString condition = joined.isEmpty() ? QString() : " WHERE DisplayName='" + joined + "'";
        QCOMPARE(query.queryData(), "SELECT * FROM Employee" + condition);
        const QString element = joined.isEmpty() ? QString() : "<FullName>" + joined + "</FullName>";
        // xmlData() gives the filter element by itself; the request element and the document
        // around it are added by toXml().
        QCOMPARE(query.xmlData(), element);
    }

    void paging_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("max");
        QTest::newRow("first page") << 1 << 100;
        // Positions count from 1, so page 3 with 50 records per page starts at (3 - 1) * 50 + 1 =
        // 101.
        QTest::newRow("third page of 50") << 101 << 50;
        // Shows that the number is written out in full digits, without an exponent or group
        // separators.
        QTest::newRow("large numbers in decimal") << 1000001 << 1000;
    }
    void paging()
    {
        QFETCH(int, start);
        QFETCH(int, max);
        QBVendorQuery query(start, max, nullptr);
        const QString clause = QStringLiteral(" STARTPOSITION %1 MAXRESULTS %2").arg(start).arg(max);
        // Decoding the path first keeps this check independent of how the path is encoded.
        QCOMPARE(statementOf(query.toQuery()), "SELECT * FROM Vendor" + clause);
        // Paging is Online only: the qbXML document asks for every match.
        QCOMPARE(query.toXml(), head + "<VendorQueryRq></VendorQueryRq>" + tail);
    }

    void queryPathEncodesDelimitersOnly()
    {
        QBCustomerQuery query(1, 100, nullptr);
        query.name = "Ace's";
        // The equals sign becomes %3D, and the backslash that escapes the apostrophe becomes %5C.
        // Blanks, apostrophes and the asterisk stay as they are, and the first "query=" is left
        // alone because it is the real delimiter.
        QCOMPARE(query.toQuery(),
            QStringLiteral("query?query=SELECT * FROM Customer WHERE DisplayName%3D'Ace%5C's' STARTPOSITION "
                           "1 MAXRESULTS 100"));
    }

    void queryPathEncodesNameCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("encoded");
        // A bare plus is read as a blank by many servers, so "A+B" would be searched for as "A B".
        QTest::newRow("plus") << "A+B"
                              << "A%2BB";
        // An unencoded hash starts the fragment of an address, and what follows it would not be
        // sent.
        QTest::newRow("hash") << "Dock #5"
                              << "Dock %235";
        // Left as it is, the ampersand would end the query parameter after "Smith ".
        QTest::newRow("ampersand") << "Smith & Sons"
                                   << "Smith %26 Sons";
        QTest::newRow("percent") << "100%"
                                 << "100%25";
        // The text looks encoded already but is a literal name. Its percent sign becomes %25, so
        // one decoding gives back "5%20off" and not "5 off".
        QTest::newRow("percent before hex digits") << "5%20off"
                                                   << "5%2520off";
        // Mixing the characters tests the order of replacement. If the percent sign were replaced
        // last, the %23 made from the hash would turn into %2523.
        QTest::newRow("all of them") << "Dock #5 & A+B 100%"
                                     << "Dock %235 %26 A%2BB 100%25";
    }
    void queryPathEncodesNameCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, encoded);
        QBCustomerQuery query(1, 100, nullptr);
        query.name = name;
        // Tests the raw path, so an encoding that decodes correctly but touches more characters
        // than needed fails here.
        QCOMPARE(query.toQuery(),
            "query?query=SELECT * FROM Customer WHERE DisplayName%3D'" + encoded
                + "' STARTPOSITION 1 MAXRESULTS 100");
        // Read back as a peer reads the address, the statement is whole.
        const QUrl url("https://qb.example.com/v3/company/1/" + query.toQuery(), QUrl::TolerantMode);
        // The address is built in tolerant mode because the path still contains raw blanks. The
        // comparison also fails if anything was lost to a fragment or to a second parameter.
        QCOMPARE(QUrlQuery(url).queryItemValue("query", QUrl::FullyDecoded),
            "SELECT * FROM Customer WHERE DisplayName='" + name + "' STARTPOSITION 1 MAXRESULTS 100");
    }

    // filters() relies on these defaults for the kinds built without paging arguments; changing
    // them would break its expected clause.
    void defaultPaging()
    {
        QBItemQuery item(nullptr);
        QCOMPARE(item.startPosition, 1);
        QCOMPARE(item.maxResults, 100);
    }
};

// The moc include has to come after the class, since the generated code refers to its full
// declaration.
QTEST_GUILESS_MAIN(TestQBQueries)
#include "tst_qbqueries.moc"

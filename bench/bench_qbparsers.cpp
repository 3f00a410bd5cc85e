// The customer import reads QuickBooks customer pages through
// QBCustomersParser, page after page, on the GUI thread.
//
// Goals, for a page of 1,000 customers: parseJson of the Online answer
// (about 1 MB) at most 3 times QJsonDocument::fromJson of the same bytes,
// and parseXml of 1,000 CustomerRet at most 3 times a bare QXmlStreamReader
// walk over the same document.
#include "tools/quickbooks/QBCustomer.h"
#include "tools/quickbooks/QBCustomersParser.h"
#include "tools/quickbooks/QBOnlineResponse.h"
#include "tools/quickbooks/QBXmlResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include "common/BenchmarkMain.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>

namespace {

// Times the customer parser on a page of generated customers, in JSON and in XML, each beside a
// plain Qt reader going over the same text. The page is built once before the timed loop, so only
// reading it is measured. The builders and the checks take the number of customers from the same
// function, so a parser that drops or doubles a record fails its benchmark. Parsed customers are
// heap objects that the caller must delete, and that deletion is part of the measured time.
int customerCount()
{
    return int(Smoke::size(1000, 10));
}

// One customer as QuickBooks Online sends it, with the members the parser
// passes over.
QJsonObject onlineCustomer(int i)
{
    // The index runs through ids, names, phones and addresses so that the records differ: 7 gives
    // "Customer 7 Freight Lines LLC" and "(815) 555-7".
    const QString n = QString::number(i);
    // Used for both the billing and the shipping address, so each customer holds two nested
    // address objects of eight members.
    const QJsonObject address { { "Id", n }, { "Line1", n + " West Jefferson Street, Building " + n },
        { "City", "Joliet" }, { "CountrySubDivisionCode", "IL" }, { "PostalCode", "60431" },
        { "Country", "USA" }, { "Lat", "41.52" }, { "Long", "-88.08" } };
    return QJsonObject { { "Id", n }, { "SyncToken", "3" }, { "domain", "QBO" }, { "sparse", false },
        { "MetaData",
            QJsonObject { { "CreateTime", "2024-01-02T10:00:00-08:00" },
                { "LastUpdatedTime", "2024-06-30T09:15:00-07:00" } } },
        { "DisplayName", "Customer " + n + " Freight Lines LLC" },
        { "CompanyName", "Customer " + n + " Freight Lines LLC" }, { "GivenName", "Ann" + n },
        { "FamilyName", "Lee" }, { "FullyQualifiedName", "Customer " + n },
        { "PrintOnCheckName", "Customer " + n + " Freight Lines LLC" }, { "BillAddr", address },
        { "ShipAddr", address }, { "PrimaryPhone", QJsonObject { { "FreeFormNumber", "(815) 555-" + n } } },
        { "Mobile", QJsonObject { { "FreeFormNumber", "(815) 555-9" + n } } },
        { "PrimaryEmailAddr", QJsonObject { { "Address", "ap" + n + "@customer.example" } } },
        { "WebAddr", QJsonObject { { "URI", "https://customer" + n + ".example" } } },
        { "Notes", "Dock hours 6 to 14; call before arrival. Customer number " + n },
        { "SalesTermRef", QJsonObject { { "value", "3" } } },
        { "CurrencyRef", QJsonObject { { "value", "USD" }, { "name", "United States Dollar" } } },
        { "Taxable", true }, { "Job", false }, { "BillWithParent", false }, { "Balance", 1234.5 },
        { "BalanceWithJobs", 1234.5 }, { "PreferredDeliveryMethod", "Print" }, { "IsProject", false },
        { "Active", true } };
}

// Wraps the customers in the envelope of a query answer and writes it without indentation, so the
// size comes from data and not from white space. The UTF-8 bytes are turned back into a QString
// because the response object is built from text; both JSON benchmarks then convert them again
// inside the loop.
QString onlinePage()
{
    QJsonArray customers;
    for (int i = 0; i < customerCount(); ++i)
        customers.append(onlineCustomer(i));
    const QJsonObject page { { "QueryResponse",
                                 QJsonObject { { "Customer", customers }, { "startPosition", 1 },
                                     { "maxResults", customerCount() } } },
        { "time", "2024-07-01T10:00:00.000-07:00" } };
    return QString::fromUtf8(QJsonDocument(page).toJson(QJsonDocument::Compact));
}

// Builds the XML answer by joining strings, with no escaping. Values added here must therefore not
// contain a raw "&" or "<", or the document stops being well-formed.
QString xmlPage()
{
    QString xml
        = "<?xml version=\"1.0\" ?><QBXML><QBXMLMsgsRs><CustomerQueryRs requestID=\"1\" statusCode=\"0\" "
          "statusSeverity=\"Info\" statusMessage=\"Status OK\">";
    for (int i = 0; i < customerCount(); ++i) {
        const QString n = QString::number(i);
        // For index 7 the ListID is "80007-1704207600". Name, ListID and FullName occur again
        // inside ShipToAddress, TermsRef and SalesTaxCodeRef, so a reader has to tell the
        // customer's own elements from nested ones of the same name.
        xml += "<CustomerRet><ListID>8000" + n
            + "-1704207600</ListID><TimeCreated>2024-01-02T10:00:00-05:00"
              "</TimeCreated><TimeModified>2024-06-30T09:15:00-05:00</TimeModified><EditSequence>1704207600"
              "</EditSequence><Name>Customer "
            + n + " Freight</Name><FullName>Customer " + n
            + " Freight</FullName><IsActive>true</IsActive><Sublevel>0</Sublevel><CompanyName>Customer " + n
            + " Freight Lines LLC</CompanyName><FirstName>Ann" + n
            + "</FirstName><LastName>Lee</LastName>"
              "<BillAddress><Addr1>Customer "
            + n + " Freight Lines LLC</Addr1><Addr2>" + n
            + " West Jefferson "
              "Street</Addr2><City>Joliet</City><State>IL</State><PostalCode>60431</PostalCode>"
              "<Country>USA</Country></BillAddress><ShipToAddress><Name>Dock</Name><Addr1>"
            + n + " Dock Road</Addr1><City>Elwood</City><State>IL</State></ShipToAddress><Phone>(815) 555-"
            + n + "</Phone><Email>ap" + n
            + "@customer.example</Email><TermsRef><ListID>T-1</ListID><FullName>Net 30"
              "</FullName></TermsRef><SalesTaxCodeRef><ListID>TAX-1</ListID><FullName>Tax</FullName>"
              "</SalesTaxCodeRef><Balance>1234.50</Balance><TotalBalance>1234.50</TotalBalance></"
              "CustomerRet>";
    }
    // Closes the three elements opened before the loop, innermost first.
    return xml + "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
}

// One response object serves all iterations, so the parser must leave it usable for the next call.
// Building it is not timed.
void parseJsonPage(benchmark::State &state)
{
    const QBResponseShared response(new QBOnlineResponse(onlinePage()));
    for (auto _ : state) {
        const QList<QBCustomer *> customers = QBCustomersParser::parseJson(response);
        if (customers.size() != customerCount())
            state.SkipWithError("customers missing");
        // Runs after a wrong count as well, so a failed check does not leak the customers.
        qDeleteAll(customers);
    }
    state.counters["bytes"] = double(response->getResponseText().toUtf8().size());
}
BENCHMARK(parseJsonPage)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

// The baseline for parseJsonPage(). Converting the text, building the document and destroying it
// all fall inside the loop.
void jsonDocumentAlone(benchmark::State &state)
{
    const QString text = onlinePage();
    for (auto _ : state) {
        // The same conversion the parser starts with.
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        // Uses the result, so the optimiser cannot drop the parse as dead work.
        benchmark::DoNotOptimize(document.isObject());
    }
}
BENCHMARK(jsonDocumentAlone)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

void parseXmlPage(benchmark::State &state)
{
    const QBResponseShared response(new QBXmlResponse(xmlPage()));
    for (auto _ : state) {
        const QList<QBCustomer *> customers = QBCustomersParser::parseXml(response);
        if (customers.size() != customerCount())
            state.SkipWithError("customers missing");
        qDeleteAll(customers);
    }
    // Counts UTF-16 units, which equals the UTF-8 byte count only because the generated page is
    // plain ASCII. With other characters it would need the conversion the JSON counter uses.
    state.counters["bytes"] = double(response->getResponseText().size());
}
BENCHMARK(parseXmlPage)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

// The baseline for parseXmlPage(): pulls every token and counts start tags without keeping any
// text. One customer has 34 elements and the envelope 3, so 1,000 customers give 34,003.
void xmlReaderWalk(benchmark::State &state)
{
    const QString text = xmlPage();
    for (auto _ : state) {
        QXmlStreamReader reader(text);
        int elements = 0;
        // atEnd() also turns true after a parse error, so a malformed page would shorten the walk
        // instead of hanging it.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                ++elements;
        }
        benchmark::DoNotOptimize(elements);
    }
}
BENCHMARK(xmlReaderWalk)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}

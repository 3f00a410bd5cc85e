// Answers of QuickBooks, in both dialects: the first byte picks qbXML or
// Online JSON, the rest is the answer. Every question the processors ask of
// an answer, and the customer, vendor and account lists read from it.
#include "tools/quickbooks/QBAccount.h"
#include "tools/quickbooks/QBAccountsParser.h"
#include "tools/quickbooks/QBCustomer.h"
#include "tools/quickbooks/QBCustomersParser.h"
#include "tools/quickbooks/QBOnlineResponse.h"
#include "tools/quickbooks/QBVendor.h"
#include "tools/quickbooks/QBVendorsParser.h"
#include "tools/quickbooks/QBXmlResponse.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QBResponseShared response;
    if (data[0] & 1)
        response.reset(new QBOnlineResponse(text));
    else
        response.reset(new QBXmlResponse(text));
    (void)response->getStatusCode();
    (void)response->getResponseText();
    (void)response->getId();
    (void)response->getElement(QStringLiteral("Name"));
    (void)response->getElement({ QStringLiteral("BillAddr"), QStringLiteral("Line1") }, 1);
    (void)response->getElement({ QStringLiteral("Line"), QStringLiteral("Amount") }, 2);
    qDeleteAll(QBCustomersParser::parse(response));
    qDeleteAll(QBVendorsParser::parse(response));
    qDeleteAll(QBAccountsParser::parse(response));
    return 0;
}

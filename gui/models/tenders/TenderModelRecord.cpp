// Reading the tender: the partner's retrieve first, the stored tender when
// the partner gives nothing, and what the page shows of it.

#include "TenderModel.h"

#include "models/suggestions/AddressFormat.h"
#include "models/tenders/HttpEdiTenderRequest.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Joins the party prefix and the field name into one flat key: "shipper" and "city" read
// "shipper.city". A nested "shipper" map would not be found by this lookup, and a missing part
// becomes an empty text.
QString partyAddress(const QVariantMap &tender, const QString &party)
{
    const auto part = [&](const char *name) {
        return tender.value(party + QLatin1Char('.') + QLatin1String(name)).toString();
    };
    return formatFullAddress(
        part("address"), part("city"), part("state"), part("zip"), part("country"), QString());
}
} // namespace

void TenderModel::loadExisting()
{
    auto *request = new HttpEdiTenderRequest();
    request->setAutoDelete(true);
    // With this model as the receiver, Qt drops the connection when the model is destroyed, so a
    // late answer cannot reach a dead object.
    connect(request, &HttpRequest::finished, this, &TenderModel::handleRetrieved);
    request->retrieve(tenderNumber());
}

void TenderModel::handleRetrieved(const HttpResult &result)
{
    // A failed retrieve stops here with its error; the stored tender is read only after a success
    // that brought no document.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        Q_EMIT loaded(false);
        return;
    }
    // A missing parser is treated like an empty document, so both lead to select().
    const QVariantMap tender = result.parser ? result.parser->first() : QVariantMap();
    if (tender.isEmpty()) {
        // The partner has nothing to tell: the tender as the service keeps it.
        select();
        return;
    }
    handleValidResult(tender);
    Q_EMIT loaded(false);
}

// Reads the stored tender without asking the partner. The related shipper, consignee and order are
// requested along with it because handleValidResult() takes the addresses, phones and order id
// from their dotted keys.
void TenderModel::select()
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, &TenderModel::handleResult);
    QUrlQuery query;
    HttpRequest::bindRelations(query,
        QJsonObject { { QStringLiteral("shipper"), true }, { QStringLiteral("consignee"), true },
            { QStringLiteral("order"), true } },
        true);
    QUrl url(HttpPath::format(u"edi-tenders/%1", tenderNumber()));
    url.setQuery(query);
    request->get(url.toString(QUrl::FullyEncoded));
}

// A success without a parser, or with an empty first row, leaves the shown record as it is, and
// the loading still ends.
void TenderModel::handleResult(const HttpResult &result)
{
    if (!result.isSuccess())
        Q_EMIT error(result.errorText, TextNormal);
    else if (result.parser)
        handleValidResult(result.parser->first());
    Q_EMIT loaded(false);
}

// Copies a whole document into the members, then derives rate per mile, status text and
// answerability. A key that the document lacks resets its member to an empty or zero value, so
// this needs a full tender and not just the changed fields.
void TenderModel::handleValidResult(const QVariantMap &tender)
{
    if (tender.isEmpty())
        return;
    const auto text = [&tender](const char *key) { return tender.value(QLatin1String(key)).toString(); };
    const auto date = [&tender](const char *key) { return tender.value(QLatin1String(key)).toDateTime(); };
    const auto number = [&tender](const char *key) { return tender.value(QLatin1String(key)).toInt(); };
    const auto key = [&tender](const char *name) {
        return DB::ForeignKey(tender.value(QLatin1String(name)).toString());
    };

    // The members are set directly and not through the setters, which would raise dataChanged()
    // for each field while the record is still half old and half new.
    m_pickupAddress = partyAddress(tender, QStringLiteral("shipper"));
    m_deliveryAddress = partyAddress(tender, QStringLiteral("consignee"));
    m_pickupFrom = date("pickupDateFrom");
    m_pickupTo = date("pickupDateTo");
    m_pickupPhone = text("shipper.phoneNumber");
    m_deliveryFrom = date("deliveryDateFrom");
    m_deliveryTo = date("deliveryDateTo");
    m_deliveryPhone = text("consignee.phoneNumber");
    m_offerDate = date("offerDate");
    m_offerExpiration = date("offerExpiration");
    m_pickupId = key("pickupId");
    m_deliveryId = key("deliveryId");
    m_invoicingCompanyId = key("invoicingCompanyId");
    m_billToCustomerId = key("billCustomerId");
    m_orderId = key("order.id");
    m_loadNumber = text("loadNumber");
    m_bolNumber = text("bolNumber");
    m_pickupNumber = text("pickupNumber");
    m_deliveryNumber = text("deliveryNumber");
    // The seal travels as the tender lists show it.
    m_sealNumber = text("seal");
    m_equipmentType = text("equipmentType");
    m_comments = text("comments");
    m_loadedMiles = tender.value(QStringLiteral("loadedMiles")).toDouble();
    m_rate = tender.value(QStringLiteral("rate")).toDouble();
    // A rate of 1500 over 600 miles gives 2.5. Zero or negative miles give 0 instead of a division
    // by zero.
    m_ratePerMile = m_loadedMiles > 0 ? m_rate / m_loadedMiles : 0;
    m_weight = number("weight");
    m_pieces = number("pieces");
    m_pallets = number("pallets");
    m_trailerNumber = text("trailerNumber");
    m_trailerLength = number("trailerLength");
    m_trailerHeight = number("trailerHeight");
    m_trailerWidth = number("trailerWidth");
    m_powerOnly = tender.value(QStringLiteral("powerOnly")).toBool();

    // An offer without an expiration never runs out.
    const bool expired
        = m_offerExpiration.isValid() && m_offerExpiration < DateHelper::currentServerDateTime();
    // The order of the tests below matters: an accepted tender whose expiration has passed still
    // shows Accepted, and a rejected one Rejected. Only an unanswered tender can show Expired.
    const bool accepted = tender.value(QStringLiteral("accepted")).toBool();
    const bool rejected = tender.value(QStringLiteral("rejected")).toBool();
    const QString statusText = text("status");
    if (accepted)
        m_status = tr("Accepted");
    else if (rejected)
        m_status = tr("Rejected");
    else if (expired)
        m_status = tr("Expired");
    else
        m_status = statusText;
    // An unanswered, unexpired tender with the status Updated can be answered just like an
    // Available one; Canceled closes it even though the shown text is then simply the received
    // status.
    setCanAcceptReject(
        !(accepted || rejected || expired || enumFromKey<TenderModel::Status>(statusText) == Canceled));
    // Raised even when no value differs, since the direct assignments above do no comparing.
    Q_EMIT dataChanged();
}

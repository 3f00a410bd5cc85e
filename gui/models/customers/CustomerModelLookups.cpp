// The look-ups that fill a customer from what the service already holds: a
// saved location's address, a name suggestion (with the MC number of a
// DOT-only entry) and the registry entry of an MC number.

#include "CustomerModel.h"

#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QUrlQuery>

namespace {

// A result may come without a parser. Returning an empty map for that case lets the callers cover
// both a missing body and a missing record with a single isEmpty() test.
QVariantMap customerModelLookupsFirstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

} // namespace

void CustomerModel::fillLocationData(QString locationId, bool isBilling)
{
    QUrlQuery query;
    // The reply handler reads exactly these five keys. A further field has to be added both here
    // and there, or it would arrive as an empty text.
    HttpListRequest::bindFields(query,
        { QStringLiteral("address"), QStringLiteral("city"), QStringLiteral("state"), QStringLiteral("zip"),
            QStringLiteral("country") });
    HttpListRequest::bindSearch(query,
        { HttpFilterFormatter::instance()->formatColumnFilter(
            QStringLiteral("id"), HttpFilterFormatter::Equal, locationId) });
    // Just the first row's plain values are used, so the request asks for neither a total count
    // nor tool tips and colours.
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    auto *request = new HttpListRequest;
    // No one keeps the pointer after this method returns, so the request has to dispose of itself.
    request->setAutoDelete(true);
    // Passing this as the context drops the connection if the model is destroyed before the reply.
    // The billing choice is captured by value because the reply comes after this method has
    // returned.
    connect(request, &HttpRequest::finished, this, [this, isBilling](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        const QVariantMap row = customerModelLookupsFirstRow(result);
        // An unknown id is passed over without a message and leaves the address as it was.
        if (row.isEmpty())
            return; // no such location
        const auto text = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
        if (isBilling) {
            m_billingAddress = text("address");
            m_billingCity = text("city");
            m_billingState = text("state");
            m_billingZip = text("zip");
            m_billingCountry = text("country");
            Q_EMIT dataChanged();
            return;
        }
        // The five values replace the old ones even where the location has none, so parts of two
        // addresses are never mixed.
        m_address = text("address");
        m_city = text("city");
        m_state = text("state");
        m_zip = text("zip");
        m_country = text("country");
        Q_EMIT profileDataChanged();
        Q_EMIT zipChanged();
    });
    request->getList(QStringLiteral("locations"), query);
}

void CustomerModel::fillNameSuggestion(int index)
{
    if (m_nameSuggestionModel->isValidIndex(index))
        fillSuggestion(m_nameSuggestionModel->getCustomerByIndex(index));
}

void CustomerModel::fillLegalNameSuggestion(int index)
{
    if (m_legalNameSuggestionModel->isValidIndex(index))
        fillSuggestion(m_legalNameSuggestionModel->getCustomerByIndex(index));
}

// Puts a suggested company in place of the current one. With an MC number in the suggestion the
// work ends here; with just a DOT number a request follows to find the MC number; with neither,
// the MC number stays empty.
void CustomerModel::fillSuggestion(const CustomerSuggestionListModel::Suggestion &suggestion)
{
    setLoading(true);
    // A suggestion has a single name, which serves as both the name and the company name.
    m_name = suggestion.name;
    m_companyName = suggestion.name;
    m_address = suggestion.address;
    m_city = suggestion.city;
    m_state = suggestion.state;
    m_zip = suggestion.zip;
    m_country = suggestion.country;
    m_dotNumber = suggestion.dotNumber;
    // Cleared first so that the former company's number does not remain beside the new name while
    // the DOT look-up runs, or after it fails.
    m_mcNumber.clear();
    bool asked = false;
    if (!suggestion.mcNumber.isEmpty()) {
        m_mcNumber = suggestion.mcNumber;
    } else if (!suggestion.dotNumber.isEmpty()) {
        // Leaves the end of the loading state to the reply handler; otherwise the last lines of
        // this method end it.
        asked = true;
        HttpRequest *request = newRequest();
        connect(
            request, &HttpRequest::finished, this,
            [this](const HttpResult &result) {
                if (!result.isSuccess()) {
                    Q_EMIT error(result.errorText, TextNormal);
                } else {
                    m_mcNumber
                        = customerModelLookupsFirstRow(result).value(QStringLiteral("mcNumber")).toString();
                    Q_EMIT dataChanged();
                }
                // Runs after success and failure alike, since nothing else ends the loading state
                // once the request is out.
                setLoading(false);
            },
            Qt::QueuedConnection);
        request->post(QStringLiteral("customers/parse"),
            HttpParams { { QStringLiteral("dotNumber"), suggestion.dotNumber } }, 0);
    }
    // Shows the suggestion's data at once instead of waiting for the MC number, which gets its own
    // dataChanged later.
    Q_EMIT zipChanged();
    Q_EMIT profileDataChanged();
    Q_EMIT dataChanged();
    if (!asked)
        setLoading(false);
}

// Treats what the user has typed as stronger than the registry: apart from the credit rating, and
// the country that comes with the zip, a value is taken where the field is empty.
void CustomerModel::checkMcNumber()
{
    m_isMcChecking = true;
    Q_EMIT isMcCheckingChanged(true);
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            const QVariantMap row = customerModelLookupsFirstRow(result);
            if (!result.isSuccess() || row.isEmpty()) {
                // An answer without a record is no success either.
                Q_EMIT error(
                    result.isSuccess() || result.errorText.isEmpty() ? tr("Not found!") : result.errorText,
                    TextNormal);
            } else {
                const auto text
                    = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
                // With a typed city and an empty state, for example, the city stays and the state
                // comes from the registry.
                const auto fill = [](QString &field, const QString &value) {
                    if (field.isEmpty())
                        field = value;
                };
                // Replaced without a test for an empty field, because a rating goes out of date;
                // an entry without one empties the field.
                m_creditRating = text("creditRating");
                fill(m_dotNumber, text("dotNumber"));
                fill(m_name, text("name"));
                fill(m_companyName, text("name"));
                fill(m_address, text("address"));
                fill(m_city, text("city"));
                fill(m_state, text("state"));
                // Zip and country are taken as a pair, decided by the zip alone: an empty zip
                // brings in the registry's country too, a filled one keeps the present country.
                if (m_zip.isEmpty()) {
                    m_zip = text("zip");
                    m_country = text("country");
                }
                Q_EMIT zipChanged();
                Q_EMIT dataChanged();
                Q_EMIT profileDataChanged();
            }
            // Reached on both branches, so a failed check also ends the checking state.
            m_isMcChecking = false;
            Q_EMIT isMcCheckingChanged(false);
        },
        Qt::QueuedConnection);
    request->post(
        QStringLiteral("customers/parse"), HttpParams { { QStringLiteral("mcNumber"), m_mcNumber } }, 0);
}

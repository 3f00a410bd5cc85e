/*
 * Loads one company's QuickBooks settings in one or two asynchronous requests and gives its
 * exports read access to them. The first answer fills the switches and the text fields; a provider
 * of the Online type that is logged in then causes a second request for the token and realm. Each
 * handler ends with finished() or hands over to the next request, so a caller waits for that
 * signal before it reads any value. Company file paths take a separate route: they go straight to
 * the local configuration under a key for each company and need no load.
 */
#include "QuickBooksConfig.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrlQuery>

namespace {

// The account and item fields of the provider record, kept as texts.
const QStringList &textFields()
{
    // Built on the first call and shared afterwards. Each key here must also stand in
    // providerFields(): a key that is not requested would be missing from the row and stored as an
    // empty text.
    static const QStringList fields { QStringLiteral("invoiceItem"), QStringLiteral("invoiceItemOwner"),
        QStringLiteral("invoiceItemLease"), QStringLiteral("invoiceMemo"), QStringLiteral("bankAccount"),
        QStringLiteral("fuelCardsAccountId"), QStringLiteral("fuelCardsOwnerAccountId"),
        QStringLiteral("fuelCardsLeaseAccountId"), QStringLiteral("moneyCodesAccountId"),
        QStringLiteral("moneyCodesOwnerAccountId"), QStringLiteral("moneyCodesLeaseAccountId"),
        QStringLiteral("paycheckAccountId"), QStringLiteral("paycheckOwnerAccountId"),
        QStringLiteral("paycheckLeaseAccountId"), QStringLiteral("tollsAccountId"),
        QStringLiteral("tollsOwnerAccountId"), QStringLiteral("tollsLeaseAccountId"),
        QStringLiteral("paycheckAccountIdStaff") };
    return fields;
}

// A result without a parser gives an empty map, which the handlers treat like an answer without
// rows.
QVariantMap firstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

// Either sign is enough: a nonzero status without a text counts as failed, and so does a text with
// status 0.
bool quickBooksConfigFailed(const HttpResult &result)
{
    return result.status != 0 || !result.errorText.isEmpty();
}

// Company 7 gets the key "QuickBooksCompanyFile_7". Paths already stored are found only through
// this exact form, so changing it would orphan them.
QString companyFileKey(uint companyId)
{
    return QStringLiteral("QuickBooksCompanyFile_%1").arg(companyId);
}

} // namespace

QuickBooksConfig::QuickBooksConfig(QObject *parent)
    : QObject(parent)
{ }

QString QuickBooksConfig::notConnectedText()
{
    return tr("Error: Quickbooks is not connected in Preferences");
}

// These are the keys of textFields() plus the ones handleProvider() reads one by one. The realmId
// of this record is not used; handleToken() takes the realm from the token answer.
QStringList QuickBooksConfig::providerFields()
{
    return { QStringLiteral("id"), QStringLiteral("realmId"), QStringLiteral("type"),
        QStringLiteral("invoiceItem"), QStringLiteral("invoiceItemOwner"), QStringLiteral("invoiceItemLease"),
        QStringLiteral("invoiceMemo"), QStringLiteral("generateInvoice"), QStringLiteral("bankAccount"),
        QStringLiteral("useChecks"), QStringLiteral("sandbox"), QStringLiteral("rewriteExisting"),
        QStringLiteral("fuelCardsAccountId"), QStringLiteral("fuelCardsOwnerAccountId"),
        QStringLiteral("fuelCardsLeaseAccountId"), QStringLiteral("moneyCodesAccountId"),
        QStringLiteral("moneyCodesOwnerAccountId"), QStringLiteral("moneyCodesLeaseAccountId"),
        QStringLiteral("paycheckAccountId"), QStringLiteral("paycheckOwnerAccountId"),
        QStringLiteral("paycheckLeaseAccountId"), QStringLiteral("tollsAccountId"),
        QStringLiteral("tollsOwnerAccountId"), QStringLiteral("tollsLeaseAccountId"),
        QStringLiteral("loggedIn"), QStringLiteral("paycheckAccountIdStaff") };
}

void QuickBooksConfig::init(uint companyId)
{
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    // Connected before the request is sent. The queued connection runs the handler later from the
    // event loop, and with this object as context it is dropped if the object is destroyed first.
    // The company id travels in the lambda because m_companyId changes only once a record has
    // arrived.
    connect(
        request, &HttpRequest::finished, this,
        [this, companyId](const HttpResult &result) { handleProvider(result, companyId); },
        Qt::QueuedConnection);
    QUrlQuery query;
    HttpListRequest::bindFields(query, providerFields());
    HttpListRequest::bindSearch(query,
        { HttpFilterFormatter::instance()->formatColumnFilter(
            QStringLiteral("companyId"), HttpFilterFormatter::Equal, companyId) });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    request->getList(QStringLiteral("quickbooks-providers"), query);
}

void QuickBooksConfig::handleProvider(const HttpResult &result, uint companyId)
{
    if (quickBooksConfigFailed(result)) {
        Q_EMIT finished(result.errorText);
        return;
    }
    // The first row is the one used, even if the company has several provider records.
    const QVariantMap row = firstRow(result);
    if (row.isEmpty()) {
        Q_EMIT finished(notConnectedText());
        return;
    }
    // Nothing is stored before this point, so a failed or empty answer leaves the values of an
    // earlier load in place.
    m_companyId = companyId;
    m_providerId = row.value(QStringLiteral("id")).toString();
    m_type = int(enumFromKey<QbProvidersModel::Type>(row.value(QStringLiteral("type")).toString()));
    // The old texts go first, and each key is then inserted even when the row lacks it, so no text
    // of another company remains.
    m_values.clear();
    for (const QString &key : textFields())
        m_values.insert(key, row.value(key).toString());
    m_generateInvoice = row.value(QStringLiteral("generateInvoice")).toBool();
    m_useChecks = row.value(QStringLiteral("useChecks")).toBool();
    m_sandbox = row.value(QStringLiteral("sandbox")).toBool();
    m_rewriteExisting = row.value(QStringLiteral("rewriteExisting")).toBool();
    const bool loggedIn = row.value(QStringLiteral("loggedIn")).toBool();
    // Other types need no token: the run may go ahead at once, whatever loggedIn says.
    if (m_type != QbProvidersModel::Online) {
        Q_EMIT finished();
        return;
    }
    // Checked after the fields are stored, so the settings are filled in even when this ends with
    // the error text.
    if (!loggedIn) {
        Q_EMIT finished(notConnectedText());
        return;
    }
    // No finished() here: handleToken() emits it when the token answer arrives.
    retriveTokens();
}

// Needs m_providerId, so the provider record has to be loaded first. The id is kept as text and
// must be a decimal number here; anything else, an empty id included, is requested as 0.
void QuickBooksConfig::retriveTokens()
{
    bool ok = false;
    uint provider = m_providerId.toUInt(&ok, 10);
    if (!ok)
        provider = 0;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this, [this](const HttpResult &result) { handleToken(result); },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"quickbooks-providers/%1/token", provider));
}

void QuickBooksConfig::handleToken(const HttpResult &result)
{
    const QVariantMap row = firstRow(result);
    if (!quickBooksConfigFailed(result) && !row.isEmpty()) {
        m_accessToken = row.value(QStringLiteral("token")).toString();
        m_realmId = row.value(QStringLiteral("realmId")).toString();
    }
    // A failed request reports its own text. A request that succeeds ends with an empty text only
    // when both token and realm are present; with just one of them the company counts as not
    // connected.
    if (quickBooksConfigFailed(result) || (!m_accessToken.isEmpty() && !m_realmId.isEmpty()))
        Q_EMIT finished(result.errorText);
    else
        Q_EMIT finished(notConnectedText());
}

QString QuickBooksConfig::value(const QString &key) const
{
    return m_values.value(key).toString();
}

// Any type other than Owner and Lease leaves the item empty and so takes the same fallback as an
// owner or lease item that is not set.
QString QuickBooksConfig::invoiceItem(DriverModel::Type type) const
{
    QString item;
    if (type == DriverModel::Owner)
        item = value(QStringLiteral("invoiceItemOwner"));
    else if (type == DriverModel::Lease)
        item = value(QStringLiteral("invoiceItemLease"));
    return item.isEmpty() ? value(QStringLiteral("invoiceItem")) : item;
}

// Only joins the path below the user's documents folder; it does not check that the folder exists.
QUrl QuickBooksConfig::companyFilePath() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(QDir(documents).filePath(QStringLiteral("Intuit/QuickBooks/Company Files")));
}

QString QuickBooksConfig::getCompanyFile(uint companyId) const
{
    return ConfigurationManager::getInstance()->getLocalValue(companyFileKey(companyId)).toString();
}

void QuickBooksConfig::setCompanyFile(uint companyId, const QString &companyFile)
{
    ConfigurationManager::getInstance()->setLocalValue(companyFileKey(companyId), companyFile);
}

#include "moc_QuickBooksConfig.cpp"

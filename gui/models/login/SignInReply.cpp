/*
 * Reads the service's answer to a sign-in and spreads it over the program's shared managers. The
 * constructor keeps two views of the answer, the whole JSON document and the first parsed row; the
 * small queries tell the caller which step is still wanted. handOver() is meant for a reply that
 * wants no further step: it sets the user, the session's settings, the tokens and the page
 * configurations, and changes nothing in the reply itself.
 */
#include "SignInReply.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/crypto/PacketCrypter.h"
#include "tools/highlights/HighligtsManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"
#include "tools/widgets/WidgetsManager.h"

SignInReply::SignInReply(const HttpResult &result)
    : m_document(result.document.object())
{
    // Without a parser the row stays as it was default-built.
    if (result.parser)
        m_row = result.parser->first();
}

QJsonArray SignInReply::tenants() const
{
    // A value that is no list converts to an empty one, which the sign-in takes as no companies
    // offered.
    return QJsonArray::fromVariantList(rowValue("tenants").toList());
}

bool SignInReply::verificationRequired() const
{
    return rowValue("verificationRequired").toBool();
}

bool SignInReply::createNewPasswordRequired() const
{
    return rowValue("createNewPasswordRequired").toBool();
}

bool SignInReply::policiesConsentRequired() const
{
    return rowValue("policiesConsentRequired").toBool();
}

QString SignInReply::userEmail() const
{
    return documentObject("user").value(QLatin1String("email")).toString();
}

void SignInReply::handOverUser(const QJsonObject &user)
{
    RightsChecker *rights = RightsChecker::getInstance();
    const qint64 id = user.value(QLatin1String("id")).toInteger();
    rights->setUserId(uint(id));
    const QJsonValue record = user.value(QLatin1String("userRecordId"));
    // Only an absent record id falls back to the user id: id 12 without a record gives 12, with
    // record 40 it gives 40. A record that is present but null is not undefined and gives 0.
    rights->setUserRecordId(uint(record.isUndefined() ? id : record.toInteger()));
    rights->setUserIp(user.value(QLatin1String("ipAddress")).toString());
}

void SignInReply::handOver(const QString &tenant) const
{
    using Name = ConfigurationManager::ConfigurationName;
    ConfigurationManager *config = ConfigurationManager::getInstance();
    // Session values are set as temporary ones, apart from the settings written with setValue().
    auto session = [config](Name name, const QVariant &value) { config->setTemporaryValue(name, value, 0); };

    handOverUser(documentObject("user"));

    session(ConfigurationManager::GoogleAnalytics4MeasurementId,
        rowValue("googleAnalytics.measurementId").toString());
    // The value arrives as Base64 text around an encrypted packet, so it is decoded to bytes
    // first, then decrypted, and only the result is read as UTF-8.
    const QByteArray secretPacket
        = QByteArray::fromBase64(rowValue("googleAnalytics.apiSecret").toString().toUtf8());
    session(ConfigurationManager::GoogleAnalytics4ApiSecret,
        QString::fromUtf8(PacketCrypter::decrypt(secretPacket)));

    session(ConfigurationManager::TimeZone, rowValue("timezone").toString());
    session(ConfigurationManager::TenantName, rowValue("tenant").toString());
    session(ConfigurationManager::ServerVersion, rowValue("serverVersion").toString());

    session(ConfigurationManager::FourkitesEnabled, rowValue("servicesEnabled.fourkites").toBool());
    session(ConfigurationManager::MacropointEnabled, rowValue("servicesEnabled.macropoint").toBool());
    session(ConfigurationManager::WexEnabled, rowValue("servicesEnabled.wexCapital").toBool());
    session(ConfigurationManager::EldEnabled, rowValue("servicesEnabled.eld").toBool());

    // Passed on as the raw variant, without a conversion to text or a flag.
    session(ConfigurationManager::ActiveEldProviders, rowValue("gpsTabView"));
    const QString defaultEmailFrom = rowValue("defaultEmailFrom").toString();
    // An empty address is not set, so that it does not hide a sender configured elsewhere.
    if (!defaultEmailFrom.isEmpty())
        session(ConfigurationManager::DefaultSmtpEmailFrom, defaultEmailFrom);

    HttpManager *http = HttpManager::instance();
    http->updateTokens(documentObject("token"));
    // A company chosen on the page, or else the one the service signed in to
    // (an account of one company is not asked to choose).
    http->setTenantCacheFolder(tenant.isEmpty() ? rowValue("tenant").toString() : tenant);

    HighligtsManager::getInstance()->setConfiguration(rowValue("highlights").toList());
    WidgetsManager::getInstance()->setConfiguration(rowValue("widgets").toList());
    // Taken from the whole document, not from the row. An absent "config" gives an empty array.
    config->readConfiguration(m_document.value(QLatin1String("config")).toArray());
}

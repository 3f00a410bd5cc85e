/*
 * Turns what the service sends into session values of ConfigurationManager. At sign-in
 * readConfiguration() sets fallback formats, requests the map settings, stores the list and runs
 * the installed hook; the map answer arrives later in handleMapsResult(). While the user works,
 * handleEvents() updates single values or has other managers load again. Both paths share
 * parseConfig(), setMapKey() and setMapRoutingType(), so a value is decoded the same way whichever
 * path brings it. logout() closes the session and reports through the loggedOut() signal of the
 * manager.
 */
#include "ServerConfiguration.h"

#include "ConfigurationManager.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/crypto/PacketCrypter.h"
#include "tools/highlights/HighligtsManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/ServerEventType.h"
#include "tools/timing/Timing.h"
#include "tools/widgets/WidgetsManager.h"

#include <QJsonObject>
#include <QMetaEnum>
#include <QTimer>

namespace {
using Name = ConfigurationManager::ConfigurationName;

using AfterRead = void (*)();
// Holds the one hook shared by all instances. As a function-local static it is initialized on
// first use, so setAfterRead() may be called before any ServerConfiguration exists. Installing
// again replaces the hook, and a null pointer removes it.
AfterRead &afterRead()
{
    static AfterRead installed = nullptr;
    return installed;
}

} // namespace

void ServerConfiguration::setAfterRead(void (*read)())
{
    afterRead() = read;
}

// The manager is also the QObject parent and so deletes this object, which must not outlive the
// reference it keeps.
ServerConfiguration::ServerConfiguration(ConfigurationManager &config)
    : QObject(&config)
    , config(config)
{ }

void ServerConfiguration::readConfiguration(const QJsonArray &list)
{
    // These formats are fallbacks and have to be set before parseConfig(), so that entries of the
    // list can replace them.
    config.setTemporaryValue(ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"), 0);
    config.setTemporaryValue(ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"), 0);
    // Its answer comes later and then overrides any map value of the list.
    readMapsServiceConfig();
    parseConfig(list);
    // Runs last so that the hook finds the list's values in place. It can't count on the map
    // settings requested above, and parsing a ConfigurationChanged event doesn't call it.
    if (const AfterRead read = afterRead())
        read();
}

void ServerConfiguration::parseConfig(const QJsonArray &list)
{
    const QMetaEnum names = QMetaEnum::fromType<Name>();
    for (const QJsonValue &element : list) {
        const QJsonObject entry = element.toObject();
        // keyToValue answers -1 for a text that is no enumerator; such a
        // value is kept under the empty key.
        const int name = names.keyToValue(entry.value(QLatin1String("name")).toString().toUtf8().constData());
        // QJsonValue::toString() gives an empty text for anything but a JSON string, so a bare
        // number or boolean is stored as empty. The company id goes through QVariant instead: 7
        // and "7" both give 7, and a missing id gives 0.
        const QString value = entry.value(QLatin1String("value")).toString();
        const unsigned companyId = entry.value(QLatin1String("companyId")).toVariant().toUInt();
        config.setTemporaryValue(Name(name), value, companyId);
    }
}

void ServerConfiguration::readMapsServiceConfig()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // Connected before get() starts the request, so that the answer can't be missed.
    connect(request, &HttpRequest::finished, this, &ServerConfiguration::handleMapsResult);
    request->get(QStringLiteral("service-providers/maps"));
}

void ServerConfiguration::handleMapsResult(const HttpResult &result)
{
    // A failed request leaves the earlier map values as they are. A successful one replaces them
    // all: a field missing from the answer becomes false or an empty text, unlike in
    // handleServiceProviderChanged(), which skips absent fields.
    if (!result.isSuccess())
        return;
    const QVariantMap maps = result.parser ? result.parser->first() : QVariantMap();
    config.setTemporaryValue(
        ConfigurationManager::MapProvider, maps.value(QStringLiteral("provider")).toString(), 0);
    config.setTemporaryValue(
        ConfigurationManager::MapAvoidTolls, maps.value(QStringLiteral("avoidTolls")).toBool(), 0);
    config.setTemporaryValue(
        ConfigurationManager::MapAvoidHighways, maps.value(QStringLiteral("avoidHighways")).toBool(), 0);
    config.setTemporaryValue(
        ConfigurationManager::MapHighwayOnly, maps.value(QStringLiteral("highwayOnly")).toBool(), 0);
    setMapKey(maps.value(QStringLiteral("password")));
    config.setTemporaryValue(
        ConfigurationManager::MapCloseBorders, maps.value(QStringLiteral("closeBorders")).toBool(), 0);
    setMapRoutingType(maps.value(QStringLiteral("routingType")));
}

// The password arrives as base64 text around an encrypted packet, so it is decoded first, then
// decrypted, and the resulting bytes are read as UTF-8.
void ServerConfiguration::setMapKey(const QVariant &password)
{
    // The key lives in memory only, as a session value; it is never logged.
    const QByteArray packet = QByteArray::fromBase64(password.toString().toUtf8());
    config.setTemporaryValue(
        ConfigurationManager::MapKey, QString::fromUtf8(PacketCrypter::decrypt(packet)), 0);
}

void ServerConfiguration::setMapRoutingType(const QVariant &key)
{
    // The number is stored as decimal text, not the key itself: Shortest is kept as "1".
    config.setTemporaryValue(ConfigurationManager::MapRoutingType,
        QString::number(enumFromKey<MapRoutingType>(key.toString())), 0);
}

void ServerConfiguration::handleEvents(int action, const QVariantMap &data)
{
    switch (action) {
    case ForcedLogout:
        // The second argument is the reverse of the event's flag: a missing "duplicated" reads as
        // false and so passes true.
        HttpManager::instance()->logout(data.value(QStringLiteral("message")).toString(),
            !data.value(QStringLiteral("duplicated")).toBool());
        break;
    case ConfigurationChanged:
        // Only the entries under "changed" are written; other values stay, and the fallback
        // formats aren't set again. The signal follows even when the event carries no data.
        if (!data.isEmpty())
            parseConfig(QJsonArray::fromVariantList(data.value(QStringLiteral("changed")).toList()));
        Q_EMIT config.serverConfigReloaded();
        break;
    case HighlightsChanged:
        HighligtsManager::getInstance()->load();
        break;
    case WidgetsChanged:
        WidgetsManager::getInstance()->load();
        break;
    case ServiceProviderChanged:
        if (!data.isEmpty())
            handleServiceProviderChanged(data);
        break;
    case BillingProviderChanged:
        if (!data.isEmpty())
            handleBillingProviderChanged(data);
        break;
    // Stores the number of active providers, so 0 means none. Without the check for empty data, an
    // event with no payload would read as a count of 0 and overwrite the value.
    case EldProvidersChanged:
        if (!data.isEmpty())
            config.setTemporaryValue(
                ConfigurationManager::EldEnabled, data.value(QStringLiteral("activeCount")).toUInt(), 0);
        break;
    default:
        break; // other codes belong to other listeners
    }
}

// Applies a change to one provider, read from entity.distinct in the event. A missing level gives
// an empty map: the maps branch then changes nothing, while for the other two services a missing
// "active" counts as false.
void ServerConfiguration::handleServiceProviderChanged(const QVariantMap &data)
{
    const int type = data.value(QStringLiteral("type")).toInt();
    const QVariantMap distinct
        = data.value(QStringLiteral("entity")).toMap().value(QStringLiteral("distinct")).toMap();
    const auto active = [&distinct] { return distinct.value(QStringLiteral("active")).toBool(); };

    switch (type) {
    case MapsService: {
        // The provider in force after this event: the new one if it is named, otherwise the stored
        // one. An event with only a password can thus still be matched to a provider, and the key
        // is ignored when there is none.
        const QString provider = distinct.contains(QStringLiteral("provider"))
            ? distinct.value(QStringLiteral("provider")).toString()
            : config.getStringValue(ConfigurationManager::MapProvider, 0);
        // Presence decides, not the value: an explicit false is written, while an absent field
        // keeps its setting.
        const auto setIfPresent = [&](const char *field, Name name) {
            const QString key = QString::fromLatin1(field);
            if (distinct.contains(key))
                config.setTemporaryValue(name, distinct.value(key).toBool(), 0);
        };
        if (distinct.contains(QStringLiteral("provider")))
            config.setTemporaryValue(ConfigurationManager::MapProvider, provider, 0);
        setIfPresent("avoidTolls", ConfigurationManager::MapAvoidTolls);
        setIfPresent("avoidHighways", ConfigurationManager::MapAvoidHighways);
        setIfPresent("highwayOnly", ConfigurationManager::MapHighwayOnly);
        if (distinct.contains(QStringLiteral("password")) && !provider.isEmpty())
            setMapKey(distinct.value(QStringLiteral("password")));
        setIfPresent("closeBorders", ConfigurationManager::MapCloseBorders);
        if (distinct.contains(QStringLiteral("routingType")))
            setMapRoutingType(distinct.value(QStringLiteral("routingType")));
        break;
    }
    case FourkitesService:
        config.setTemporaryValue(ConfigurationManager::FourkitesEnabled, active(), 0);
        break;
    case MacropointService:
        config.setTemporaryValue(ConfigurationManager::MacropointEnabled, active(), 0);
        break;
    default:
        break;
    }
}

void ServerConfiguration::handleBillingProviderChanged(const QVariantMap &data)
{
    if (data.value(QStringLiteral("provider")).toInt() != WexCapitalFactoring)
        return;
    const QString action = data.value(QStringLiteral("action")).toString();
    // Only "update" and "create" enable the value; any other action, an empty or missing one
    // included, turns it off.
    config.setTemporaryValue(ConfigurationManager::WexEnabled,
        action == QLatin1String("update") || action == QLatin1String("create"), 0);
}

void ServerConfiguration::logout()
{
    // With no open session there is nothing to close on the service, so the signal is sent at once
    // and callers can wait for loggedOut() in either case.
    if (!config.isServerSessionOpen()) {
        Q_EMIT config.loggedOut();
        return;
    }
    // The session is closed from here on: a second call sends nothing more.
    config.setServerSessionOpen(false);

    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    HttpParams params;
    params.insert(QStringLiteral("refreshToken"), HttpManager::instance()->getRefreshToken());
    request->post(QStringLiteral("auth/logout"), params, 0);

    // The signal depends on the timer alone, not on the answer, so a service that fails or stays
    // silent can't hold up quitting. With this object as context, the callback is dropped if the
    // object is destroyed first.
    QTimer::singleShot(Timing::ms(logoutDelayMs), this, [this] { Q_EMIT config.loggedOut(); });
}

#include "moc_ServerConfiguration.cpp"

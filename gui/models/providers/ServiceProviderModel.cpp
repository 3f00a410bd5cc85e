/*
 * Edits one account at an outside service, where the chosen type decides which extra fields are
 * read, sent and labelled. A record comes in through parseData, both on loading and after a
 * successful create, and goes out through saveModel. Both switch on m_type, so a new field of a
 * type needs a branch in each. The map provider is the exception: it is read from the program's
 * configuration, not from the record.
 */
#include "ServiceProviderModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/configuration/ServerConfiguration.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

// The server configuration acts on these providers' events and reads the
// routing kind by the same numbers.
static_assert(int(ServiceProviderModel::Maps) == ServerConfiguration::MapsService);
// A number changed on one side only stops the build here, instead of letting events or routing
// kinds be matched to the wrong entry.
static_assert(int(ServiceProviderModel::Fourkites) == ServerConfiguration::FourkitesService);
static_assert(int(ServiceProviderModel::Macropoint) == ServerConfiguration::MacropointService);
static_assert(int(ServiceProviderModel::Practical) == ServerConfiguration::Practical);
static_assert(int(ServiceProviderModel::Shortest) == ServerConfiguration::Shortest);
static_assert(int(ServiceProviderModel::Fastest) == ServerConfiguration::Fastest);

namespace {
// Reads a flag as a number: 1 or "1" is true, while 0, a missing key or a text that is no number,
// even "true", is false.
bool numberFlag(const QVariantMap &record, const char *key)
{
    return record.value(QLatin1String(key)).toUInt() != 0;
}

QString configuredMapProvider()
{
    return ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::MapProvider);
}
} // namespace

ServiceProviderModel::ServiceProviderModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/ServiceProviderPage.qml"), parent)
    , m_typesModel(new ComboBoxListModel(this))
    , m_mapsProviderModel(new ComboBoxListModel(this))
    , m_mapsRoutingTypeModel(new ComboBoxListModel(this))
{
    // Only these kinds are offered for new accounts.
    m_typesModel->addItem(QStringLiteral(" "), int(None));
    // The remaining kinds still have names in getServiceName, so a stored account of such a kind
    // can be labelled although it is not offered here.
    for (const auto type : { Maps, Twilio, Fourkites, Driveroo, Macropoint })
        m_typesModel->addItem(getServiceName(type), int(type));
    m_mapsProviderModel->addItem(QStringLiteral("Google Maps"), QStringLiteral("google"));
    m_mapsProviderModel->addItem(QStringLiteral("Trimble Maps (PC*Miler)"), QStringLiteral("trimble"));
    for (const auto routing : { Practical, Shortest, Fastest })
        m_mapsRoutingTypeModel->addItem(getRoutingTypeName(routing), uint(routing));
}

// Returns an int rather than RoutingType because a text that is no key comes back as -1.
int ServiceProviderModel::routingTypeFromKey(const QString &key)
{
    return enumFromKey<RoutingType>(key);
}

QString ServiceProviderModel::getServiceName(ServiceType type)
{
    switch (type) {
    case MoneyCode:
        return tr("Express Codes");
    case Maps:
        return tr("Maps");
    case Twilio:
        return tr("Twilio");
    case Carrier411:
        return tr("Carrier 411");
    case RtsPro:
        return tr("RTS Pro");
    case Transflo:
        return tr("Transflo");
    case Fourkites:
        return tr("Fourkites");
    case Driveroo:
        return tr("Driveroo");
    case Macropoint:
        return tr("Macropoint");
    // None shares the empty result with numbers outside the enum, such as the type of an unknown
    // key.
    case None:
        break;
    }
    return QString();
}

QString ServiceProviderModel::getRoutingTypeName(const RoutingType &type)
{
    switch (type) {
    case Practical:
        return tr("Practical");
    case Shortest:
        return tr("Shortest");
    case Fastest:
        return tr("Fastest");
    }
    return QString();
}

// An empty label is the answer for types without a login caption here, such as Maps or Fourkites.
QString ServiceProviderModel::loginDisplayName() const
{
    switch (m_type) {
    case MoneyCode:
    case Carrier411:
        return tr("Login");
    case Twilio:
        return tr("SID");
    case RtsPro:
    case Macropoint:
        return tr("Username");
    default:
        return QString();
    }
}

// m_password holds whichever secret the type uses, so only the caption changes: a Maps key and a
// Twilio token are both loaded and saved under "password".
QString ServiceProviderModel::passwordDisplayName() const
{
    switch (m_type) {
    case Maps:
        return tr("Key");
    case Twilio:
        return tr("Token/Secret");
    case Transflo:
        return tr("Token");
    case Fourkites:
        return tr("API Key");
    default:
        return tr("Password");
    }
}

void ServiceProviderModel::clear()
{
    m_accountSid.clear();
    m_phone.clear();
    m_login.clear();
    m_password.clear();
    m_type = None;
    // A new account starts active; the other switches start off.
    m_active = true;
    m_sandbox = false;
    m_mapsRoutingType = Practical;
    m_mapsProvider = configuredMapProvider();
    m_mapsHighwayOnly = false;
    m_mapsAvoidHighways = false;
    m_mapsAvoidTolls = false;
    m_mapsCloseBorders = false;
    Q_EMIT dataChanged();
}

void ServiceProviderModel::parseData(const QVariantMap &record)
{
    if (isNew())
        setId(record.value(QStringLiteral("id")).toString());
    m_login = record.value(QStringLiteral("login")).toString();
    m_password = record.value(QStringLiteral("password")).toString();
    // Must be set before the switch below, which picks the extra fields by it. An unknown text
    // gives -1 and falls to the default branch, so only the common fields are read.
    m_type = enumFromKey<ServiceType>(record.value(QStringLiteral("type")).toString());
    m_active = numberFlag(record, "active");
    m_sandbox = numberFlag(record, "sandbox");
    // The extra fields sit in the same flat map under a dotted prefix: extra("phoneNumber") looks
    // up "additionalData.phoneNumber".
    const auto extra = [&record](const char *key) {
        return record.value(QStringLiteral("additionalData.") + QLatin1String(key));
    };
    switch (m_type) {
    case Twilio:
        m_phone = extra("phoneNumber").toString();
        m_accountSid = extra("accountSid").toString();
        break;
    case Maps:
        m_mapsHighwayOnly = extra("mapsHighwayOnly").toUInt() != 0;
        m_mapsAvoidHighways = extra("mapsAvoidHighways").toUInt() != 0;
        m_mapsAvoidTolls = extra("mapsAvoidTolls").toUInt() != 0;
        m_mapsCloseBorders = extra("mapsCloseBorders").toUInt() != 0;
        // The routing provider is the company's, as the map pages use it.
        m_mapsProvider = configuredMapProvider();
        // The reply gives the routing kind as a number, which is cast without a range check;
        // getRoutingTypeName answers an empty text for one it does not know.
        m_mapsRoutingType = RoutingType(extra("mapsRoutingType").toUInt());
        break;
    case Driveroo:
        m_inspectionsFeedUuid = extra("inspectionsFeedUuid").toString();
        m_workOrderFeedUuid = extra("workOrderFeedUuid").toString();
        break;
    case Macropoint:
        m_partnerMacropointId = extra("partnerMacropointId").toString();
        break;
    default:
        break;
    }
    Q_EMIT dataChanged();
}

void ServiceProviderModel::loadExisting()
{
    readRecord(HttpPath::of(QStringLiteral("service-providers"), itemId()), [this] { parseData(recordValues); });
}

void ServiceProviderModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("active"), m_active);
    params.insert(QStringLiteral("login"), m_login);
    insertEnumParam(params, QStringLiteral("type"), m_type);
    // A type without a key name leaves a null value here; an empty text replaces it, so the field
    // is still sent as text.
    if (params.value(QStringLiteral("type")).isNull())
        params.insert(QStringLiteral("type"), QString());
    params.insert(QStringLiteral("password"), m_password);
    params.insert(QStringLiteral("sandbox"), m_sandbox);
    switch (m_type) {
    case Twilio:
        // Request and reply use different names for some fields: the phone goes out as
        // "accountPhone" and comes back as "additionalData.phoneNumber".
        params.insert(QStringLiteral("accountPhone"), m_phone);
        params.insert(QStringLiteral("accountSid"), m_accountSid);
        break;
    case Maps:
        // The map switches also lose their prefix on the way out: "mapsAvoidTolls" in the reply is
        // "avoidTolls" in the request.
        params.insert(QStringLiteral("highwayOnly"), m_mapsHighwayOnly);
        params.insert(QStringLiteral("avoidHighways"), m_mapsAvoidHighways);
        params.insert(QStringLiteral("avoidTolls"), m_mapsAvoidTolls);
        params.insert(QStringLiteral("closeBorders"), m_mapsCloseBorders);
        insertEnumParam(params, QStringLiteral("routingType"), m_mapsRoutingType);
        if (params.value(QStringLiteral("routingType")).isNull())
            params.insert(QStringLiteral("routingType"), QString());
        // Sends the value that clear or parseData took from the configuration, unless it was
        // changed in this model since.
        params.insert(QStringLiteral("provider"), m_mapsProvider);
        break;
    case Driveroo:
        params.insert(QStringLiteral("inspectionsFeedUuid"), m_inspectionsFeedUuid);
        params.insert(QStringLiteral("workOrderFeedUuid"), m_workOrderFeedUuid);
        break;
    case Macropoint:
        params.insert(QStringLiteral("partnerMacropointId"), m_partnerMacropointId);
        break;
    default:
        break;
    }
    // Fixed before the request goes out, since parseData gives the model an id and isNew() could
    // no longer tell a create from an update.
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, creating](const HttpResult &result) {
        // A created account comes back with its id and what the service stored.
        if (creating && result.isSuccess())
            parseData(firstRowOf(result));
        // Set before saved is emitted, so a listener that reads the error text gets the one of
        // this save. After an update the fields stay as edited, because only a create parses the
        // reply.
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (creating)
        request->post(QStringLiteral("service-providers"), params, 0);
    else
        request->put(HttpPath::of(QStringLiteral("service-providers"), itemId()), params);
}

#include "moc_ServiceProviderModel.cpp"

/*
 * Keeps highlight rules in a map keyed by server name and answers for them by enumerator. Rules
 * come in as variant maps, from a list or from the rows of a reply, and both ways end in merge,
 * which parses one map and stores the result. The accessors turn the enumerator into its name
 * through `names`, then read a copy or write into the stored record. Setters change only the
 * records held here and emit no signal.
 */
#include "HighligtsManager.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

namespace {
const QString defaultWarnColor = QStringLiteral("#eb5858");
const QString defaultEarlyWarnColor = QStringLiteral("#ff9933");
const QString defaultFailColor = QStringLiteral("#eb5858");

bool absent(const QVariantMap &map, const QString &key)
{
    // A key sent with null counts as absent and takes the fallback, while an empty text that is
    // sent stays empty.
    const auto it = map.constFind(key);
    return it == map.constEnd() || it->isNull();
}

QString textOr(const QVariantMap &map, const QString &key, const QString &fallback)
{
    return absent(map, key) ? fallback : map.value(key).toString();
}

bool boolOr(const QVariantMap &map, const QString &key, bool fallback)
{
    return absent(map, key) ? fallback : map.value(key).toBool();
}
} // namespace

HighligtsManager *HighligtsManager::getInstance()
{
    // Built on the first call and not deleted here, so the pointer stays valid for callers that
    // run while the program shuts down.
    static HighligtsManager *manager = new HighligtsManager;
    return manager;
}

HighligtsManager::HighligtsManager()
    : QObject(nullptr)
{
    // These texts are the keys of `data`, so they must match the names the service sends letter
    // for letter. A kind left out would look up the empty key.
    names = {
        { TrailerServiceDueYears, QStringLiteral("TrailerServiceDueYears") },
        { TrailerReeferUnitPMServiceHours, QStringLiteral("TrailerReeferUnitPMServiceHours") },
        { TrailerAiDays, QStringLiteral("TrailerAiDays") },
        { TrailerPmiDays, QStringLiteral("TrailerPmiDays") },
        { TrailerQiDays, QStringLiteral("TrailerQiDays") },
        { TrailerExpirationDays, QStringLiteral("TrailerExpirationDays") },
        { TrailerFileExpirationDays, QStringLiteral("TrailerFileExpirationDays") },
        { TruckAiDays, QStringLiteral("TruckAiDays") },
        { TruckAiOdometer, QStringLiteral("TruckAiOdometer") },
        { TruckPmiDays, QStringLiteral("TruckPmiDays") },
        { TruckPmiOdometer, QStringLiteral("TruckPmiOdometer") },
        { TruckQiDays, QStringLiteral("TruckQiDays") },
        { TruckTreadWearOdometer, QStringLiteral("TruckTreadWearOdometer") },
        { TruckTax2290Days, QStringLiteral("TruckTax2290Days") },
        { TruckExpirationDays, QStringLiteral("TruckExpirationDays") },
        { TruckLiabilityOffDateDays, QStringLiteral("TruckLiabilityOffDateDays") },
        { TruckFileExpirationDays, QStringLiteral("TruckFileExpirationDays") },
        { DriverLicenseExpirationDays, QStringLiteral("DriverLicenseExpirationDays") },
        { DriverMedicalCardExpirationDays, QStringLiteral("DriverMedicalCardExpirationDays") },
        { DriverDateReviewDays, QStringLiteral("DriverDateReviewDays") },
        { DriverDateMvrDays, QStringLiteral("DriverDateMvrDays") },
        { DriverDateCQDays, QStringLiteral("DriverDateCQDays") },
        { DriverFileExpirationDays, QStringLiteral("DriverFileExpirationDays") },
        { CustomerFileExpirationDays, QStringLiteral("CustomerFileExpirationDays") },
        { CustomerBalanceExpiration, QStringLiteral("CustomerBalanceExpiration") },
        { CarrierFileExpirationDays, QStringLiteral("CarrierFileExpirationDays") },
        { ShopPartsQuantity, QStringLiteral("ShopPartsQuantity") },
        { VendorFileExpirationDays, QStringLiteral("VendorFileExpirationDays") },
        { CompanyFileExpirationDays, QStringLiteral("CompanyFileExpirationDays") },
        { TicketCourtDays, QStringLiteral("TicketCourtDays") },
    };
}

// Starts from a fresh rule, so nothing of an earlier record carries over. A map with only name
// "TruckAiDays" and warnValue "30" gives warnValue "30", an empty earlyWarnValue, the three
// default colours, active true and notification false.
HighligtsManager::HighlightData HighligtsManager::parseData(const QVariantMap &map)
{
    HighlightData rule;
    rule.name = map.value(QStringLiteral("name")).toString();
    rule.warnColor = textOr(map, QStringLiteral("warnColor"), defaultWarnColor);
    rule.earlyWarnColor = textOr(map, QStringLiteral("earlyWarnColor"), defaultEarlyWarnColor);
    rule.failColor = textOr(map, QStringLiteral("failColor"), defaultFailColor);
    rule.warnValue = textOr(map, QStringLiteral("warnValue"), QString(""));
    rule.earlyWarnValue = textOr(map, QStringLiteral("earlyWarnValue"), QString(""));
    rule.notifyUserTypes = textOr(map, QStringLiteral("notifyUserTypes"), QString(""));
    rule.active = boolOr(map, QStringLiteral("active"), true);
    rule.notification = boolOr(map, QStringLiteral("notification"), false);
    return rule;
}

void HighligtsManager::merge(const QVariantMap &map)
{
    // Replaces the whole record of that name, values set through the setters included.
    data.insert(map.value(QStringLiteral("name")).toString(), parseData(map));
}

void HighligtsManager::setConfiguration(const QVariantList &configuration)
{
    for (const QVariant &element : configuration)
        merge(element.toMap());
    // Emitted once after the last rule, and for an empty list too, so listeners do not see a
    // half-merged set.
    Q_EMIT loaded();
}

void HighligtsManager::load()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // Connected before get() so that no result can be missed; the direct connection runs the
    // handler during the emit, while the result it refers to still exists.
    connect(request, &HttpRequest::finished, this, &HighligtsManager::handleLoadResult, Qt::DirectConnection);
    request->get(QStringLiteral("highlights"));
}

void HighligtsManager::handleLoadResult(const HttpResult &result)
{
    // A failed load leaves the rules already held as they were.
    if (!result.isSuccess()) {
        Q_EMIT error(tr("Could not load Highlights configuration!"));
        return;
    }
    if (result.parser) {
        // The first empty row ends the loop. A success without a parser merges nothing but still
        // emits `loaded`.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            merge(row);
    }
    Q_EMIT loaded();
}

HighligtsManager::HighlightData HighligtsManager::getData(HighlightName name) const
{
    // Without a record this is a default-constructed rule: active, but with empty thresholds and
    // empty colours, as the default colours are filled in only by parseData.
    return data.value(names.value(name));
}

HighligtsManager::HighlightData &HighligtsManager::record(HighlightName name)
{
    const QString key = names.value(name);
    auto it = data.find(key);
    // Inserting here lets a setter work before any load. The new record's `name` stays empty,
    // since only the key is set.
    if (it == data.end())
        it = data.insert(key, HighlightData());
    return *it;
}

void HighligtsManager::setData(HighlightName name, const HighlightData &rule)
{
    record(name) = rule;
}

QString HighligtsManager::getValue(HighlightName name) const
{
    return getData(name).warnValue;
}

void HighligtsManager::setValue(HighlightName name, const QString &value)
{
    record(name).warnValue = value;
}

QString HighligtsManager::getEarlyValue(HighlightName name) const
{
    return getData(name).earlyWarnValue;
}

void HighligtsManager::setEarlyValue(HighlightName name, const QString &value)
{
    record(name).earlyWarnValue = value;
}

QString HighligtsManager::getColor(HighlightName name, bool onlyActive) const
{
    const HighlightData rule = getData(name);
    return onlyActive && !rule.active ? QString() : rule.warnColor;
}

void HighligtsManager::setColor(HighlightName name, const QString &color)
{
    record(name).warnColor = color;
}

QString HighligtsManager::getEarlyColor(HighlightName name, bool onlyActive) const
{
    const HighlightData rule = getData(name);
    return onlyActive && !rule.active ? QString() : rule.earlyWarnColor;
}

void HighligtsManager::setEarlyColor(HighlightName name, const QString &color)
{
    record(name).earlyWarnColor = color;
}

bool HighligtsManager::getActive(HighlightName name) const
{
    return getData(name).active;
}

void HighligtsManager::setActive(HighlightName name, bool active)
{
    record(name).active = active;
}

bool HighligtsManager::highlightEnabled(HighlightName name) const
{
    const HighlightData rule = getData(name);
    if (!rule.active)
        return false;
    // One threshold is enough, and only emptiness counts, so "0" enables the rule. A kind without
    // a record is active by default but fails here.
    return !rule.warnValue.isEmpty() || !rule.earlyWarnValue.isEmpty();
}

#include "moc_HighligtsManager.cpp"

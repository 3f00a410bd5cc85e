/*
 * Loads, edits and saves one toll. Both load paths wait for the driver groups first; an existing
 * toll is then read with its relations, and applyToll copies the answer into the fields. The
 * setters signal only real changes, and updateDriverRelatedFields adjusts the groups and the owner
 * charge once a driver is chosen. The flag taken from providerId in applyToll later decides in
 * saveModel whether the dates are sent.
 */
#include "TollModel.h"

#include "models/drivers/DriverModel.h"
#include "models/edit/RecordReply.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

TollModel::TollModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/TollPage.qml"), parent)
    , m_driverGroupsModel(new MultiComboBoxModel(this))
    , m_groups(new DriverGroupsLoader(m_driverGroupsModel, this))
{
    connect(m_groups, &DriverGroupsLoader::failed, this, [this](const QString &text) {
        m_errorText = text;
        Q_EMIT error(text, TextNormal);
    });
}

// Serves the setters whose property notifies through dataChanged. Properties with a signal of
// their own compare and emit in their setters instead.
template<typename T> void TollModel::write(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void TollModel::setTransponder(const QString &value)
{
    write(m_transponder, value);
}

void TollModel::setLocation(const QString &value)
{
    write(m_location, value);
}

void TollModel::setPlaza(const QString &value)
{
    write(m_plaza, value);
}

void TollModel::setAgency(const QString &value)
{
    write(m_agency, value);
}

void TollModel::setDriverId(const QString &id)
{
    // Compares the text forms of the keys. Setting the driver leaves the groups and the owner
    // charge as they were; updateDriverRelatedFields changes those, and it reads m_driverId, so
    // the driver has to be set before it is called.
    if (id == m_driverId.toString())
        return;
    m_driverId = DB::ForeignKey(id);
    Q_EMIT driverIdChanged();
}

void TollModel::setTruckId(const QString &id)
{
    write(m_truckId, DB::ForeignKey(id));
}

void TollModel::setTransactionDate(const QDateTime &value)
{
    write(m_transactionDate, value);
}

void TollModel::setPostDate(const QDateTime &value)
{
    write(m_postDate, value);
}

void TollModel::setAmount(double value)
{
    write(m_amount, value);
}

void TollModel::setPayToOwner(bool value)
{
    if (value == m_payToOwner)
        return;
    m_payToOwner = value;
    Q_EMIT payToOwnerChanged();
}

void TollModel::setPayToOwnerEnabled(bool value)
{
    if (value == m_payToOwnerEnabled)
        return;
    m_payToOwnerEnabled = value;
    Q_EMIT payToOwnerEnabledChanged();
}

void TollModel::setProviderIdEnabled(bool value)
{
    if (value == m_providerIdEnabled)
        return;
    m_providerIdEnabled = value;
    Q_EMIT providerIdChanged();
}

void TollModel::updateDriverRelatedFields(
    uint deductTolls, bool ownerChargeEnabled, const QString &driverGroupIds)
{
    // "12,15" ticks the values "12" and "15". An empty text splits into a list with one empty
    // entry, not into an empty list.
    m_driverGroupsModel->setCheckedValues(driverGroupIds.split(QLatin1Char(',')));
    // With a valid driver and ownerChargeEnabled, a deduction of 2 ticks the owner charge and
    // enables it, 1 unticks it but leaves it enabled, and 0 unticks and disables it. In every
    // other case both flags go off below.
    if (m_driverId.isValid() && ownerChargeEnabled) {
        setPayToOwner(deductTolls == uint(DriverModel::Deduct::Owner));
        setPayToOwnerEnabled(deductTolls != uint(DriverModel::Deduct::None));
        return;
    }
    setPayToOwner(false);
    setPayToOwnerEnabled(false);
}

void TollModel::loadNew()
{
    // The number is taken before the wait. If another load starts while the groups are on their
    // way, this callback finds its number outdated and does not announce a finished load.
    const int load = loadNumber();
    m_groups->load([this, load] {
        if (isLatestLoad(load))
            Q_EMIT loaded(false);
    });
}

void TollModel::loadExisting()
{
    const int load = loadNumber();
    m_groups->load([this, load] {
        // itemId() is read only inside this callback, so without the check an outdated load would
        // request the record of whatever item is current by then.
        if (!isLatestLoad(load))
            return;
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
        HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("driverGroups"), true } }, true);
        QUrl url(HttpPath::of(QStringLiteral("tolls"), itemId()));
        url.setQuery(query);
        // The record is read after the groups have arrived, because applyToll ticks the toll's
        // groups among the rows already in the list.
        readRecord(url.toString(), [this] { applyToll(); });
    });
}

void TollModel::applyToll()
{
    const QVariantMap &row = recordValues;
    // Takes dotted paths, so "driver.deductTolls" reaches into the nested driver of the record.
    const auto v = [&row](const char *path) { return HttpRecordPath::value(row, QString::fromLatin1(path)); };
    // The fields are assigned directly rather than through the setters, so they send no signal one
    // by one.
    m_driverId = DB::ForeignKey(DB::keyText(v("driverId")));
    m_truckId = DB::ForeignKey(DB::keyText(v("truckId")));
    m_transactionDate = v("transactionDate").toDateTime();
    m_postDate = v("postDate").toDateTime();
    m_location = v("location").toString();
    m_plaza = v("plaza").toString();
    m_transponder = v("transponder").toString();
    m_agency = v("facilityAgency").toString();
    m_amount = v("amount").toDouble();
    // A driver without an owner, or one whose tolls nobody deducts, cannot
    // put the toll on the owner; a setting this client does not know does not
    // forbid it.
    const QVariant deduct = v("driver.deductTolls");
    // The record carries the deduction as a text, while updateDriverRelatedFields gets it as a
    // number. A missing value reads as an empty text, which differs from "None" and so does not
    // disable the charge.
    setPayToOwnerEnabled(
        DriverModel::getOwnerChangeEnabled(row) && deduct.toString() != QLatin1String("None"));
    // The stored choice is shown as it is, even when the line above has disabled changing it.
    setPayToOwner(v("payToOwner").toBool());
    // A missing or null providerId converts to 0 and counts as a toll without a provider.
    setProviderIdEnabled(v("providerId").toUInt() != 0);
    m_groups->checkGroups(v("driverGroups"));
    Q_EMIT driverIdChanged();
}

void TollModel::saveModel()
{
    HttpParams body;
    body.insert(QStringLiteral("driverId"), m_driverId);
    body.insert(QStringLiteral("truckId"), m_truckId);
    body.insert(QStringLiteral("location"), m_location);
    body.insert(QStringLiteral("plaza"), m_plaza);
    body.insert(QStringLiteral("transponder"), m_transponder);
    body.insert(QStringLiteral("facilityAgency"), m_agency);
    body.insert(QStringLiteral("amount"), m_amount);
    body.insert(QStringLiteral("payToOwner"), m_payToOwner);
    body.insert(
        QStringLiteral("driverGroups"), m_driverGroupsModel->checkedVariantList(QStringLiteral("id")));
    // A provider's toll keeps the provider's dates.
    if (!m_providerIdEnabled) {
        body.insert(QStringLiteral("postDate"), m_postDate);
        body.insert(QStringLiteral("transactionDate"), m_transactionDate);
    }
    writeRecord(isNew() ? QStringLiteral("tolls")
                        : HttpPath::of(QStringLiteral("tolls"), itemId()),
        body);
}

#include "moc_TollModel.cpp"

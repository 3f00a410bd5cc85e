// The express code's fields, their setters and the rules the page applies
// through them (provider, driver, order statuses).

#include "ExpressCodeModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/providers/ExpressCodeProviderModel.h"
#include "tools/converters/DateHelper.h"

#include <QCoreApplication>

// A value outside the enum, which a cast from a number can produce, falls past the switch and
// gives an empty string.
QString ExpressCodeModel::getRelayStatusName(RelayStatus status)
{
    switch (status) {
    case Active:
        return QCoreApplication::translate("ExpressCodeModel", "Active");
    case Used:
        return QCoreApplication::translate("ExpressCodeModel", "Used");
    case Inactive:
        return QCoreApplication::translate("ExpressCodeModel", "Inactive");
    }
    return {};
}

// A new code starts with the server's current date as its issue date. A failure to load the driver
// groups is kept in m_errorText and also passed on through error().
ExpressCodeModel::ExpressCodeModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/ExpressCodePage.qml"), parent)
    , m_driverGroupsModel(new MultiComboBoxModel(this))
    , m_providerModel(new ComboBoxListModel(this))
    , m_relayStatusModel(new ComboBoxListModel(this))
    , m_stopsModel(new ComboBoxListModel(this))
    , m_groups(new DriverGroupsLoader(m_driverGroupsModel, this))
    , m_issuedDate(DateHelper::currentServerDate())
{
    for (const RelayStatus status : { Active, Used, Inactive })
        m_relayStatusModel->addItem(getRelayStatusName(status), int(status));
    connect(m_groups, &DriverGroupsLoader::failed, this, [this](const QString &text) {
        m_errorText = text;
        Q_EMIT error(text, TextNormal);
    });
}

// The common setter for fields announced by dataChanged. An equal value emits nothing, which keeps
// two-way page bindings from looping. Doubles are compared exactly, so the smallest difference
// counts as a change.
template<typename T> void ExpressCodeModel::write(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

// Compares keys, not texts, so texts that give equal keys count as no change.
void ExpressCodeModel::writeKey(DB::ForeignKey &key, const QString &text)
{
    write(key, DB::ForeignKey(text));
}

// The comparison includes order, so the same statuses in another order are a change and emit the
// signal.
void ExpressCodeModel::setMoveStatus(const QList<QString> &statuses)
{
    if (statuses == m_moveStatus)
        return;
    m_moveStatus = statuses;
    Q_EMIT moveStatusChanged();
}

void ExpressCodeModel::setRefNumber(const QString &value)
{
    write(m_refNumber, value);
}

void ExpressCodeModel::setComments(const QString &value)
{
    write(m_comments, value);
}

void ExpressCodeModel::setDriverId(const QString &id)
{
    writeKey(m_driverId, id);
}

// Does not use writeKey(), because that emits dataChanged while this property has a signal of its
// own. The provider, provider company and stop setters are written out for the same reason.
void ExpressCodeModel::setTruckId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_truckId)
        return;
    m_truckId = key;
    Q_EMIT truckIdChanged();
}

void ExpressCodeModel::setProviderCompanyId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_providerCompanyId)
        return;
    m_providerCompanyId = key;
    Q_EMIT providerCompanyIdChanged();
}

void ExpressCodeModel::setWireCodeId(const QString &id)
{
    writeKey(m_wireCodeId, id);
}

// Stops are needed only for a Relay code with a valid order. This setter and setProviderType()
// both test for that pair, so whichever of the two values comes second starts the refresh.
void ExpressCodeModel::setOrderId(const QString &id)
{
    if (id == m_orderId.toString())
        return;
    m_orderId = DB::ForeignKey(id);
    // Passes on the stop a loaded code had, so that it can be chosen again once the list arrives.
    if (m_providerType == ExpressCodeProviderModel::Relay && m_orderId.isValid())
        refreshStops(m_storedStop);
    Q_EMIT orderIdChanged();
}

void ExpressCodeModel::setInvoicingCompany(const QString &id)
{
    writeKey(m_invoicingCompany, id);
}

void ExpressCodeModel::setAccountId(const QString &id)
{
    writeKey(m_accountId, id);
}

void ExpressCodeModel::setProviderId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_providerId)
        return;
    m_providerId = key;
    Q_EMIT providerIdChanged();
}

void ExpressCodeModel::setStopId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_stopId)
        return;
    m_stopId = key;
    Q_EMIT stopIdChanged();
}

void ExpressCodeModel::setAccountName(const QString &value)
{
    write(m_accountName, value);
}

void ExpressCodeModel::setLocationName(const QString &value)
{
    write(m_locationName, value);
}

void ExpressCodeModel::setCode(const QString &value)
{
    write(m_code, value);
}

void ExpressCodeModel::setIssuedDate(const QDate &value)
{
    write(m_issuedDate, value);
}

void ExpressCodeModel::setUpdatedDate(const QDateTime &value)
{
    write(m_updatedDate, value);
}

void ExpressCodeModel::setExpiration(const QDateTime &value)
{
    write(m_expiration, value);
}

void ExpressCodeModel::setRelayStatus(RelayStatus value)
{
    write(m_relayStatus, value);
}

void ExpressCodeModel::setFee(double value)
{
    write(m_fee, value);
}

void ExpressCodeModel::setAmount(double value)
{
    write(m_amount, value);
}

void ExpressCodeModel::setAmountUsed(double value)
{
    write(m_amountUsed, value);
}

void ExpressCodeModel::setOrderStatus(uint value)
{
    write(m_orderStatus, value);
}

// Unlike setOrderId(), the refresh here passes no stored stop, so the current choice is dropped
// when the new list arrives.
void ExpressCodeModel::setProviderType(uint type)
{
    if (type == m_providerType)
        return;
    m_providerType = type;
    if (m_providerType == ExpressCodeProviderModel::Relay && m_orderId.isValid())
        refreshStops();
    Q_EMIT providerTypeChanged();
}

void ExpressCodeModel::setPayToOwner(bool value)
{
    if (value == m_payToOwner)
        return;
    m_payToOwner = value;
    Q_EMIT payToOwnerChanged();
}

// Enabling leaves payToOwner as it is. Disabling clears it before payToOwnerEnabledChanged goes
// out, so handlers of that signal do not see a disabled charge still chosen.
void ExpressCodeModel::setPayToOwnerEnabled(bool value)
{
    if (value == m_payToOwnerEnabled)
        return;
    m_payToOwnerEnabled = value;
    // Without the owner charge on offer the code cannot be one.
    if (!value)
        setPayToOwner(false);
    Q_EMIT payToOwnerEnabledChanged();
}

void ExpressCodeModel::setVoidEnabled(bool value)
{
    if (value == m_voidEnabled)
        return;
    m_voidEnabled = value;
    Q_EMIT voidEnabledChanged();
}

void ExpressCodeModel::setRequireOrderNumber(bool value)
{
    write(m_requireOrderNumber, value);
}

void ExpressCodeModel::setOrderIdEnabled(bool value)
{
    if (value == m_orderIdEnabled)
        return;
    m_orderIdEnabled = value;
    Q_EMIT orderIdEnabledChanged();
}

void ExpressCodeModel::setDriverIdEnabled(bool value)
{
    if (value == m_driverIdEnabled)
        return;
    m_driverIdEnabled = value;
    Q_EMIT driverIdEnabledChanged();
}

void ExpressCodeModel::setUpdateEnabled(bool value)
{
    if (value == m_updateEnabled)
        return;
    m_updateEnabled = value;
    Q_EMIT updateEnabledChanged();
}

void ExpressCodeModel::setAddAccessorial(bool value)
{
    write(m_addAccessorial, value);
}

void ExpressCodeModel::setAddAccessorialVisible(bool value)
{
    write(m_addAccessorialVisible, value);
}

void ExpressCodeModel::setStopsModelLoaded(bool value)
{
    if (value == m_stopsModelLoaded)
        return;
    m_stopsModelLoaded = value;
    Q_EMIT stopsModelLoadedChanged();
}

void ExpressCodeModel::setNotesRequired(bool value)
{
    if (value == m_notesRequired)
        return;
    m_notesRequired = value;
    Q_EMIT notesRequiredChanged();
}

// Collects all the texts first and sets them in one go, so moveStatusChanged is emitted at most
// once.
void ExpressCodeModel::fillMoveStatus(const QList<QVariant> &statuses)
{
    QList<QString> texts;
    for (const QVariant &status : statuses)
        texts.append(status.toString());
    setMoveStatus(texts);
}

// A value that holds no map reads as an empty one, giving type 0, no company and no required
// notes. Setting the type may already start a stop refresh, before the company is updated.
void ExpressCodeModel::updateProviderData(const QVariant &providerInfo)
{
    const QVariantMap info = providerInfo.toMap();
    setProviderType(info.value(QStringLiteral("type")).toUInt());
    setProviderCompanyId(info.value(QStringLiteral("companyId")).toString());
    setNotesRequired(info.value(QStringLiteral("notesRequired")).toBool());
}

// Reads m_driverId, so the page has to set the driver before it calls this.
void ExpressCodeModel::updateDriverRelatedFields(
    const QString &truckId, bool ownerChargeEnabled, const QString &driverGroupIds)
{
    // The ids come as one comma-separated text: "3,7" checks the values "3" and "7".
    m_driverGroupsModel->setCheckedValues(driverGroupIds.split(QLatin1Char(',')));
    if (m_driverId.isValid()) {
        // A driver without a valid truck leaves the truck already chosen in place.
        if (DB::ForeignKey(truckId).isValid())
            setTruckId(truckId);
        // With a driver who allows the owner charge, both owner flags stay as they are.
        if (ownerChargeEnabled)
            return;
    }
    // Reached without a driver, even if ownerChargeEnabled is true, or with one who has no owner
    // charge. The flag is cleared explicitly because setPayToOwnerEnabled(false) returns early,
    // without clearing it, when the charge is already disabled.
    setPayToOwner(false);
    setPayToOwnerEnabled(false);
}

// An empty list sets no limit. Otherwise one match is enough: with "2" and "5" allowed, order
// status 5 passes and 3 does not.
bool ExpressCodeModel::isAcceptableStatuses() const
{
    if (m_moveStatus.isEmpty())
        return true;
    for (const QString &status : m_moveStatus) {
        bool ok = false;
        const uint value = status.toUInt(&ok, 10);
        // A text that is not a number counts as 0 and so matches order status 0.
        if ((ok ? value : 0) == m_orderStatus)
            return true;
    }
    return false;
}

#include "moc_ExpressCodeModel.cpp"

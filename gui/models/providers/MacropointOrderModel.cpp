#include "MacropointOrderModel.h"

#include "models/lists/MultiComboBoxModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"

MacropointOrderModel::MacropointOrderModel(QObject *parent)
    : QObject(parent)
    , m_customersModel(new MultiComboBoxModel(this))
{
    // The company tracks its orders through the provider.
    m_macropointAvailable
        = ConfigurationManager::getInstance()->getValue(ConfigurationManager::MacropointEnabled).toBool();
}

HttpParams MacropointOrderModel::params() const
{
    if (!m_macropointAvailable.value() || !m_createOrder.value())
        return {};
    QVariantList emailTo;
    for (const QVariant &id : m_customersModel->checkedValues())
        emailTo.append(id.toString().toUInt());
    const HttpParams order {
        { QStringLiteral("startTracking"), m_startTracking.value() },
        { QStringLiteral("trackingDuration"), m_trackingDuration.value() },
        { QStringLiteral("trackingInterval"), m_trackingInterval.value() },
        { QStringLiteral("emailToIds"), emailTo },
        { QStringLiteral("trailerUnitNumber"), m_trailerUnitNumber.value() },
        { QStringLiteral("truckUnitNumber"), m_truckUnitNumber.value() },
        { QStringLiteral("driverPhoneNumber"), m_driverPhoneNumber.value() },
        { QStringLiteral("coDriverPhoneNumber"), m_coDriverPhoneNumber.value() },
        { QStringLiteral("driverName"), m_driverName.value() },
        { QStringLiteral("coDriverName"), m_coDriverName.value() },
    };
    return HttpParams { { QStringLiteral("macropointOrder"), QVariantMap(order) } };
}

void MacropointOrderModel::setCustomers(const QList<std::pair<QString, QString>> &customers)
{
    m_customersModel->clear();
    for (const auto &[name, id] : customers)
        m_customersModel->add(name, id, true);
}

void MacropointOrderModel::updateConstraints()
{
    const uint duration = m_trackingDuration.value();
    m_minTrackingDuration = duration == 0 ? 1 : duration;
    const QDateTime start = m_startTracking.value();
    m_startTrackingEnabled
        = !(m_createOrder.value() && start.isValid() && start <= DateHelper::currentServerDateTime());
    Q_EMIT constraintsChanged();
}

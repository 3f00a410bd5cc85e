/*
 * Builds one order's tracking request and keeps its fields consistent. The constructor wires
 * everything up: the company setting drives availability, a finished creation refreshes the
 * limits, and a notifier on the start pulls it down to a quarter hour after a write. Callers fill
 * the properties and setCustomers(), then take params(), which yields nothing unless tracking is
 * both available and asked for. The limits from updateConstraints() are a snapshot, so they follow
 * neither a later edit nor the passing of time until it is called again.
 */
#include "MacropointOrderModel.h"

#include "models/lists/SearchMultiComboBoxModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/filters/HttpFilterFormatter.h"

MacropointOrderModel::MacropointOrderModel(QObject *parent)
    : QObject(parent)
{
    // The setting is read once here because configChanged below reports only later changes.
    ConfigurationManager *config = ConfigurationManager::getInstance();
    // The company tracks its orders through the provider.
    m_macropointAvailable = config->getValue(ConfigurationManager::MacropointEnabled).toBool();
    // Tracking e-mails go only to customers that have an address.
    m_customersModel = new SearchMultiComboBoxModel(QStringLiteral("customers"), QString(),
        QStringLiteral("id"), { QStringLiteral("companyName"), QStringLiteral("name") },
        { HttpFilterFormatter::instance()->formatColumnFilter(
            QStringLiteral("email"), HttpFilterFormatter::NotEmpty, QVariant(), QVariant()) },
        this);
    connect(config, &ConfigurationManager::configChanged, this,
        [this](ConfigurationManager::ConfigurationName name, const QVariant &value, uint) {
            if (name == ConfigurationManager::MacropointEnabled)
                setMacropointAvailable(value.toBool());
        });
    // Once the order exists, the duration just used becomes the minimum, and a start already
    // reached can no longer be edited.
    connect(this, &MacropointOrderModel::macropointOrderCreationFinished, this, [this](bool successful) {
        if (successful)
            updateConstraints();
    });
    // The aligning write triggers this notifier again; that second pass finds a quarter hour and
    // returns, which ends the recursion.
    m_alignStart = m_startTracking.addNotifier([this] {
        // A value that a binding gives is aligned once the binding is done
        // (the write then drops the binding); any other write at once.
        if (m_startTracking.hasBinding())
            QMetaObject::invokeMethod(this, &MacropointOrderModel::alignStartTracking, Qt::QueuedConnection);
        else
            alignStartTracking();
    });
}

HttpParams MacropointOrderModel::params() const
{
    if (!m_macropointAvailable.value() || !m_createOrder.value())
        return {};
    // The ids are held as text but sent as numbers; a text that is no number would become 0.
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
    QList<SearchMultiComboBoxModel::NamedValue> checked;
    for (const auto &[name, id] : customers)
        checked.append({ name, id });
    m_customersModel->setInitialCheckedValues(checked);
}

void MacropointOrderModel::updateConstraints()
{
    // A running request can be extended but not shortened: duration 24 gives minimum 24, while an
    // unset 0 gives 1.
    const uint duration = m_trackingDuration.value();
    m_minTrackingDuration = duration == 0 ? 1 : duration;
    const QDateTime start = m_startTracking.value();
    // All three conditions are needed to lock the start, so a missing or future start stays
    // editable.
    m_startTrackingEnabled
        = !(m_createOrder.value() && start.isValid() && start <= DateHelper::currentServerDateTime());
    Q_EMIT constraintsChanged();
}

void MacropointOrderModel::alignStartTracking()
{
    const QDateTime start = m_startTracking.value();
    if (!start.isValid())
        return;
    const QTime time = start.time();
    if (time.minute() % 15 == 0 && time.second() == 0)
        return;
    QDateTime aligned = start;
    // The remainder is cut off, never rounded up: 10:37:20 has 37 % 15 = 7 and becomes 10:30:00,
    // and 10:59 becomes 10:45.
    aligned.setTime(QTime(time.hour(), time.minute() - time.minute() % 15, 0, 0));
    m_startTracking = aligned;
}

#include "moc_MacropointOrderModel.cpp"

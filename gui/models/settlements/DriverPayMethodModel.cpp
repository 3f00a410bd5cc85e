/*
 * Holds the pay terms of one movement between a load and a save. loadNew() blanks the fields and
 * reads the movement, applyMovement() copies the driver's or the co-driver's values out of it, the
 * setters take the user's edits, and saveModel() posts the result. The percent and the guaranteed
 * miles are not sent as such: they are other faces of payValue and payValue2, split out on load
 * and folded back on save. The three ids must be set before the load.
 */
#include "DriverPayMethodModel.h"

#include "models/drivers/DriverModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"

#include <cmath>

using PayMethod = DriverModel::PayMethod;

DriverPayMethodModel::DriverPayMethodModel(QObject *parent)
    : EditModel(QString::fromLatin1(viewSourceUrl), parent)
    , m_payMethodsModel(new ComboBoxListModel(this))
{
    // The int stored beside each name is the same number that m_payMethod holds and the save
    // sends.
    for (const PayMethod method : { PayMethod::None, PayMethod::Miles, PayMethod::LoadedMiles,
             PayMethod::Percent, PayMethod::FlatSalary, PayMethod::MovementFlat, PayMethod::GuaranteedMiles })
        m_payMethodsModel->addItem(DriverModel::getPayMethodName(method), int(method));
}

QAbstractListModel *DriverPayMethodModel::payMethodsModel() const
{
    return m_payMethodsModel;
}

// Like the other setters here, returns on an equal value, so a two-way binding in QML settles
// instead of signalling in circles.
void DriverPayMethodModel::setGuaranteedMiles(quint32 miles)
{
    if (m_guaranteedMiles == miles)
        return;
    m_guaranteedMiles = miles;
    Q_EMIT dataChanged();
}

void DriverPayMethodModel::setPayMethod(int method)
{
    if (m_payMethod == method)
        return;
    m_payMethod = method;
    Q_EMIT dataChanged();
}

void DriverPayMethodModel::setPayValue(double value)
{
    if (m_payValue == value)
        return;
    m_payValue = value;
    Q_EMIT dataChanged();
}

void DriverPayMethodModel::setPayValue2(double value)
{
    if (m_payValue2 == value)
        return;
    m_payValue2 = value;
    Q_EMIT dataChanged();
}

void DriverPayMethodModel::setPercent(double value)
{
    if (m_percent == value)
        return;
    m_percent = value;
    Q_EMIT dataChanged();
}

// An empty path means an id is missing, which saveModel() tests for. Order 12 and movement 34 give
// "orders/12/movements/34".
QString DriverPayMethodModel::movementPath() const
{
    if (!m_orderId.isValid() || !m_movementId.isValid())
        return QString();
    return HttpPath::format(u"orders/%1/movements/%2", m_orderId.toString(), m_movementId.toString());
}

void DriverPayMethodModel::loadNew()
{
    // The dialog is reused from movement to movement: what the last one
    // showed must not survive a load that fails, or Ok would write it to
    // this movement. With no method the mandatory choice blocks the save.
    m_payMethod = 0;
    m_payValue = 0;
    m_payValue2 = 0;
    m_percent = 0;
    m_guaranteedMiles = 0;
    Q_EMIT dataChanged();
    readRecord(movementPath(), [this] { applyMovement(recordValues); });
}

void DriverPayMethodModel::applyMovement(const QVariantMap &movement)
{
    // From here on the save path uses the order the record names, not the one set before the load.
    m_orderId = DB::ForeignKey(movement.value(QStringLiteral("orderId")).toUInt());
    const quint32 coDriver = movement.value(QStringLiteral("coDriverId")).toUInt();
    // The co-driver's values sit under keys with a 2: if driverId and coDriverId are both 7, the
    // method is read from "driver2PayMethod", otherwise from "driverPayMethod". No co-driver
    // compares as empty text, not as "0".
    const bool asCoDriver = m_driverId.toString() == (coDriver ? QString::number(coDriver) : QString());
    const QString slot = asCoDriver ? QStringLiteral("2") : QString();
    m_payMethod = movement.value(QStringLiteral("driver%1PayMethod").arg(slot)).toInt();
    m_payValue = movement.value(QStringLiteral("driver%1PayValue").arg(slot)).toDouble();
    m_payValue2 = movement.value(QStringLiteral("driver%1PayValue2").arg(slot)).toDouble();
    if (m_payMethod == int(PayMethod::Percent)) {
        m_percent = m_payValue;
        m_guaranteedMiles = 0;
    } else {
        m_percent = 0;
        // Whole miles only: 1250.9 becomes 1250 and a negative value 0. The cast to unsigned needs
        // the lower bound.
        m_guaranteedMiles = m_payMethod == int(PayMethod::GuaranteedMiles)
            ? quint32(std::max(0.0, std::trunc(m_payValue2)))
            : 0;
    }
}

// Folds the edited percent or miles back into the value that is sent, the reverse of
// applyMovement(). With other methods both values go out as they stand.
void DriverPayMethodModel::saveModel()
{
    if (m_payMethod == int(PayMethod::GuaranteedMiles))
        m_payValue2 = m_guaranteedMiles;
    else if (m_payMethod == int(PayMethod::Percent))
        m_payValue = m_percent;
    const QString path = movementPath();
    // Reports the failure through saved() as well, so the caller gets an answer although no
    // request is made.
    if (path.isEmpty()) {
        m_errorText = tr("Not found!");
        Q_EMIT saved(false);
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("payMethod"), m_payMethod);
    params.insert(QStringLiteral("payValue"), m_payValue);
    params.insert(QStringLiteral("payValue2"), m_payValue2);
    params.insert(QStringLiteral("driverId"), m_driverId);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // The error text is set before saved() is emitted, so a handler can read it. The queued
    // connection runs this from the event loop, after the request's own signal code has returned.
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            m_errorText = result.errorText;
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    request->post(path + QStringLiteral("/update-driver-pay-method"), params, 0);
}

#include "moc_DriverPayMethodModel.cpp"

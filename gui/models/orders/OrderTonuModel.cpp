/*
 * Collects the entries for a TONU marking and posts them for one order. The setters pass through
 * store() or storeKey(), which emit dataChanged() only on a real change. markTonu() takes the body
 * from params() at the moment of sending, so later edits do not reach a request already under way.
 * The m_processing flag spans the time from sending to the end of the reply's callback.
 */
#include "OrderTonuModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

OrderTonuModel::OrderTonuModel(QObject *parent)
    : QObject(parent)
{ }

// Defined here and not in the header, so it can be used only in this source file. Rates are
// compared exactly, so even a tiny difference counts as a change.
template<typename T> void OrderTonuModel::store(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT dataChanged();
}

// Compares the text with the key's own text form, so no key is built when nothing changed.
void OrderTonuModel::storeKey(DB::ForeignKey &member, const QString &text)
{
    if (member.toString() == text)
        return;
    member = DB::ForeignKey(text);
    Q_EMIT dataChanged();
}

void OrderTonuModel::setMovementDestinationId(const QString &id)
{
    storeKey(m_movementDestinationId, id);
}

void OrderTonuModel::setDriverChargeAccountId(const QString &id)
{
    storeKey(m_driverChargeAccountId, id);
}

void OrderTonuModel::setDriverChargeInvoicingCompanyId(const QString &id)
{
    storeKey(m_driverChargeInvoicingCompanyId, id);
}

void OrderTonuModel::setCoDriverChargeAccountId(const QString &id)
{
    storeKey(m_coDriverChargeAccountId, id);
}

void OrderTonuModel::setCoDriverChargeInvoicingCompanyId(const QString &id)
{
    storeKey(m_coDriverChargeInvoicingCompanyId, id);
}

void OrderTonuModel::setMovementEndDate(const QDateTime &date)
{
    store(m_movementEndDate, date);
}

void OrderTonuModel::setDriverChargeDate(const QDate &date)
{
    store(m_driverChargeDate, date);
}

void OrderTonuModel::setCoDriverChargeDate(const QDate &date)
{
    store(m_coDriverChargeDate, date);
}

void OrderTonuModel::setDriverRate(double rate)
{
    store(m_driverRate, rate);
}

void OrderTonuModel::setCoDriverRate(double rate)
{
    store(m_coDriverRate, rate);
}

void OrderTonuModel::setCustomerRate(double rate)
{
    store(m_customerRate, rate);
}

// A rate of 0 drops the whole group, whatever else was entered. With a customer rate of 150, a
// driver rate of 0 and a driver account chosen, only customerRate is sent for these.
HttpParams OrderTonuModel::params() const
{
    HttpParams params;
    if (m_customerRate > 0)
        params.insert(QStringLiteral("customerRate"), m_customerRate);
    if (m_driverRate > 0) {
        params.insert(QStringLiteral("driverRate"), m_driverRate);
        params.insert(QStringLiteral("driverAccountId"), m_driverChargeAccountId);
        params.insert(QStringLiteral("driverChargeDate"), m_driverChargeDate);
    }
    if (m_coDriverRate > 0) {
        params.insert(QStringLiteral("coDriverRate"), m_coDriverRate);
        params.insert(QStringLiteral("coDriverAccountId"), m_coDriverChargeAccountId);
        params.insert(QStringLiteral("coDriverChargeDate"), m_coDriverChargeDate);
    }
    if (m_movementEndDate.isValid())
        params.insert(QStringLiteral("movementEndDate"), m_movementEndDate);
    if (m_movementDestinationId.isValid())
        params.insert(QStringLiteral("movementDestinationId"), m_movementDestinationId.toUInt());
    return params;
}

// When the call is ignored, the callback is not run either, so a caller must not wait for it.
void OrderTonuModel::markTonu(const DB::ForeignKey &orderId, std::function<void(const HttpResult &)> callback)
{
    if (m_processing || !orderId.isValid())
        return;
    m_processing = true;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, callback](const HttpResult &result) {
            // An empty std::function would throw when called, hence the test. The flag is cleared
            // only after the callback, so calling markTonu() again from inside the callback does
            // nothing.
            if (callback)
                callback(result);
            m_processing = false;
        },
        Qt::QueuedConnection);
    request->post(HttpPath::format(u"orders/%1/mark-tonu", orderId.toString()), params(), 0);
}

#include "moc_OrderTonuModel.cpp"

/*
 * Dispatches an order as a chain of steps: save the truck's previous order if needed, save the
 * current one, then offer a text message and an e-mail to the drivers. The member saveStep says
 * what comes next, and processSave carries out that step by emitting a signal or starting a
 * request. The answer, through onModelSaved or a message callback, moves saveStep on and calls
 * processSave again. The chain ends when saved is emitted. It works on the row that loadExisting
 * fetched, so a load has to come first.
 */
#include "OrderDispatchModel.h"

#include "tools/converters/EnumFromKey.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/templates/OrderMessagesTransformer.h"

#include <QUrlQuery>

namespace {

HttpRequest *orderDispatchModelNewRequest()
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    return request;
}

// Text that is no unsigned number, such as "", "abc" or "-1", gives 0, and 0 is treated as "no id"
// in this code.
uint unsignedOf(const QVariant &value)
{
    bool ok = false;
    const uint number = value.toString().toUInt(&ok);
    return ok ? number : 0;
}

} // namespace

OrderDispatchModel::OrderDispatchModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/dispatch/OrderDispatchPage.qml"), parent)
{ }

void OrderDispatchModel::setSendEmail(bool send)
{
    if (m_sendEmail == send)
        return;
    m_sendEmail = send;
    Q_EMIT dataChanged();
}

void OrderDispatchModel::setSendMessage(bool send)
{
    if (m_sendMessage == send)
        return;
    m_sendMessage = send;
    Q_EMIT dataChanged();
}

void OrderDispatchModel::loadExisting()
{
    m_orderId = unsignedOf(itemId());
    HttpRequest *request = orderDispatchModelNewRequest();
    // Queued, so the reply is handled from the event loop and not inside the request's own emit.
    connect(
        request, &HttpRequest::finished, this, &OrderDispatchModel::handleDispatchInfo, Qt::QueuedConnection);
    request->get(HttpPath::format(u"orders/%1/stops/dispatch-info", m_orderId));
}

void OrderDispatchModel::handleDispatchInfo(const HttpResult &result)
{
    recordValues = result.parser ? result.parser->first() : QVariantMap();
    if (result.isSuccess()) {
        m_hazMatType = enumFromKey<OrderModel::HazMatType>(
            recordValues.value(QStringLiteral("hazMatType")).toString());
        m_hazMatTypePrev = enumFromKey<OrderModel::HazMatType>(
            recordValues.value(QStringLiteral("previousHazMatType")).toString());
        m_orderIdPrev = unsignedOf(recordValues.value(QStringLiteral("previousOrderId")));
        // The previous order is included only if there is one and no carrier has it: order 17 with
        // carrier 0 is shown, order 17 with carrier 5 is not.
        m_prevOrderVisible = m_orderIdPrev != 0
            && unsignedOf(recordValues.value(QStringLiteral("previousOrderCarrierId"))) == 0;
        Q_EMIT dataChanged();
    } else {
        m_errorText = result.errorText;
        if (m_errorText.isEmpty() && recordValues.isEmpty())
            m_errorText = tr("Not found!");
    }
    Q_EMIT loaded(false);
    // Set by onModelSaved before it reloads. It is cleared before the signal, so one reload asks
    // for the trucks once, even if a slot starts another load.
    if (reloadTrucks) {
        reloadTrucks = false;
        Q_EMIT reloadCurrentOrderTrucksInfo();
    }
}

void OrderDispatchModel::saveModel()
{
    // processSave takes any error text as a failure, so one left from an earlier load or save
    // would stop this save at once.
    m_errorText.clear();
    saveStep = m_prevOrderVisible ? SavePrevious : SaveCurrent;
    processSave();
}

// Runs the step in saveStep. A step that must wait returns and is continued by a callback; a
// message step that is switched off falls through to the next. With only the e-mail chosen,
// SendSms passes straight on to SendEmail; with neither chosen, saved(true) follows at once.
void OrderDispatchModel::processSave()
{
    if (!m_errorText.isEmpty()) {
        Q_EMIT saved(false);
        return;
    }
    switch (saveStep) {
    case SavePrevious:
        // The flag says which order is to be saved, false for the previous and true for the
        // current one; the chain waits here for onModelSaved.
        Q_EMIT startSaveModel(false);
        return;
    case SaveCurrent:
        Q_EMIT startSaveModel(true);
        return;
    case SendSms:
        if (m_sendMessage) {
            processSmsPage();
            return;
        }
        saveStep = SendEmail;
        [[fallthrough]];
    case SendEmail:
        if (m_sendEmail) {
            processEmailPage();
            return;
        }
        saveStep = SaveDone;
        [[fallthrough]];
    default:
        Q_EMIT saved(true);
    }
}

// Takes the result of the save that startSaveModel asked for. An error goes through processSave,
// which ends the chain with saved(false).
void OrderDispatchModel::onModelSaved(const QString &errorText, bool current, bool wasStopDispatched)
{
    m_errorText = errorText;
    if (!m_errorText.isEmpty()) {
        processSave();
        return;
    }
    if (!current && wasStopDispatched) {
        // The truck's previous order went first; the current one is
        // dispatched in a new save, over the reloaded trucks.
        Q_EMIT warning(
            tr("Previous Order has been dispatched, please dispatch the current one."), TextNormal);
        Q_EMIT saved(false);
        // Must be set before the load, whose reply handler reads it.
        reloadTrucks = true;
        loadExisting();
        return;
    }
    // A previous order saved without a dispatched stop leads on to the current one. For the
    // current order, messages follow only if a stop was dispatched.
    if (!current)
        saveStep = SaveCurrent;
    else
        saveStep = wasStopDispatched ? SendSms : SaveDone;
    processSave();
}

void OrderDispatchModel::processSmsPage()
{
    Q_EMIT showSmsPage();
    if (unsignedOf(recordValues.value(QStringLiteral("carrierId"))) != 0) {
        // A carrier's order: its driver is the one contact, and no e-mail follows.
        const QString phone = recordValues.value(QStringLiteral("carrierDriverPhone")).toString();
        if (!phone.isEmpty())
            Q_EMIT addPhoneContact(phone, recordValues.value(QStringLiteral("carrierDriver")).toString());
        auto *transformer = new OrderMessagesTransformer(m_orderId, false, this);
        connect(transformer, &OrderMessagesTransformer::orderTransformed, this, [this](const QString &text) {
            Q_EMIT addTextMessage(text);
            saveStep = SaveDone;
            processSave();
        });
        // Started after the connect, so the text is not missed even if it is ready at once.
        transformer->transformOrder();
        return;
    }
    const bool asked = requestDrivers(
        [this](const QVariantMap &row) {
            Q_EMIT addPhoneContact(row.value(QStringLiteral("phoneNumber")).toString(),
                row.value(QStringLiteral("name")).toString());
        },
        [this](bool sendPayUnit) {
            composeMessage(sendPayUnit, SendEmail, &OrderDispatchModel::addTextMessage);
        });
    if (!asked) {
        // No driver to write to: go on as with an empty message.
        Q_EMIT addTextMessage(QString());
        saveStep = SendEmail;
        processSave();
    }
}

void OrderDispatchModel::processEmailPage()
{
    Q_EMIT showEmailPage();
    const bool asked = requestDrivers(
        [this](const QVariantMap &row) {
            Q_EMIT addEmailContact(
                row.value(QStringLiteral("email")).toString(), row.value(QStringLiteral("name")).toString());
        },
        [this](bool sendPayUnit) {
            composeMessage(sendPayUnit, SaveDone, &OrderDispatchModel::addEmailMessage);
        });
    if (!asked) {
        Q_EMIT addEmailMessage(QString());
        saveStep = SaveDone;
        processSave();
    }
}

// Asks for the driver and co-driver, calls contact for each row and then done once. It returns
// false, with no request made and done never called, if neither key is valid; the caller must then
// move the chain on itself.
bool OrderDispatchModel::requestDrivers(
    const std::function<void(const QVariantMap &)> &contact, const std::function<void(bool)> &done)
{
    const DB::ForeignKey driver(recordValues.value(QStringLiteral("driverId")).toString());
    const DB::ForeignKey coDriver(recordValues.value(QStringLiteral("coDriverId")).toString());
    QList<std::pair<QString, QString>> ids;
    for (const DB::ForeignKey &key : { driver, coDriver })
        if (key.isValid())
            ids.append({ QStringLiteral("ids"), key.toString() });
    if (ids.isEmpty())
        return false;
    HttpRequest *request = orderDispatchModelNewRequest();
    // The callbacks and the key are captured by value because the reply comes after this function
    // has returned.
    connect(request, &HttpRequest::finished, this, [driver, contact, done](const HttpResult &result) {
        // A failed list yields no contacts; the message still follows.
        bool sendPayUnit = false;
        if (result.parser) {
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                contact(row);
                // Only the main driver's setting decides whether the message shows the pay; the
                // co-driver's is not read, and without a matching row it stays false.
                if (DB::ForeignKey(row.value(QStringLiteral("id")).toString()) == driver)
                    sendPayUnit = row.value(QStringLiteral("sendPayUnit")).toBool();
            }
        }
        done(sendPayUnit);
    });
    request->setUrlQueryItems(ids);
    request->get(QStringLiteral("drivers/short-list"));
    return true;
}

// Builds the message text and hands it to the signal given as deliver, then continues with next.
// One function thus serves both pages: the text message leads on to SendEmail, the e-mail to
// SaveDone.
void OrderDispatchModel::composeMessage(
    bool sendPayUnit, SaveStep next, void (OrderDispatchModel::*deliver)(const QString &))
{
    auto *transformer = new OrderMessagesTransformer(m_orderId, sendPayUnit, this);
    connect(transformer, &OrderMessagesTransformer::orderTransformed, this,
        [this, next, deliver](const QString &text) {
            // The text goes out before processSave, so it is delivered before the next page opens
            // or the save ends.
            Q_EMIT(this->*deliver)(text);
            saveStep = next;
            processSave();
        });
    transformer->transformOrder();
}

#include "moc_OrderDispatchModel.cpp"

/*
 * Fills the order model from several independent HTTP answers joined by one shared counter.
 * loadNew waits for three answers and loadExisting for four, and the last to arrive, in whatever
 * order, runs the final step. A source with nothing to fetch counts down at once, and a failed one
 * still counts, so a missing list does not hold the order back. The load number taken at the start
 * is checked again in the final step, so an overtaken load drops its result. loadTables stands
 * apart and refreshes the tables for the order's current status.
 */
#include "OrderModel.h"

#include "OrderReplyReader.h"
#include "OrderStopHttpTableModel.h"
#include "models/comments/CommentsAllertPopupHelper.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "models/users/UserModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <memory>
#include <optional>

// Loading an order: the order and driver group lists (once in the model's
// life, again after a failure), for a stored order that can be tracked its
// tracking settings, and a stored order itself go out together; when the
// last of them has answered, the order is read, or a new order gets its
// defaults. Only the latest load's answers are applied.

namespace {
// Counts the answers of one load down (the three preliminary ones, and
// the order's own for a stored order) and runs `done` once, after the last.
std::function<void()> makeCountdown(std::function<void()> done, int answers = 3)
{
    // Shared, because the returned function is copied into several handlers and the copies must
    // lower the same number. With 3 answers the tests see 3, 2 and 1, and the third call runs
    // done. Each source therefore has to count exactly once: one that stays silent would leave the
    // load unfinished.
    auto left = std::make_shared<int>(answers);
    return [left, done = std::move(done)] {
        if ((*left)-- <= 1)
            done();
    };
}
} // namespace

// The steps may finish inside this call: if both lists are already there and no tracking settings
// are needed, the three countdowns run directly and the defaults are applied before it returns.
void OrderModel::loadNew()
{
    const int number = loadNumber();
    const Countdown countDown = makeCountdown([this, number] { applyNewOrderDefaults(number); });
    requestGroupList(orderGroupsRequest, QStringLiteral("orders/groups"), false, countDown);
    requestGroupList(driverGroupsRequest, QStringLiteral("drivers/groups"), true, countDown);
    requestMacropoint(countDown);
}

// Four answers are counted here: the order, two group lists and the tracking settings. The order's
// reply is parked in a shared optional, since it may arrive before the lists it is to be read
// against.
void OrderModel::loadExisting()
{
    macropointLoaded = false;
    const int number = loadNumber();
    // The order goes out beside the lists and is read after the last of them.
    const auto reply = std::make_shared<std::optional<HttpResult>>();
    const auto countDown = makeCountdown(
        [this, number, reply] {
            if (*reply)
                applyOrderReply(number, **reply);
        },
        4);
    requestOrder(number, [reply, countDown](const HttpResult &result) {
        // Store first, then count: if this is the last answer, countDown reads the parked reply
        // immediately.
        reply->emplace(result);
        countDown();
    });
    requestGroupList(orderGroupsRequest, QStringLiteral("orders/groups"), false, countDown);
    requestGroupList(driverGroupsRequest, QStringLiteral("drivers/groups"), true, countDown);
    requestMacropoint(countDown);
}

// The request pointer doubles as the list's state. Null means not loaded, so a request is sent; in
// progress means wait for the running one; finished means the list is already filled, so only the
// count is needed. The handler captures the pointer by reference, so callers must pass a member
// that outlives the request, not a local.
void OrderModel::requestGroupList(
    QPointer<HttpRequest> &request, const QString &path, bool driverGroups, const Countdown &countDown)
{
    if (request) {
        if (request->isInProgress()) {
            // Counted down after the list's own handler has filled it.
            connect(
                request.data(), &HttpRequest::finished, this,
                [countDown](const HttpResult &) { countDown(); },
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
        } else {
            countDown();
        }
        return;
    }
    request = new HttpRequest(this);
    connect(
        request.data(), &HttpRequest::finished, this,
        [this, &request, driverGroups, countDown](const HttpResult &result) {
            applyGroupList(request, driverGroups, result);
            countDown();
        },
        Qt::QueuedConnection);
    request->get(path);
}

// After success the request object stays in its member, which tells later loads that the list is
// there.
void OrderModel::applyGroupList(QPointer<HttpRequest> &request, bool driverGroups, const HttpResult &result)
{
    if (!result.isSuccess()) {
        m_errorText = !result.errorText.isEmpty() ? result.errorText
            : driverGroups                        ? tr("Unable to load driver groups.")
                                                  : tr("Unable to load order groups.");
        Q_EMIT error(m_errorText, TextNormal);
        // Clearing the pointer makes the next load ask again. The object is released with
        // deleteLater because its own signal's handler is what is running here.
        if (request)
            request->deleteLater();
        request = nullptr;
        return;
    }
    if (!result.parser)
        return;
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
        const QString name = row.value(QStringLiteral("name")).toString();
        const QVariant id = row.value(QStringLiteral("id"));
        // Driver groups are checked for an id already in the model, so a group present before the
        // list arrives is not added twice. Order groups are added without that check.
        if (!driverGroups)
            m_groupModel->add(name, id, false);
        else if (!m_driverGroupsModel->containsValue(id))
            m_driverGroupsModel->add(name, id, false);
    }
}

// An order without a valid id, or one where tracking is unavailable, has nothing to fetch: it is
// marked loaded and counted on the spot. Otherwise a running request is shared, and a finished one
// is dropped so that the next load fetches fresh settings, unlike the group lists.
void OrderModel::requestMacropoint(const Countdown &countDown)
{
    if (!DB::ForeignKey(itemId()).isValid() || !m_macropointModel->macropointAvailable()) {
        macropointLoaded = true;
        countDown();
        return;
    }
    if (macropointRequest && macropointRequest->isInProgress()) {
        connect(
            macropointRequest.data(), &HttpRequest::finished, this,
            [countDown](const HttpResult &) { countDown(); },
            Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
        return;
    }
    macropointRequest = new HttpRequest(this);
    connect(
        macropointRequest.data(), &HttpRequest::finished, this,
        [this, countDown](const HttpResult &result) {
            applyMacropoint(result);
            if (macropointRequest)
                macropointRequest->deleteLater();
            macropointRequest = nullptr;
            countDown();
        },
        Qt::QueuedConnection);
    macropointRequest->get(HttpPath::format(u"orders/%1/macropoint", itemId()));
}

// A failure reports an error and leaves macropointLoaded false, as loadExisting set it; the caller
// still counts down, so the order itself is shown.
void OrderModel::applyMacropoint(const HttpResult &result)
{
    if (!result.isSuccess()) {
        m_errorText
            = result.errorText.isEmpty() ? tr("Unable to load Macropoint settings.") : result.errorText;
        Q_EMIT error(m_errorText, TextNormal);
        return;
    }
    const QVariantMap row = firstRecord(result);
    m_macropointModel->setStartTracking(row.value(QStringLiteral("startTracking")).toDateTime());
    m_macropointModel->setTrackingDuration(row.value(QStringLiteral("trackingDuration")).toUInt());
    m_macropointModel->setTrackingInterval(row.value(QStringLiteral("trackingInterval")).toUInt());
    m_macropointModel->setCreateOrder(row.value(QStringLiteral("orderCreated")).toBool());
    // Runs after the tracking values above are set, so that it works on the new ones.
    m_macropointModel->updateConstraints();
    QList<std::pair<QString, QString>> customers;
    for (const QVariant &element : row.value(QStringLiteral("emailTo")).toList()) {
        // Elements that are not objects, or are empty, are skipped; the rest become pairs of
        // company name and id as text. A missing id becomes "0".
        if (element.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap customer = element.toMap();
        if (customer.isEmpty())
            continue;
        customers.append({ customer.value(QStringLiteral("companyName")).toString(),
            QString::number(customer.value(QStringLiteral("id")).toLongLong()) });
    }
    m_macropointModel->setCustomers(customers);
    macropointLoaded = true;
}

void OrderModel::applyNewOrderDefaults(int number)
{
    if (!isLatestLoad(number))
        return;
    setInvoicingCompanyId(
        ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::CompanyID));
    // Coordinator and Entered By pick from the company's users: they hold the
    // signed-in user's record there.
    RightsChecker *rights = RightsChecker::getInstance();
    const uint record = rights->getUserRecordId();
    // Record 0 means there is no user record, and it becomes an empty string rather than "0". The
    // coordinator is filled only when the user is a dispatcher, while Entered By is set for other
    // user types too.
    const QString user = record ? QString::number(record) : QString();
    if (rights->getUserType() == UserModel::Dispatcher)
        m_dispatcher = user;
    m_createdBy = user;
    Q_EMIT billingInfoLoaded(true);
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
}

// The relations ask the service to include the driver, co-driver, tender and groups with the
// order, so one reply carries them. A load already overtaken returns without sending, and its
// callback is then not called.
void OrderModel::requestOrder(int number, const std::function<void(const HttpResult &)> &answered)
{
    if (!isLatestLoad(number))
        return;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, answered);
    QUrlQuery query;
    const QJsonObject relations { { QStringLiteral("driver"), true }, { QStringLiteral("coDriver"), true },
        { QStringLiteral("tender"), true }, { QStringLiteral("orderGroups"), true },
        { QStringLiteral("driverGroups"), true } };
    HttpRequest::bindRelations(query, relations, true);
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    QUrl url(HttpPath::format(u"orders/%1", itemId()));
    url.setQuery(query);
    request->get(url.toString());
}

// Reads the parked reply into the model once the lists are in. Success needs both a good result
// and a non-empty record; otherwise the error text is set, with "Not found!" used when the service
// gave no text and no record. loaded is emitted on both paths, so m_errorText has to be set before
// it.
void OrderModel::applyOrderReply(int number, const HttpResult &result)
{
    // A reply of an earlier load must not overwrite what a later one brings.
    if (!isLatestLoad(number))
        return;
    recordValues = firstRecord(result);
    if (result.isSuccess() && !recordValues.isEmpty()) {
        OrderReplyReader::apply(*this, recordValues);
        // The page reads readOnly when loaded arrives: set it first.
        setReadOnly(
            m_status == Void || m_status == ReadyToBill || m_status == PartiallyPaid || m_status == Paid);
        Q_EMIT loaded(false);
        trackingInfo();
        const QString warningText = OrderReplyReader::factoringWarning(recordValues);
        if (!warningText.isEmpty())
            Q_EMIT warning(warningText, TextNormal);
    } else {
        m_errorText = result.errorText;
        if (m_errorText.isEmpty() && recordValues.isEmpty())
            m_errorText = tr("Not found!");
        Q_EMIT loaded(false);
    }
    // Text that is not a number, including an empty id, converts to 0.
    const auto id = [](const QString &key) { return key.toUInt(); };
    commentsAlertHelper->callOrderAllert(id(m_driverId), id(m_coDriverId), id(m_trailerId), id(m_truckId));
}

// The loaded flag is dropped, and announced, before the stops are selected again, so listeners see
// the old stops as outdated before new ones can arrive. The selection uses m_status, so the status
// must already have been read from the order.
void OrderModel::loadTables()
{
    loadTabsCounters();
    if (m_stopsLoaded) {
        m_stopsLoaded = false;
        Q_EMIT stopsLoadedChanged();
    }
    m_stopsModel->selectData(int(m_status));
    updateIFTATable();
    updateMovementsTable();
}

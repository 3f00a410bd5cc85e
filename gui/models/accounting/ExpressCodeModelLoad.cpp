// Clearing, loading and saving an express code.

#include "ExpressCodeModel.h"

#include "models/drivers/DriverModel.h"
#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/providers/ExpressCodeProviderModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <memory>
#include <utility>

namespace {

// Runs `done` when it has been called `count` times.
std::function<void()> countdown(int count, std::function<void()> done)
{
    // The counter is shared because copying a std::function copies its captures: every copy of the
    // returned function has to lower the same number. With a count of 2 the first call leaves 1
    // and does nothing, the second leaves 0 and runs `done`; a further call would go to -1 and do
    // nothing.
    auto left = std::make_shared<int>(count);
    return [left, done = std::move(done)] {
        if (--*left == 0)
            done();
    };
}

// Returns the path with a query that asks for extra data and the named relations. The names become
// keys of a JSON object, so their order does not matter and a name given twice counts once.
QString withRelations(const QString &path, std::initializer_list<const char *> relations)
{
    QJsonObject named;
    for (const char *relation : relations)
        named.insert(QLatin1String(relation), true);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    HttpRequest::bindRelations(query, named, true);
    QUrl url(path);
    url.setQuery(query);
    return url.toString();
}

} // namespace

void ExpressCodeModel::clear()
{
    setAccountName(QString());
    setRefNumber(QString());
    setComments(QString());
    setLocationName(QString());
    setCode(QString());
    setIssuedDate(DateHelper::currentServerDate());
    setUpdatedDate(QDateTime());
    setExpiration(QDateTime());
    setFee(0);
    setAmount(0);
    setAmountUsed(0);
    setInvoicingCompany(QString());
    setAccountId(QString());
    // applyCode() sets this to the stored order; left alone, it would still name the order of the
    // record shown before.
    m_prevOrderId = DB::ForeignKey();
    setRequireOrderNumber(false);
    setMoveStatus({});
    setOrderIdEnabled(true);
    setPayToOwner(false);
    setPayToOwnerEnabled(false);
    setOrderId(QString());
    setDriverId(QString());
    setTruckId(QString());
    setWireCodeId(QString());
    m_isVoid = false;
    setStopId(QString());
    // The kind goes back to none without its signal: the provider of the
    // next record brings its own.
    m_providerType = ExpressCodeProviderModel::None;
    Q_EMIT dataChanged();
    setProviderId(QString());
    setVoidEnabled(true);
    setUpdateEnabled(true);
    setReadOnly(false);
}

// A new code has no record to fetch, so the load is over as soon as both lists are in.
void ExpressCodeModel::loadNew()
{
    // The number travels with the callback by value. When a later load has taken over by the time
    // the lists arrive, isLatestLoad() turns this one down and it ends without a signal.
    const int load = loadNumber();
    loadLists([this, load] {
        if (isLatestLoad(load))
            Q_EMIT loaded(false);
    });
}

// The record is requested only after both lists, because applyCode() looks up the provider's row
// in one and checks groups in the other.
void ExpressCodeModel::loadExisting()
{
    const int load = loadNumber();
    loadLists([this, load] {
        if (isLatestLoad(load))
            requestCode();
    });
}

// Runs `next` once providers and driver groups have both reported, in whichever order. The 2 must
// match the number of calls below that receive `countDown`: a higher count would never reach zero,
// a lower one would run `next` too early. If the providers fail, `next` does not run and
// applyProviders() reports instead.
void ExpressCodeModel::loadLists(std::function<void()> next)
{
    const std::function<void()> countDown = countdown(2, std::move(next));
    requestProviders(countDown);
    m_groups->load(countDown);
}

// The providers are fetched successfully once per model. After that `countDown` is called at once,
// before this method returns; until then it waits in m_providersWaiting for the one request under
// way.
void ExpressCodeModel::requestProviders(const std::function<void()> &countDown)
{
    if (m_providersFetched) {
        countDown();
        return;
    }
    // A load while the list is on its way waits for that answer (a failed
    // one ends the load at once). It is kept here rather than tied to the
    // request's signal, whose answer may already be in the event queue.
    m_providersWaiting.push_back(countDown);
    // applyProviders() resets this pointer after a failure, which is what lets a later load send a
    // new request.
    if (m_providersRequest)
        return;
    m_providersRequest = new HttpRequest(this);
    connect(
        m_providersRequest.data(), &HttpRequest::finished, this,
        [this](const HttpResult &result) { applyProviders(result); }, Qt::QueuedConnection);
    QUrl url(QStringLiteral("express-codes/providers"));
    if (m_providerCompanyId.isValid())
        url.setQuery(QUrlQuery { { QStringLiteral("invoicingCompanyId"), m_providerCompanyId.toString() } });
    m_providersRequest->get(url.toString());
}

// Fills the provider list and then releases the loads waiting for it. On failure their callbacks
// are dropped and `loaded` is emitted once, however many were waiting.
void ExpressCodeModel::applyProviders(const HttpResult &result)
{
    if (!result.isSuccess()) {
        // Released, so that the next load asks again.
        m_providersRequest->deleteLater();
        m_providersRequest = nullptr;
        m_providersWaiting.clear();
        m_errorText = result.errorText;
        Q_EMIT loaded(false);
        return;
    }
    m_providersFetched = true;
    // The rows are gathered first, because the loop below must know whether there is exactly one
    // provider before it adds the first. An empty row marks the end of the reply.
    QList<QVariantMap> rows;
    for (QVariantMap row = firstRowOf(result); !row.isEmpty(); row = result.parser->next())
        rows.append(row);
    // The blank entry goes in ahead of the providers and stands for no choice. applyCode() relies
    // on it: it accepts only a found row above 0.
    m_providerModel->insertItem(m_providerModel->rowCount(), QStringLiteral(" "), 0);
    for (const QVariantMap &row : std::as_const(rows)) {
        const auto type
            = enumFromKey<ExpressCodeProviderModel::Type>(row.value(QStringLiteral("type")).toString());
        const QVariantMap info { { QStringLiteral("type"), int(type) },
            { QStringLiteral("companyId"), row.value(QStringLiteral("companyId")) },
            { QStringLiteral("notesRequired"), row.value(QStringLiteral("notesRequired")) } };
        m_providerModel->addItem(row.value(QStringLiteral("name")).toString(),
            row.value(QStringLiteral("id")).toString(), QString(), info);
        // With a single provider there is nothing to choose, so a new code gets it right away,
        // together with its kind and company. An existing code keeps waiting for the provider of
        // its record.
        if (isNew() && rows.size() == 1) {
            setProviderId(row.value(QStringLiteral("id")).toString());
            updateProviderData(info);
        }
    }
    // The member is emptied before the callbacks run, so one that starts another load can add to
    // the waiting list without disturbing this loop.
    const std::vector<std::function<void()>> ready = std::exchange(m_providersWaiting, {});
    for (const std::function<void()> &next : ready)
        next();
}

// applyCode() reads paths inside these relations, such as "wireCode.moveStatuses",
// "account.companyId" and "order.status"; a relation left out here would leave those fields at
// their defaults.
void ExpressCodeModel::requestCode()
{
    readRecord(withRelations(HttpPath::of(QStringLiteral("express-codes"), itemId()),
                   { "driver", "order", "wireCode", "provider", "driverGroups", "account" }),
        [this] { applyCode(recordValues); });
}

// Copies the record into the model. Fields assigned directly give no signal of their own, so
// dataChanged() below announces them together. The order counts: the provider and its kind come
// before the order, and the previous order and the read-only state come last.
void ExpressCodeModel::applyCode(const QVariantMap &row)
{
    const auto v = [&row](const char *path) { return HttpRecordPath::value(row, QString::fromLatin1(path)); };
    const auto key = [&v](const char *path) { return DB::keyText(v(path)); };
    m_refNumber = v("refNumber").toString();
    m_issuedDate = v("issuedDate").toDate();
    m_updatedDate = v("updatedAt").toDateTime();
    m_expiration = v("expiration").toDateTime();
    m_driverId = DB::ForeignKey(v("driverId").toString());
    setPayToOwnerEnabled(DriverModel::getOwnerChangeEnabled(row));
    setTruckId(v("truckId").toString());
    setProviderCompanyId(v("provider.companyId").toString());
    m_fee = v("fee").toDouble();
    m_amount = v("originalAmount").toDouble();
    m_amountUsed = v("amountUsed").toDouble();
    m_comments = v("comments").toString();
    m_code = v("code").toString();
    m_isVoid = v("void").toBool();
    m_wireCodeId = DB::ForeignKey(key("wireCodeId"));
    m_accountId = DB::ForeignKey(key("accountId"));
    m_requireOrderNumber = v("wireCode.requireOrderNumber").toBool();
    m_invoicingCompany = DB::ForeignKey(key("account.companyId"));
    setPayToOwner(v("payToOwner").toBool());
    fillMoveStatus(v("wireCode.moveStatuses").toList());
    m_orderStatus = v("order.status").toUInt();
    m_locationName = v("locationName").toString();
    setProviderId(v("providerId").toString());
    // The stored provider's kind, as the page applies it, so that a Relay
    // code's stops come with its order below.
    if (const int row = m_providerModel->findData(m_providerId.toString()); row > 0)
        updateProviderData(
            m_providerModel->data(m_providerModel->index(row), ComboBoxListModel::ExtraDataRole));
    m_relayStatus = enumFromKey<RelayStatus>(v("status").toString());
    if (m_driverGroupsModel->rowCount() > 0)
        m_groups->checkGroups(v("driverGroups"));
    Q_EMIT dataChanged();
    // m_storedStop holds the record's stop only while setOrderId() runs. It is cleared right
    // after, so that an order picked later does not inherit the stop of the stored one.
    m_storedStop = DB::ForeignKey(v("stopId").toString()).toString();
    setOrderId(v("orderId").toString());
    m_storedStop.clear();
    // Taken after setOrderId(), so it names the order the record came with and stays comparable
    // when the user picks another.
    m_prevOrderId = m_orderId;
    // A code that belongs to a settlement or is void can't be edited. A missing or empty
    // settlementId converts to 0 and leaves the code editable; 52, for example, locks it.
    setReadOnly(v("settlementId").toUInt() != 0 || m_isVoid);
}

// Posts a new code and puts an existing one. Both share most of the body; provider, stop and
// expiration are added for a new code only, so changes to them on an existing one are not sent.
void ExpressCodeModel::saveModel()
{
    // Asked once before sending and handed to finishSave(), so that the reply is treated by what
    // the request was, not by the model's state when it arrives.
    const bool creating = isNew();
    // The provider issues a new code's reference.
    if (creating && m_providerId.isValid())
        m_refNumber = QString();
    HttpParams body;
    // A null reference is sent as a null value, while an empty but non-null text goes out as text.
    body.insert(QStringLiteral("refNumber"), m_refNumber.isNull() ? QVariant() : QVariant(m_refNumber));
    body.insert(QStringLiteral("driverId"), m_driverId);
    body.insert(QStringLiteral("truckId"), m_truckId);
    body.insert(QStringLiteral("wireCodeId"), m_wireCodeId);
    body.insert(QStringLiteral("orderId"), m_orderId);
    body.insert(QStringLiteral("issuedDate"), m_issuedDate);
    body.insert(QStringLiteral("fee"), m_fee);
    body.insert(QStringLiteral("originalAmount"), m_amount);
    body.insert(QStringLiteral("amountUsed"), m_amountUsed);
    body.insert(QStringLiteral("comments"), m_comments);
    body.insert(QStringLiteral("accountId"), m_accountId);
    body.insert(QStringLiteral("payToOwner"), m_payToOwner);
    body.insert(
        QStringLiteral("driverGroups"), m_driverGroupsModel->checkedVariantList(QStringLiteral("id")));
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, creating](const HttpResult &result) { finishSave(result, creating); }, Qt::QueuedConnection);
    if (!creating) {
        request->put(HttpPath::of(QStringLiteral("express-codes"), itemId()), body);
        return;
    }
    body.insert(QStringLiteral("providerId"), m_providerId);
    body.insert(QStringLiteral("stopId"), m_stopId);
    body.insert(QStringLiteral("expiration"), m_expiration);
    request->post(
        withRelations(QStringLiteral("express-codes"), { "driver", "wireCode", "account" }), body, 0);
}

// Handles the reply to both kinds of save. The amount and account name are signalled before load()
// can replace them, and the error text is set before `saved`, so that a receiver can read it.
void ExpressCodeModel::finishSave(const HttpResult &result, bool creating)
{
    const bool success = result.isSuccess();
    if (success) {
        Q_EMIT fillAccessorial(m_amount, m_accountName);
        if (creating) {
            const QVariantMap row = firstRowOf(result);
            // Checked ahead of load(), while m_providerType is still the kind the code was saved
            // with.
            checkIssuedCode(row);
            // Read back what the provider issued.
            load(row.value(QStringLiteral("id")).toString());
        }
    }
    m_errorText = result.errorText;
    Q_EMIT saved(success);
}

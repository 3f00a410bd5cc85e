// Loading, locking, saving and splitting a driver's charge.
#include "DriverChargeModel.h"

#include "DriverRecurringChargeModel.h"
#include "models/drivers/DriverModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/orders/OrderModel.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The linked order's status: its number, or the key name the service
// answers it by; 0 for neither.
uint orderStatus(const QVariant &value)
{
    // The number is tried first, so both 3 and "3" give 3, and only other text is looked up as a
    // key name.
    bool ok = false;
    const uint number = value.toUInt(&ok);
    if (ok)
        return number;
    const QByteArray key = value.toString().toUtf8();
    const int status = QMetaEnum::fromType<OrderModel::Status>().keyToValue(key.constData());
    // keyToValue() answers -1 for an unknown name; cast as it is, that would become 4294967295
    // instead of the 0 for no status.
    return status < 0 ? 0 : uint(status);
}

} // namespace

void DriverChargeModel::fetchDriverGroups(const QString &driver)
{
    // With no groups listed there is nothing to check, and without a valid driver there is no
    // record to ask for.
    if (m_driverGroupsModel->rowCount() == 0 || !DB::ForeignKey(driver).isValid())
        return;
    HttpRequest *request = newRequest();
    // Naming this model as the receiver drops the connection when the model is destroyed, so a
    // late reply cannot reach a deleted object.
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        // The driver's groups fill a new charge; a stored one keeps its own,
        // also when the driver answers after the charge was read.
        if (result.isSuccess() && isNew())
            m_groups->checkGroups(firstRow(result).value(QStringLiteral("driverGroups")));
    });
    request->get(HttpPath::format(u"drivers/%1", driver));
}

void DriverChargeModel::loadNew()
{
    // Taken now and compared when the groups arrive, so a load begun in the meantime silences this
    // one.
    const int number = loadNumber();
    m_groups->load([this, number] {
        if (isLatestLoad(number))
            Q_EMIT loaded(false);
    });
}

void DriverChargeModel::loadExisting()
{
    // The driver is part of the charge's path, so a load without one ends here and nothing is
    // sent.
    if (!m_driverId.isValid()) {
        refuseLoad(noDriverText());
        return;
    }
    const int number = loadNumber();
    // The groups come before the charge because applyRecord() ticks the charge's groups in that
    // list.
    m_groups->load([this, number] {
        if (isLatestLoad(number))
            fetchCharge(number);
    });
}

void DriverChargeModel::fetchCharge(int number)
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, number](const HttpResult &result) {
        // Checked a second time, as another load may have started while this request was under
        // way.
        if (!isLatestLoad(number))
            return;
        // On failure the fields keep their former values; only the stored record and the error
        // text change.
        if (acceptLoad(result))
            applyRecord(recordValues);
        else if (!m_errorText.isEmpty())
            Q_EMIT error(m_errorText, TextNormal);
        // Sent after success and failure alike, so its false does not mark a failed load; the
        // error text does.
        Q_EMIT loaded(false);
        // Locks come last, because the link setters in applyRecord() set read-only from the user's
        // right alone and would undo them.
        applyLocks();
    });
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    // The related records are needed later: the company is read from account, the order's status
    // from order and the ticked groups from driverGroups. The extra data asked for above holds the
    // QuickBooks id that applyLocks() looks at.
    HttpRequest::bindRelations(query,
        QJsonObject { { QStringLiteral("driver"), true }, { QStringLiteral("account"), true },
            { QStringLiteral("order"), true }, { QStringLiteral("driverGroups"), true } },
        true);
    QUrl url(HttpPath::format(u"drivers/%1/charges/%2", driverId(), itemId()));
    url.setQuery(query);
    request->get(url.toString());
}

void DriverChargeModel::applyRecord(const QVariantMap &row)
{
    // Takes dotted paths, so "account.companyId" reaches into the nested account record.
    const auto v = [&row](const char *path) { return HttpRecordPath::value(row, QString::fromLatin1(path)); };
    m_description = v("description").toString();
    m_date = v("date").toDate();
    m_rate = v("rate").toDouble();
    m_engineHours = v("engineHours").toLongLong();
    m_mileage = v("mileage").toDouble();
    // The links are set before the type, since each changed link rebuilds the type list and may
    // reset the type to 0. In the other order, a stored type that the list does not offer for a
    // claim would be lost.
    setOrderId(DB::keyText(v("orderId")));
    setClaimId(DB::keyText(v("claimId")));
    setMaintenanceId(DB::keyText(v("maintenanceId")));
    setType(enumValue<ChargesTypeComboBoxListModel::Type>(v("type")));
    setInvoicingCompany(v("account.companyId").toString());
    m_accountId = DB::ForeignKey(DB::keyText(v("accountId")));
    m_driverId = DB::ForeignKey(DB::keyText(v("driverId")));
    // Assigned directly and not through setDriverId(), which would load the groups again and ask
    // for the driver's own.
    m_driverText = m_driverId.toString();
    m_recurringChargeId = DB::ForeignKey(DB::keyText(v("recurringChargeId")));
    m_moveStatus = orderStatus(v("order.status"));
    m_ownerCharge = v("ownerCharge").toBool();
    setOwnerChargeEnabled(DriverModel::getOwnerChangeEnabled(row));
    m_chargesCodeId = DB::ForeignKey(DB::keyText(v("chargesCodeId")));
    m_settlementId = DB::ForeignKey(DB::keyText(v("settlementId")));
    m_negativeSettlementId = DB::ForeignKey(DB::keyText(v("negativeSettlementId")));
    m_groups->checkGroups(v("driverGroups"));
    // Announces the members written directly above. The charges code was also assigned without its
    // setter, hence the separate signal after this one.
    Q_EMIT dataChanged();
    Q_EMIT chargesCodeIdChanged();
    // A subtype the list does not offer (one booked from a recurring charge)
    // is added so that the charge shows it.
    const uint subtype = enumValue<DriverRecurringChargeModel::Subtype>(v("subtype"));
    // Done after the type is set, because a handler of typeChanged() that calls fillSubtype()
    // rebuilds this list and would remove the added entry.
    if (m_subtypesModel->findData(subtype) < 0)
        m_subtypesModel->addItem(
            DriverRecurringChargeModel::getSubtypeName(DriverRecurringChargeModel::Subtype(subtype)),
            subtype);
    // Selected only once the entry exists, so a view bound to the subtype can find it.
    setSubtype(subtype);
}

void DriverChargeModel::applyLocks()
{
    // Any one of four conditions locks the whole form: a negative settlement, no right for the
    // page, a completed order, or an invoiced order without the right to edit final data. A user
    // who has that last right passes on to the settlement check below.
    const RightsChecker *rights = RightsChecker::getInstance();
    if (m_negativeSettlementId.isValid() || !hasEditRights() || m_moveStatus == OrderModel::Completed
        || (m_moveStatus == OrderModel::Invoiced && !rights->hasRight(RightsChecker::OrderEditFinalData))) {
        setReadOnly(true);
        return;
    }
    if (!m_settlementId.isValid())
        return;
    // A charge in a settlement keeps its own fields; its groups stay open,
    // and its account while QuickBooks has not listed it.
    Q_EMIT readOnlyCharge(true);
    // Read from the record of this load; an absent id converts to false and so leaves the account
    // open.
    if (!HttpRecordPath::value(recordValues, QStringLiteral("extraData.QBListID")).toBool())
        Q_EMIT readOnlyAccount(false);
}

void DriverChargeModel::saveModel()
{
    if (!m_driverId.isValid()) {
        refuseSave(noDriverText());
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("ownerCharge"), m_ownerCharge);
    params.insert(QStringLiteral("accountId"), m_accountId);
    params.insert(QStringLiteral("description"), m_description);
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("rate"), m_rate);
    // A known type goes out as its number. One read as uint(-1) has no key in the enumeration, so
    // the name the record came with is sent back unchanged.
    params.insert(QStringLiteral("type"), enumParam<ChargesTypeComboBoxListModel::Type>(m_type, "type"));
    params.insert(
        QStringLiteral("subtype"), enumParam<DriverRecurringChargeModel::Subtype>(m_subtype, "subtype"));
    params.insert(QStringLiteral("chargesCodeId"), m_chargesCodeId);
    params.insert(QStringLiteral("driverId"), m_driverId);
    params.insert(
        QStringLiteral("driverGroups"), m_driverGroupsModel->checkedVariantList(QStringLiteral("id")));
    // Fixed before sending, so the reply is handled as the same kind of save the request was built
    // for; finishSave() then gives a new record its id.
    const bool wasNew = isNew();
    if (wasNew) {
        // The links and the mileage are sent only on creation, so changing them on a stored charge
        // has no effect on a save. The order link also needs the extra pay right and is otherwise
        // left out.
        params.insert(QStringLiteral("claimId"), m_claimId);
        if (RightsChecker::getInstance()->hasRight(RightsChecker::OrderExtraPay))
            params.insert(QStringLiteral("orderId"), m_orderId);
        params.insert(QStringLiteral("maintenanceId"), m_maintenanceId);
        params.insert(QStringLiteral("mileage"), m_mileage);
    }
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this,
        [this, wasNew](const HttpResult &result) { finishSave(result, wasNew); });
    // A new charge is posted to the driver's collection; a stored one is put to its own path,
    // which needs the item id.
    if (wasNew)
        request->post(HttpPath::format(u"drivers/%1/charges", driverId()), params);
    else
        request->put(HttpPath::format(u"drivers/%1/charges/%2", driverId(), itemId()), params);
}

void DriverChargeModel::splitCharge(double rate)
{
    if (!m_driverId.isValid()) {
        // Reported through error() and not saved(false), as no save is in progress.
        m_errorText = noDriverText();
        Q_EMIT error(m_errorText, TextNormal);
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("splitRate"), rate);
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            // The service says why it kept the charge whole.
            m_errorText = result.errorText;
            Q_EMIT error(m_errorText, TextNormal);
            return;
        }
        // The new rate is the one the service answers and is not computed here: splitting 40 off a
        // charge of 100 shows whatever rate the reply holds.
        m_rate = firstRow(result).value(QStringLiteral("rate")).toDouble();
        Q_EMIT dataChanged();
        // A split is already stored by the service, so it is reported like a finished save.
        Q_EMIT saved(true);
    });
    request->post(HttpPath::format(u"drivers/%1/charges/%2/split", driverId(), itemId()), params);
}

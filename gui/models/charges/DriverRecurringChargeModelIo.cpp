// Loading and saving a driver's recurring charge.
#include "DriverRecurringChargeModel.h"

#include "models/drivers/DriverModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/RecurringComboBoxListModel.h"
#include "models/lists/WeekDayComboBoxListModel.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/http/HttpResult.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListSearchRequest.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

// Searches for a truck, as a new charge has no record to read. The reply counts only if no later
// load has begun, and loaded then follows even when the search failed.
void DriverRecurringChargeModel::loadNew()
{
    // A new charge starts with the truck the driver drives and its trailer.
    auto *request = new HttpListSearchRequest;
    // Created here without a parent and not by newRequest, so the request is set to delete itself.
    request->setAutoDelete(true);
    const int number = loadNumber();
    connect(request, &HttpRequest::finished, this, [this, number](const HttpResult &result) {
        if (!isLatestLoad(number))
            return;
        applyTruckLookup(result);
        Q_EMIT loaded(false);
    });
    const HttpFilterFormatter *filters = HttpFilterFormatter::instance();
    const QString driver = driverId();
    // The driver may hold either place: a truck matches when the id is its driverId or its
    // coDriverId.
    const QString search = filters->formatCondition(HttpFilterFormatter::Or,
        QStringList {
            filters->formatColumnFilter(QStringLiteral("driverId"), HttpFilterFormatter::Equal, driver),
            filters->formatColumnFilter(QStringLiteral("coDriverId"), HttpFilterFormatter::Equal, driver) });
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("id"), QStringLiteral("trailerId") });
    HttpListRequest::bindSearch(query, { search });
    // applyTruckLookup takes only the first row, so with several matches this order decides which
    // truck is used.
    HttpListRequest::bindSort(
        query, { HttpListRequest::getSortParams(QStringLiteral("driverId"), Qt::AscendingOrder) });
    request->get(QUrl(QStringLiteral("trucks/list/search")), query);
}

void DriverRecurringChargeModel::applyTruckLookup(const HttpResult &result)
{
    if (!result.isSuccess())
        return;
    // A group charge may have no driver, and then the rows found say nothing about its equipment.
    if (m_driverId.isValid()) {
        const QVariantMap row = firstRow(result);
        m_truckId = DB::ForeignKey(DB::keyText(row.value(QStringLiteral("id"))));
        m_trailerId = DB::ForeignKey(DB::keyText(row.value(QStringLiteral("trailerId"))));
        Q_EMIT dataChanged();
    }
    // Odometer readings and reefer hours belong to one driver's equipment.
    if (m_driversSelection != SingleDriver) {
        m_subtypeModel->removeItem(uint(Reefer));
        m_subtypeModel->removeItem(uint(EquipmentLeasingOdometer));
    }
}

void DriverRecurringChargeModel::loadExisting()
{
    const int number = loadNumber();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, number](const HttpResult &result) {
        if (!isLatestLoad(number))
            return;
        if (acceptLoad(result))
            applyRecord(recordValues);
        Q_EMIT loaded(false);
    });
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    // The account relation supplies account.companyId, from which applyRecord sets the invoicing
    // company.
    HttpRequest::bindRelations(
        query, QJsonObject { { QStringLiteral("driver"), true }, { QStringLiteral("account"), true } }, true);
    QUrl url(HttpPath::format(u"driver-recurring-charges/%1", itemId()));
    url.setQuery(query);
    request->get(url.toString());
}

// Copies the record in an order that matters: type and subtype must be in place before
// fillSubtype, which rebuilds the list from m_type and restores the subtype only if it is offered.
// The closing dataChanged covers the members that have no signal of their own.
void DriverRecurringChargeModel::applyRecord(const QVariantMap &row)
{
    const auto v = [&row](const char *path) { return HttpRecordPath::value(row, QString::fromLatin1(path)); };
    if (m_driverId.isValid() && !m_driverIdList.contains(driverId()))
        m_driverIdList.append(driverId());
    m_description = v("description").toString();
    m_startDate = v("dateFrom").toDate();
    m_endDate = v("dateTo").toDate();
    m_driverId = DB::ForeignKey(DB::keyText(v("driverId")));
    m_chargeDay = enumValue<WeekDayComboBoxListModel::WeekDay>(v("deductionDay"));
    m_type = enumValue<ChargesTypeComboBoxListModel::Type>(v("type"));
    m_truckId = DB::ForeignKey(DB::keyText(v("truckId")));
    m_trailerId = DB::ForeignKey(DB::keyText(v("trailerId")));
    setInvoicingCompany(v("account.companyId").toString());
    m_accountId = DB::ForeignKey(DB::keyText(v("accountId")));
    m_chargesCodeId = DB::ForeignKey(DB::keyText(v("chargesCodeId")));
    m_ownerCharge = v("ownerCharge").toBool();
    setOwnerChargeEnabled(DriverModel::getOwnerChangeEnabled(row));
    m_pauseDuringPto = v("pauseDuringPto").toBool();
    // Emitted by hand because m_chargesCodeId was assigned without its setter; it goes out even
    // when the code is unchanged.
    Q_EMIT chargesCodeIdChanged();
    setSubtype(enumValue<Subtype>(v("subtype")));
    setRecurring(enumValue<RecurringComboBoxListModel::Recurring>(v("recurring")));
    setCollectDataFrom(v("collectDataFrom").toDate());
    setShowBalanceInSettlement(v("showBalanceInSettlement").toBool());
    // For one driver and a stored deduction of subtype Advance, m_subtype goes from 5 to 0 and
    // back to 5 once its entry exists. The amounts are assigned after this, so whatever a handler
    // of subtypeChanged writes to them is replaced by the record's values.
    fillSubtype();
    m_rate = v("rate").toDouble();
    m_rateLimit = v("rateLimit").toDouble();
    m_countLimit = v("countLimit").toInt();
    m_fixedCharge = v("fixedCharge").toDouble();
    m_ratePerMile = v("ratePerMile").toDouble();
    Q_EMIT dataChanged();
}

HttpParams DriverRecurringChargeModel::saveBody() const
{
    HttpParams params;
    params.insert(QStringLiteral("rateLimit"), m_rateLimit);
    params.insert(QStringLiteral("countLimit"), m_countLimit);
    params.insert(QStringLiteral("dateFrom"), m_startDate);
    params.insert(QStringLiteral("collectDataFrom"), m_collectDataFrom);
    params.insert(QStringLiteral("dateTo"), m_endDate);
    // The choices go through enumParam with their enum type and field name, whereas selection
    // below is sent as the bare number.
    params.insert(QStringLiteral("recurring"),
        enumParam<RecurringComboBoxListModel::Recurring>(m_recurring, "recurring"));
    params.insert(QStringLiteral("deductionDay"),
        enumParam<WeekDayComboBoxListModel::WeekDay>(m_chargeDay, "deductionDay"));
    params.insert(QStringLiteral("description"), m_description);
    params.insert(QStringLiteral("type"), enumParam<ChargesTypeComboBoxListModel::Type>(m_type, "type"));
    params.insert(QStringLiteral("accountId"), m_accountId);
    params.insert(QStringLiteral("subtype"), enumParam<Subtype>(m_subtype, "subtype"));
    params.insert(QStringLiteral("fixedCharge"), m_fixedCharge);
    params.insert(QStringLiteral("ratePerMile"), m_ratePerMile);
    // With Escrow both keys go out empty, with Reefer only the trailer is filled, and with
    // EquipmentLeasingOdometer only the truck. A truck found by loadNew is thus not tied to a
    // charge that does not depend on it.
    params.insert(
        QStringLiteral("truckId"), m_subtype == EquipmentLeasingOdometer ? m_truckId : DB::ForeignKey());
    params.insert(QStringLiteral("trailerId"), m_subtype == Reefer ? m_trailerId : DB::ForeignKey());
    params.insert(QStringLiteral("chargesCodeId"), m_chargesCodeId);
    // Boxes the record holds as unknown are shown unchecked: they go back
    // unknown until the user sets them.
    params.insertKeepingNull(
        QStringLiteral("showBalanceInSettlement"), m_showBalanceInSettlement, recordValues);
    params.insert(QStringLiteral("ownerCharge"), m_ownerCharge);
    params.insert(QStringLiteral("selection"), m_driversSelection);
    params.insert(QStringLiteral("rate"), m_rate);
    params.insertKeepingNull(QStringLiteral("pauseDuringPto"), m_pauseDuringPto, recordValues);
    return params;
}

void DriverRecurringChargeModel::saveModel()
{
    // Checked first, so a booked group is refused whatever has been edited since; clear removes
    // the mark.
    if (m_groupBooked) {
        refuseSave(tr("The charges of this group are booked already."));
        return;
    }
    HttpParams params = saveBody();
    const bool wasNew = isNew();
    // The selection counts only for new charges. With CompanyDrivers (3) a new charge goes to
    // bulk, while an existing one is updated under its driver and so needs a valid m_driverId.
    const bool group = wasNew && m_driversSelection != SingleDriver;
    if (!group && !m_driverId.isValid()) {
        refuseSave(noDriverText());
        return;
    }
    HttpRequest *request = newRequest();
    // wasNew and group are captured as they stood when the request was built, since the model may
    // change before the reply.
    connect(request, &HttpRequest::finished, this, [this, wasNew, group](const HttpResult &result) {
        // The group's charges are booked: a second save must not book them again.
        if (group && result.isSuccess()) {
            // Set before finishSave, so anything that call triggers already finds the model
            // locked. A failed post leaves the mark off, and the group can be saved again.
            m_groupBooked = true;
            setReadOnly(true);
        }
        finishSave(result, wasNew);
    });
    if (!wasNew) {
        request->put(HttpPath::format(u"drivers/%1/recurring-charges/%2", driverId(), itemId()), params);
    } else if (!group) {
        // Only a new charge of one driver carries driverId in its body: an update has it in the
        // address alone, and a bulk post sends the selection instead.
        params.insert(QStringLiteral("driverId"), m_driverId);
        request->post(HttpPath::format(u"drivers/%1/recurring-charges", driverId()), params);
    } else {
        request->post(QStringLiteral("driver-recurring-charges/bulk"), params);
    }
}

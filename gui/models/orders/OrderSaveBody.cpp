/*
 * Turns the members of an OrderModel into the parameters that store the order, using the record
 * keys that OrderReplyReader reads. The rights are passed in rather than looked up during the
 * build, so a caller can obtain them from currentRights() or supply its own pair. A fixed block of
 * keys comes first, and conditional blocks follow. A key whose condition fails is left out
 * altogether, which is not the same as sending it empty.
 */
#include "OrderSaveBody.h"

#include "OrderModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/rights/RightsChecker.h"

OrderSaveBody::Rights OrderSaveBody::currentRights()
{
    // The braces fill Rights in the order its members are declared, gross pay first and final data
    // second. Both are bool, so the compiler would not notice if the two were exchanged.
    const RightsChecker *rights = RightsChecker::getInstance();
    return { rights->hasRight(RightsChecker::OrderEditGrossPay),
        rights->hasRight(RightsChecker::OrderEditFinalData) };
}

HttpParams OrderSaveBody::build(const OrderModel &o, const Rights &rights)
{
    // The row kept by the last load goes along with each enumeration, because a stored key may be
    // one the client has no value for. The record can then supply what the member cannot express.
    const QVariantMap &record = o.recordValues;
    // Ids that the model holds as plain text are wrapped as DB::ForeignKey, both for the body and
    // to ask isValid() below.
    const auto key = [](const QString &text) { return DB::ForeignKey(text); };
    HttpParams p;
    p.insert(QStringLiteral("pickupId"), o.m_pickupId);
    p.insert(QStringLiteral("dispatched"), o.m_dispatched);
    p.insert(QStringLiteral("deliveryId"), o.m_deliveryId);
    p.insert(QStringLiteral("shipperDateFrom"), o.m_pickupFrom);
    p.insert(QStringLiteral("shipperDateTo"), o.m_pickupTo);
    p.insert(QStringLiteral("consigneeDateFrom"), o.m_deliveryFrom);
    p.insert(QStringLiteral("consigneeDateTo"), o.m_deliveryTo);
    p.insert(QStringLiteral("bol"), o.m_bol);
    p.insert(QStringLiteral("temperatureMin"), o.m_temperatureMin);
    p.insert(QStringLiteral("temperatureMax"), o.m_temperatureMax);
    insertEnumParam(p, QStringLiteral("temperatureRange"), o.m_temperatureRange, record,
        QStringLiteral("temperatureRange"));
    p.insert(QStringLiteral("pickupNumber"), o.m_pickupNumber);
    p.insert(QStringLiteral("deliveryNumber"), o.m_deliveryNumber);
    p.insert(QStringLiteral("dispatchNotes"), o.m_dispatchNotes);
    p.insert(QStringLiteral("planningUserId"), key(o.m_dispatcher));
    p.insert(QStringLiteral("weight"), o.m_weight);
    p.insert(QStringLiteral("pieces"), o.m_pieces);
    p.insert(QStringLiteral("seal"), o.m_seal);
    p.insert(QStringLiteral("externalNotes"), o.m_driverNotes);
    p.insert(QStringLiteral("orderGroupId"), key(o.m_mainGroup));
    p.insert(QStringLiteral("loadedTrailer"), o.m_loadedTrailer);
    p.insert(QStringLiteral("loadedTrailerReleased"), o.m_loadedTrailerReleased);
    p.insert(QStringLiteral("emptyTrailer"), o.m_emptyTrailer);
    p.insert(QStringLiteral("emptyTrailerReleased"), o.m_emptyTrailerReleased);
    p.insert(QStringLiteral("commodity"), o.m_commodity);
    p.insert(QStringLiteral("equipmentType"), o.m_equipmentType);
    p.insert(QStringLiteral("etaFreeDay"), o.m_etaFreeDay);
    p.insert(QStringLiteral("loadNumber"), o.m_loadNumber);
    p.insert(QStringLiteral("pallets"), o.m_pallets);
    p.insert(QStringLiteral("cargoValue"), o.m_cargoValue);
    p.insert(QStringLiteral("invoiceNumber"), o.m_invoiceNumber);
    p.insert(QStringLiteral("fixedLoadedMiles"), o.m_fixedLoadedMiles);
    p.insert(QStringLiteral("ltl"), o.m_ltl);
    p.insert(QStringLiteral("powerOnly"), o.m_powerOnly);
    insertEnumParam(p, QStringLiteral("tarp"), o.m_tarp, record, QStringLiteral("tarp"));
    insertEnumParam(p, QStringLiteral("hazMatType"), o.m_hazMatType, record, QStringLiteral("hazMatType"));
    // The field name "id" is the one OrderReplyReader takes from each element of these two lists
    // when it loads them.
    p.insert(QStringLiteral("orderGroups"), o.m_groupModel->checkedVariantList(QStringLiteral("id")));
    p.insert(QStringLiteral("driverGroups"), o.m_driverGroupsModel->checkedVariantList(QStringLiteral("id")));

    const OrderModel::Status status = o.m_status;
    const bool editable = OrderModel::isDistanceEditableInStatus(status);
    const bool isNew = o.isNew();
    // This gate is narrower than the next one: the status must allow distance edits, and the order
    // must be new or the user hold the gross pay right. A user without that right who saves a
    // stored order sends no payUnit at all.
    if (editable && (isNew || rights.editGrossPay))
        p.insert(QStringLiteral("payUnit"), o.m_targetCost);
    // Billing data and rate go out for any user while the status is editable, Delivered or TONU.
    // In other statuses editFinalData is needed, and that right does not open payUnit above.
    if (editable || status == OrderModel::Delivered || status == OrderModel::TONU || rights.editFinalData) {
        p.insert(QStringLiteral("invoicingCompanyId"), o.m_invoicingCompanyId);
        p.insert(QStringLiteral("billCustomerId"), o.m_billToCustomerId);
        insertEnumParam(
            p, QStringLiteral("billingMethod"), o.m_billingMethod, record, QStringLiteral("billingMethod"));
        insertEnumParam(
            p, QStringLiteral("billingType"), o.m_billingType, record, QStringLiteral("billingType"));
        p.insert(QStringLiteral("rate"), o.m_rate);
    }
    if (key(o.m_carrierId).isValid()) {
        p.insert(QStringLiteral("carrierDriver"), o.m_carrierDriver);
        p.insert(QStringLiteral("carrierDriverPhone"), o.m_carrierDriverPhone);
        p.insert(QStringLiteral("carrierTruck"), o.m_carrierTruck);
        p.insert(QStringLiteral("carrierTrailer"), o.m_carrierTrailer);
        p.insert(QStringLiteral("carrierDispatch"), o.m_carrierDispatch);
    }
    // The start point belongs to the truck's trip, so without a valid truck neither its date nor
    // its location is sent.
    if (key(o.m_truckId).isValid()) {
        p.insert(QStringLiteral("startPointDate"), o.m_startPointDate);
        p.insert(QStringLiteral("startPointLocationId"), key(o.m_startPointLocationId));
    }
    // The model already holds the new status, so the old one has to come from the record. Only a
    // stored Quote that is now Unassigned adds these two keys; a record that already says
    // Unassigned adds neither. The test works as long as recordValues still holds the row from
    // before the change.
    const auto stored = enumFromKey<OrderModel::Status>(record.value(QStringLiteral("status")).toString());
    if (stored == OrderModel::Quote && status == OrderModel::Unassigned) {
        p.insert(QStringLiteral("status"), 0);
        p.insert(QStringLiteral("statusChangeDate"), QStringLiteral("NOW()"));
    }
    // A stored order does not send its author or type, and its status only through the quote step
    // above, so an ordinary save leaves these three alone.
    if (!isNew) {
        p.insert(QStringLiteral("billingPickupId"), o.m_pickupBillingId);
        p.insert(QStringLiteral("billingDeliveryId"), o.m_deliveryBillingId);
    } else {
        p.insert(QStringLiteral("createdBy"), key(o.m_createdBy));
        insertEnumParam(p, QStringLiteral("status"), status, record, QStringLiteral("status"));
        insertEnumParam(p, QStringLiteral("type"), o.m_type, record, QStringLiteral("type"));
    }
    return p;
}

/*
 * Copies one order record, a map keyed by the service's names, into an OrderModel, and builds a
 * factoring notice from the same kind of record. Reads of the row go through a single path lookup,
 * whose result small helpers turn into texts, enumeration values or id lists. Part of the copy
 * goes through the model's setters and part writes members directly, so signals for the direct
 * writes are emitted by hand. Later steps read members that earlier ones filled, which makes the
 * sequence of statements part of the logic.
 */
#include "OrderReplyReader.h"

#include "tools/http/HttpRecordPath.h"

#include "OrderModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/KeyRules.h"

#include <QCoreApplication>

namespace {

// A null value ends as an empty text, so callers need no null check of their own.
QString orderReplyReaderText(const QVariantMap &row, const QString &path)
{
    const QVariant v = OrderReplyReader::value(row, path);
    return v.isNull() ? QString() : v.toString();
}

// The record carries an enumeration as the name of its key, so the text is looked up among the
// keys of E. A null value goes the same way, as an empty text.
template<typename E> E orderReplyReaderEnumOf(const QVariantMap &row, const QString &path)
{
    return enumFromKey<E>(orderReplyReaderText(row, path));
}

// Stores a value; true when it changed.
template<typename T> bool orderReplyReaderStore(T &member, const T &value)
{
    // Comparing first lets the caller emit a change signal only for a real change, so loading the
    // same record twice stays silent for that member.
    if (member == value)
        return false;
    member = value;
    return true;
}

// Reduces a list of related records to their ids: [{id: 3, name: "A"}, {id: 7}] becomes [3, 7]. A
// null value converts to an empty list. An element without an id still adds a null entry.
QVariantList orderReplyReaderIdsOf(const QVariant &list)
{
    QVariantList ids;
    for (const QVariant &element : list.toList())
        ids.append(element.toMap().value(QStringLiteral("id")));
    return ids;
}

} // namespace

QVariant OrderReplyReader::value(const QVariantMap &row, const QString &path)
{
    return HttpRecordPath::value(row, path);
}

void OrderReplyReader::apply(OrderModel &o, const QVariantMap &row)
{
    // Both shorthands hold the row by reference and are used only within this call. The paths are
    // plain ASCII literals, so Latin-1 conversion loses nothing.
    const auto v = [&row](const char *path) { return value(row, QString::fromLatin1(path)); };
    const auto t = [&row](const char *path) { return orderReplyReaderText(row, QString::fromLatin1(path)); };

    // Saving reads members back from the record (keys the client cannot show).
    o.recordValues = row;
    // The tests for Quote and Assigned below read o.m_status. If it were set later, a model loaded
    // with a second order would branch on the status of the first.
    o.setStatus(orderReplyReaderEnumOf<OrderModel::Status>(row, QStringLiteral("status")));
    o.m_dispatched = v("dispatched").toBool();
    o.setType(orderReplyReaderEnumOf<OrderModel::Type>(row, QStringLiteral("type")));
    o.setEtaFreeDay(v("etaFreeDay").toDate());
    o.setPickupFrom(v("shipperDateFrom").toDateTime());
    o.setPickupTo(v("shipperDateTo").toDateTime());
    o.setRealPickupFrom(v("realShipperDateFrom").toDateTime());
    o.setRealPickupTo(v("realShipperDateTo").toDateTime());
    o.setDeliveryFrom(v("consigneeDateFrom").toDateTime());
    o.setDeliveryTo(v("consigneeDateTo").toDateTime());
    o.setRealDeliveryFrom(v("realConsigneeDateFrom").toDateTime());
    o.setRealDeliveryTo(v("realConsigneeDateTo").toDateTime());
    // Member and record key differ in name here, as they do for externalNotes (m_driverNotes) and
    // payUnit (the target cost). OrderSaveBody writes those last two back under the same record
    // keys, so both places have to change together.
    o.m_dateBilled = v("emailSentDate").toDateTime();
    o.m_loadNumber = t("loadNumber");
    o.m_loadedTrailer = t("loadedTrailer");
    o.m_emptyTrailer = t("emptyTrailer");
    o.m_equipmentType = t("equipmentType");
    o.m_temperatureMin = t("temperatureMin");
    o.m_temperatureMax = t("temperatureMax");
    o.m_temperatureRange
        = orderReplyReaderEnumOf<OrderModel::TemperatureRangeType>(row, QStringLiteral("temperatureRange"));
    o.m_pickupNumber = t("pickupNumber");
    o.m_deliveryNumber = t("deliveryNumber");
    o.setBol(t("bol"));
    o.m_pieces = t("pieces");
    o.m_seal = t("seal");
    o.m_commodity = t("commodity");
    o.setInvoiceNumber(t("invoiceNumber"));
    o.m_dispatchNotes = t("dispatchNotes");
    o.m_driverNotes = t("externalNotes");
    o.m_emptyMiles = v("emptyMiles").toDouble();
    o.m_loadedMiles = v("loadedMiles").toDouble();
    // The total is computed, not read from the record: 120 empty and 880 loaded miles give 1000.
    // The signal comes after all three are set, so a listener sees figures that add up.
    o.m_totalMiles = o.m_emptyMiles + o.m_loadedMiles;
    Q_EMIT o.milesChanged();
    o.m_fixedLoadedMiles = v("fixedLoadedMiles").toDouble();
    o.m_cargoValue = v("cargoValue").toDouble();
    o.setRate(v("rate").toDouble());
    o.setTargetCost(v("payUnit").toDouble());
    o.setAccessorialFees(v("extraData.customersFees").toDouble());
    o.setPickupId(t("pickupId"));
    o.setDeliveryId(t("deliveryId"));
    o.m_generalOrderId = DB::keyText(v("generalOrderId"));
    o.setInvoicingCompanyId(t("invoicingCompanyId"));
    o.setBillToCustomerId(t("billCustomerId"));
    // A quote may have no customer to bill yet. Listeners to billingInfoLoaded still get their
    // signal then, sent from here. The test needs both the status and the customer id, so it has
    // to follow their setters.
    if (o.m_status == OrderModel::Quote && !o.m_billToCustomerId.isValid())
        Q_EMIT o.billingInfoLoaded(true);
    o.m_truckId = DB::keyText(v("truckId"));
    o.m_dispatcher = DB::keyText(v("planningUserId"));
    o.m_trailerId = DB::keyText(v("trailerId"));
    o.m_driverId = DB::keyText(v("driverId"));
    o.m_coDriverId = DB::keyText(v("coDriverId"));

    // For an assigned order the drivers named in the record itself are added to the driver list,
    // with the name as text and the id as value. A null payToOwnerId converts to 0.
    if (o.m_status == OrderModel::Assigned) {
        if (!o.m_driverId.isEmpty()) {
            o.m_driversModel->addItem(
                QStringLiteral("%1 %2").arg(t("driver.firstName"), t("driver.lastName")), o.m_driverId,
                QString(), v("driver.payToOwnerId").toUInt());
        }
        // Tested apart from the driver, so a co-driver gets an entry even when the order has no
        // main driver.
        if (!o.m_coDriverId.isEmpty()) {
            o.m_driversModel->addItem(
                QStringLiteral("%1 %2").arg(t("coDriver.firstName"), t("coDriver.lastName")), o.m_coDriverId,
                QString(), v("coDriver.payToOwnerId").toUInt());
        }
    }

    o.setCarrierId(t("carrierId"));
    // OrderSaveBody::build() applies the same test before it writes these five texts, so they are
    // read and sent under one condition. Four of them are also handed to the macropoint model; the
    // dispatch text is not.
    if (DB::ForeignKey(o.m_carrierId).isValid()) {
        o.m_carrierDriver = t("carrierDriver");
        o.m_macropointModel->setDriverName(o.m_carrierDriver);
        o.m_carrierDriverPhone = t("carrierDriverPhone");
        o.m_macropointModel->setDriverPhoneNumber(o.m_carrierDriverPhone);
        o.m_carrierTruck = t("carrierTruck");
        o.m_macropointModel->setTruckUnitNumber(o.m_carrierTruck);
        o.m_carrierTrailer = t("carrierTrailer");
        o.m_macropointModel->setTrailerUnitNumber(o.m_carrierTrailer);
        o.m_carrierDispatch = t("carrierDispatch");
    }

    o.setPickupBillingId(t("billingPickupId"));
    o.setDeliveryBillingId(t("billingDeliveryId"));
    o.m_billingMethod
        = orderReplyReaderEnumOf<OrderModel::BillingMethod>(row, QStringLiteral("billingMethod"));
    o.m_billingType = orderReplyReaderEnumOf<OrderModel::BillingType>(row, QStringLiteral("billingType"));
    o.m_tarp = orderReplyReaderEnumOf<OrderModel::Tarp>(row, QStringLiteral("tarp"));
    o.m_hazMatType = orderReplyReaderEnumOf<OrderModel::HazMatType>(row, QStringLiteral("hazMatType"));
    o.m_weight = v("weight").toInt();
    o.m_pallets = v("pallets").toInt();
    o.m_holdReason = t("holdReason");
    o.m_ltl = v("ltl").toBool();
    o.setTonu(v("tonu").toBool());
    o.m_powerOnly = v("powerOnly").toBool();
    o.m_loadedTrailerReleased = v("loadedTrailerReleased").toBool();
    o.m_emptyTrailerReleased = v("emptyTrailerReleased").toBool();
    o.m_createdBy = DB::keyText(v("createdBy"));
    o.m_tenderId = DB::keyText(v("tenderId"));
    // The tender's status and rejected flag are in place before checkUpdateFromEdi() runs.
    if (!o.m_tenderId.isEmpty()) {
        o.setTenderStatus(v("tender.status").toInt());
        if (orderReplyReaderStore(o.m_tenderRejected, v("tender.rejected").toBool()))
            Q_EMIT o.tenderRejectedChanged();
        o.checkUpdateFromEdi();
    }
    // The hold flag is announced only when it differs, while the reason, set further up without a
    // signal, is announced on each load.
    if (orderReplyReaderStore(o.m_hold, v("hold").toBool()))
        Q_EMIT o.holdChanged();
    Q_EMIT o.holdReasonChanged();
    o.m_startPointLocationId = DB::keyText(v("startPointLocationId"));
    o.m_startPointDate = v("startPointDate").toDateTime();
    Q_EMIT o.startPointChanged();
    Q_EMIT o.dataChanged();

    const QVariant orderGroups = v("orderGroups");
    // Groups are checked only when the list has rows to check. The main group is set before
    // needFillMainGroups is worked out, because that reads m_mainGroup: groups 4 and 9 with no
    // main group give true, the same groups with main group 4 give false.
    if (o.m_groupModel->rowCount() > 0) {
        o.m_groupModel->setCheckedValues(orderReplyReaderIdsOf(orderGroups));
        o.setMainGroup(DB::keyText(v("orderGroupId")));
        o.needFillMainGroups = o.m_mainGroup.isEmpty() && !orderGroups.toList().isEmpty();
        o.loadedWithGroups = !orderGroups.toList().isEmpty();
    }
    if (o.m_driverGroupsModel->rowCount() > 0)
        o.m_driverGroupsModel->setCheckedValues(orderReplyReaderIdsOf(v("driverGroups")));
}

QString OrderReplyReader::factoringWarning(const QVariantMap &row)
{
    // A missing or unreadable date counts as not scheduled and yields the empty text.
    const QDateTime scheduled = value(row, QStringLiteral("extraData.scheduledDate")).toDateTime();
    if (!scheduled.isValid())
        return {};
    const QString format
        = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::DateTimeFormat);
    // An empty configured format falls back to month first with a 12-hour clock, as in 02:30 PM.
    // Passing both texts to one arg() call replaces %1 and %2 in a single pass, so a "%2" inside a
    // customer name stays as it is.
    return OrderModel::tr("The order is already scheduled for submission to factoring %1 at %2")
        .arg(orderReplyReaderText(row, QStringLiteral("extraData.billToCustomerName")),
            scheduled.toString(format.isEmpty() ? QStringLiteral("MM/dd/yyyy hh:mm AP") : format));
}

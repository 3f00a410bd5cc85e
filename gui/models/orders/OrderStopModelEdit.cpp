// The record side of OrderStopModel: its fields, load, copy and save, and
// the address, location and appointment helpers of the stop page.
#include "OrderStopModel.h"

#include "models/edit/EditFieldsHelper.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/tenders/HttpEdiTenderRequest.h"
#include "models/tenders/HttpEdiTenderResultParser.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

#include <QMetaEnum>

namespace {

// A column that is absent or not numeric reads as 0, because QVariant::toUInt() returns 0 then, so
// the caller gets a key built from 0 and no error.
DB::ForeignKey orderStopModelEditKeyOf(const QVariantMap &row, const QString &name)
{
    return DB::ForeignKey(row.value(name).toUInt());
}

// Gives the enumerator's name as text, the form in which the service exchanges types and statuses.
// For a value without an enumerator, valueToKey() returns null and the result is an empty string;
// saveBody() relies on that to spot an unknown type.
template<typename E> QString orderStopModelEditKeyName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

bool ordersEditable()
{
    return RightsChecker::getInstance()->hasRight(RightsChecker::OrderEdit);
}

// The request is set to delete itself, so callers here keep no pointer to it beyond connecting and
// sending.
HttpRequest *orderStopModelEditNewRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

} // namespace

// Has to run before clear(), fillTypes() or extendTypes(), which use m_typesModel without a null
// check. Both list models are children of this object and are deleted with it.
void OrderStopModel::initialise()
{
    m_typesModel = new ComboBoxListModel(this);
    m_statusModel = new ComboBoxListModel(this);
    m_trailerDropLimitation
        = ConfigurationManager::getInstance()->getValue(ConfigurationManager::TrailerDropLimitation).toBool();
    fillTypes();
    // The status list is filled once and stays as it is, unlike the type list, which fillTypes()
    // and extendTypes() rebuild and adapt to the loaded stop.
    for (const Status status :
        { Status::Available, Status::InProgress, Status::Dispatched, Status::CheckedIn })
        m_statusModel->addItem(getStatusName(status), static_cast<int>(status));
}

QAbstractListModel *OrderStopModel::typesModel() const
{
    return m_typesModel;
}

QAbstractListModel *OrderStopModel::statusModel() const
{
    return m_statusModel;
}

// Two rules hang on this: saveBody() sends no late reason for these stops, and applyReadOnlyRule()
// locks them once they are dispatched.
bool OrderStopModel::isShipperConsigneeStop() const
{
    return m_type == Type::OrderPickup || m_type == Type::OrderDelivery;
}

// Compares the actual arrival with the end of the scheduled window. With a window ending at 10:00,
// an arrival at 10:00 is on time and one at 10:01 needs a reason. If either date is missing the
// answer is false, so a stop without a scheduled end is never late.
bool OrderStopModel::isLateReasonMandatory() const
{
    return m_dateTo.isValid() && m_realDateFrom.isValid() && m_realDateFrom > m_dateTo;
}

// Plain fields: a change emits dataChanged().
#define FERROW_STOP_SETTER(Setter, member, Type)                                                             \
    void OrderStopModel::Setter(Type value)                                                                  \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }
// The test for an equal value lets a view write back what it has just read without setting off
// another signal. The setters for the end date, the actual arrival and the type are written out
// further down, because they emit datesChanged() or typeChanged() instead.
FERROW_STOP_SETTER(setDateFrom, m_dateFrom, const QDateTime &)
FERROW_STOP_SETTER(setRealDateTo, m_realDateTo, const QDateTime &)
FERROW_STOP_SETTER(setTrailer, m_trailer, const QString &)
FERROW_STOP_SETTER(setStopNumber, m_stopNumber, const QString &)
FERROW_STOP_SETTER(setComments, m_comments, const QString &)
FERROW_STOP_SETTER(setLateReason, m_lateReason, const QString &)
FERROW_STOP_SETTER(setAdditionalDetails, m_additionalDetails, const QString &)
FERROW_STOP_SETTER(setPayUnit, m_payUnit, double)
FERROW_STOP_SETTER(setMaxPayUnit, m_maxPayUnit, double)
FERROW_STOP_SETTER(setStatus, m_status, Status)
FERROW_STOP_SETTER(setOrderStatus, m_orderStatus, OrderModel::Status)
FERROW_STOP_SETTER(setStartPointCheckRequired, m_startPointCheckRequired, bool)
#undef FERROW_STOP_SETTER

void OrderStopModel::setLtlOrderId(const QString &id)
{
    // The text is turned into a key first, so the comparison is between keys and not between
    // spellings of the same id.
    const DB::ForeignKey key(id);
    if (m_ltlOrderId == key)
        return;
    m_ltlOrderId = key;
    Q_EMIT dataChanged();
}

void OrderStopModel::setLocationId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_locationId == key)
        return;
    m_locationId = key;
    Q_EMIT dataChanged();
}

void OrderStopModel::setTenderStopId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_tenderStopId == key)
        return;
    m_tenderStopId = key;
    Q_EMIT dataChanged();
}

// Emits nothing: the order id only goes into request paths and the saved body. It must be set
// before any load, clone or save, since their paths are built from it.
void OrderStopModel::setOrderId(const QString &id)
{
    m_orderId = DB::ForeignKey(id);
}

// Emits datesChanged() because this date is one of the two that isLateReasonMandatory() compares;
// setRealDateFrom() does so for the other. Assigning m_dateTo directly would leave listeners with
// an outdated answer.
void OrderStopModel::setDateTo(const QDateTime &value)
{
    if (m_dateTo == value)
        return;
    m_dateTo = value;
    Q_EMIT datesChanged();
}

void OrderStopModel::setRealDateFrom(const QDateTime &value)
{
    if (m_realDateFrom == value)
        return;
    m_realDateFrom = value;
    Q_EMIT datesChanged();
}

// The type also decides isShipperConsigneeStop(), so whatever depends on that has to listen to
// typeChanged() and not to dataChanged().
void OrderStopModel::setType(Type value)
{
    if (m_type == value)
        return;
    m_type = value;
    Q_EMIT typeChanged();
}

// Puts the list back to the four types a user may choose for an ordinary stop. This also undoes
// what extendTypes() added or removed for the stop loaded before.
void OrderStopModel::fillTypes()
{
    m_typesModel->clear();
    for (const Type type : { Type::Stop, Type::Pickup, Type::Delivery, Type::SplitDrop })
        m_typesModel->addItem(getTypeName(type), static_cast<int>(type));
}

// Resets the fields to those of an empty stop while keeping the order id and order status, which
// belong to the order and not to the stop.
void OrderStopModel::clear()
{
    // Only the user's right counts at this point; applyReadOnlyRule() decides again once a stored
    // stop has been loaded.
    setReadOnly(!ordersEditable());
    fillTypes();
    m_dateFrom = m_dateTo = m_realDateFrom = m_realDateTo = QDateTime();
    m_ltlOrderId = m_tenderStopId = m_locationId = DB::ForeignKey();
    // A reused popup must not hand the last split stop's pairing to a new stop.
    m_pairedStopId = DB::ForeignKey();
    m_address.clear();
    m_trailer.clear();
    m_stopNumber.clear();
    m_comments.clear();
    m_lateReason.clear();
    m_additionalDetails.clear();
    m_payUnit = m_maxPayUnit = 0;
    m_type = Type::Stop;
    m_startPointCheckRequired = false;
    m_status = Status::InProgress;
    // Looked up on every clear(), so a changed setting takes effect the next time the form is
    // reset.
    m_areStopDatesMandatory = EditFieldsHelper::instance()->isRequired(
        QStringLiteral("orders"), QStringLiteral("StopsFromTo"), false, false);
    // The signals come after the last assignment, so a listener that reads several fields does not
    // see a mix of the old stop and the empty one.
    Q_EMIT typeChanged();
    Q_EMIT datesChanged();
    Q_EMIT dataChanged();
}

// Dispatched and CheckedIn are kept as loaded; any other status is replaced by one derived from
// the order. A stop stored as InProgress shows as Available while its order is still before
// InProgress. The test uses "<", so it depends on the order of the enumerators in
// OrderModel::Status.
void OrderStopModel::applyStatusRule()
{
    if (m_status == Status::Dispatched || m_status == Status::CheckedIn)
        return;
    m_status = m_orderStatus < OrderModel::InProgress ? Status::Available : Status::InProgress;
}

// Fetches the pay limit for a stop that is not stored yet and sets its starting status. The order
// id and order status must be set beforehand. The other fields are left alone, which lets clone()
// fill them first and then call this.
void OrderStopModel::loadNew()
{
    m_startPointCheckRequired = false;
    const int load = loadNumber();
    auto *request = orderStopModelEditNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            // The reply is compared with the load number taken when it was sent, so a slow answer
            // to an earlier load cannot overwrite the stop now shown.
            if (!isLatestLoad(load))
                return;
            if (result.isSuccess()) {
                const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
                m_maxPayUnit = row.value(QStringLiteral("maxPayUnit")).toDouble();
                // Unlike applyStatusRule(), this does not spare Dispatched or CheckedIn: a new
                // stop starts from the order's status whatever the model held before.
                m_status = m_orderStatus < OrderModel::InProgress ? Status::Available : Status::InProgress;
            } else {
                Q_EMIT error(result.errorText, TextNormal);
            }
            Q_EMIT dataChanged();
            // Emitted after a failure too, so a view waiting for the load does not wait forever.
            // The user can then still enter the stop, with the pay limit unchanged.
            Q_EMIT loaded(false);
        },
        Qt::QueuedConnection);
    request->setUrlQueryItems({});
    request->get(HttpPath::format(u"orders/%1/stops/max-pay-unit", m_orderId.toString()));
}

void OrderStopModel::loadExisting()
{
    m_startPointCheckRequired = false;
    const int load = loadNumber();
    auto *request = orderStopModelEditNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            if (!isLatestLoad(load))
                return;
            // The row is kept beyond the load: saveModel() compares the new dates with it, and
            // saveBody() takes the type text from it when the type is unknown.
            recordValues = result.parser ? result.parser->first() : QVariantMap();
            if (result.isSuccess() && !recordValues.isEmpty()) {
                applyStop(recordValues);
            } else {
                // A reply that succeeds but brings no row counts as a failure with "Not found!".
                // An error text from the service takes precedence over that message.
                m_errorText = result.errorText.isEmpty() && recordValues.isEmpty() ? tr("Not found!")
                                                                                   : result.errorText;
            }
            Q_EMIT loaded(false);
        },
        Qt::QueuedConnection);
    // Goes with the "extraData." columns that applyStop() and applyReadOnlyRule() read, the pay
    // limit and the editable flag.
    request->setUrlQueryItems({ { QStringLiteral("extraData"), QStringLiteral("true") } });
    request->get(HttpPath::format(u"orders/%1/stops/%2", m_orderId.toString(), itemId()));
}

// Copies the row into the fields, then runs the rules that depend on them. The order matters:
// applyStatusRule() needs the loaded status, extendTypes() the type and the paired stop, and
// applyReadOnlyRule() the final status and type.
void OrderStopModel::applyStop(const QVariantMap &row)
{
    m_type = enumFromKey<Type>(row.value(QStringLiteral("type")).toString());
    m_maxPayUnit = row.value(QStringLiteral("extraData.maxPayUnit")).toDouble();
    // This date and the scheduled end go through their setters so that datesChanged() is emitted
    // when they differ; the fields assigned directly are announced by the signals at the end.
    setRealDateFrom(row.value(QStringLiteral("actualDateFrom")).toDateTime());
    m_realDateTo = row.value(QStringLiteral("actualDateTo")).toDateTime();
    m_dateFrom = row.value(QStringLiteral("scheduledDateFrom")).toDateTime();
    setDateTo(row.value(QStringLiteral("scheduledDateTo")).toDateTime());
    m_ltlOrderId = orderStopModelEditKeyOf(row, QStringLiteral("ltlOrderId"));
    m_tenderStopId = orderStopModelEditKeyOf(row, QStringLiteral("tenderStopId"));
    m_trailer = row.value(QStringLiteral("trailer")).toString();
    m_stopNumber = row.value(QStringLiteral("stopNumber")).toString();
    m_lateReason = row.value(QStringLiteral("lateReason")).toString();
    m_additionalDetails = row.value(QStringLiteral("additionalDetails")).toString();
    m_locationId = orderStopModelEditKeyOf(row, QStringLiteral("locationId"));
    m_pairedStopId = orderStopModelEditKeyOf(row, QStringLiteral("pairedStopId"));
    m_payUnit = row.value(QStringLiteral("dropPayUnit")).toDouble();
    m_status = enumFromKey<Status>(row.value(QStringLiteral("status")).toString());
    m_comments = row.value(QStringLiteral("comments")).toString();
    applyStatusRule();
    // Runs before typeChanged(), so that the list already holds the stop's type when a view looks
    // it up.
    extendTypes();
    Q_EMIT dataChanged();
    Q_EMIT typeChanged();
    applyReadOnlyRule(row);
}

// Adds the types a user cannot pick for an ordinary stop, but only when the loaded stop has such a
// type and the list must be able to show it. It changes the list as it stands and does not rebuild
// it; fillTypes(), called by clear(), restores the base entries.
void OrderStopModel::extendTypes()
{
    if (m_type == Type::LTLPickup || m_type == Type::LTLDelivery) {
        m_typesModel->addItem(getTypeName(Type::LTLPickup), static_cast<int>(Type::LTLPickup));
        m_typesModel->addItem(getTypeName(Type::LTLDelivery), static_cast<int>(Type::LTLDelivery));
    }
    if (m_type == Type::OrderDelivery)
        m_typesModel->addItem(getTypeName(Type::OrderDelivery), static_cast<int>(Type::OrderDelivery));
    if (m_type == Type::OrderPickup)
        m_typesModel->addItem(getTypeName(Type::OrderPickup), static_cast<int>(Type::OrderPickup));
    if (m_type == Type::SplitPickup)
        m_typesModel->addItem(getTypeName(Type::SplitPickup), static_cast<int>(Type::SplitPickup));
    // A stop that already has a paired stop may not be turned into a split drop. A stop that is
    // itself a split drop keeps the entry, or its own type would be missing from the list.
    if (m_pairedStopId.isValid() && m_type != Type::SplitDrop)
        m_typesModel->removeItem(static_cast<int>(Type::SplitDrop));
}

void OrderStopModel::applyReadOnlyRule(const QVariantMap &row)
{
    const QString editableKey = QStringLiteral("extraData.isStopEditable");
    // A row without the flag counts as editable; only a flag that is present and false locks the
    // stop.
    const bool stopEditable = !row.contains(editableKey) || row.value(editableKey).toBool();
    bool readOnly = !ordersEditable() || m_orderStatus == OrderModel::Void || !stopEditable;
    // Dispatching locks only the order's own pickup and delivery. A plain Stop or Delivery that is
    // dispatched stays editable, though saveBody() then leaves out its type and location.
    if (!readOnly && m_status == Status::Dispatched)
        readOnly = isShipperConsigneeStop();
    // LTL stops belong to their LTL order, which is where they are edited.
    if (m_type == Type::LTLPickup || m_type == Type::LTLDelivery)
        readOnly = true;
    setReadOnly(readOnly);
}

// Starts a new stop from a stored one of the same order. Only the scheduled dates, location, pay
// and type are taken over; trailer, stop number, comments, late reason and actual dates are not
// copied.
void OrderStopModel::clone(const QString &id)
{
    auto *request = orderStopModelEditNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            recordValues = result.parser ? result.parser->first() : QVariantMap();
            if (!result.isSuccess()) {
                m_errorText = result.errorText.isEmpty() && recordValues.isEmpty() ? tr("Not found!")
                                                                                   : result.errorText;
                // On failure loaded() is emitted here, because loadNew() is not reached. On
                // success the reply to loadNew() emits it, so listeners hear it only after both
                // requests are done.
                Q_EMIT loaded(false);
                return;
            }
            // The source stop's row stays in recordValues, so saveBody() can still send a type the
            // client does not know under its original text.
            const QVariantMap &row = recordValues;
            m_dateFrom = row.value(QStringLiteral("scheduledDateFrom")).toDateTime();
            setDateTo(row.value(QStringLiteral("scheduledDateTo")).toDateTime());
            m_locationId = orderStopModelEditKeyOf(row, QStringLiteral("locationId"));
            m_payUnit = row.value(QStringLiteral("dropPayUnit")).toDouble();
            m_type = enumFromKey<Type>(row.value(QStringLiteral("type")).toString());
            Q_EMIT typeChanged();
            loadNew();
        },
        Qt::QueuedConnection);
    request->setUrlQueryItems({});
    request->get(HttpPath::format(u"orders/%1/stops/%2", m_orderId.toString(), id));
}

HttpParams OrderStopModel::saveBody() const
{
    // Without a late arrival both late fields are sent empty, so a reason typed before the dates
    // were corrected is not stored.
    const bool late = !isShipperConsigneeStop() && isLateReasonMandatory();
    HttpParams params;
    params.insert(QStringLiteral("lateReason"), late ? m_lateReason : QString());
    params.insert(QStringLiteral("additionalDetails"), late ? m_additionalDetails : QString());
    params.insert(QStringLiteral("comments"), m_comments);
    // Available is a status for display, derived from the order by applyStatusRule(), and is sent
    // as InProgress. The next load derives it again if the order has not started.
    params.insert(QStringLiteral("status"),
        m_status == Status::Available ? orderStopModelEditKeyName(Status::InProgress)
                                      : orderStopModelEditKeyName(m_status));
    params.insert(QStringLiteral("scheduledDateFrom"), m_dateFrom);
    params.insert(QStringLiteral("scheduledDateTo"), m_dateTo);
    params.insert(QStringLiteral("trailer"), m_trailer);
    params.insert(QStringLiteral("stopNumber"), m_stopNumber);
    params.insert(QStringLiteral("dropPayUnit"), m_payUnit);
    params.insert(QStringLiteral("orderId"), m_orderId);
    // Once a stop is dispatched its type and location are left out of the body altogether, so a
    // save does not send a change to either.
    if (m_status != Status::Dispatched) {
        // A type the client does not know goes back as the service sent it.
        const QString type = orderStopModelEditKeyName(m_type);
        params.insert(
            QStringLiteral("type"), type.isEmpty() ? recordValues.value(QStringLiteral("type")) : type);
        params.insert(QStringLiteral("locationId"), m_locationId);
    }
    // Actual dates are sent only for a stored stop; a stop being created has just its schedule.
    if (!isNew()) {
        params.insert(QStringLiteral("actualDateFrom"), m_realDateFrom);
        params.insert(QStringLiteral("actualDateTo"), m_realDateTo);
    }
    return params;
}

// Decides whether the start point needs a check, then sends the stop. The end of a stop is its
// scheduled end or, without one, its scheduled start. A stored end of 10:00 moved to 12:00 asks
// for the check; a stop stored with only a start of 08:00 and now given an end of 08:00 does not.
void OrderStopModel::saveModel()
{
    const QDateTime storedTo = recordValues.value(QStringLiteral("scheduledDateTo")).toDateTime();
    const QDateTime previousEnd = storedTo.isValid()
        ? storedTo
        : recordValues.value(QStringLiteral("scheduledDateFrom")).toDateTime();
    const QDateTime newEnd = m_dateTo.isValid() ? m_dateTo : m_dateFrom;
    // Taken before sending and captured by value, so the reply is handled as the kind of save that
    // was sent.
    const bool creating = isNew();
    m_startPointCheckRequired = !creating && newEnd != previousEnd;
    auto *request = orderStopModelEditNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, creating](const HttpResult &result) { onSaved(result, creating); }, Qt::QueuedConnection);
    if (creating)
        request->post(HttpPath::format(u"orders/%1/stops", m_orderId.toString()), saveBody(), 0);
    else
        request->put(HttpPath::format(u"orders/%1/stops/%2", m_orderId.toString(), itemId()), saveBody());
}

// The new id is set before saved() is emitted, so a listener that reads the id or loads the stop
// again already finds the stored one. After an update the id stays as it was.
void OrderStopModel::onSaved(const HttpResult &result, bool creating)
{
    if (result.isSuccess() && creating) {
        const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
        setId(row.value(QStringLiteral("id")).toString());
    }
    m_errorText = result.errorText;
    Q_EMIT saved(result.isSuccess());
}

// Builds the address for display and skips empty parts. "1 Main St", "Dallas", "TX", "75201" and
// "USA" give "1 Main St", a line break, then "Dallas, TX 75201, USA".
void OrderStopModel::updateAddress(const QString &address, const QString &city, const QString &state,
    const QString &zip, const QString &country)
{
    m_address = address;
    QStringList parts;
    if (!city.isEmpty())
        parts.append(city);
    // State and zip form one part joined by a space, so the comma of the final join does not fall
    // between them.
    if (!state.isEmpty() && !zip.isEmpty())
        parts.append(state + QLatin1Char(' ') + zip);
    else if (!state.isEmpty())
        parts.append(state);
    else if (!zip.isEmpty())
        parts.append(zip);
    if (!country.isEmpty())
        parts.append(country);
    // The line break is added only between two non-empty halves; a lone street or a lone city line
    // has none.
    if (!address.isEmpty() && !parts.isEmpty())
        m_address += QLatin1Char('\n');
    m_address += parts.join(QStringLiteral(", "));
    Q_EMIT addressChanged();
}

// Asks the service for a location known only by its zip code. Nothing is sent when the stop
// already has a location, when the zip is empty, or when the configuration demands a full address
// for order locations.
void OrderStopModel::createLocation(const QString &zip)
{
    if (m_locationId.isValid() || zip.isEmpty()
        || ConfigurationManager::getInstance()
               ->getValue(ConfigurationManager::OrderLocationAddressRequired)
               .toBool())
        return;
    auto *request = orderStopModelEditNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess()) {
                // The user sees why the stop got no location.
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            const DB::ForeignKey id((result.parser ? result.parser->first() : QVariantMap())
                                        .value(QStringLiteral("id"))
                                        .toString());
            // A successful reply without a usable id leaves the stop without a location and emits
            // nothing.
            if (id.isValid()) {
                m_locationId = id;
                Q_EMIT dataChanged();
            }
        },
        Qt::QueuedConnection);
    request->post(
        QStringLiteral("locations/create-by-zip"), HttpParams { { QStringLiteral("zip"), zip } }, 0);
}

// Changes the appointment of a stored stop through the tender service, apart from saveModel(). The
// fields take the new dates only after the service accepts them, so a refusal leaves the form as
// it was.
void OrderStopModel::updateAppointment(
    const QDateTime &dateFrom, const QDateTime &dateTo, const QString &lateReason)
{
    const DB::ForeignKey stop(itemId());
    if (!stop.isValid() || stop.toUInt() == 0)
        return; // no stored stop to give the appointment to
    // Compared before sending, because the reply overwrites the dates. As in saveModel(), the
    // start stands in for a missing end.
    const QDateTime currentEnd = m_dateTo.isValid() ? m_dateTo : m_dateFrom;
    const QDateTime newEnd = dateTo.isValid() ? dateTo : dateFrom;
    const bool moved = currentEnd != newEnd;
    HttpParams params;
    params.insert(QStringLiteral("dateFrom"), dateFrom);
    params.insert(QStringLiteral("dateTo"), dateTo);
    if (!lateReason.isEmpty())
        params.insert(QStringLiteral("lateReason"), lateReason);
    auto *request = new HttpEdiTenderRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, moved, dateFrom, dateTo](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            // The cast gives null when there is no parser or one of another class; the reply then
            // counts as having no warnings. Warnings are shown but do not stop the update.
            const auto *parser = qobject_cast<HttpEdiTenderResultParser *>(result.parser);
            const QStringList warnings = parser ? parser->warnings : QStringList();
            if (!warnings.isEmpty())
                Q_EMIT warning(warnings.join(QLatin1Char('\n')), TextNormal);
            m_startPointCheckRequired = moved;
            m_dateFrom = dateFrom;
            setDateTo(dateTo);
            // The flag and dates are set before saved() so that its listeners can read them. The
            // stop is loaded again only afterwards, and loadExisting() clears the start point
            // flag, so the flag has to be read while saved() is handled.
            Q_EMIT saved(true);
            load(itemId());
        },
        Qt::QueuedConnection);
    request->put(HttpPath::format(u"edi-tender-stops/%1/appointment", stop.toUInt()), params);
}

/*
 * Parses a rate confirmation through the service, holds the result for editing and saves it as an
 * order. parseFromFile() keeps the file and fills the fields and child models from the first row
 * of the reply. saveModel() is a small state machine over m_saveStage: it asks the service for
 * stored locations that match the stops, copies chosen location ids into the stops, and posts the
 * order, whose new id then lets the kept file be uploaded. Each request answers through a queued
 * callback, and the outcome of a save is reported by the saved signal with m_errorText.
 */
#include "RateConfParsePreviewModel.h"

#include "models/customers/CustomerModel.h"
#include "models/dispatch/RateConfParserStopsModel.h"
#include "models/lists/CommodityListModel.h"
#include "models/suggestions/EquipmentTypeListModel.h"
#include "models/suggestions/SuggestLocationsModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QMetaEnum>
#include <QUrlQuery>

namespace {

// Gives the enumerator's name, because the order is posted with names and not numbers. E must be
// known to Qt's meta-object system, and a value without an enumerator gives an empty string.
template<typename E> QString rateConfParsePreviewModelKeyName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

// Each text once, in order of first appearance, joined by ", ".
QString uniqueJoined(const QStringList &texts)
{
    // A list with a linear search keeps the order of first appearance, which a hash set would
    // lose: A1, B2, A1 gives "A1, B2".
    QStringList unique;
    for (const QString &text : texts)
        if (!unique.contains(text))
            unique.append(text);
    return unique.join(QStringLiteral(", "));
}

// The callers keep no pointer to the request: they connect to finished, start it and return. That
// is why auto-delete is switched on here.
HttpRequest *rateConfParsePreviewModelNewRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

// The file type of an order's rate confirmation, as the service names it.
constexpr char rateConfirmationType[] = "RC";

} // namespace

// The child models have this object as parent, so they live exactly as long as it does and need no
// destructor code.
RateConfParsePreviewModel::RateConfParsePreviewModel(QObject *parent)
    : EditModel(QString::fromLatin1(viewSourceUrl), parent)
    , m_commodityModel(new CommodityListModel(this))
    , m_equipmentTypeModel(new EquipmentTypeListModel(this))
    , m_stopsModel(new RateConfParserStopsModel(this))
    , m_suggestLocationsModel(new SuggestLocationsModel(this))
    , m_customerModel(new CustomerModel(this))
{
    m_customerModel->setTableName(QStringLiteral("customers"));
    // A failed customer save is passed on as this model's own error; a successful one emits
    // nothing here.
    connect(m_customerModel, &EditModel::saved, this, [this](bool success) {
        if (!success)
            Q_EMIT error(m_customerModel->errorText(), TextNormal);
    });
}

QAbstractListModel *RateConfParsePreviewModel::commodityModel() const
{
    return m_commodityModel;
}

QAbstractListModel *RateConfParsePreviewModel::equipmentTypeModel() const
{
    return m_equipmentTypeModel;
}

QAbstractListModel *RateConfParsePreviewModel::stopsModel() const
{
    return m_stopsModel;
}

QAbstractListModel *RateConfParsePreviewModel::suggestLocationsModel() const
{
    return m_suggestLocationsModel;
}

EditModel *RateConfParsePreviewModel::customerModel() const
{
    return m_customerModel;
}

// Shared by the plain text setters; field is a reference to the member to change. An equal value
// returns early, so a two-way binding that writes back what it has just read does not set off
// another round of signals. The member is assigned before the signal, so listeners read the new
// value.
void RateConfParsePreviewModel::setText(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void RateConfParsePreviewModel::setFileData(const QByteArray &data)
{
    if (m_fileData == data)
        return;
    m_fileData = data;
    Q_EMIT fileDataChanged();
}

void RateConfParsePreviewModel::setInvoicingCompanyId(const QString &id)
{
    // The comparison is made on converted keys, not on the text, so two spellings of the same key
    // count as no change.
    const DB::ForeignKey key(id);
    if (m_invoicingCompanyId == key)
        return;
    m_invoicingCompanyId = key;
    Q_EMIT dataChanged();
}

void RateConfParsePreviewModel::setRate(double value)
{
    if (m_rate == value)
        return;
    m_rate = value;
    // Gross pay follows the rate only while it is still 0. With gross pay 0, a rate of 1000 sets
    // it to calculateGrossPay(1000); if that is not 0, a later rate of 1200 leaves it alone, as it
    // would a figure the user typed. Gross pay is updated before rateChanged, so listeners of that
    // signal find both values current.
    if (m_grossPay == 0) {
        const double computed = OrderModel::calculateGrossPay(value);
        if (computed != m_grossPay) {
            m_grossPay = computed;
            Q_EMIT grossPayChanged();
        }
    }
    Q_EMIT rateChanged();
}

void RateConfParsePreviewModel::setGrossPay(double value)
{
    if (m_grossPay == value)
        return;
    m_grossPay = value;
    Q_EMIT grossPayChanged();
}

void RateConfParsePreviewModel::setCargoValue(double value)
{
    if (m_cargoValue == value)
        return;
    m_cargoValue = value;
    Q_EMIT dataChanged();
}

void RateConfParsePreviewModel::setLoadedMiles(double value)
{
    if (m_loadedMiles == value)
        return;
    m_loadedMiles = value;
    Q_EMIT dataChanged();
}

void RateConfParsePreviewModel::setWeight(int value)
{
    if (m_weight == value)
        return;
    m_weight = value;
    Q_EMIT dataChanged();
}

void RateConfParsePreviewModel::setPallets(int value)
{
    if (m_pallets == value)
        return;
    m_pallets = value;
    Q_EMIT dataChanged();
}

// A 0 means "leave as it is": setBillingInfo(0, 2) changes only the method. Mind the order of the
// arguments, type first and method second; both are plain ints, so the compiler does not notice a
// swap.
void RateConfParsePreviewModel::setBillingInfo(int billingType, int billingMethod)
{
    if (billingType != 0)
        m_billingType = static_cast<OrderModel::BillingType>(billingType);
    if (billingMethod != 0)
        m_billingMethod = static_cast<OrderModel::BillingMethod>(billingMethod);
}

void RateConfParsePreviewModel::back()
{
    // The stage and the suggestions must be reset together. The next save matches the stops again
    // and appends a suggestion for each row of the reply, which would otherwise pile up behind the
    // old ones.
    m_saveStage = 0;
    m_suggestLocationsModel->clear();
    Q_EMIT closeSuggestLocationDialog();
}

void RateConfParsePreviewModel::loadNew()
{
    // The window stays loading until the parse answers.
}

void RateConfParsePreviewModel::loadExisting()
{ }

void RateConfParsePreviewModel::parseFromFile(const QString &name, const QByteArray &data)
{
    // The bytes and the name are kept beyond the parse because saveRcFile() uploads the same file
    // once the order exists.
    setFileData(data);
    m_fileName = name;
    auto *request = rateConfParsePreviewModelNewRequest();
    // With this as context the callback is dropped if the model is destroyed before the reply
    // comes. The queued connection runs it from the event loop, not from inside the request's
    // emit.
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT parseError(result.errorText);
                return;
            }
            // A reply without a parser is applied as an empty row, which resets the fields to
            // empty text and zeros.
            applyParsed(result.parser ? result.parser->first() : QVariantMap());
            Q_EMIT dataChanged();
            Q_EMIT loaded(false);
            checkLoadNumber();
        },
        Qt::QueuedConnection);
    request->multipart(
        QStringLiteral("orders/parse"), { { name, data } }, HttpParams(), true, QStringLiteral("file"));
}

// Overwrites the fields from one flat row; a missing key gives empty text or 0. Most members are
// assigned directly, without their setters, because parseFromFile() emits a single dataChanged
// when all of them are in place. Rate and gross pay use their setters since they have signals of
// their own.
void RateConfParsePreviewModel::applyParsed(const QVariantMap &row)
{
    m_loadNumber = row.value(QStringLiteral("loadNumber")).toString();
    m_invoicingCompanyId = DB::ForeignKey(row.value(QStringLiteral("invoicingCompanyId")).toUInt());
    // The customer's columns carry a prefix in the flat row: "city" is read from
    // "billToCustomer.city".
    const auto customerText = [&row](const char *key) {
        return row.value(QStringLiteral("billToCustomer.") + QLatin1String(key)).toString();
    };
    m_customerModel->setId(customerText("id"));
    m_customerModel->setName(customerText("name"));
    m_customerModel->setMcNumber(customerText("mcNumber"));
    m_customerModel->setDotNumber(customerText("dotNumber"));
    m_customerModel->setEmail(customerText("email"));
    m_customerModel->setPhoneNumber(customerText("phone"));
    m_customerModel->setAddress(customerText("address"));
    m_customerModel->setCity(customerText("city"));
    m_customerModel->setState(customerText("state"));
    m_customerModel->setCountry(customerText("country"));
    m_customerModel->setZip(customerText("zip"));
    m_commodity = row.value(QStringLiteral("commodity")).toString();
    m_equipmentType = row.value(QStringLiteral("equipmentType")).toString();
    m_pieces = row.value(QStringLiteral("pieces")).toString();
    m_pallets = int(row.value(QStringLiteral("pallets")).toUInt());
    m_weight = int(row.value(QStringLiteral("weight")).toUInt());
    setRate(row.value(QStringLiteral("rate")).toDouble());
    // The document's gross pay, 0 when it names none: the one the rate gave
    // a moment ago is not the document's.
    setGrossPay(row.value(QStringLiteral("grossPay")).toDouble());
    m_cargoValue = row.value(QStringLiteral("cargoValue")).toDouble();
    m_loadedMiles = row.value(QStringLiteral("loadedMiles")).toDouble();
    m_temperatureMax = row.value(QStringLiteral("temperatureMax")).toString();
    m_temperatureMin = row.value(QStringLiteral("temperatureMin")).toString();
    // The stops must be filled before the pick-up and delivery numbers are gathered from them
    // below.
    m_stopsModel->fill(row.value(QStringLiteral("stops")).toList());
    QStringList pickups;
    // The load's own pick-up number goes first, then those of the stops. With puNumber P1 and
    // stops P1 and P2 the field becomes "P1, P2".
    const QString puNumber = row.value(QStringLiteral("puNumber")).toString();
    if (!puNumber.isEmpty())
        pickups.append(puNumber);
    pickups.append(m_stopsModel->pickupNumbers());
    m_pickupNumber = uniqueJoined(pickups);
    m_deliveryNumber = uniqueJoined(m_stopsModel->deliveryNumbers());
}

// Warns when an order with this load number is already stored. It only informs: a failed request
// is ignored and saving is not blocked.
void RateConfParsePreviewModel::checkLoadNumber()
{
    if (m_loadNumber.isEmpty())
        return;
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("id"), QStringLiteral("loadNumber") });
    HttpListRequest::bindSearch(query,
        { HttpFilterFormatter::instance()->formatColumnFilter(
            QStringLiteral("loadNumber"), HttpFilterFormatter::Equal, m_loadNumber) });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    // The number is copied because the user may edit the field while the request is under way; the
    // rows must be compared with the number that was asked for.
    const QString asked = m_loadNumber;
    connect(
        request, &HttpRequest::finished, this,
        [this, asked](const HttpResult &result) {
            if (!result.isSuccess() || !result.parser)
                return;
            // Another order holds it only when it matches exactly (letter case too).
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                if (row.value(QStringLiteral("id")).toUInt() != 0
                    && row.value(QStringLiteral("loadNumber")).toString() == asked) {
                    Q_EMIT warning(tr("Load Number already exists"), TextLarge);
                    return;
                }
        },
        Qt::QueuedConnection);
    request->getList(QStringLiteral("orders"), query);
}

void RateConfParsePreviewModel::validate()
{
    // The order refers to its customer by id, which saveOrder() takes from this model, so a
    // customer that is not yet stored cannot be billed.
    if (m_customerModel->isNew()) {
        m_errorText = tr("Please add the customer or select an existing one first.");
        Q_EMIT validated(false);
        return;
    }
    Q_EMIT validated(true);
}

bool RateConfParsePreviewModel::canSaveExisting() const
{
    // A created order whose file failed to upload may be saved again: the save sends the file.
    return m_uploadPending || EditModel::canSaveExisting();
}

// Runs one step of the save per stage. Stages 0 and 2 end in a request, and its callback continues
// or reports the result; stage 1 falls through to stage 2 in the same call.
void RateConfParsePreviewModel::saveModel()
{
    // The order gets its id as soon as it is created, so from then on a save may only send the
    // file. Posting again would create a second order.
    if (!isNew()) {
        if (m_uploadPending)
            saveRcFile();
        else
            Q_EMIT saved(false);
        return;
    }
    switch (m_saveStage) {
    case 0:
        // The stage moves on before the request starts; its callback puts it back to 0 on failure,
        // or leaves it at 1 while the user chooses locations.
        m_saveStage = 1;
        matchStopsLocations();
        break;
    case 1:
        m_saveStage = 2;
        // The chosen ids must be in the stops before saveOrder() reads them. The nested call then
        // finds stage 2 and posts the order.
        prepareStops();
        saveModel();
        break;
    default:
        // The stage stays at 2, so after a failed post the next save repeats only the post,
        // without matching or asking again.
        saveOrder();
        break;
    }
}

void RateConfParsePreviewModel::matchStopsLocations()
{
    const QVariantList stops = m_stopsModel->toVariantList();
    QVariantList items;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        const QVariantMap stop = stops.at(i).toMap();
        const QVariant location = stop.value(QStringLiteral("location"));
        const QVariantMap map = location.toMap();
        // itemId is the stop's position in the list, 0 for the first. The reply carries it back,
        // and applyMatches() and prepareStops() use it to find the stop again.
        QVariantMap item { { QStringLiteral("itemId"), int(i) } };
        // Each item has all six keys even if the stop has no location; the values are then null.
        for (const char *key : { "country", "city", "state", "zip", "address", "name" })
            item.insert(QLatin1String(key), location.isValid() ? map.value(QLatin1String(key)) : QVariant());
        items.append(item);
    }
    auto *request = rateConfParsePreviewModelNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess()) {
                // Back to the start: the next save matches again, so no stop goes
                // to the order unmatched (that would duplicate stored locations).
                m_saveStage = 0;
                m_errorText = result.errorText;
                Q_EMIT saved(false);
                return;
            }
            applyMatches(result);
        },
        Qt::QueuedConnection);
    request->post(
        QStringLiteral("orders/match-stops-locations"), HttpParams { { QStringLiteral("stops"), items } }, 0);
}

// Sorts the reply into suggestions, one for each row. A row has no candidates, one exact match, or
// several places to choose from; own is the location as parsed, shown beside them. The loop ends
// at the first empty row.
void RateConfParsePreviewModel::applyMatches(const HttpResult &result)
{
    const QVariantList stops = m_stopsModel->toVariantList();
    int matched = 0;
    bool anyCandidates = false;
    for (QVariantMap row = result.parser ? result.parser->first() : QVariantMap(); !row.isEmpty();
         row = result.parser->next()) {
        const int i = row.value(QStringLiteral("itemId")).toInt();
        const QVariantList candidates = row.value(QStringLiteral("locations")).toList();
        // itemId comes from the service, so it is checked against the list before it is used as an
        // index; a position out of range gets an empty location.
        const QVariantMap own = i >= 0 && i < stops.size()
            ? stops.at(i).toMap().value(QStringLiteral("location")).toMap()
            : QVariantMap();
        const QString title = m_stopsModel->getTypeName(uint(i));
        if (candidates.isEmpty()) {
            m_suggestLocationsModel->append(uint(i), title, own, {});
            continue;
        }
        anyCandidates = true;
        const QVariantMap exact = SuggestLocationsModel::matchedLocation(own, candidates);
        if (!exact.isEmpty()) {
            m_suggestLocationsModel->append(uint(i), title, own, { exact });
            ++matched;
        } else {
            m_suggestLocationsModel->append(uint(i), title, own, candidates);
        }
    }
    // The user is asked if there is something to choose from and not every stop has an exact
    // match. Of 3 stops, 2 exact and 1 without candidates open the dialog (2 is not 3); 3 stops
    // without any candidates do not. The save ends here as not done, with the stage left at 1, so
    // the next save takes up the choices.
    if (anyCandidates && matched != stops.size()) {
        Q_EMIT openSuggestLocationDialog();
        Q_EMIT saved(false);
        return;
    }
    m_saveStage = 2;
    saveModel();
}

// Copies the current choice for each stop into the stops model, with the stop's position as key in
// both. A stop without a valid choice keeps the location it was parsed with.
void RateConfParsePreviewModel::prepareStops()
{
    if (m_stopsModel->rowCount() == 0 || m_suggestLocationsModel->rowCount() == 0)
        return;
    for (int i = 0; i < m_stopsModel->rowCount(); ++i) {
        const DB::ForeignKey id = m_suggestLocationsModel->getCurrentLocationByKey(uint(i));
        if (id.isValid())
            m_stopsModel->setLocationId(uint(i), id);
    }
}

void RateConfParsePreviewModel::saveOrder()
{
    // The values are read from the members and child models at this moment, so edits made after a
    // failed attempt are included in the next one.
    HttpParams params;
    params.insert(QStringLiteral("stops"), m_stopsModel->toVariantList());
    params.insert(QStringLiteral("loadNumber"), m_loadNumber);
    params.insert(QStringLiteral("invoicingCompanyId"), m_invoicingCompanyId);
    params.insert(QStringLiteral("billCustomerId"), DB::ForeignKey(m_customerModel->itemId()));
    params.insert(QStringLiteral("billingMethod"), rateConfParsePreviewModelKeyName(m_billingMethod));
    params.insert(QStringLiteral("billingType"), rateConfParsePreviewModelKeyName(m_billingType));
    params.insert(QStringLiteral("commodity"), m_commodity);
    params.insert(QStringLiteral("equipmentType"), m_equipmentType);
    params.insert(QStringLiteral("weight"), m_weight);
    params.insert(QStringLiteral("pallets"), m_pallets);
    params.insert(QStringLiteral("pieces"), m_pieces);
    params.insert(QStringLiteral("rate"), m_rate);
    params.insert(QStringLiteral("cargoValue"), m_cargoValue);
    // Gross pay travels under the key payUnit, not under its own name.
    params.insert(QStringLiteral("payUnit"), m_grossPay);
    params.insert(QStringLiteral("temperatureMin"), m_temperatureMin);
    params.insert(QStringLiteral("temperatureMax"), m_temperatureMax);
    params.insert(QStringLiteral("pickupNumber"), m_pickupNumber);
    params.insert(QStringLiteral("deliveryNumber"), m_deliveryNumber);
    params.insert(QStringLiteral("loadedMiles"), m_loadedMiles);
    auto *request = rateConfParsePreviewModelNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // The id is in the first row of the reply. No parser, no row or no id all give empty
            // text and so an invalid key, which is treated as a failure even if the request
            // succeeded.
            const DB::ForeignKey id((result.parser ? result.parser->first() : QVariantMap())
                                        .value(QStringLiteral("id"))
                                        .toString());
            if (!result.isSuccess() || !id.isValid()) {
                // Without an id the file would go to "orders//files".
                m_errorText = result.isSuccess() ? tr("The service created no order.") : result.errorText;
                Q_EMIT saved(false);
                return;
            }
            // The id must be set before the upload, whose path contains it. It also makes later
            // saves take the branch for an existing order.
            setId(id.toString());
            saveRcFile();
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("orders"), params, 0);
}

void RateConfParsePreviewModel::saveRcFile()
{
    HttpParams params;
    params.insert(QStringLiteral("type"), QString::fromLatin1(rateConfirmationType));
    params.insert(QStringLiteral("approved"), true);
    auto *request = rateConfParsePreviewModelNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // This flag is what permits a retry: canSaveExisting() then allows the save and
            // saveModel() goes directly to the upload. A successful upload clears it.
            m_uploadPending = !result.isSuccess();
            m_errorText = result.isSuccess()
                ? QString()
                : tr("The order was created without its rate confirmation: %1 Save again to attach the file.")
                      .arg(result.errorText);
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    // For order 57 the path is "orders/57/files".
    request->multipart(HttpPath::format(u"orders/%1/files", itemId()), { { m_fileName, m_fileData } }, params,
        true, QStringLiteral("file"));
}

#include "moc_RateConfParsePreviewModel.cpp"

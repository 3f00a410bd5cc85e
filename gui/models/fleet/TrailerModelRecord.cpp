/*
 * Moves a trailer between the service's JSON and the model's members. loadExisting asks for the
 * record with its relations, and readRecord spreads the reply over the members; saveModel gathers
 * them again under the same key names, with the dimensions as a nested object. A first save brings
 * the id, and onIdChanged uses the id to give each table its place under the trailer. The counter
 * names given there must match those in loadTabsCounters. Fields and tabs are registered once from
 * the constant lists at the top.
 */
#include "TrailerModel.h"

#include "FleetReplies.h"
#include "models/comments/CommentsAllertPopupHelper.h"
#include "models/comments/TrailerCommentsListModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterModel.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

// Loading and saving the trailer document, the tables' binding to the id,
// the tab counters and the form's field and tab settings.

namespace {

// One entry of the lists below, used for form fields and tabs alike. The label is the untranslated
// source text; it is translated when the entry is registered.
struct TrailerModelRecordSetting
{
    const char *key;
    const char *label;
    int options;
};

// The two levels of choice a field can offer: visibility alone, or visibility and being required,
// joined as bit flags.
constexpr int trailerModelRecordVisibility = EditFieldsModel::EditableVisible;
constexpr int trailerModelRecordBoth = EditFieldsModel::EditableVisible | EditFieldsModel::EditableRequired;

// QT_TRANSLATE_NOOP only marks the label for the translation tools, and tr looks it up at run
// time. The context must stay "TrailerModel", the class whose tr is called, or the label would
// appear untranslated. The ID offers visibility only, so it cannot be made required.
constexpr TrailerModelRecordSetting trailerFields[]
    = { { "Id", QT_TRANSLATE_NOOP("TrailerModel", "ID"), trailerModelRecordVisibility },
          { "Type", QT_TRANSLATE_NOOP("TrailerModel", "Type"), trailerModelRecordBoth },
          { "Year", QT_TRANSLATE_NOOP("TrailerModel", "Year"), trailerModelRecordBoth },
          { "Customer", QT_TRANSLATE_NOOP("TrailerModel", "Customer"), trailerModelRecordBoth },
          { "Expiration", QT_TRANSLATE_NOOP("TrailerModel", "Expiration"), trailerModelRecordBoth },
          { "VinNumber", QT_TRANSLATE_NOOP("TrailerModel", "VIN Number"), trailerModelRecordBoth },
          { "LessorID", QT_TRANSLATE_NOOP("TrailerModel", "Lessor"), trailerModelRecordBoth },
          { "LesseeID", QT_TRANSLATE_NOOP("TrailerModel", "Lessee"), trailerModelRecordBoth },
          { "PurchaseDate", QT_TRANSLATE_NOOP("TrailerModel", "Purchase Date"), trailerModelRecordBoth },
          { "Weight", QT_TRANSLATE_NOOP("TrailerModel", "Weight"), trailerModelRecordBoth } };

// The options are 0 because initTabsModel passes on just the key and the label.
constexpr TrailerModelRecordSetting trailerTabs[]
    = { { "Dimensions", QT_TRANSLATE_NOOP("TrailerModel", "Dimensions"), 0 },
          { "Inspections", QT_TRANSLATE_NOOP("TrailerModel", "Inspections"), 0 },
          { "Files", QT_TRANSLATE_NOOP("TrailerModel", "Files"), 0 },
          { "Comments", QT_TRANSLATE_NOOP("TrailerModel", "Comments"), 0 },
          { "EngineHours", QT_TRANSLATE_NOOP("TrailerModel", "Engine Hours"), 0 },
          { "Claims", QT_TRANSLATE_NOOP("TrailerModel", "Claims"), 0 },
          { "Accidents", QT_TRANSLATE_NOOP("TrailerModel", "Accidents"), 0 } };

} // namespace

void TrailerModel::loadExisting()
{
    QUrlQuery query;
    // readRecord takes the cargo fields from "dimension" and the truck's unit number from "truck",
    // so both relations have to be requested with the trailer.
    HttpRequest::bindRelations(query,
        QJsonObject { { QStringLiteral("dimension"), true }, { QStringLiteral("truck"), true } }, true);
    // Asks for the additional block from which readRecord takes the driver.
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    QUrl url(HttpPath::format(u"trailers/%1", itemId()));
    url.setQuery(query);
    HttpRequest *request = fleet::newRequest();
    // Taken before the request is sent and kept in the handler. If load 4 is still under way when
    // load 5 starts, the reply to 4 is no longer the latest and is dropped without any signal.
    const int load = loadNumber();
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            // A reply to an earlier load would overwrite the trailer shown now.
            if (!isLatestLoad(load))
                return;
            recordValues = fleet::firstRow(result);
            if (result.isSuccess() && !recordValues.isEmpty()) {
                // The whole record is read before the first signal, so bindings that run on it
                // never see a mix of the old trailer and the new one.
                readRecord(recordValues);
                Q_EMIT yearChanged(m_year);
                Q_EMIT dataChanged();
                m_alert->callAllert(QStringLiteral("trailers"), itemId());
            } else {
                // The service's own text comes first. "Not found!" is used when there is neither a
                // text nor a row, as when a request succeeds but returns nothing.
                m_errorText = result.errorText;
                if (m_errorText.isEmpty() && recordValues.isEmpty())
                    m_errorText = tr("Not found!");
            }
            // Sent after success and failure alike, so whoever waits for the load is released;
            // m_errorText is already set by then.
            Q_EMIT loaded(false);
        },
        Qt::QueuedConnection);
    request->get(url.toString());
}

void TrailerModel::readRecord(const QVariantMap &row)
{
    // Dotted keys such as "truck.unitNumber" reach into nested objects. A null value becomes empty
    // text, 0 or false through the QVariant conversions, so a trailer without dimensions reads as
    // all zeros and unset flags.
    const auto value
        = [&row](const char *key) { return HttpRecordPath::value(row, QString::fromLatin1(key)); };
    const auto text = [&value](const char *key) { return value(key).toString(); };
    const auto number = [&value](const char *key) { return value(key).toInt(); };
    const auto flag = [&value](const char *key) { return value(key).toBool(); };
    const auto key = [&value](const char *name) { return DB::ForeignKey(DB::keyText(value(name))); };
    m_type = text("type");
    m_make = text("make");
    m_year = text("year");
    m_ownerId = key("ownerId");
    m_lessorId = key("lessorId");
    m_lesseeId = key("lesseeId");
    m_weight = number("weight");
    // toInt turns a missing weight into 0, so the difference has to be noted here. A null weight
    // left at 0 is saved as null again, a recorded 0 is saved as 0, and 12000 entered for an
    // unknown weight is saved as 12000.
    m_weightKnown = !value("weight").isNull();
    // The plate is called "tag" on the service, and saveModel writes it back under that name.
    m_plate = text("tag");
    m_state = text("state");
    m_vin = text("vinNumber");
    m_purchaseDate = value("purchaseDate").toDate();
    m_minTemperature = text("temperatureMin");
    m_maxTemperature = text("temperatureMax");
    m_active = flag("active");
    m_expirationDate.setDate(value("expirationDate").toDate());
    m_unitNumber = text("unitNumber");
    m_comments = text("comments");
    m_customerId = key("customerId");
    m_locationId = key("locationId");
    m_locationDate = value("locationDate").toDateTime();
    m_truck = text("truck.unitNumber");
    m_driver = text("extraData.driver");
    m_cargoLength = number("dimension.insideCargoLength");
    m_cargoWidth = number("dimension.insideCargoWidth");
    m_cargoHeight = number("dimension.insideCargoHeight");
    m_rearDoorWidth = number("dimension.rearDoorWidth");
    m_rearDoorHeight = number("dimension.rearDoorHeight");
    m_weightCapacity = number("dimension.weightCapacity");
    m_rearDoorType = text("dimension.rearDoorType");
    m_platedTrailer = flag("dimension.platedTrailer");
    m_airRide = flag("dimension.airRide");
    m_dockHigh = flag("dimension.dockHigh");
    m_liftGate = flag("dimension.liftGate");
    m_loadBars = flag("dimension.loadBars");
    m_palletJacks = flag("dimension.palletJacks");
    m_straps = flag("dimension.straps");
    // Decides how the next save treats the dimensions: with a valid id they are sent whatever they
    // hold.
    m_dimensionId = key("dimension.id");
}

QVariantMap TrailerModel::getCargoDimensions() const
{
    // The keys are those readRecord reads behind "dimension.". A new dimension field has to be
    // added in three places: there, here and in hasCargoDimensions. If the last is forgotten, a
    // trailer without a dimension record would not save that field when it is the only one filled
    // in.
    QVariantMap dimension { { QStringLiteral("insideCargoLength"), m_cargoLength },
        { QStringLiteral("insideCargoWidth"), m_cargoWidth },
        { QStringLiteral("insideCargoHeight"), m_cargoHeight },
        { QStringLiteral("rearDoorWidth"), m_rearDoorWidth },
        { QStringLiteral("rearDoorHeight"), m_rearDoorHeight },
        { QStringLiteral("weightCapacity"), m_weightCapacity },
        { QStringLiteral("rearDoorType"), m_rearDoorType },
        { QStringLiteral("platedTrailer"), m_platedTrailer }, { QStringLiteral("airRide"), m_airRide },
        { QStringLiteral("loadBars"), m_loadBars }, { QStringLiteral("dockHigh"), m_dockHigh },
        { QStringLiteral("liftGate"), m_liftGate }, { QStringLiteral("straps"), m_straps },
        { QStringLiteral("palletJacks"), m_palletJacks }, { QStringLiteral("trailerId"), itemId() } };
    // Without a valid id the key is left out altogether instead of being sent empty.
    if (m_dimensionId.isValid())
        dimension.insert(QStringLiteral("id"), m_dimensionId.toString());
    return dimension;
}

bool TrailerModel::hasCargoDimensions() const
{
    // Zero, empty text and false count as nothing entered. A trailer with only straps ticked fails
    // each test up to the flags and then returns true; the ids play no part.
    return m_cargoLength != 0 || m_cargoWidth != 0 || m_cargoHeight != 0 || m_rearDoorWidth != 0
        || m_rearDoorHeight != 0 || m_weightCapacity != 0 || !m_rearDoorType.isEmpty() || m_platedTrailer
        || m_airRide || m_loadBars || m_dockHigh || m_liftGate || m_straps || m_palletJacks;
}

void TrailerModel::saveModel()
{
    // The form is sent as a whole, not just the changed fields, so the members must hold a loaded
    // record before an existing trailer is saved. The truck and the driver are left out, being
    // shown from related data.
    HttpParams params;
    params.insert(QStringLiteral("type"), m_type);
    params.insert(QStringLiteral("make"), m_make);
    params.insert(QStringLiteral("year"), m_year);
    params.insert(QStringLiteral("ownerId"), m_ownerId);
    params.insert(QStringLiteral("lessorId"), m_lessorId);
    params.insert(QStringLiteral("lesseeId"), m_lesseeId);
    // A weight the trailer never had stays unknown while the page shows it
    // as 0.
    params.insert(QStringLiteral("weight"), m_weightKnown || m_weight != 0 ? QVariant(m_weight) : QVariant());
    params.insert(QStringLiteral("tag"), m_plate);
    params.insert(QStringLiteral("state"), m_state);
    params.insert(QStringLiteral("vinNumber"), m_vin);
    params.insert(QStringLiteral("purchaseDate"), m_purchaseDate);
    params.insert(QStringLiteral("temperatureMin"), m_minTemperature);
    params.insert(QStringLiteral("temperatureMax"), m_maxTemperature);
    params.insert(QStringLiteral("active"), m_active);
    params.insert(QStringLiteral("expirationDate"), m_expirationDate.date());
    params.insert(QStringLiteral("unitNumber"), m_unitNumber);
    params.insert(QStringLiteral("comments"), m_comments);
    params.insert(QStringLiteral("customerId"), m_customerId);
    params.insert(QStringLiteral("locationId"), m_locationId);
    params.insert(QStringLiteral("locationDate"), m_locationDate);
    // A trailer without a dimensions record gets one only once one of its
    // dimensions holds a value: saved unchanged, its unknown sizes do not
    // become zeros.
    if (m_dimensionId.isValid() || hasCargoDimensions())
        params.insert(QStringLiteral("dimension"), getCargoDimensions());
    // Noted before sending, because setId in the reply gives the trailer an id; the choice of
    // method and the handler must go by the same answer.
    const bool newRecord = isNew();
    HttpRequest *request = fleet::newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, newRecord](const HttpResult &result) {
            // Only a stored trailer has an id: a refused save keeps it new.
            if (newRecord && result.isSuccess())
                setId(fleet::firstRow(result).value(QStringLiteral("id")).toString());
            // Stored before saved is emitted, so a receiver of that signal finds the text that
            // belongs to this save, and with a new trailer the id as well.
            m_errorText = result.errorText;
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    if (newRecord)
        request->post(QStringLiteral("trailers"), params, 0);
    else
        request->put(HttpPath::format(u"trailers/%1", itemId()), params);
}

void TrailerModel::onIdChanged()
{
    // Validity is judged on the key, not on the text, so "0" is treated like an empty id, and a
    // new trailer gets no paths.
    const DB::ForeignKey key(itemId());
    const QString id = key.toString();
    // A trailer not yet saved lists nothing: its tables get no path (an empty
    // id would ask for "trailers//engine-hours").
    const auto bind
        = [&](HttpTableListModel *table, const char *segment, const char *counter, bool filtered) {
              // The filter repeats the trailer's id for the tables that want it, with an empty
              // value when there is no valid id. Its parent is the table, so it is destroyed with
              // the table at the latest.
              if (filtered)
                  table->setFilterModel(new TableFilterModel(
                      { { QStringLiteral("TrailerID"), key.isValid() ? QVariant(id) : QVariant() } }, table));
              table->setForeignKey(id);
              // For trailer 7 and the segment "engine-hours" this gives "trailers/7/engine-hours".
              table->setPath(key.isValid() ? HttpPath::format(u"trailers/%1/%2", id, QLatin1String(segment))
                                           : QString());
              // The counter's name can differ from the path segment: "engine-hours" is counted as
              // "engineHour" and "recurring-charges" as "recurringCharges", so the two are passed
              // separately.
              table->setCounterKey(QString::fromLatin1(counter));
          };
    // The only table bound without a TrailerID filter; its path alone names the trailer.
    bind(m_inspectionsModel, "inspections", "inspections", false);
    // Files, like the comments below, are told the owning collection and the id instead of a path,
    // segment and counter key.
    m_filesModel->setForeignKeys(QStringLiteral("trailers"), id);
    bind(m_engineHoursModel, "engine-hours", "engineHour", true);
    m_commentsModel->setForeignKeys(QStringLiteral("trailers"), id);
    bind(m_maintenanceModel, "maintenance", "maintenance", true);
    bind(m_claimsModel, "claims", "claims", true);
    bind(m_accidentsModel, "accidents", "accidents", true);
    bind(m_chargesModel, "charges", "charges", true);
    bind(m_recurringChargesModel, "recurring-charges", "recurringCharges", true);
}

void TrailerModel::loadTables()
{
    loadTabsCounters();
}

void TrailerModel::loadTabsCounters()
{
    // A trailer without a valid id has no counters to ask for, so the tabs are left as they are.
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    // Each table is paired with the name of its count in the reply. For the tables that bind
    // handles, these are the same names it sets as counter keys; a name changed in one place must
    // be changed in the other.
    fleet::loadCounters(this, HttpPath::format(u"trailers/%1/counters", itemId()),
        { { m_filesModel, "files" }, { m_commentsModel, "comments" }, { m_inspectionsModel, "inspections" },
            { m_engineHoursModel, "engineHour" }, { m_accidentsModel, "accidents" },
            { m_claimsModel, "claims" }, { m_maintenanceModel, "maintenance" },
            { m_recurringChargesModel, "recurringCharges" }, { m_chargesModel, "charges" } });
}

void TrailerModel::initFieldsModel()
{
    EditFieldsModel *fields = fieldsModel();
    // Without a fields model nothing is marked as done, so a later call can still register the
    // fields.
    if (!fields || fieldsRegistered)
        return;
    fieldsRegistered = true;
    // The order of the list is the order of registration. The stored int is cast back to the flag
    // type that addField takes.
    for (const TrailerModelRecordSetting &field : trailerFields)
        fields->addField(QString::fromLatin1(field.key), tr(field.label),
            EditFieldsModel::EditableOptions(field.options), true, false);
    // Emitted once after the last field, so listeners see the finished list and not each step.
    Q_EMIT fieldsModelChanged();
}

void TrailerModel::initTabsModel()
{
    EditTabsModel *tabs = tabsModel();
    // The same guard as for the fields: no tabs model yet, or tabs already added, means there is
    // nothing to do.
    if (!tabs || tabsRegistered)
        return;
    tabsRegistered = true;
    for (const TrailerModelRecordSetting &tab : trailerTabs)
        tabs->addField(QString::fromLatin1(tab.key), tr(tab.label));
    // Reached only on the call that added the tabs, so repeated calls do not make the page rebuild
    // them.
    Q_EMIT tabsModelChanged();
}

// Loading and saving the truck document: the reset before a load, the truck
// groups and the main group, the defaults of a new truck and the save.

#include "TruckModel.h"

#include "FleetReplies.h"
#include "ReassignmentModel.h"
#include "models/comments/CommentsAllertPopupHelper.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/users/UserModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

// The groups are only unticked, so their list stays, while the other pickers are emptied. Emptying
// the initial keys makes any assignment made afterwards count as changed.
void TruckModel::clear()
{
    m_fuelCardsModel->clear();
    m_transpondersModel->clear();
    m_groupModel->uncheckAll();
    m_mainGroupModel->clear();
    m_reassignmentModel->clear();
    m_reassignments.clear();
    m_initialDriverId = DB::ForeignKey();
    m_initialCoDriverId = DB::ForeignKey();
    m_initialTrailerId = DB::ForeignKey();
    m_reassignFuelCards = false;
    m_reassignTransponders = false;
    m_question = CoordinatorQuestion();
    setMainGroup(QString());
    m_keepMainGroupEmpty = false;
}

void TruckModel::loadNew()
{
    // Taken before the groups load, whose callback may run after another load has begun; the
    // defaults would then land in the wrong record.
    const int load = loadNumber();
    m_groupsLoader->load([this, load] {
        if (isLatestLoad(load))
            applyNewTruckDefaults();
    });
}

void TruckModel::applyNewTruckDefaults()
{
    // The coordinator picks from the company's users: a dispatcher's new
    // truck holds the signed-in user's record there.
    const RightsChecker *rights = RightsChecker::getInstance();
    if (rights->getUserType() == UserModel::Dispatcher && rights->getUserRecordId()
        && DB::assignKey(m_dispatcherId, QString::number(rights->getUserRecordId())))
        Q_EMIT dispatcherIdChanged();
    DB::assignKey(m_companyId,
        DB::keyText(ConfigurationManager::getInstance()->getValue(ConfigurationManager::CompanyID)));
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
    // Set after the signals, as in readTruckDocument(), so slots they call directly do not run
    // with m_loaded newly set to true.
    m_loaded = true;
}

void TruckModel::loadExisting()
{
    const int load = loadNumber();
    // The groups come first because readTruckDocument() skips the truck's groups when the group
    // model has no rows.
    m_groupsLoader->load([this, load] {
        if (isLatestLoad(load))
            requestTruckDocument(load);
    });
}

void TruckModel::requestTruckDocument(int load)
{
    QUrlQuery query;
    // Names the three relations that readTruckDocument() reads as lists from the reply.
    HttpRequest::bindRelations(query,
        QJsonObject { { QStringLiteral("fuelCards"), true }, { QStringLiteral("transponders"), true },
            { QStringLiteral("truckGroups"), true } },
        true);
    // The "extraData." values read later depend on this: the in-progress order, the driver's
    // coordinator and the load board provider.
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    QUrl url(HttpPath::format(u"trucks/%1", itemId()));
    url.setQuery(query);
    HttpRequest *request = fleet::newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            // A reply to an earlier load would overwrite the truck shown now.
            if (!isLatestLoad(load))
                return;
            // Kept before the outcome is known, so after a failed load recordValues no longer
            // holds the previous truck.
            recordValues = fleet::firstRow(result);
            if (result.isSuccess() && !recordValues.isEmpty()) {
                readTruckDocument(recordValues);
            } else {
                // The service's own text goes first. A successful reply without a row has none and
                // becomes "Not found!".
                m_errorText = result.errorText;
                if (m_errorText.isEmpty() && recordValues.isEmpty())
                    m_errorText = tr("Not found!");
            }
            // Emitted after a failed load too, as is the comment alert, so a listener has to look
            // at the error text to tell the two apart.
            Q_EMIT loaded(false);
            m_alert->callAllert(QStringLiteral("trucks"), itemId());
        },
        Qt::QueuedConnection);
    request->get(url.toString());
}

// Fills the members first and emits the id signals at the end, so their handlers see one complete
// truck. The drivers are written directly: setDriverId() would start a coordinator look-up for
// each loaded truck.
void TruckModel::readTruckDocument(const QVariantMap &row)
{
    m_loaded = false;
    // Accepts dotted names such as "extraData.driverDispatcherId" for values nested in the
    // document.
    const auto value
        = [&row](const char *key) { return HttpRecordPath::value(row, QString::fromLatin1(key)); };
    const auto text = [&value](const char *key) { return value(key).toString(); };
    const auto key = [&value](const char *name) { return DB::ForeignKey(DB::keyText(value(name))); };
    // Takes a real date or ISO text: "2024-03-01" gives 1 March 2024, while empty or malformed
    // text gives an invalid QDate.
    const auto date = [&value](const char *name) {
        const QVariant v = value(name);
        return v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString(), Qt::ISODate);
    };
    m_driverId = key("driverId");
    // Taken from the same value, so a save right after a load finds no changed assignment and asks
    // nothing.
    m_initialDriverId = m_driverId;
    m_coDriverId = key("coDriverId");
    m_trailerId = key("trailerId");
    m_initialCoDriverId = m_coDriverId;
    m_initialTrailerId = m_trailerId;
    m_locationId = key("locationId");
    m_dispatcherId = key("dispatcherId");
    m_companyId = key("companyId");
    m_customerId = key("customerId");
    m_make = text("make");
    m_model = text("model");
    m_ownerId = key("ownerId");
    m_lessorId = key("lessorId");
    m_lesseeId = key("lesseeId");
    // Some names differ between the document and the model: the plate is "tag", the unit
    // "unitNumber", the VIN "vinNumber". saveModel() writes the same names back, so a change
    // belongs in both places.
    m_vin = text("vinNumber");
    m_state = text("state");
    m_plate = text("tag");
    m_year = text("year");
    m_unit = text("unitNumber");
    m_comments = text("comments");
    m_locationDate = value("locationDate").toDateTime();
    m_assignedDate = date("assignedDate");
    m_initialAssignedDate = m_assignedDate;
    m_liabilityOffDate.setDate(date("liabilityOffDate"));
    m_liabilityOnDate = date("liabilityOnDate");
    m_purchaseDate = date("purchaseDate");
    m_expirationDate.setDate(date("expirationDate"));
    m_tax2290DueDate.setDate(date("tax2290DueDate"));
    m_active = value("active").toBool();
    m_fuelType = text("fuelType");
    m_mpg = value("mpG").toDouble();
    m_trailerInProgressOrderId = key("extraData.inProgressOrderId");
    // validate() compares this with the truck's own coordinator, so a difference already present
    // in the document gives a warning on the first save.
    m_driverDispatcherId = key("extraData.driverDispatcherId");
    m_loadBoardDatProviderId = key("extraData.loadBoardDatProviderId");

    // If several entries are for "dat", the last one wins.
    for (const QVariant &posting : row.value(QStringLiteral("postingData")).toList()) {
        const QVariantMap entry = posting.toMap();
        if (entry.value(QStringLiteral("provider")).toString() == QLatin1String("dat"))
            setPostingIdDAT(entry.value(QStringLiteral("postingId")).toString());
    }
    m_fuelCardsModel->setInitialCheckedValues(initialCheckedFuelCards(
        QJsonArray::fromVariantList(row.value(QStringLiteral("fuelCards")).toList())));
    m_transpondersModel->setInitialCheckedValues(initialCheckedTransponders(
        QJsonArray::fromVariantList(row.value(QStringLiteral("transponders")).toList())));
    if (m_groupModel->rowCount() > 0) {
        const QVariant groups = row.value(QStringLiteral("truckGroups"));
        // The order counts: fillMainGroups() reads the ticks set here and restores the main group
        // written on the next line.
        m_groupsLoader->checkGroups(groups);
        setMainGroup(key("truckGroupId").toString());
        // A truck with groups 3 and 8 but no main group sets this, and its main group stays empty.
        // A truck with no groups does not, so the first group ticked later can become the main
        // one.
        m_keepMainGroupEmpty = !m_mainGroup.isValid() && !groups.toList().isEmpty();
        fillMainGroups();
    }
    m_trailerEnabled = ConfigurationManager::getInstance()
                           ->getValue(ConfigurationManager::OrderTimeLocationContinuity)
                           .toBool()
        ? !m_trailerInProgressOrderId.isValid()
        : true;
    Q_EMIT driverIdChanged();
    Q_EMIT coDriverIdChanged();
    Q_EMIT dispatcherIdChanged();
    Q_EMIT dataChanged();
    m_loaded = true;
}

// Both names are read as JSON strings, so a number stored as a JSON number gives empty text and
// falls back to the RFID. An id that is missing or not a JSON number becomes "0".
QList<QPair<QString, QString>> TruckModel::initialCheckedFuelCards(const QJsonArray &cards) const
{
    QList<QPair<QString, QString>> out;
    for (const QJsonValue &value : cards) {
        const QJsonObject card = value.toObject();
        QString name = card.value(QStringLiteral("cardNumber")).toString();
        if (name.isEmpty())
            name = card.value(QStringLiteral("rfid")).toString();
        out.append({ name, QString::number(card.value(QStringLiteral("id")).toInteger()) });
    }
    return out;
}

QList<QPair<QString, QString>> TruckModel::initialCheckedTransponders(const QJsonArray &transponders) const
{
    QList<QPair<QString, QString>> out;
    for (const QJsonValue &value : transponders) {
        const QJsonObject transponder = value.toObject();
        out.append({ transponder.value(QStringLiteral("transponderNumber")).toString(),
            QString::number(transponder.value(QStringLiteral("id")).toInteger()) });
    }
    return out;
}

// With groups 3 and 8 ticked and 8 as main group, the list becomes blank, 3, 8 and 8 is chosen
// again. With 8 unticked, the first ticked group, 3, takes its place unless m_keepMainGroupEmpty
// is set.
void TruckModel::fillMainGroups()
{
    // A copy, because the next line empties the member.
    const DB::ForeignKey noted = m_mainGroup;
    setMainGroup(QString());
    m_mainGroupModel->clear();
    // The blank entry lets the user choose no main group.
    m_mainGroupModel->addItem(QStringLiteral(" "), 0);
    const auto checked = m_groupModel->checkedItems();
    for (const auto &[name, value] : checked)
        m_mainGroupModel->addItem(name, value.toString());
    bool restored = false;
    if (noted.isValid()) {
        for (const auto &[name, value] : checked)
            if (value.toString() == noted.toString()) {
                setMainGroup(noted.toString());
                restored = true;
                break;
            }
    }
    // The check for an empty list comes first because first() needs at least one element.
    if (!restored && !m_keepMainGroupEmpty && !checked.isEmpty())
        setMainGroup(m_groupModel->checkedValues().first().toString());
    Q_EMIT dataChanged();
}

void TruckModel::saveModel()
{
    if (m_reassignTransponders) {
        // Remembered before clear(), so that handleSaved() can restore the picks if the service
        // refuses the save.
        m_transpondersBeforeReassignment = m_transpondersModel->checkedItems();
        m_transpondersModel->clear();
        m_transpondersModel->setInitialCheckedValues(
            m_reassignmentModel->checkedAssets(ReassignmentModel::Transponder));
    }
    if (m_reassignFuelCards) {
        m_fuelCardsBeforeReassignment = m_fuelCardsModel->checkedItems();
        m_fuelCardsModel->clear();
        m_fuelCardsModel->setInitialCheckedValues(
            m_reassignmentModel->checkedAssets(ReassignmentModel::FuelCard));
    }
    // The whole record is sent on each save, not just the changed fields, so a member that was not
    // loaded properly would overwrite the stored value.
    HttpParams body;
    body.insert(QStringLiteral("active"), m_active);
    body.insert(QStringLiteral("make"), m_make);
    body.insert(QStringLiteral("year"), m_year);
    body.insert(QStringLiteral("ownerId"), m_ownerId);
    body.insert(QStringLiteral("lessorId"), m_lessorId);
    body.insert(QStringLiteral("lesseeId"), m_lesseeId);
    body.insert(QStringLiteral("companyId"), m_companyId);
    body.insert(QStringLiteral("unitNumber"), m_unit);
    body.insert(QStringLiteral("comments"), m_comments);
    body.insert(QStringLiteral("driverId"), m_driverId);
    body.insert(QStringLiteral("assignedDate"), m_assignedDate);
    body.insert(QStringLiteral("coDriverId"), m_coDriverId);
    body.insert(QStringLiteral("dispatcherId"), m_dispatcherId);
    body.insert(QStringLiteral("model"), m_model);
    body.insert(QStringLiteral("tag"), m_plate);
    body.insert(QStringLiteral("state"), m_state);
    body.insert(QStringLiteral("vinNumber"), m_vin);
    body.insert(QStringLiteral("expirationDate"), m_expirationDate.date());
    body.insert(QStringLiteral("purchaseDate"), m_purchaseDate);
    body.insert(QStringLiteral("liabilityOnDate"), m_liabilityOnDate);
    body.insert(QStringLiteral("liabilityOffDate"), m_liabilityOffDate.date());
    body.insert(QStringLiteral("fuelType"), m_fuelType);
    body.insert(QStringLiteral("mpG"), m_mpg);
    body.insert(QStringLiteral("customerId"), m_customerId);
    body.insert(QStringLiteral("trailerId"), m_trailerId);
    body.insert(QStringLiteral("locationId"), m_locationId);
    body.insert(QStringLiteral("locationDate"), m_locationDate);
    body.insert(QStringLiteral("tax2290DueDate"), m_tax2290DueDate.date());
    body.insert(QStringLiteral("truckGroupId"), m_mainGroup);
    body.insert(QStringLiteral("truckGroups"), m_groupModel->checkedVariantList(QStringLiteral("id")));
    body.insert(QStringLiteral("fuelCards"), m_fuelCardsModel->checkedVariantList(QStringLiteral("id")));
    body.insert(
        QStringLiteral("transponders"), m_transpondersModel->checkedVariantList(QStringLiteral("id")));

    QUrlQuery query;
    // Makes the reply carry the load board provider that handleSaved() reads for a new truck.
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    // as_const keeps the loop from detaching, that is copying, the shared list.
    for (const QVariant &kind : std::as_const(m_reassignments))
        query.addQueryItem(QStringLiteral("reassignments[]"), kind.toString());
    // Decided once and passed to the reply handler, since the URL, the verb and the handling of
    // the reply have to agree.
    const bool newRecord = isNew();
    QUrl url(newRecord ? QStringLiteral("trucks") : HttpPath::format(u"trucks/%1", itemId()));
    url.setQuery(query);
    HttpRequest *request = fleet::newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, newRecord](const HttpResult &result) { handleSaved(result, newRecord); },
        Qt::QueuedConnection);
    if (newRecord)
        request->post(url.toString(), body, 0);
    else
        request->put(url.toString(), body);
}

void TruckModel::handleSaved(const HttpResult &result, bool newRecord)
{
    const bool success = result.isSuccess();
    if (success) {
        // The saved coordinator becomes the accepted one, so the next save does not repeat the
        // warning. The initial keys below move forward for the same reason: saved assignments no
        // longer count as changes.
        m_driverDispatcherId = m_dispatcherId;
        m_initialDriverId = m_driverId;
        m_initialCoDriverId = m_coDriverId;
        m_initialTrailerId = m_trailerId;
        m_initialAssignedDate = m_assignedDate;
        m_fuelCardsBeforeReassignment.clear();
        m_transpondersBeforeReassignment.clear();
        m_errorText.clear();
        if (newRecord) {
            const QVariantMap row = fleet::firstRow(result);
            // From here on the model is an existing record, and the next save goes out as a PUT to
            // "trucks/<id>".
            setId(row.value(QStringLiteral("id")).toString());
            m_loadBoardDatProviderId = DB::ForeignKey(
                DB::keyText(HttpRecordPath::value(row, QStringLiteral("extraData.loadBoardDatProviderId"))));
            Q_EMIT dataChanged();
        }
    } else {
        // Only picks that saveModel() replaced are put back. The flag tells which, so the flags
        // may be reset only after this block.
        if (m_reassignTransponders) {
            m_transpondersModel->clear();
            m_transpondersModel->setInitialCheckedValues(m_transpondersBeforeReassignment);
        }
        if (m_reassignFuelCards) {
            m_fuelCardsModel->clear();
            m_fuelCardsModel->setInitialCheckedValues(m_fuelCardsBeforeReassignment);
        }
        m_errorText = result.errorText;
    }
    // Done after success and failure alike: a retry has to pass the check again, and the user's
    // consent is asked anew.
    m_reassignFuelCards = false;
    m_reassignTransponders = false;
    m_reassignments.clear();
    m_reassignmentModel->clear();
    // Emitted last, so a handler that reloads or saves again finds the choices of this save
    // already cleared.
    Q_EMIT saved(success);
}

// The accident's record on the service: reading and storing it, its form
// fields, its tables following its id, and the claims it links.

#include "AccidentModel.h"

#include "models/comments/CommentsListHttpModel.h"
#include "models/edit/RecordReply.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/PhotosHttpModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

namespace {

// Pairs a form field's key with its untranslated label. Plain character pointers let the table be
// constexpr; the translation happens only when the field is registered.
struct AccidentModelRecordSetting
{
    const char *key;
    const char *label;
};

// These keys name form fields and differ from the record's own names: the claimant is
// "ClaimantName" here but "claimantId" in fill and saveModel. Each label is marked with the
// context "AccidentModel", which must equal the class name because tr looks it up there.
constexpr AccidentModelRecordSetting accidentFields[]
    = { { "FileNumber", QT_TRANSLATE_NOOP("AccidentModel", "File #") },
          { "3rdPartyFileNumber", QT_TRANSLATE_NOOP("AccidentModel", "3rd Party File #") },
          { "Status", QT_TRANSLATE_NOOP("AccidentModel", "Status") },
          { "DateOfLoss", QT_TRANSLATE_NOOP("AccidentModel", "Date of Loss") },
          { "Location", QT_TRANSLATE_NOOP("AccidentModel", "Location") },
          { "LocationDescription", QT_TRANSLATE_NOOP("AccidentModel", "Location Description") },
          { "ClaimantName", QT_TRANSLATE_NOOP("AccidentModel", "Claimant Name") },
          { "TowingLocation", QT_TRANSLATE_NOOP("AccidentModel", "Towing Location") },
          { "PadaFacility", QT_TRANSLATE_NOOP("AccidentModel", "PADA Facility") },
          { "InsuranceReported", QT_TRANSLATE_NOOP("AccidentModel", "Insurance Reported") },
          { "Injury", QT_TRANSLATE_NOOP("AccidentModel", "Injury") },
          { "DamagesCost", QT_TRANSLATE_NOOP("AccidentModel", "Damages Cost") },
          { "Company", QT_TRANSLATE_NOOP("AccidentModel", "Company") },
          { "OrderId", QT_TRANSLATE_NOOP("AccidentModel", "Order ID") },
          { "Driver", QT_TRANSLATE_NOOP("AccidentModel", "Driver") },
          { "Truck", QT_TRANSLATE_NOOP("AccidentModel", "Truck") },
          { "Trailer", QT_TRANSLATE_NOOP("AccidentModel", "Trailer") },
          { "Description", QT_TRANSLATE_NOOP("AccidentModel", "Description") } };

// The position is the link to the Injury enum: entry 1 is "bodilyInjury" and BodilyInjury is 1.
// Both fill and saveModel index this array by enum value, so the two orders have to change
// together.
constexpr const char *injuryKeys[] = { "humanFatality", "bodilyInjury", "towAwayAccident" };

} // namespace

QString AccidentModel::accidentPath() const
{
    // For the accident with id 12 this gives "accidents/12".
    return HttpPath::of(QStringLiteral("accidents"), itemId());
}

void AccidentModel::initFieldsModel()
{
    EditFieldsModel *fields = fieldsModel();
    // Without a fields model the flag stays unset, so a later call can still register the fields.
    if (!fields || m_fieldsRegistered)
        return;
    m_fieldsRegistered = true;
    // Labels are translated at this moment, in the language then active, and are not translated
    // again by later calls.
    for (const AccidentModelRecordSetting &field : accidentFields)
        fields->addField(QString::fromLatin1(field.key), tr(field.label),
            EditFieldsModel::EditableOptions(
                EditFieldsModel::EditableVisible | EditFieldsModel::EditableRequired),
            true, false);
}

void AccidentModel::loadExisting()
{
    // The callback form matters because the reply arrives later, and fill has nothing to read
    // until recordValues is filled.
    readRecord(accidentPath(), [this] { fill(); });
}

void AccidentModel::fill()
{
    // A key absent from the record yields an invalid QVariant, which converts to empty text, 0 or
    // false below, so an incomplete record resets those members instead of leaving the previous
    // accident's values.
    const auto value = [this](const char *key) { return recordValues.value(QString::fromLatin1(key)); };
    // The conversion toUInt gives 0 for a missing, null or non-numeric value, so such an id
    // becomes a key built from 0.
    const auto key = [](const QVariant &v) { return DB::ForeignKey(v.toUInt()); };
    // Done first, so anything that reacts to the order's signal by filling in the truck, trailer,
    // driver or company is overridden by the record's own values below.
    setOrderId(value("orderId").toString());
    m_caseNumber = value("caseNumber").toString();
    m_fileNumber = value("fileNumber").toString();
    m_description = value("description").toString();
    m_locationDescription = value("locationDescription").toString();
    m_locationId = key(value("locationId"));
    m_truckId = key(value("truckId"));
    m_trailerId = key(value("trailerId"));
    m_driverId = key(value("driverId"));
    m_claimantId = key(value("claimantId"));
    m_companyId = key(value("companyId"));
    m_dateOfLost = value("dateOfLost").toDateTime();
    m_insuranceReportedDate = value("insuranceReportedDate").toDateTime();
    m_damagesCost = value("damagesCost").toDouble();
    // An unknown key is stored as -1 here; the original text remains in recordValues for saveModel
    // to send back.
    m_status = enumFromKey<Status>(value("status").toString());
    m_loses = value("loses").toBool();
    m_cargoDamage = value("cargoDamage").toBool();
    m_policeCalled = value("policeCalled").toBool();
    m_citation = value("citation").toBool();
    m_witnesses = value("witnesses").toBool();
    m_otherPassengers = value("otherPassengers").toBool();
    m_dotRecordable = value("dotRecordable").toBool();
    // Injury, PADA and towing go through their setters because their properties notify with
    // separate signals, which the closing dataChanged does not cover.
    setInjury(value("injury").toBool());
    // The places belong to a record with PADA and towing on only.
    setPADA(value("pada").toBool());
    // Tests the member, not the raw value, so setPADA has to come first. A record with pada false
    // and padaCompanyId 5 opens with an empty facility, and towing treats its location the same
    // way.
    m_padaCompanyId = m_pada ? key(value("padaCompanyId")) : DB::ForeignKey();
    setTowing(value("towing").toBool());
    m_towingLocationId = m_towing ? key(value("towingLocationId")) : DB::ForeignKey();
    // Choosing the injuries runs the PADA rule: a bodily injury stored with
    // PADA off opens with PADA on.
    QList<QString> injuries;
    // Builds the checked values as enum numbers in text form: a record with humanFatality and
    // towAwayAccident set gives "0" and "2".
    for (int i = 0; i < 3; ++i)
        if (value(injuryKeys[i]).toBool())
            injuries.append(QString::number(i));
    m_injuryModel->setCheckedValues(injuries);
    applyPadaRule();
    // One signal announces all the members written directly above, so listeners see the finished
    // record and not a half-filled one.
    Q_EMIT dataChanged();
}

void AccidentModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("description"), m_description);
    params.insert(QStringLiteral("locationDescription"), m_locationDescription);
    params.insert(QStringLiteral("trailerId"), m_trailerId);
    params.insert(QStringLiteral("truckId"), m_truckId);
    params.insert(QStringLiteral("driverId"), m_driverId);
    params.insert(QStringLiteral("locationId"), m_locationId);
    // A key this client does not know goes back as the service sent it.
    insertEnumParam(params, QStringLiteral("status"), m_status, recordValues, QStringLiteral("status"));
    params.insert(QStringLiteral("caseNumber"), m_caseNumber);
    params.insert(QStringLiteral("fileNumber"), m_fileNumber);
    params.insert(QStringLiteral("claimantId"), m_claimantId);
    params.insert(QStringLiteral("dateOfLost"), m_dateOfLost);
    params.insert(QStringLiteral("insuranceReportedDate"), m_insuranceReportedDate);
    // An amount or box the record holds as unknown is shown as 0 or
    // unchecked: it goes back unknown until the user sets it.
    const auto keepingNull = [&](const char *name, const QVariant &value) {
        // The name is both the parameter sent and the key looked up in recordValues, so it has to
        // match the record's spelling exactly.
        params.insertKeepingNull(QString::fromLatin1(name), value, recordValues);
    };
    keepingNull("damagesCost", m_damagesCost);
    params.insert(QStringLiteral("orderId"), m_orderId);
    keepingNull("towing", m_towing);
    params.insert(QStringLiteral("companyId"), m_companyId);
    keepingNull("pada", m_pada);
    params.insert(QStringLiteral("padaCompanyId"), m_padaCompanyId);
    params.insert(QStringLiteral("towingLocationId"), m_towingLocationId);
    keepingNull("injury", m_injury);
    keepingNull("loses", m_loses);
    keepingNull("cargoDamage", m_cargoDamage);
    keepingNull("policeCalled", m_policeCalled);
    keepingNull("dotRecordable", m_dotRecordable);
    keepingNull("citation", m_citation);
    keepingNull("witnesses", m_witnesses);
    keepingNull("otherPassengers", m_otherPassengers);
    // All three booleans are sent, including the unchecked ones, so clearing a choice reaches the
    // service as false instead of being left out.
    for (int i = 0; i < 3; ++i)
        keepingNull(injuryKeys[i], hasInjury(Injury(i)));
    // A new accident goes to the collection because it has no id to address; a stored one goes to
    // its own path.
    writeRecord(isNew() ? QStringLiteral("accidents") : accidentPath(), params);
}

void AccidentModel::onIdChanged()
{
    // Going through ForeignKey gives one uniform text for the id and a validity test, which
    // decides below whether the claims table gets a path.
    const DB::ForeignKey key(itemId());
    const QString id = key.toString();
    // An unsaved accident lists nothing: its claims table gets no path.
    m_claimsModel->setForeignKey(id);
    // Accident 12 lists "accidents/12/claims".
    m_claimsModel->setPath(key.isValid() ? HttpPath::format(u"accidents/%1/claims", id) : QString());
    // The same word is paired with this table in loadTabsCounters; keep the two equal.
    m_claimsModel->setCounterKey(QStringLiteral("claims"));
    m_filesModel->setForeignKeys(QStringLiteral("accidents"), id);
    m_photosModel->setForeignKeys(QStringLiteral("accidents"), id);
    m_commentsModel->setForeignKeys(QStringLiteral("accidents"), id);
}

void AccidentModel::loadTabsCounters()
{
    // An unsaved accident has no id to count under, so no request is made.
    if (isNew())
        return;
    askCounters(this, QStringLiteral("accidents"), itemId(),
        { { "files", m_filesModel }, { "comments", m_commentsModel }, { "claims", m_claimsModel },
            { "photos", m_photosModel } });
}

void AccidentModel::addClaim(const QString &id)
{
    sendLink(true, id);
}

// Unlinking takes the same checks as linking: an empty id would name the
// link collection itself, an unsaved accident one that is not there.
void AccidentModel::deleteClaim(const QString &id)
{
    sendLink(false, id);
}

void AccidentModel::sendLink(bool link, const QString &claimId)
{
    // The accident's id is tested for validity as well as for being new, since it becomes part of
    // the path.
    if (isNew() || !DB::ForeignKey(itemId()).isValid() || claimId.isEmpty())
        return;
    HttpRequest *request = newRecordRequest();
    // Passing this as the context drops the connection when the model is destroyed, so a late
    // reply cannot reach a dead object. On success the claims table is queried again, so the list
    // shows the service's state and not a local guess.
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess())
            m_claimsModel->select();
        else
            Q_EMIT error(result.errorText, TextNormal);
    });
    // Linking and unlinking share one path and differ only in the verb: claim 34 on accident 12 is
    // "accidents/12/claims/34", posted with no parameters to link and deleted to unlink.
    const QString path = HttpPath::of(accidentPath(), "claims", claimId);
    if (link)
        request->post(path, HttpParams(), 0);
    else
        request->deleteResource(path);
}

// The claim's record on the service: reading and storing it, its form
// fields, its tables following its id, and the accidents, contacts and
// charges it links or deletes.

#include "ClaimModel.h"

#include "models/comments/CommentsListHttpModel.h"
#include "models/edit/RecordReply.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/PhotosHttpModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

struct ClaimModelRecordSetting
{
    const char *key;
    const char *label;
    int options;
};

constexpr int claimModelRecordVisibility = EditFieldsModel::EditableVisible;
constexpr int claimModelRecordBoth = EditFieldsModel::EditableVisible | EditFieldsModel::EditableRequired;

constexpr ClaimModelRecordSetting claimFields[]
    = { { "TypeOfLoss", QT_TRANSLATE_NOOP("ClaimModel", "Type of Loss"), claimModelRecordBoth },
          { "DateOfLoss", QT_TRANSLATE_NOOP("ClaimModel", "Date of Loss"), claimModelRecordBoth },
          { "3PartyClaimNumber", QT_TRANSLATE_NOOP("ClaimModel", "3Party Claim #"), claimModelRecordBoth },
          { "ClaimantName", QT_TRANSLATE_NOOP("ClaimModel", "Claimant Name"), claimModelRecordBoth },
          { "Broker", QT_TRANSLATE_NOOP("ClaimModel", "Broker"), claimModelRecordVisibility },
          { "LocationsOfLoss", QT_TRANSLATE_NOOP("ClaimModel", "Locations of Loss"), claimModelRecordBoth },
          { "Towing", QT_TRANSLATE_NOOP("ClaimModel", "Towing"), claimModelRecordBoth },
          { "Company", QT_TRANSLATE_NOOP("ClaimModel", "Company"), claimModelRecordBoth },
          { "OrderId", QT_TRANSLATE_NOOP("ClaimModel", "Order ID"), claimModelRecordBoth },
          { "InvoiceNumber", QT_TRANSLATE_NOOP("ClaimModel", "Invoice Number"), claimModelRecordVisibility },
          { "Truck", QT_TRANSLATE_NOOP("ClaimModel", "Truck"), claimModelRecordBoth },
          { "Trailer", QT_TRANSLATE_NOOP("ClaimModel", "Trailer"), claimModelRecordBoth },
          { "Driver", QT_TRANSLATE_NOOP("ClaimModel", "Driver"), claimModelRecordBoth },
          { "Coordinator", QT_TRANSLATE_NOOP("ClaimModel", "Coordinator"), claimModelRecordBoth },
          { "CheckNumber", QT_TRANSLATE_NOOP("ClaimModel", "Check Number"), claimModelRecordBoth },
          { "AmountPaid", QT_TRANSLATE_NOOP("ClaimModel", "Amount paid"), claimModelRecordBoth },
          { "AmountClaimed", QT_TRANSLATE_NOOP("ClaimModel", "Amount Claimed"), claimModelRecordBoth },
          { "AmountPaidByOO", QT_TRANSLATE_NOOP("ClaimModel", "Amount paid by O/O"), claimModelRecordBoth },
          { "AmountPaidByIC", QT_TRANSLATE_NOOP("ClaimModel", "Amount paid by IC"), claimModelRecordBoth },
          { "AmountPaidByAP", QT_TRANSLATE_NOOP("ClaimModel", "Amount paid by AP"), claimModelRecordBoth },
          { "AmountDeclined", QT_TRANSLATE_NOOP("ClaimModel", "Amount Declined"), claimModelRecordBoth },
          { "AmountSalvaged", QT_TRANSLATE_NOOP("ClaimModel", "Amount Salvaged"), claimModelRecordBoth },
          { "AmountSubrogated", QT_TRANSLATE_NOOP("ClaimModel", "Amount Subrogated"), claimModelRecordBoth },
          { "Description", QT_TRANSLATE_NOOP("ClaimModel", "Description"), claimModelRecordBoth } };

} // namespace

const char *const ClaimModel::amountKeys[ClaimModel::amountCount]
    = { "amount", "amountClaimed", "amountPaidByOo", "amountPaidByIc", "amountPaidByAp", "amountDeclined",
          "amountSalvaged", "amountSubrogated" };

QString ClaimModel::claimPath() const
{
    return HttpPath::of(QStringLiteral("claims"), itemId());
}

void ClaimModel::initFieldsModel()
{
    EditFieldsModel *fields = fieldsModel();
    if (!fields || m_fieldsRegistered)
        return;
    m_fieldsRegistered = true;
    for (const ClaimModelRecordSetting &field : claimFields)
        fields->addField(QString::fromLatin1(field.key), tr(field.label),
            EditFieldsModel::EditableOptions(field.options), true, false);
}

void ClaimModel::loadExisting()
{
    QUrl url(claimPath());
    QUrlQuery query;
    HttpRequest::bindRelations(
        query, QJsonObject { { QStringLiteral("driver"), true }, { QStringLiteral("order"), true } }, true);
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    url.setQuery(query);
    readRecord(url.toString(), [this] { fill(); });
}

void ClaimModel::fill()
{
    const auto value = [this](const char *key) { return recordValues.value(QString::fromLatin1(key)); };
    const auto nested
        = [this](const char *path) { return HttpRecordPath::value(recordValues, QString::fromLatin1(path)); };
    const auto key = [](const QVariant &v) { return DB::ForeignKey(v.toUInt()); };
    m_orderId = DB::ForeignKey(value("orderId").toString());
    m_caseNumber = value("caseNumber").toString();
    m_fileNumber = value("fileNumber").toString();
    m_description = value("description").toString();
    m_checkNumber = value("checkNumber").toString();
    m_locationId = key(value("locationId"));
    m_truckId = key(value("truckId"));
    m_trailerId = key(value("trailerId"));
    m_driverId = key(value("driverId"));
    m_payToOwner = nested("driver.extraData.hasOwner").toBool();
    m_coordinatorId = key(value("coordinatorId"));
    m_claimantId = key(value("claimantId"));
    m_dateOfLost = value("dateOfLost").toDateTime();
    m_status = enumFromKey<Status>(value("status").toString());
    m_preventable = value("preventable").toBool();
    m_companyId = key(value("companyId"));
    m_countCharges = nested("extraData.countCharges").toUInt();
    m_invoiceNumber = nested("order.invoiceNumber").toString();
    m_broker = key(nested("order.billCustomerId"));
    // The towing places and the amounts belong to a claim with towing and
    // with a type of loss only.
    m_towing = value("towing").toBool();
    m_towingCompanyId = m_towing ? key(value("towingCompanyId")) : DB::ForeignKey();
    m_towingLocationId = m_towing ? key(value("towingLocationId")) : DB::ForeignKey();
    m_typeOfLoss = enumFromKey<Type>(value("type").toString());
    for (int i = 0; i < amountCount; ++i)
        m_amounts[i] = m_typeOfLoss != None ? value(amountKeys[i]).toDouble() : 0.0;
    Q_EMIT orderIdChanged();
    Q_EMIT towingChanged();
    Q_EMIT typeOfLossChanged();
    Q_EMIT countChargesChanged();
    Q_EMIT dataChanged();
}

void ClaimModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("description"), m_description);
    params.insert(QStringLiteral("orderId"), m_orderId);
    params.insert(QStringLiteral("trailerId"), m_trailerId);
    params.insert(QStringLiteral("truckId"), m_truckId);
    params.insert(QStringLiteral("driverId"), m_driverId);
    params.insert(QStringLiteral("coordinatorId"), m_coordinatorId);
    params.insert(QStringLiteral("locationId"), m_locationId);
    // A key this client does not know goes back as the service sent it.
    insertEnumParam(params, QStringLiteral("status"), m_status, recordValues, QStringLiteral("status"));
    insertEnumParam(params, QStringLiteral("type"), m_typeOfLoss, recordValues, QStringLiteral("type"));
    params.insert(QStringLiteral("caseNumber"), m_caseNumber);
    params.insert(QStringLiteral("fileNumber"), m_fileNumber);
    params.insert(QStringLiteral("claimantId"), m_claimantId);
    params.insert(QStringLiteral("dateOfLost"), m_dateOfLost);
    // Amounts and boxes the record holds as unknown are shown as 0 and
    // unchecked: they go back unknown until the user sets them.
    params.insertKeepingNull(QStringLiteral("preventable"), m_preventable, recordValues);
    params.insert(QStringLiteral("companyId"), m_companyId);
    params.insertKeepingNull(QStringLiteral("towing"), m_towing, recordValues);
    params.insert(QStringLiteral("towingCompanyId"), m_towingCompanyId);
    params.insert(QStringLiteral("towingLocationId"), m_towingLocationId);
    params.insert(QStringLiteral("checkNumber"), m_checkNumber);
    for (int i = 0; i < amountCount; ++i)
        params.insertKeepingNull(QString::fromLatin1(amountKeys[i]), m_amounts[i], recordValues);
    writeRecord(isNew() ? QStringLiteral("claims") : claimPath(), params);
}

void ClaimModel::onIdChanged()
{
    const DB::ForeignKey key(itemId());
    const QString id = key.toString();
    // An unsaved claim lists nothing: its tables get no path.
    const auto bind = [&](HttpTableListModel *table, const char *segment, const char *counter) {
        table->setForeignKey(id);
        table->setPath(
            key.isValid() ? HttpPath::format(u"claims/%1/%2", id, QLatin1String(segment)) : QString());
        table->setCounterKey(QString::fromLatin1(counter));
    };
    bind(m_accidentsModel, "accidents", "accidents");
    m_filesModel->setForeignKeys(QStringLiteral("claims"), id);
    m_photosModel->setForeignKeys(QStringLiteral("claims"), id);
    m_commentsModel->setForeignKeys(QStringLiteral("claims"), id);
    bind(m_contactsModel, "contacts", "contacts");
    bind(m_chargesModel, "driver-charges", "charges");
}

void ClaimModel::loadTabsCounters()
{
    if (isNew())
        return;
    askCounters(this, QStringLiteral("claims"), itemId(),
        { { "files", m_filesModel }, { "comments", m_commentsModel }, { "accidents", m_accidentsModel },
            { "photos", m_photosModel }, { "contacts", m_contactsModel }, { "charges", m_chargesModel } });
}

void ClaimModel::addAccident(const QString &accidentId)
{
    sendLink(true, accidentId);
}

// Unlinking takes the same checks as linking: an empty id would name the
// link collection itself, an unsaved claim a claim that is not there.
void ClaimModel::deleteAccident(const QString &accidentId)
{
    sendLink(false, accidentId);
}

void ClaimModel::sendLink(bool link, const QString &accidentId)
{
    if (isNew() || !DB::ForeignKey(itemId()).isValid() || accidentId.isEmpty())
        return;
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess())
            m_accidentsModel->select();
        else
            Q_EMIT error(result.errorText, TextNormal);
    });
    const QString path = HttpPath::of(claimPath(), "accidents", accidentId);
    if (link)
        request->post(path, HttpParams(), 0);
    else
        request->deleteResource(path);
}

void ClaimModel::deleteUnder(const QString &path, const std::function<void()> &done)
{
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, done](const HttpResult &result) {
            if (result.isSuccess())
                done();
            else
                Q_EMIT error(result.errorText, TextNormal);
        },
        Qt::QueuedConnection);
    request->deleteResource(path);
}

void ClaimModel::deleteContact(const QString &id)
{
    if (!DB::ForeignKey(id).isValid())
        return;
    deleteUnder(HttpPath::of(claimPath(), "contacts", id), [this] { m_contactsModel->select(); });
}

void ClaimModel::deleteCharge(const QString &id)
{
    if (!m_driverId.isValid() || !DB::ForeignKey(id).isValid())
        return;
    deleteUnder(HttpPath::format(u"drivers/%1/charges/%2", m_driverId.toString(), id), [this] {
        if (m_countCharges > 0)
            --m_countCharges;
        Q_EMIT countChargesChanged();
        m_chargesModel->select();
    });
}

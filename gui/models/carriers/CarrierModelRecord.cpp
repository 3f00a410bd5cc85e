// Loading, saving and the tab tables of CarrierModel.

#include "CarrierModel.h"

#include "CarrierSettlementsListModel.h"
#include "models/comments/CarrierCommentsListModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

namespace {

// A reply without a parser gives an empty map, so callers can test isEmpty() or look up keys
// without checking a pointer first.
QVariantMap carrierModelRecordFirstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

// "yyyy-MM-dd" or a date-time gives its date; anything else no date.
QDate carrierModelRecordDateOf(const QVariant &value)
{
    // A null or missing value turns into empty text here, which parses to no date.
    const QString text = value.toString();
    // The first ten characters of "yyyy-MM-ddTHH:mm:ss" are its date part; a shorter text is
    // parsed as it stands.
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    // A longer text must also parse as a whole date-time, so a good date followed by something
    // unreadable gives no date instead of its first ten characters.
    if (text.size() > 10 && !QDateTime::fromString(text, Qt::ISODateWithMs).isValid())
        date = QDate();
    return date;
}

} // namespace

HttpRequest *CarrierModel::newRequest()
{
    auto *request = new HttpRequest;
    // The request has no parent and no method here keeps its pointer, so freeing it is left to
    // auto-delete.
    request->setAutoDelete(true);
    return request;
}

// Changes the members without any signal and leaves recordValues alone; loadNew() clears that map
// and tells the page.
void CarrierModel::resetFields()
{
    for (QString *text : { &m_name, &m_scac, &m_address, &m_city, &m_state, &m_zip, &m_country, &m_usdot,
             &m_mcNumber, &m_legalName, &m_phoneNumber, &m_faxNumber, &m_email, &m_taxId, &m_website,
             &m_eldProvider, &m_ferrowProvider, &m_factoringCompany, &m_macropointCarrierId })
        text->clear();
    m_contractDate = m_creditCheckDate = m_safetyRatingDate = QDate();
    m_daysToPay = 0;
    m_safetyRating = None;
    // A new carrier starts out active, while the flags below start switched off.
    m_active = true;
    m_monitor = m_certInsOnFile = m_f1099 = m_creditApproved = false;
}

void CarrierModel::loadNew()
{
    // A model used for another carrier before starts this one afresh: its
    // fields would otherwise be saved as the new carrier's.
    resetFields();
    // body() consults this map for the safety rating, so a row left from the carrier shown before
    // could put that carrier's rating into the new record.
    recordValues.clear();
    // The signals come after the whole reset, so a slot that reads the model finds no mix of old
    // and new fields.
    Q_EMIT zipChanged();
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
}

// Copies a row into the members without signalling, which is left to the caller. A key the row
// lacks gives empty text, false, 0 or no date, so nothing of the previous record survives. The key
// names must agree with those in body(); two differ from their members: "monitorIns" fills
// m_monitor and "macropointId" fills m_macropointCarrierId.
void CarrierModel::readRecord(const QVariantMap &row)
{
    const auto text = [&row](const char *key) { return row.value(QString::fromLatin1(key)).toString(); };
    const auto flag = [&row](const char *key) { return row.value(QString::fromLatin1(key)).toBool(); };
    m_name = text("name");
    m_scac = text("scac");
    m_address = text("address");
    m_city = text("city");
    m_state = text("state");
    m_country = text("country");
    m_zip = text("zip");
    m_usdot = text("usdot");
    m_mcNumber = text("mcNumber");
    m_legalName = text("legalName");
    m_phoneNumber = text("phoneNumber");
    m_faxNumber = text("faxNumber");
    m_email = text("email");
    m_taxId = text("taxId");
    m_website = text("website");
    m_eldProvider = text("eldProvider");
    m_ferrowProvider = text("ferrowProvider");
    m_factoringCompany = text("factoringCompany");
    m_creditApproved = flag("creditApproved");
    m_certInsOnFile = flag("certInsOnFile");
    m_monitor = flag("monitorIns");
    m_f1099 = flag("f1099");
    m_active = flag("active");
    m_contractDate = carrierModelRecordDateOf(row.value(QStringLiteral("contractDate")));
    m_creditCheckDate = carrierModelRecordDateOf(row.value(QStringLiteral("creditCheckDate")));
    m_safetyRatingDate = carrierModelRecordDateOf(row.value(QStringLiteral("safetyRatingDate")));
    // Only the converted rating is kept in the member; the service's own text remains in
    // recordValues for body() to use.
    m_safetyRating = enumFromKey<SafetyRating>(text("safetyRating"));
    m_daysToPay = row.value(QStringLiteral("daysToPay")).toUInt();
    m_macropointCarrierId = text("macropointId");
}

void CarrierModel::loadExisting()
{
    // Taken before the request goes out and captured by value, so the reply can be matched against
    // whichever load is the latest when it arrives.
    const int load = loadNumber();
    HttpRequest *request = newRequest();
    // Being queued, the handler runs from the event loop and not inside the request's own signal.
    // With the model as receiver, a reply that comes after the model is destroyed is dropped.
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            // A reply to an earlier load would overwrite the carrier shown now.
            if (!isLatestLoad(load))
                return;
            recordValues = carrierModelRecordFirstRow(result);
            // Success alone is not enough: an answer without a row takes the error branch, and the
            // fields keep their values there.
            if (result.isSuccess() && !recordValues.isEmpty()) {
                readRecord(recordValues);
                setQbEnabled(true);
                Q_EMIT zipChanged();
                Q_EMIT dataChanged();
            } else {
                m_errorText = result.errorText;
                // The service's own error text wins; "Not found!" stands in only when there is
                // neither a text nor a row.
                if (m_errorText.isEmpty() && recordValues.isEmpty())
                    m_errorText = tr("Not found!");
            }
            // Sent for failures too, so a page waiting for the load is released; only an outdated
            // reply ends without it.
            Q_EMIT loaded(false);
        },
        Qt::QueuedConnection);
    request->get(HttpPath::of(QStringLiteral("carriers"), itemId()));
}

// Builds the full record, not just the changed fields, and serves both creating and updating. A
// field added to readRecord() but not here would be loaded and never sent back.
HttpParams CarrierModel::body() const
{
    HttpParams params;
    params.insert(QStringLiteral("active"), m_active);
    params.insert(QStringLiteral("name"), m_name);
    params.insert(QStringLiteral("scac"), m_scac);
    params.insert(QStringLiteral("address"), m_address);
    params.insert(QStringLiteral("city"), m_city);
    params.insert(QStringLiteral("state"), m_state);
    params.insert(QStringLiteral("zip"), m_zip);
    params.insert(QStringLiteral("country"), m_country);
    params.insert(QStringLiteral("usdot"), m_usdot);
    params.insert(QStringLiteral("mcNumber"), m_mcNumber);
    params.insert(QStringLiteral("daysToPay"), m_daysToPay);
    params.insert(QStringLiteral("creditCheckDate"), m_creditCheckDate);
    params.insert(QStringLiteral("creditApproved"), m_creditApproved);
    params.insert(QStringLiteral("certInsOnFile"), m_certInsOnFile);
    params.insert(QStringLiteral("monitorIns"), m_monitor);
    params.insert(QStringLiteral("f1099"), m_f1099);
    params.insert(QStringLiteral("contractDate"), m_contractDate);
    // A rating this client does not know goes back as the service sent it.
    insertEnumParam(
        params, QStringLiteral("safetyRating"), m_safetyRating, recordValues, QStringLiteral("safetyRating"));
    // If the step above leaves no valid value, empty text takes its place, so the parameter still
    // goes out as a string.
    if (!params.value(QStringLiteral("safetyRating")).isValid())
        params.insert(QStringLiteral("safetyRating"), QString());
    params.insert(QStringLiteral("safetyRatingDate"), m_safetyRatingDate);
    params.insert(QStringLiteral("legalName"), m_legalName);
    params.insert(QStringLiteral("phoneNumber"), m_phoneNumber);
    params.insert(QStringLiteral("faxNumber"), m_faxNumber);
    params.insert(QStringLiteral("email"), m_email);
    params.insert(QStringLiteral("taxId"), m_taxId);
    params.insert(QStringLiteral("website"), m_website);
    params.insert(QStringLiteral("eldProvider"), m_eldProvider);
    params.insert(QStringLiteral("ferrowProvider"), m_ferrowProvider);
    params.insert(QStringLiteral("factoringCompany"), m_factoringCompany);
    params.insert(QStringLiteral("macropointId"), m_macropointCarrierId);
    return params;
}

void CarrierModel::saveModel()
{
    // Chooses between POST and PUT below; the reply handler asks isNew() again, so it sets an id
    // only if the model still has none by then.
    const bool creating = isNew();
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // The new id binds the tab tables before the page hears of the save.
            if (isNew())
                setId(carrierModelRecordFirstRow(result).value(QStringLiteral("id")).toString());
            m_errorText = result.errorText;
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    if (creating)
        request->post(QStringLiteral("carriers"), body(), 0);
    else
        request->put(HttpPath::of(QStringLiteral("carriers"), itemId()), body());
}

// Points the six tab tables at the current id. It has to run for each new id, also the one a first
// save brings, or the tables would go on using the previous carrier's paths.
void CarrierModel::onIdChanged()
{
    const DB::ForeignKey key(itemId());
    const QString id = key.toString();
    // A carrier not yet saved lists nothing: its tables get no path.
    m_filesModel->setForeignKeys(QStringLiteral("carriers"), id);
    m_commentsModel->setForeignKeys(QStringLiteral("carriers"), id);
    // This must follow the two setForeignKeys() calls: they are given the id even when it is no
    // valid key, and this block then takes key and path away again.
    if (!key.isValid()) {
        m_filesModel->setForeignKey(QString());
        m_filesModel->setPath(QString());
        m_commentsModel->setForeignKey(QString());
        m_commentsModel->setPath(QString());
    }
    // For a valid id 42, the segment "contacts" gives the path "carriers/42/contacts" and the
    // counter key "contacts". For an invalid id the path is empty.
    const auto bind = [&](HttpTableListModel *table, const char *segment) {
        table->setForeignKey(id);
        table->setPath(
            key.isValid() ? HttpPath::format(u"carriers/%1/%2", id, QLatin1String(segment)) : QString());
        table->setCounterKey(QString::fromLatin1(segment));
    };
    bind(m_contactsModel, "contacts");
    bind(m_insuranceModel, "insurance");
    bind(m_chargesModel, "charges");
    bind(m_settlementsModel, "settlements");
}

// Fetches the totals of all six tabs in one request, so the tabs can show counts before their rows
// are loaded.
void CarrierModel::loadTabsCounters()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // On failure the tables keep the totals they had.
            if (!result.isSuccess())
                return;
            // The first row holds one number per tab, under the same names as the counter keys set
            // in onIdChanged(); a name missing from it counts as 0.
            const QVariantMap counts = carrierModelRecordFirstRow(result);
            const std::pair<TableModel *, const char *> tables[]
                = { { m_filesModel, "files" }, { m_contactsModel, "contacts" },
                      { m_insuranceModel, "insurance" }, { m_chargesModel, "charges" },
                      { m_settlementsModel, "settlements" }, { m_commentsModel, "comments" } };
            for (const auto &[table, key] : tables)
                table->setTotalCount(counts.value(QString::fromLatin1(key)).toInt());
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"carriers/%1/counters", itemId()));
}

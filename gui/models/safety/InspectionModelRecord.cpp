// The inspection's record on the service: reading and storing it, the
// tables of its tabs following its id, their counters and the actions on
// their rows.

#include "InspectionModel.h"

#include "models/comments/CommentsListHttpModel.h"
#include "models/edit/RecordReply.h"
#include "models/files/FilesListHttpModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

namespace {

// Keeps only the first ten characters, so "2024-03-15T22:00:00Z" gives 15 March 2024 with no time
// zone shift. An absent value or text that is no ISO date gives an invalid QDate, which stands for
// no date.
QDate inspectionModelRecordDateOf(const QVariant &value)
{
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// An id given as a number: anything that is no positive whole number is none.
DB::ForeignKey numberKeyOf(const QVariant &value)
{
    bool ok = false;
    // The value goes through text, so 7 and "7" both give key 7; "", "-3", "4.5" and anything
    // above 4294967295 fail to parse and give the default key.
    const uint id = value.toString().toUInt(&ok);
    return ok ? DB::ForeignKey(id) : DB::ForeignKey();
}

} // namespace

void InspectionModel::loadExisting()
{
    // fill() is handed over as a callback so that it works on the values of the reply, which it
    // finds in recordValues.
    readRecord(HttpPath::of(QStringLiteral("inspections"), itemId()), [this] { fill(); });
}

// Writes the members directly instead of through the setters, so no dataChanged goes out for each
// field. A key absent from the reply reads as an empty QVariant: empty text, false, 0 or no date.
// recordValues is left untouched, as saveModel() needs it again.
void InspectionModel::fill()
{
    const auto value = [this](const char *key) { return recordValues.value(QString::fromLatin1(key)); };
    const auto text = [&](const char *key) { return value(key).toString(); };
    m_reportNumber = text("reportNumber");
    m_state = text("state");
    m_driverId = DB::ForeignKey(text("driverId"));
    m_truckId = DB::ForeignKey(text("truckId"));
    m_trailerId = DB::ForeignKey(text("trailerId"));
    m_companyId = DB::ForeignKey(text("companyId"));
    m_defenderId = DB::ForeignKey(text("defenderId"));
    m_accidentId = numberKeyOf(value("accidentId"));
    m_receivedBy = numberKeyOf(value("receivedBy"));
    m_verifiedBy = numberKeyOf(value("verifiedBy"));
    m_date = inspectionModelRecordDateOf(value("date"));
    m_courtDate = inspectionModelRecordDateOf(value("courtDate"));
    m_datePosted = inspectionModelRecordDateOf(value("datePosted"));
    m_dateReceived = inspectionModelRecordDateOf(value("dateReceived"));
    m_dateVerified = inspectionModelRecordDateOf(value("dateVerified"));
    m_dateSubmittedToDataQ = inspectionModelRecordDateOf(value("dateSubmittedToDataQ"));
    m_dataQReviewDate = inspectionModelRecordDateOf(value("dataQReviewDate"));
    m_replyDueDate = inspectionModelRecordDateOf(value("replyDueDate"));
    m_courtMember = value("courtMember").toBool();
    m_deductible = value("deductible").toBool();
    m_amount = value("amount").toDouble();
    // "Open" is 0 for Status but 1 for DataQStatus, so each call must name the enumeration of its
    // own member.
    m_status = enumFromKey<Status>(text("status"));
    m_courtResult = enumFromKey<CourtResult>(text("courtResult"));
    m_level = enumFromKey<InspectionLevel>(text("level"));
    m_source = enumFromKey<Source>(text("source"));
    m_dataQStatus = enumFromKey<DataQStatus>(text("dataQStatus"));
}

void InspectionModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("reportNumber"), m_reportNumber);
    params.insert(QStringLiteral("driverId"), m_driverId);
    params.insert(QStringLiteral("truckId"), m_truckId);
    params.insert(QStringLiteral("trailerId"), m_trailerId);
    params.insert(QStringLiteral("companyId"), m_companyId);
    params.insert(QStringLiteral("defenderId"), m_defenderId);
    params.insert(QStringLiteral("state"), m_state);
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("courtDate"), m_courtDate);
    // fill() turned a null flag into false, so the plain member cannot tell the two apart;
    // recordValues is passed along for that, here and for the amount below.
    params.insertKeepingNull(QStringLiteral("courtMember"), m_courtMember, recordValues);
    params.insertKeepingNull(QStringLiteral("deductible"), m_deductible, recordValues);
    // A key this client does not know goes back as the service sent it.
    insertEnumParam(params, QStringLiteral("status"), m_status, recordValues, QStringLiteral("status"));
    insertEnumParam(
        params, QStringLiteral("courtResult"), m_courtResult, recordValues, QStringLiteral("courtResult"));
    insertEnumParam(params, QStringLiteral("level"), m_level, recordValues, QStringLiteral("level"));
    params.insertKeepingNull(QStringLiteral("amount"), m_amount, recordValues);
    params.insert(QStringLiteral("accidentId"), m_accidentId);
    params.insert(QStringLiteral("datePosted"), m_datePosted);
    params.insert(QStringLiteral("dateReceived"), m_dateReceived);
    params.insert(QStringLiteral("dateVerified"), m_dateVerified);
    params.insert(QStringLiteral("dateSubmittedToDataQ"), m_dateSubmittedToDataQ);
    params.insert(QStringLiteral("dataQReviewDate"), m_dataQReviewDate);
    params.insert(QStringLiteral("replyDueDate"), m_replyDueDate);
    params.insert(QStringLiteral("receivedBy"), m_receivedBy);
    params.insert(QStringLiteral("verifiedBy"), m_verifiedBy);
    insertEnumParam(params, QStringLiteral("source"), m_source, recordValues, QStringLiteral("source"));
    insertEnumParam(
        params, QStringLiteral("dataQStatus"), m_dataQStatus, recordValues, QStringLiteral("dataQStatus"));
    // A new inspection has no id and goes to the collection "inspections"; a stored one, say 42,
    // goes to "inspections/42".
    writeRecord(
        isNew() ? QStringLiteral("inspections") : HttpPath::of(QStringLiteral("inspections"), itemId()),
        params);
}

void InspectionModel::onIdChanged()
{
    const DB::ForeignKey key(itemId());
    const QString id = key.toString();
    m_filesModel->setForeignKeys(QStringLiteral("inspections"), id);
    m_commentsModel->setForeignKeys(QStringLiteral("inspections"), id);
    // An inspection not saved yet lists nothing: its tables get no path (an
    // empty id would ask for "inspections//violations").
    const auto bind = [&](HttpTableListModel *table, const char *segment) {
        // The segment serves twice, as the end of the path ("inspections/42/violations") and as
        // the counter key. loadTabsCounters() asks for counters under these same names, so a
        // change here must be made there too.
        table->setForeignKey(id);
        table->setPath(
            key.isValid() ? HttpPath::format(u"inspections/%1/%2", id, QLatin1String(segment)) : QString());
        table->setCounterKey(QString::fromLatin1(segment));
    };
    bind(m_violationsModel, "violations");
    bind(m_ticketsModel, "tickets");
}

void InspectionModel::loadTabsCounters()
{
    if (isNew())
        return;
    askCounters(this, QStringLiteral("inspections"), itemId(),
        { { "files", m_filesModel }, { "comments", m_commentsModel }, { "violations", m_violationsModel },
            { "tickets", m_ticketsModel } });
}

// Row actions are not part of the record's save: they are sent at once, and the table is not
// touched until the service agrees, so a refusal leaves the rows as they were.
void InspectionModel::childAction(
    const char *verb, const char *segment, const QString &child, TableModel *table)
{
    const DB::ForeignKey key(child);
    if (isNew() || !DB::ForeignKey(itemId()).isValid() || !key.isValid())
        return;
    HttpRequest *request = newRecordRequest();
    // Connected before the request is sent, so its end cannot be missed. Passing `this` as the
    // context drops the handler if the model is destroyed first, when the captured pointers would
    // be stale.
    connect(request, &HttpRequest::finished, this, [this, table](const HttpResult &result) {
        if (result.isSuccess())
            table->select();
        else
            Q_EMIT error(result.errorText, EditModel::TextNormal);
    });
    const QString path
        = HttpPath::format(u"inspections/%1/%2/%3", itemId(), QLatin1String(segment), key.toString());
    // Compares the characters, since == on two const char * would compare addresses. Any verb
    // other than "POST" ends in a delete, so a new one needs its own branch.
    if (qstrcmp(verb, "POST") == 0)
        request->post(path, HttpParams(), 0);
    else
        request->deleteResource(path);
}

void InspectionModel::deleteViolation(const QString &id)
{
    childAction("DELETE", "violations", id, m_violationsModel);
}

void InspectionModel::addTicket(const QString &id)
{
    // Linking ticket 7 to inspection 42 posts an empty parameter set to
    // "inspections/42/tickets/7"; the path alone says what to link.
    childAction("POST", "tickets", id, m_ticketsModel);
}

void InspectionModel::deleteTicket(const QString &id)
{
    childAction("DELETE", "tickets", id, m_ticketsModel);
}

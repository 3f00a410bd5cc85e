/*
 * Turns a click on a table row into one request to the service and brings the affected tables up
 * to date when it succeeds. Deletes, links and unlinks first check their ids, then pass a method,
 * a path and the tables to reload to runAction, which reports failures through the error signal.
 * The two inspection file actions share fetchInspection and differ in what they do with the reply.
 * Replies arrive later, so the handlers capture what they need by value.
 */
#include "TrailerModel.h"
#include "tools/files/FileWriter.h"

#include "FleetReplies.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"

#include <QSaveFile>

// The actions of the trailer page's tabs on single rows: deleting a
// sub-record, linking and unlinking claims and accidents, an inspection's
// file, charges from recurring charges and the filter of the trailer's orders.

void TrailerModel::runAction(
    const QByteArray &method, const QString &path, const QList<TableModel *> &reload, bool queued)
{
    HttpRequest *request = fleet::newRequest();
    // The model is the connection's context, so a reply that arrives after its destruction runs
    // nothing. reload is captured as a copy because callers pass temporary lists that are gone by
    // then.
    connect(
        request, &HttpRequest::finished, this,
        [this, reload](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            // Null entries are skipped, so a caller may list a table that has not been made.
            for (TableModel *table : reload)
                if (table)
                    table->select();
        },
        queued ? Qt::QueuedConnection : Qt::AutoConnection);
    // Anything but "POST" is sent as a delete, so another method would need a branch of its own
    // here.
    if (method == "POST")
        request->post(path, HttpParams(), 0);
    else
        request->deleteResource(path);
}

// A delete of the trailer's own records names one: an empty id or "0" sends
// nothing.
#define TRAILER_REQUIRE_KEY(id)                                                                              \
    if (!DB::ForeignKey(id).isValid() || !DB::ForeignKey(itemId()).isValid())                                \
        return;
// A link or unlink sends the id it is given, "0" too, and shows the service's
// answer; only an empty id sends nothing: the path would name the bare
// collection, whose POST creates a record.
#define TRAILER_REQUIRE_TEXT(id)                                                                             \
    if (id.trimmed().isEmpty() || !DB::ForeignKey(itemId()).isValid())                                       \
        return;

void TrailerModel::deleteMaintenance(QString maintenanceId)
{
    // Only the record's id is checked, as the path "maintenances/12" does not contain the
    // trailer's.
    if (!DB::ForeignKey(maintenanceId).isValid())
        return;
    runAction("DELETE", HttpPath::format(u"maintenances/%1", maintenanceId), { m_maintenanceModel }, true);
}

void TrailerModel::deleteInspection(QString id)
{
    // The macro returns from this method unless both keys are valid. With trailer 7 and inspection
    // 12 the path becomes "trailers/7/inspections/12".
    TRAILER_REQUIRE_KEY(id)
    runAction("DELETE", HttpPath::format(u"trailers/%1/inspections/%2", itemId(), id), { m_inspectionsModel },
        true);
}

void TrailerModel::deleteEngineHours(QString id)
{
    TRAILER_REQUIRE_KEY(id)
    runAction("DELETE", HttpPath::format(u"trailers/%1/engine-hours/%2", itemId(), id),
        { m_engineHoursModel }, true);
}

void TrailerModel::addClaim(QString claimId)
{
    // Blanks count as empty, so "  " sends nothing, while "0" goes out and the service's refusal
    // reaches the user through error.
    TRAILER_REQUIRE_TEXT(claimId)
    runAction(
        "POST", HttpPath::format(u"trailers/%1/claims/%2", itemId(), claimId), { m_claimsModel }, false);
}

void TrailerModel::deleteClaim(QString claimId)
{
    TRAILER_REQUIRE_TEXT(claimId)
    runAction(
        "DELETE", HttpPath::format(u"trailers/%1/claims/%2", itemId(), claimId), { m_claimsModel }, false);
}

void TrailerModel::addAccident(QString accidentId)
{
    TRAILER_REQUIRE_TEXT(accidentId)
    runAction("POST", HttpPath::format(u"trailers/%1/accidents/%2", itemId(), accidentId),
        { m_accidentsModel }, false);
}

void TrailerModel::deleteAccident(QString accidentId)
{
    // Removes the link under this trailer's path; only the accidents table is selected again.
    TRAILER_REQUIRE_TEXT(accidentId)
    runAction("DELETE", HttpPath::format(u"trailers/%1/accidents/%2", itemId(), accidentId),
        { m_accidentsModel }, false);
}

void TrailerModel::deleteRecurringCharge(QString id)
{
    TRAILER_REQUIRE_KEY(id)
    // The charges made from it go too; a searched charges list keeps its rows.
    QList<TableModel *> reload { m_recurringChargesModel };
    // With an empty filter both tables are reloaded; with a search in place the list holds just
    // the recurring charges.
    if (m_chargesModel->filter().isEmpty())
        reload.append(m_chargesModel);
    runAction("DELETE", HttpPath::format(u"trailers/%1/recurring-charges/%2", itemId(), id), reload, true);
}

void TrailerModel::deleteCharge(QString id)
{
    TRAILER_REQUIRE_KEY(id)
    runAction("DELETE", HttpPath::format(u"trailers/%1/charges/%2", itemId(), id), { m_chargesModel }, true);
}

#undef TRAILER_REQUIRE_KEY
#undef TRAILER_REQUIRE_TEXT

void TrailerModel::createRecurringCharges()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = fleet::newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        // The new charges appear by selecting the table again, here even when a search filters it.
        if (result.isSuccess())
            m_chargesModel->select();
    });
    request->post(
        HttpPath::format(u"trailers/%1/recurring-charges/create-charges", itemId()), HttpParams(), 0);
}

// Hands over each outcome, failures included, so a callback must test isSuccess before it touches
// the file.
void TrailerModel::fetchInspection(const QString &id, std::function<void(const HttpResult &)> done)
{
    HttpRequest *request = fleet::newRequest();
    // done is moved into the handler because it runs after this method has returned.
    connect(request, &HttpRequest::finished, this,
        [done = std::move(done)](const HttpResult &result) { done(result); });
    request->getMedia(HttpPath::format(u"trailers/%1/inspections/%2/file", itemId(), id), false);
}

void TrailerModel::downloadInspection(QString id, QString fileName)
{
    fetchInspection(id, [this, fileName](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        // A successful reply without content is reported as an error, so no zero-length file is
        // written over an existing one.
        if (result.file.content.isEmpty()) {
            Q_EMIT error(tr("The inspection's file is empty."), TextNormal);
            return;
        }
        // Written aside and moved into place, so a failed write leaves no
        // partial file behind.
        if (!FileWriter::save(fileName, result.file.content))
            Q_EMIT error(tr("Could not write the file to selected directory!"), TextNormal);
    });
}

void TrailerModel::viewInspection(QString id, QString fileName)
{
    // Disabled before the request goes out, so the view is already locked while the file is on its
    // way.
    setViewEnabled(false);
    Q_EMIT fileLoadingStarted(fileName);
    fetchInspection(id, [this](const HttpResult &result) {
        if (!result.isSuccess())
            Q_EMIT error(result.errorText, TextNormal);
        else
            Q_EMIT showFile(result.file.content, result.file.fileName);
        // Runs after either branch; without it a failed fetch would leave the view disabled.
        setViewEnabled(true);
    });
}

QString TrailerModel::inspectionFileName(int row)
{
    // A cell without a value gives an empty string, through the QVariant conversion.
    return m_inspectionsModel->cellData(row, QStringLiteral("fileName")).toString();
}

TableFilterModel *TrailerModel::ordersFilterModel()
{
    // Made without a parent, unlike the filters onIdChanged gives to its tables, so this model
    // does not delete it. The id is read now: a filter made earlier does not follow a later change
    // of id.
    return new TableFilterModel({ { QStringLiteral("TrailerID"), itemId() } });
}

// The operations of CarrierModel's tabs: deletes, the orders filter, and the
// settlement PDFs (view, download, e-mail).

#include "CarrierModel.h"
#include "tools/files/FileWriter.h"

#include "CarrierSettlementsListModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QPointer>
#include <QSaveFile>
#include <QUrl>

#include <memory>

namespace {

// The service path of a settlement's PDF; empty for no settlement id.
QString settlementFilePath(const QString &id)
{
    // Parsing the text as a key rejects ids that name no record, and the path is built from the
    // key's own text. Id "42" gives "settlements/42/file". Callers test for an empty path instead
    // of checking the id again.
    const DB::ForeignKey settlement(id);
    return settlement.isValid() ? HttpPath::format(u"settlements/%1/file", settlement.toString()) : QString();
}

// A file URL from the file dialog, or a plain path.
QString carrierModelActionsLocalPath(const QString &target)
{
    const QUrl url(target);
    return url.isLocalFile() ? url.toLocalFile() : target;
}

} // namespace

TableFilterModel *CarrierModel::ordersFilterModel() const
{
    // Created without a parent, so when QML makes the call its engine takes over the object and
    // collects it after use.
    auto *filter = new TableFilterModel;
    auto *carrier = new TableFilterColumn;
    carrier->setName(QStringLiteral("CarrierID"));
    // The id is read at the time of the call; a filter made earlier does not follow a later change
    // of the carrier.
    carrier->setValue(itemId());
    carrier->setOperation(QStringLiteral("="));
    carrier->setCondition(QStringLiteral("AND"));
    filter->add(carrier);
    return filter;
}

// Shared by the five row actions. It checks the ids, sends the request and returns; the table is
// reloaded only after the service has confirmed, so a refused delete leaves the row in view and
// reports the error.
void CarrierModel::changeRow(
    const QString &pathTemplate, const QString &id, HttpTableListModel *table, bool post, bool queued)
{
    // Nothing goes out for an empty or "0" id, nor for a carrier not yet
    // saved: "carriers//charges/5" or "settlements/0" name no record.
    const DB::ForeignKey record(id);
    // "%2" in the template means that the path also names the carrier. "settlements/%1" has none,
    // so there the row's id fills "%1" and the carrier's id is not tested.
    const bool underCarrier = pathTemplate.contains(QLatin1String("%2"));
    if (!record.isValid() || (underCarrier && !DB::ForeignKey(itemId()).isValid()))
        return;
    // The reply comes later; this pointer turns null if the table is destroyed meanwhile, where a
    // plain one would dangle.
    QPointer<HttpTableListModel> target(table);
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, target](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            if (target)
                target->select();
        },
        queued ? Qt::QueuedConnection : Qt::AutoConnection);
    const QString recordId = record.toString();
    // With carrier 12 and row 7, "carriers/%1/contacts/%2" becomes "carriers/12/contacts/7", while
    // "settlements/%1" with row 7 becomes "settlements/7".
    const QString path = underCarrier ? HttpPath::format(pathTemplate, itemId(), recordId)
                                      : HttpPath::format(pathTemplate, recordId);
    if (post)
        request->post(path, HttpParams(), 0);
    else
        request->deleteResource(path);
}

void CarrierModel::deleteContact(const QString &id)
{
    // The last argument asks for a queued reply: the handler runs from the event loop after the
    // request has finished emitting its signal, not inside that signal.
    changeRow(QStringLiteral("carriers/%1/contacts/%2"), id, m_contactsModel, false, true);
}

void CarrierModel::deleteInsurance(const QString &id)
{
    changeRow(QStringLiteral("carriers/%1/insurance/%2"), id, m_insuranceModel, false, true);
}

void CarrierModel::deleteCharge(const QString &chargeId)
{
    changeRow(QStringLiteral("carriers/%1/charges/%2"), chargeId, m_chargesModel, false, false);
}

void CarrierModel::deleteSettlement(const QString &settlementId)
{
    changeRow(QStringLiteral("settlements/%1"), settlementId, m_settlementsModel, false, false);
}

void CarrierModel::updateEmailSentDate(const QString &settlementId)
{
    // Posts with no parameters: the path alone says what to record. The table is then reloaded so
    // that it shows the stored date.
    changeRow(QStringLiteral("settlements/%1/update-email-sent-date"), settlementId, m_settlementsModel, true,
        false);
}

void CarrierModel::viewSettlement(const QString &settlementId, const QString &fileName)
{
    // Leaves before the view is disabled, so a missing id cannot lock the page.
    const QString path = settlementFilePath(settlementId);
    if (path.isEmpty())
        return;
    // Disabled until the reply arrives, which keeps the user from starting the same view again.
    // The handler enables it after an error as well as after success.
    setViewEnabled(false);
    Q_EMIT fileLoadingStarted(fileName);
    HttpRequest *request = newRequest();
    // Connected before the request is sent, so that its answer cannot be missed.
    connect(request, &HttpRequest::finished, this, [this, fileName](const HttpResult &result) {
        if (!result.errorText.isEmpty())
            Q_EMIT error(result.errorText, TextNormal);
        else
            Q_EMIT showFile(result.file.content, fileName);
        setViewEnabled(true);
    });
    request->getMedia(path, false);
}

void CarrierModel::downloadSettlement(const QString &settlementId, const QString &fileName)
{
    const QString path = settlementFilePath(settlementId);
    if (path.isEmpty())
        return;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, fileName](const HttpResult &result) {
        if (!result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        // Written whole or not at all: an empty or cut file never looks done.
        const QByteArray &bytes = result.file.content;
        // An empty reply fails the first test and never reaches the writer, so a file already at
        // the target is left as it was.
        const bool written
            = !bytes.isEmpty() && FileWriter::save(carrierModelActionsLocalPath(fileName), bytes);
        if (!written)
            Q_EMIT error(tr("Could not write the file to selected directory!"), TextNormal);
        Q_EMIT addAttachment(result.file.fileName, bytes);
    });
    request->getMedia(path, false);
}

// Runs as a chain: a HEAD request for the PDF, then the list of the settlement's files, then a
// request for each file. Each step starts from the answer to the one before, so an error at the
// PDF ends it before the list is asked for.
void CarrierModel::sendSettlement(const QString &settlementId)
{
    const QString pdfPath = settlementFilePath(settlementId);
    if (pdfPath.isEmpty())
        return;
    Q_EMIT addContact(m_email, m_name);
    const QString settlement = DB::ForeignKey(settlementId).toString();
    // Raised before the guard exists and before a request starts, so the guard's release can only
    // come after it.
    setWaitForFile(true);
    // Held by every handler of the chain until its request is gone: the
    // last one to go lets the e-mail dialog stop waiting.
    QPointer<CarrierModel> self(this);
    // The pointer is null, yet shared_ptr still runs the deleter when its last copy goes. For two
    // files, copies pass from the PDF handler to the list handler to both file handlers, and the
    // flag falls with the last of them. An early return needs no cleanup, since it just makes no
    // further copies. The check of `self` covers a model destroyed before its requests.
    const auto guard = std::shared_ptr<void>(nullptr, [self](void *) {
        if (self)
            self->setWaitForFile(false);
    });

    HttpRequest *head = newRequest();
    connect(head, &HttpRequest::finished, this,
        [this, guard, settlement, settlementId, pdfPath](const HttpResult &result) {
            if (!result.errorText.isEmpty()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            // HEAD brings the size without the content, so the dialog gets a link and the PDF
            // itself is not loaded here.
            Q_EMIT addUrl(QStringLiteral("Settlement_%1.pdf").arg(settlementId), pdfPath, result.file.size);
            HttpRequest *list = newRequest();
            connect(list, &HttpRequest::finished, this, [this, guard, settlement](const HttpResult &files) {
                // Ends the chain without an error message; the PDF's link has already been passed
                // on by then.
                if (!files.isSuccess() || !files.parser)
                    return;
                // An empty map marks the end of the list, so a settlement without files starts no
                // further request. The loop does not wait for one file before it asks for the
                // next.
                for (QVariantMap file = files.parser->first(); !file.isEmpty(); file = files.parser->next()) {
                    const QString path = HttpPath::format(u"settlements/%1/files/%2/file", settlement,
                        file.value(QStringLiteral("id")).toString());
                    HttpRequest *download = newRequest();
                    // Captures its own copy of the path, because the loop has moved on by the time
                    // the reply arrives. A file that fails is left out and the others still come
                    // through.
                    connect(
                        download, &HttpRequest::finished, this, [this, guard, path](const HttpResult &reply) {
                            if (!reply.isSuccess())
                                return;
                            Q_EMIT addUrl(reply.file.fileName, path, reply.file.size);
                        });
                    download->getMedia(path, true);
                }
            });
            list->get(HttpPath::format(u"settlements/%1/files", settlement));
        });
    head->head(pdfPath);
}

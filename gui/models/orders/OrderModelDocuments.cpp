/*
 * Sends an order's file actions to the service over HTTP and handles the answers later in lambdas.
 * A download or a send takes one file id, or "0" to mean the files ticked in m_filesModel. One id
 * is fetched directly and several are merged by a server job; both paths end in saveOrderFile.
 * Sending walks the ids one by one, gathers their details in fileAttachments, then signals links
 * and contact addresses. Approving and generating end with a reselect of the file table, so the
 * table shows what the service holds.
 */
#include "OrderModel.h"
#include "tools/files/FileWriter.h"

#include "models/files/OrderFilesListHttpModel.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QUrlQuery>

// The order's documents: approval, download (one file, or several merged by
// the service into one PDF), attaching them to an e-mail, and the documents
// the service generates from the order.

namespace {
QString filePath(const QString &orderId, const QString &fileId)
{
    return HttpPath::format(u"orders/%1/files/%2/file", orderId, fileId);
}
} // namespace

// The caller passes the change signal as a member pointer, so one helper serves several flags. The
// signal fires only on a real change, and after the store, so a slot that reads the flag back sees
// the new value.
void OrderModel::setFlag(bool &flag, bool value, void (OrderModel::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT(this->*changed)();
}

void OrderModel::setProgressValue(int value)
{
    if (m_progressValue == value)
        return;
    m_progressValue = value;
    Q_EMIT progressValueChanged();
}

// A non-zero number is taken as a file id; anything else falls back to the ticked rows. "17" gives
// the list { "17" }, while "0", an empty string or text that does not parse as an unsigned number
// gives checkedIdList(), which may be empty.
QStringList OrderModel::chosenFileIds(const QString &id) const
{
    bool ok = false;
    const uint number = id.toUInt(&ok, 10);
    if (ok && number != 0)
        return { id };
    return m_filesModel->checkedIdList();
}

bool OrderModel::isFileApproved(int row) const
{
    if (row < 0 || row >= m_filesModel->rowCount())
        return false;
    return m_filesModel->cellData(row, QStringLiteral("approved")).toBool();
}

// The row decides the action and the id addresses the file, so both must belong to the same file.
// A row already approved posts "reject", any other posts "approve". The table is not changed
// locally: it is reselected after success and stays as it was after a failure.
void OrderModel::approveFile(const QString &id, int row)
{
    if (row < 0 || row >= m_filesModel->rowCount())
        return;
    const QString action = isFileApproved(row) ? QStringLiteral("reject") : QStringLiteral("approve");
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (result.isSuccess())
                m_filesModel->select();
            else
                Q_EMIT error(result.errorText, TextNormal);
        },
        Qt::QueuedConnection);
    request->post(HttpPath::format(u"orders/%1/files/%2/%3", itemId(), id, action), HttpParams(), 0);
}

void OrderModel::downloadFiles(const QString &fileName)
{
    downloadFiles(fileName, QStringLiteral("0"));
}

// With no file chosen it returns before touching the progress, and no finished signal follows.
// More than one id can only come from the ticked rows, which is why mergeFiles takes no list and
// reads the ticks itself.
void OrderModel::downloadFiles(const QString &fileName, const QString &id)
{
    const QStringList ids = chosenFileIds(id);
    if (ids.isEmpty())
        return;
    setProgressValue(0);
    if (ids.size() == 1)
        downloadFile(fileName, ids.constFirst());
    else
        mergeFiles(fileName);
}

void OrderModel::downloadFile(const QString &fileName, const QString &id)
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, fileName](const HttpResult &result) {
        if (result.isSuccess())
            saveOrderFile(fileName, result.file.content);
        else
            Q_EMIT error(result.errorText, TextNormal);
        // This path reports no steps in between: progress goes from 0 straight to 100 once the
        // answer is in, after a failure too.
        setProgressValue(100);
        Q_EMIT downloadFileFinished();
    });
    request->getMedia(filePath(itemId(), id), true);
}

void OrderModel::mergeFiles(const QString &fileName)
{
    HttpRequest *request = newRequest();
    // Kept in a member so that cancelFilesDownloading can reach the running job; a single-file
    // download is not kept and cannot be cancelled there.
    mergeRequest = request;
    // The merged file is named after the target without folder and extensions.
    const QString baseName = QFileInfo(fileName).fileName().section(QLatin1Char('.'), 0, 0);
    HttpParams params;
    params.insert(QStringLiteral("ids"), m_filesModel->checkedIdList());
    params.insert(QStringLiteral("fileName"), baseName);
    connect(
        request, &HttpRequest::finished, this,
        [this, fileName](const HttpResult &result) {
            if (result.isSuccess())
                saveOrderFile(fileName, result.file.content);
            else
                Q_EMIT error(result.errorText, TextNormal);
            Q_EMIT downloadFileFinished();
        },
        Qt::QueuedConnection);
    // The job's own progress drives the same value that downloadFiles reset to 0. Repeated equal
    // values are dropped in setProgressValue.
    connect(request, &HttpRequest::jobProgressChanged, this, &OrderModel::setProgressValue);
    request->post(HttpPath::format(u"orders/%1/files/merge", itemId()), params, 0);
}

void OrderModel::cancelFilesDownloading()
{
    if (mergeRequest && mergeRequest->isInProgress())
        mergeRequest->cancelJob(true);
}

// An empty reply counts as a failed write, so it never replaces an existing file with an empty
// one. The view is enabled again whether or not the write worked.
void OrderModel::saveOrderFile(const QString &path, const QByteArray &data)
{
    // Written whole or not at all, into the chosen folder made when missing.
    const bool written = !data.isEmpty() && FileWriter::save(path, data);
    if (!written)
        Q_EMIT error(tr("Could not write the file to selected directory!"), TextNormal);
    setViewEnabled(true);
}

void OrderModel::sendFile()
{
    sendFile(QStringLiteral("0"));
}

// The handler must be connected before getHeadFiles runs: with no ids that call emits
// getFilesFinished at once, inside this method. The single-shot connection serves one send, and
// its handle is kept in pendingSends so that a failed collection can remove it.
void OrderModel::sendFile(const QString &id)
{
    const QStringList ids = chosenFileIds(id);
    fileAttachments.clear();
    setWaitForFile(true);
    pendingSends.append(connect(
        this, &OrderModel::getFilesFinished, this,
        [this] {
            processSentFiles();
            setWaitForFile(false);
        },
        Qt::SingleShotConnection));
    getHeadFiles(ids);
}

// Handles the first id and calls itself with the rest from the answer, so requests run one after
// another and attachments keep the order of the ids. For three ids there are three HEAD requests,
// and a fourth call with an empty list announces the end. HEAD brings the name and size without
// the file's content.
void OrderModel::getHeadFiles(const QStringList &ids)
{
    if (ids.isEmpty()) {
        // On this path the handlers are about to fire and disconnect themselves, so their handles
        // are just forgotten.
        pendingSends.clear();
        Q_EMIT getFilesFinished();
        return;
    }
    const QString path = filePath(itemId(), ids.constFirst());
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, path, rest = ids.mid(1)](const HttpResult &result) {
        if (!result.isSuccess()) {
            // The collection ends here: its waiting handlers go, so a later
            // send hands over its own attachments only once.
            for (const QMetaObject::Connection &connection : std::as_const(pendingSends))
                disconnect(connection);
            // One failed file ends the whole send: the remaining ids are not asked for, and
            // getFilesFinished is not emitted, so the attachments gathered so far are not handed
            // over.
            pendingSends.clear();
            setViewEnabled(true);
            Q_EMIT error(result.errorText, TextNormal);
            setWaitForFile(false);
            return;
        }
        fileAttachments.append({ QVariant(path), result.file.fileName, result.file.size });
        getHeadFiles(rest);
    });
    request->head(path);
}

// Links go out first, from memory; contacts follow when their request answers. A valid carrier
// takes precedence and the drivers are then not asked. Without one, the driver and co-driver are
// looked up, and with neither no request is sent.
void OrderModel::processSentFiles()
{
    for (const FileAttachment &attachment : std::as_const(fileAttachments)) {
        const QString link = attachment.link.toString();
        if (!link.isEmpty())
            Q_EMIT addUrl(attachment.fileName, link, attachment.size);
    }
    auto addContacts = [this](const HttpResult &result) {
        if (!result.parser)
            return;
        // An empty row marks the end of the parsed list.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            Q_EMIT addEmailContact(
                row.value(QStringLiteral("email")).toString(), row.value(QStringLiteral("name")).toString());
    };
    if (DB::ForeignKey(m_carrierId).isValid()) {
        auto *request = new HttpListRequest;
        request->setAutoDelete(true);
        connect(request, &HttpRequest::finished, this, addContacts, Qt::QueuedConnection);
        QUrlQuery query;
        HttpListRequest::bindFields(query, { QStringLiteral("name"), QStringLiteral("email") });
        HttpListRequest::bindSearch(query,
            { HttpFilterFormatter::instance()->formatColumnFilter(
                QStringLiteral("id"), HttpFilterFormatter::Equal, m_carrierId.toUInt(), QVariant()) });
        HttpListRequest::bindSkipCount(query, true);
        HttpListRequest::bindShowToolTipsAndColors(query, false);
        HttpListRequest::bindPageAndLimit(query, 0, 0);
        request->getList(QStringLiteral("carriers"), query);
        return;
    }
    // A list of pairs lets the same key appear twice: drivers 5 and 9 give ids=5 and ids=9 in one
    // query.
    QList<std::pair<QString, QString>> items;
    for (const QString &driver : { m_driverId, m_coDriverId })
        if (DB::ForeignKey(driver).isValid())
            items.append({ QStringLiteral("ids"), driver });
    if (items.isEmpty())
        return;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, addContacts);
    request->setUrlQueryItems(items);
    request->get(QStringLiteral("drivers/short-list"));
}

// The enabled flag is cleared until the answer arrives and set again on success and on failure, so
// the action is marked unavailable while its request runs. generateBOL and updateInvoice follow
// the same pattern.
void OrderModel::generateRC()
{
    setFlag(m_generateRCEnabled, false, &OrderModel::generateRCEnabledChanged);
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess())
            m_filesModel->select();
        else
            Q_EMIT error(result.errorText, TextNormal);
        setFlag(m_generateRCEnabled, true, &OrderModel::generateRCEnabledChanged);
    });
    request->post(HttpPath::format(u"orders/%1/rc-generate", itemId()), HttpParams(), 0);
}

void OrderModel::generateBOL()
{
    setFlag(m_generateBOLEnabled, false, &OrderModel::generateBOLEnabledChanged);
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess()) {
            // The file table is refreshed first. A BOL number already present is kept; only an
            // empty one takes the order's id.
            m_filesModel->select();
            // The service stored the order's id as its BOL number: the
            // field shows it as stored, not as the user's edit.
            if (m_bol.isEmpty())
                fillAsStored([this] {
                    m_bol = itemId();
                    Q_EMIT bolChanged();
                });
            Q_EMIT saveEnabled(false);
        } else {
            Q_EMIT error(result.errorText, TextNormal);
        }
        setFlag(m_generateBOLEnabled, true, &OrderModel::generateBOLEnabledChanged);
    });
    request->post(HttpPath::format(u"orders/%1/bol-generate", itemId()), HttpParams(), 0);
}

void OrderModel::updateInvoice()
{
    setFlag(m_updateFileEnabled, false, &OrderModel::updateFileEnabledChanged);
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess())
            Q_EMIT error(result.errorText, TextNormal);
        // Unlike the other two generators, this one reselects the table after a failure as well.
        m_filesModel->select();
        setFlag(m_updateFileEnabled, true, &OrderModel::updateFileEnabledChanged);
    });
    request->post(HttpPath::format(u"orders/%1/invoice-generate", itemId()), HttpParams(), 0);
}

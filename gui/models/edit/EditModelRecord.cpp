// The record reads and writes that edit models of one plain record share.

#include "EditModel.h"
#include "models/edit/RecordReply.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

namespace {

// The request has no parent and auto-delete frees it, so a caller connects and sends but must not
// keep the pointer.
HttpRequest *editModelRecordOneShotRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

QVariantMap editModelRecordFirstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

} // namespace

void EditModel::readRecord(const QString &path, const std::function<void()> &fill)
{
    if (path.isEmpty()) {
        m_errorText = tr("Not found!");
        Q_EMIT loaded(false);
        return;
    }
    // Captured before sending: if load 3 is still out when load 4 starts, the answer to 3 finds 3
    // != 4 and leaves without touching recordValues or emitting loaded().
    const int load = loadNumber();
    HttpRequest *request = editModelRecordOneShotRequest();
    connect(request, &HttpRequest::finished, this, [this, load, fill](const HttpResult &result) {
        if (!isLatestLoad(load))
            return;
        recordValues = editModelRecordFirstRow(result);
        // fill() reads recordValues, so the row is stored before it runs; the signals follow once
        // the fields hold the new values.
        if (result.isSuccess() && !recordValues.isEmpty()) {
            fill();
            Q_EMIT dataChanged();
        } else {
            m_errorText = result.errorText;
            if (m_errorText.isEmpty() && recordValues.isEmpty())
                m_errorText = tr("Not found!");
        }
        Q_EMIT loaded(false);
    });
    request->get(path);
}

void EditModel::writeRecord(const QString &path, const HttpParams &params)
{
    if (path.isEmpty()) {
        m_errorText = tr("Not found!");
        Q_EMIT saved(false);
        return;
    }
    // Decided once at sending, because setId() in the answer can change what isNew() says.
    const bool creating = isNew();
    HttpRequest *request = editModelRecordOneShotRequest();
    connect(request, &HttpRequest::finished, this, [this, creating](const HttpResult &result) {
        if (creating)
            setId(editModelRecordFirstRow(result).value(QStringLiteral("id")).toString());
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    // Only the create is barred from retries: a repeated post could store the record twice.
    if (creating)
        request->post(path, params, 0);
    else
        request->put(path, params);
}

// Unlike writeRecord(), this sets no id itself: fill has to pass the id from recordValues to
// setId().
void EditModel::writeRecordTakingReply(const QString &path, const HttpParams &params, const std::function<void()> &fill)
{
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, creating, fill](const HttpResult &result) {
        // A failed create leaves recordValues as they were.
        if (creating && result.isSuccess()) {
            recordValues = firstRowOf(result);
            fill();
        }
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (creating)
        request->post(path, params, 0);
    else
        request->put(path, params);
}

// The staff settlements of UserModel: deleting one, viewing and downloading
// its PDF, preparing the e-mail that carries it and marking it sent.

#include "UserModel.h"
#include "tools/files/FileWriter.h"

#include "models/settlements/UserSettlementsListModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>

#include <memory>

namespace {

// A settlement id that may go into a path; empty when it is no record id.
QString settlementPath(const QString &settlementId)
{
    const DB::ForeignKey id(settlementId);
    return id.isValid() ? id.toString() : QString();
}

} // namespace

HttpRequest *UserModel::settlementsRequest()
{
    // On success the table shows the change; a refusal is shown as it came.
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess())
            m_settlementsModel->select();
        else
            Q_EMIT error(result.errorText, TextNormal);
    });
    return request;
}

void UserModel::deleteSettlement(const QString &settlementId)
{
    const QString id = settlementPath(settlementId);
    if (id.isEmpty())
        return;
    HttpRequest *request = settlementsRequest();
    request->deleteResource(HttpPath::format(u"settlements/%1", id));
}

void UserModel::viewSettlement(const QString &settlementId, const QString &fileName)
{
    const QString id = settlementPath(settlementId);
    if (id.isEmpty())
        return;
    setViewEnabled(false);
    Q_EMIT fileLoadingStarted(fileName);
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, fileName](const HttpResult &result) {
        if (!result.errorText.isEmpty())
            Q_EMIT error(result.errorText, TextNormal);
        else
            Q_EMIT showFile(result.file.content, fileName);
        setViewEnabled(true);
    });
    request->getMedia(HttpPath::format(u"settlements/%1/file", id), false);
}

void UserModel::downloadSettlement(const QString &settlementId, const QString &fileName)
{
    const QString id = settlementPath(settlementId);
    if (id.isEmpty())
        return;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, fileName](const HttpResult &result) {
        if (!result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        // Written whole or not at all: a failed write leaves a former file as it was.
        const bool written
            = !result.file.content.isEmpty() && FileWriter::save(fileName, result.file.content);
        if (!written)
            Q_EMIT error(tr("Could not write the file to selected directory!"), TextNormal);
    });
    request->getMedia(HttpPath::format(u"settlements/%1/file", id), false);
}

void UserModel::sendSettlement(const QString &settlementId)
{
    const QString id = settlementPath(settlementId);
    if (id.isEmpty())
        return;
    setWaitForFile(true);
    // Released when the two replies have been handled (or their requests
    // are gone); it holds the record weakly, so a closed page is left alone.
    QPointer<UserModel> self(this);
    auto done = std::shared_ptr<void>(nullptr, [self](void *) {
        if (self)
            self->setWaitForFile(false);
    });

    HttpRequest *file = newRequest();
    connect(file, &HttpRequest::finished, this, [this, id, done](const HttpResult &result) {
        if (!result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        Q_EMIT addUrl(
            tr("Settlement_%1.pdf").arg(id), HttpPath::format(u"settlements/%1/file", id), result.file.size);
    });
    file->head(HttpPath::format(u"settlements/%1/file", id));

    HttpRequest *recipient = newRequest();
    connect(recipient, &HttpRequest::finished, this, [this, done](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
        if (!row.isEmpty())
            Q_EMIT addContact(
                row.value(QStringLiteral("email")).toString(), row.value(QStringLiteral("name")).toString());
    });
    recipient->get(HttpPath::format(u"settlements/%1/email", id));
}

void UserModel::updateEmailSentDate(const QString &settlementId)
{
    const QString id = settlementPath(settlementId);
    if (id.isEmpty())
        return;
    HttpRequest *request = settlementsRequest();
    request->post(HttpPath::format(u"settlements/%1/update-email-sent-date", id), HttpParams(), 0);
}

// The photos of the inspection's own side, their comments and the signature.

#include "VehicleInspectionModel.h"

#include "models/files/FilesListHttpModel.h"
#include "models/files/PhotosHttpModel.h"
#include "models/files/VehicleInspectionPhotosModel.h"
#include "tools/files/FileHelper.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The request has no parent and deletes itself, so callers only connect to it and start it, and
// keep no pointer.
HttpRequest *vehicleInspectionModelPhotosOneShotRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

QString vehicleInspectionModelPhotosLocalPath(const QString &url)
{
    const QUrl parsed(url);
    return parsed.isLocalFile() ? parsed.toLocalFile() : url;
}

} // namespace

// Photos, comments and signatures are stored under the record's id, which a new record does not
// have yet. The message is emitted here, so callers only have to return.
bool VehicleInspectionModel::checkSaved()
{
    if (!isNew())
        return true;
    Q_EMIT error(tr("Save the record first."), TextNormal);
    return false;
}

// The table follows the type the inspection has at the time of the call. It is null while the type
// is neither Outbound nor Inbound, so callers must check it.
VehicleInspectionPhotosModel *VehicleInspectionModel::ownPhotos() const
{
    switch (m_type) {
    case Type::Outbound:
        return m_photosOutboundModel;
    case Type::Inbound:
        return m_photosInboundModel;
    default:
        return nullptr;
    }
}

void VehicleInspectionModel::addPhoto(const QString &fileName, const QByteArray &data)
{
    // The format is judged from the bytes, not from the file name.
    if (!PhotosHttpModel::isValidFormat(data)) {
        Q_EMIT error(tr("Not supported photo format"), TextNormal);
        return;
    }
    if (!checkSaved())
        return;
    HttpRequest *request = vehicleInspectionModelPhotosOneShotRequest();
    // Connected before the request starts, and with the model as receiver, so a reply that comes
    // after the model is gone calls nothing.
    connect(request, &HttpRequest::finished, this, &VehicleInspectionModel::onPhotoReply);
    request->multipart(HttpPath::format(u"vehicle-inspections/%1/photos", itemId()),
        { { FileHelper::safeFileName(fileName), data } }, HttpParams());
}

void VehicleInspectionModel::addLocalPhoto(const QString &url)
{
    const QString path = vehicleInspectionModelPhotosLocalPath(url);
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Refused before a byte is read: the service takes no more.
    if (info.isFile() && info.size() > PhotosHttpModel::maximumUploadSize) {
        Q_EMIT error(
            tr("%1File size must be less than %2 Mb!").arg(name + QStringLiteral(": "), QStringLiteral("25")),
            TextNormal);
        return;
    }
    // A missing file or a folder gets past the size check, because that check asks for isFile()
    // first. Both end here, with the same message as a file that cannot be opened.
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        Q_EMIT error(tr("Can not open file '%1'").arg(name), TextNormal);
        return;
    }
    addPhoto(name, file.readAll());
}

// Each file is checked and sent on its own: if the second of three is refused, it emits its own
// error and the third is still tried.
void VehicleInspectionModel::addPhotos(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls)
        addLocalPhoto(url.isLocalFile() ? url.toLocalFile() : url.toString());
}

void VehicleInspectionModel::onPhotoReply(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        return;
    }
    // The table is read again instead of getting a row added here, so it shows what the service
    // stored.
    if (VehicleInspectionPhotosModel *photos = ownPhotos())
        photos->select();
}

void VehicleInspectionModel::editComment(int row, const QString &id, const QString &comment)
{
    Q_UNUSED(row) // the reply finds the photo by its id: the rows may have moved by then
    if (!checkSaved())
        return;
    HttpRequest *request = vehicleInspectionModelPhotosOneShotRequest();
    // The id and the text are captured by value, because the caller's strings may be gone when the
    // reply comes.
    connect(request, &HttpRequest::finished, this,
        [this, id, comment](const HttpResult &result) { onCommentReply(id, comment, result); });
    request->put(HttpPath::format(u"vehicle-inspections/%1/photos/%2", itemId(), id),
        HttpParams { { QStringLiteral("comments"), comment } });
}

// The table gets the new comment only after the service has accepted it, so a refused edit leaves
// the old text in the model. If the photo is no longer listed, the loop ends without a change.
void VehicleInspectionModel::onCommentReply(
    const QString &photoId, const QString &comment, const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        return;
    }
    VehicleInspectionPhotosModel *photos = ownPhotos();
    if (!photos)
        return;
    // The row that holds the photo now: an upload's reload in between moves rows.
    for (int row = 0; row < photos->rowCount(); ++row) {
        const QModelIndex cell = photos->index(row, 2);
        if (photos->data(cell, VehicleInspectionPhotosModel::IdRole).toString() == photoId) {
            photos->setData(cell, comment, VehicleInspectionPhotosModel::CommentRole);
            return;
        }
    }
}

// Each way out that is decided here or in onSignReply emits signatureSent once, so whoever waits
// for it learns of a failure as well as of a success.
void VehicleInspectionModel::signInspection(const QByteArray &signature)
{
    if (!checkSaved()) {
        Q_EMIT signatureSent(false);
        return;
    }
    HttpRequest *request = vehicleInspectionModelPhotosOneShotRequest();
    connect(request, &HttpRequest::finished, this, &VehicleInspectionModel::onSignReply);
    // The pad's PNG data URL text as it came, as the service reads it.
    request->multipart(HttpPath::format(u"vehicle-inspections/%1/generate", itemId()),
        { { QStringLiteral("signature.png"), signature } }, HttpParams());
}

void VehicleInspectionModel::onSignReply(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        Q_EMIT signatureSent(false);
        return;
    }
    // Both file tables are read again whichever side was signed, and the reloads are started
    // before success is announced.
    m_filesInboundModel->select();
    m_filesOutboundModel->select();
    Q_EMIT signatureSent(true);
}

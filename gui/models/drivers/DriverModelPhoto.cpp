// The photo of DriverModel: a thumbnail of a local image, its upload and
// removal.

#include "DriverModel.h"

#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

constexpr int driverModelPhotoThumbSize = 200;

// The image scaled to fit a square of `size` pixels, as PNG; empty for
// bytes that are no image.
QByteArray thumbnail(const QByteArray &content, int size)
{
    QImage image;
    if (content.isEmpty() || !image.loadFromData(content))
        return {};
    const QImage scaled = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    scaled.save(&buffer, "PNG");
    return png;
}

} // namespace

void DriverModel::addPhoto(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!checkFileSize(info.size())) {
        Q_EMIT error(errorText(), TextNormal);
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    file.close();
    if (content.isEmpty())
        return;
    const QByteArray thumb = thumbnail(content, driverModelPhotoThumbSize);
    if (thumb.isEmpty()) {
        Q_EMIT error(tr("The file is corrupted!"), TextNormal);
        return;
    }
    if (thumb == m_driverPhoto)
        return;
    m_driverPhoto = thumb;
    saveDriverPhoto(info.fileName());
    Q_EMIT driverPhotoChanged();
}

void DriverModel::showSavedPhoto()
{
    if (m_driverPhoto == m_savedPhoto)
        return;
    m_driverPhoto = m_savedPhoto;
    Q_EMIT driverPhotoChanged();
}

void DriverModel::removePhoto()
{
    if (m_driverPhoto.isEmpty())
        return;
    m_driverPhoto.clear();
    saveDriverPhoto(QString());
    Q_EMIT driverPhotoChanged();
}

void DriverModel::saveDriverPhoto(const QString &fileName)
{
    const QByteArray sent = m_driverPhoto;
    m_photoShowsSaved = false;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, sent](const HttpResult &result) {
        if (result.isSuccess()) {
            m_savedPhoto = sent;
            if (m_photoShowsSaved)
                showSavedPhoto();
            return;
        }
        Q_EMIT error(result.errorText, TextNormal);
        // The service kept the photo it held: show that one again (as it is
        // once every upload before this one has answered), so that the same
        // file tried once more is sent again.
        if (m_driverPhoto == sent) {
            m_photoShowsSaved = true;
            showSavedPhoto();
        }
    });
    const QString path = HttpPath::format(u"drivers/%1/photo", itemId());
    if (fileName.isEmpty())
        request->deleteResource(path);
    else
        request->multipart(path, { { fileName, m_driverPhoto } }, HttpParams(), true);
}

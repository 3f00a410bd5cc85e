/*
 * Decodes a photo, scales or turns it, and encodes the result again in memory.
 */
#include "ImageHelper.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QQmlEngine>
#include <QTransform>

ImageHelper::ImageHelper(QObject *parent)
    : QObject(parent)
{ }

ImageHelper *ImageHelper::create(QQmlEngine *engine, QJSEngine *)
{
    // The engine becomes the parent, so the object is deleted along with it.
    return new ImageHelper(engine);
}

QByteArray ImageHelper::makeThumb(const QByteArray &photo, int thumbSize)
{
    if (photo.isEmpty() || thumbSize <= 0)
        return {};
    const QImage image = QImage::fromData(photo);
    if (image.isNull())
        return {};
    // The longer side becomes thumbSize: 400 x 200 at 100 gives 100 x 50.
    const QImage thumb = image.scaled(thumbSize, thumbSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    thumb.save(&buffer, "PNG");
    return bytes;
}

QByteArray ImageHelper::rotateImage(const QByteArray &photo, const QString &format, int rotation)
{
    if (rotation == 0)
        return photo;
    QPixmap pixmap;
    if (!pixmap.loadFromData(photo))
        return photo;
    // The result takes the bounds of the turned picture: 400 x 200 turned by 90 degrees is 200 x
    // 400.
    const QPixmap turned = pixmap.transformed(QTransform().rotate(rotation), Qt::FastTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A format that Qt cannot write ends here too.
    if (!turned.save(&buffer, format.toUtf8().constData(), 100))
        return photo;
    return bytes;
}

#include "moc_ImageHelper.cpp"

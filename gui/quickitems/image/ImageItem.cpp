#include "ImageItem.h"

#include <QPainter>

namespace {
const QByteArray dataUrlPrefix = QByteArrayLiteral("data:image/png;base64,");
} // namespace

ImageItem::ImageItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QImage ImageItem::decode(const QByteArray &source)
{
    if (source.isEmpty())
        return {};
    if (source.startsWith(dataUrlPrefix))
        return QImage::fromData(QByteArray::fromBase64(source.mid(dataUrlPrefix.size())));
    return QImage::fromData(source);
}

void ImageItem::setImageSource(const QByteArray &source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_image = decode(source);
    updateImplicitSize();
    update();
    Q_EMIT imageSourceChanged();
}

void ImageItem::setMaxWidth(int width)
{
    if (width == m_maxWidth)
        return;
    m_maxWidth = width;
    updateImplicitSize();
    update();
    Q_EMIT maxWidthChanged();
}

void ImageItem::setMaxHeight(int height)
{
    if (height == m_maxHeight)
        return;
    m_maxHeight = height;
    updateImplicitSize();
    update();
    Q_EMIT maxHeightChanged();
}

void ImageItem::setUsePredefinedSize(bool use)
{
    if (use == m_usePredefinedSize)
        return;
    m_usePredefinedSize = use;
    updateImplicitSize();
    update();
    Q_EMIT usePredefinedSizeChanged();
}

void ImageItem::updateImplicitSize()
{
    if (m_usePredefinedSize)
        return;
    if (m_image.isNull() || m_maxWidth <= 0 || m_maxHeight <= 0) {
        setImplicitSize(0, 0);
        return;
    }
    const QSizeF fitted = QSizeF(m_image.size()).scaled(QSizeF(m_maxWidth, m_maxHeight), Qt::KeepAspectRatio);
    setImplicitSize(fitted.width(), fitted.height());
}

void ImageItem::paint(QPainter *painter)
{
    if (!m_image.isNull()) {
        const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
        const QRectF target(
            QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, m_image);
    }
    Q_EMIT painted();
}

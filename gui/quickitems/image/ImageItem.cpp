/*
 * Decodes picture bytes, fits, turns and tones them for show, and applies crop and brush edits in
 * memory. Three pictures carry the state: m_loaded is the starting point; m_working, once a crop
 * or a brush stroke has filled it, takes its place as base(); m_displayed is derived from base()
 * by refreshImage(). Zoom, rotation and tone are stored as values and applied afresh from base(),
 * so changing them repeatedly does not pile up losses. Crop and brush positions arrive in
 * coordinates of m_displayed and are mapped to the picture being edited.
 */
#include "ImageItem.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

const QByteArray dataUrlPrefix = QByteArrayLiteral("data:image/png;base64,");

QImage rotated(const QImage &image, int degrees)
{
    if (degrees == 0 || image.isNull())
        return image;
    // An angle that is no multiple of 90 enlarges the image to the bounds of the turned picture.
    return image.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
}

// The reader's name of the format of encoded bytes when Qt can also write
// it, or empty (also for a PDF, which Qt reads as a picture).
QByteArray sourceFormat(const QByteArray &source)
{
    if (source.isEmpty())
        return {};
    // QBuffer takes a pointer to bytes it may change, hence a copy of the const source.
    QByteArray copy = source;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    return QImageWriter::supportedImageFormats().contains(format) && format != "pdf" ? format : QByteArray();
}

uchar clampChannel(int value)
{
    // Without the clamp the cast would wrap: 300 would become 44 instead of 255.
    return uchar(std::clamp(value, 0, 255));
}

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
    return QImage::fromData(source.startsWith(dataUrlPrefix) ? fromBase64(source) : source);
}

QByteArray ImageItem::fromBase64(const QByteArray &data)
{
    // Works with or without the prefix, so plain Base64 text is taken as well.
    QByteArray text = data;
    text.replace(dataUrlPrefix, QByteArray());
    return QByteArray::fromBase64(text);
}

QByteArray ImageItem::base64Image(const QByteArray &data)
{
    return dataUrlPrefix + data.toBase64();
}

void ImageItem::setBindingTarget(QObject *target)
{
    m_bindingTarget = target;
    Q_EMIT bindintTargetChanged();
}

void ImageItem::setImage(const QImage &image)
{
    if (image == m_displayed)
        return;
    // Only the first picture becomes the loaded one, which later edits and restoreImage() start
    // from.
    if (m_loaded.isNull())
        m_loaded = image;
    m_displayed = image;
    refreshImage(Qt::SmoothTransformation);
    Q_EMIT imageChanged();
}

void ImageItem::setImageSource(const QByteArray &source)
{
    // The source is kept as decoded bytes, so a data URL and the raw bytes of the same file
    // compare equal, and imageSource() returns the raw form.
    const QByteArray bytes = source.startsWith(dataUrlPrefix) ? fromBase64(source) : source;
    if (bytes == m_source)
        return;
    m_source = bytes;
    // Emitted before the new bytes are decoded: a handler that reads image() here still gets the
    // previous picture.
    Q_EMIT imageSourceChanged();
    const QImage decoded = QImage::fromData(bytes);
    // setImage() adopts a picture as the loaded one only while this is null.
    m_loaded = QImage();
    setImage(decoded);
}

void ImageItem::setImageScale(double scale)
{
    // A NaN on either side counts as a change.
    if (scale == m_scale)
        return;
    m_scale = scale;
    refreshImage(Qt::SmoothTransformation);
    Q_EMIT scaleChanged();
}

void ImageItem::setMaxWidth(int width)
{
    if (width == m_maxWidth)
        return;
    m_maxWidth = width;
    // Before a picture is loaded the limit is just stored; refreshImage() reads it once there is
    // one.
    if (!m_loaded.isNull())
        refreshImage(Qt::FastTransformation);
    Q_EMIT maxSizeChanged();
}

void ImageItem::setMaxHeight(int height)
{
    if (height == m_maxHeight)
        return;
    m_maxHeight = height;
    if (!m_loaded.isNull())
        refreshImage(Qt::FastTransformation);
    Q_EMIT maxSizeChanged();
}

void ImageItem::setImageRotation(int rotation)
{
    if (rotation == m_rotation)
        return;
    m_rotation = rotation;
    refreshImage(Qt::SmoothTransformation);
    Q_EMIT rotationChanged();
}

void ImageItem::setBrightness(int brightness)
{
    if (brightness == m_brightness)
        return;
    m_brightness = brightness;
    refreshImage(Qt::SmoothTransformation);
    Q_EMIT brightnessChanged();
}

void ImageItem::setContrast(int contrast)
{
    // Beyond 255 the factor's denominator runs to zero.
    contrast = std::clamp(contrast, -adjustmentLimit, adjustmentLimit);
    if (contrast == m_contrast)
        return;
    m_contrast = contrast;
    refreshImage(Qt::SmoothTransformation);
    Q_EMIT contrastChanged();
}

void ImageItem::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    if (!m_loaded.isNull())
        refreshImage(Qt::FastTransformation);
    Q_EMIT alignmentChanged();
}

void ImageItem::setUsePredefinedSize(bool use)
{
    if (use == m_usePredefinedSize)
        return;
    m_usePredefinedSize = use;
    // The box changes with it: whichever of the source and this flag a
    // document sets first, the picture ends in the right box.
    if (!m_loaded.isNull())
        refreshImage(Qt::FastTransformation);
}

void ImageItem::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    Q_EMIT readOnlyChanged();
}

void ImageItem::setGrayscale(bool grayscale)
{
    if (grayscale == m_grayscale)
        return;
    m_grayscale = grayscale;
    if (!m_loaded.isNull())
        refreshImage(Qt::SmoothTransformation);
    Q_EMIT grayscaleChanged();
}

void ImageItem::applyAdjustments(QImage &image, int brightness, int contrast)
{
    // Leaving early also keeps transparency: the pixel loop below makes pixels opaque.
    if ((brightness == 0 && contrast == 0) || image.isNull())
        return;
    contrast = std::clamp(contrast, -adjustmentLimit, adjustmentLimit);
    // Brightness first, then contrast, as one table of the 256 levels.
    const double factor = (contrast + 255.0) * 259.0 / (255 * (259 - contrast));
    uchar table[256];
    for (int value = 0; value < 256; ++value) {
        // Clamped before contrast is applied: level 200 with brightness 100 enters the next step
        // as 255, not 300.
        const int bright = brightness == 0 ? value : clampChannel(value + brightness);
        table[value] = contrast == 0 ? uchar(bright) : clampChannel(int((bright - 128) * factor + 128.0));
    }
    if (image.format() == QImage::Format_Grayscale8) {
        // Grey levels are opaque already.
        for (int y = 0; y < image.height(); ++y) {
            // A non-const scanLine() detaches shared pixel data, so a picture that this image was
            // copied from stays as it was.
            uchar *line = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                line[x] = table[line[x]];
        }
        return;
    }
    // These two formats hold one QRgb per pixel, as the loop below assumes; others, premultiplied
    // ones included, are converted first.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgb(table[qRed(pixel)], table[qGreen(pixel)], table[qBlue(pixel)]);
        }
    }
}

// Rebuilds the picture on show from base() in a fixed order: scale, rotate, grey, then brightness
// and contrast. Toning comes last, so it runs on the scaled pixels only. The item's size follows
// the result, and without a picture it becomes 0 x 0.
void ImageItem::refreshImage(Qt::TransformationMode mode)
{
    const QImage &from = base();
    const QSize before(qRound(implicitWidth()), qRound(implicitHeight()));
    QImage shown;
    if (!from.isNull()) {
        // With the default limits of 800 x 600, a picture of 1600 x 900 gets a box of 800 x 600
        // and is shown at 800 x 450. The predefined box also enlarges smaller pictures.
        const QSize box = m_usePredefinedSize
            ? QSize(predefinedSize, predefinedSize)
            : QSize(std::min(from.width(), m_maxWidth), std::min(from.height(), m_maxHeight));
        const QSize target(int(box.width() * m_scale), int(box.height() * m_scale));
        // The box applies before the turn: 400 x 200 in a box of 100 becomes 100 x 50, then 50 x
        // 100 at 90 degrees. A target without area leaves nothing on show.
        if (target.width() > 0 && target.height() > 0)
            shown = rotated(from.scaled(target, Qt::KeepAspectRatio, mode), m_rotation);
        if (m_grayscale && !shown.isNull() && !shown.isGrayscale())
            shown.convertTo(QImage::Format_Grayscale8);
        applyAdjustments(shown, m_brightness, m_contrast);
    }
    m_displayed = shown;
    setImplicitSize(shown.width(), shown.height());
    setSize(QSizeF(shown.size()));
    if (shown.size() != before)
        Q_EMIT sizeChanged();
    update();
}

QImage ImageItem::editedImage() const
{
    // Starts from base() at its own size; rotation and scale are left out, so callers that need
    // the turn, such as erase(), add it themselves.
    QImage image = base();
    if (image.isNull())
        return image;
    if (m_grayscale && !image.isGrayscale())
        image.convertTo(QImage::Format_Grayscale8);
    applyAdjustments(image, m_brightness, m_contrast);
    return image;
}

void ImageItem::startErase()
{
    // Without this the next erase() would draw a line from the end of the previous stroke.
    m_stroke.clear();
}

void ImageItem::erase(int x, int y, int brushSize, const QColor &color)
{
    // A brush below one pixel would split the way into endless steps.
    brushSize = std::max(brushSize, 1);
    const QPointF point(x, y);
    if (m_stroke.isEmpty()) {
        m_stroke.append(point);
    } else {
        const QPointF last = m_stroke.last();
        const QPointF way = point - last;
        // Steps are at most one brush width apart, so a fast move leaves no gaps: from (0, 0) to
        // (30, 40) with a brush of 10 the way is 50 long and gets 5 points, each (6, 8) further. A
        // repeated point adds none.
        const int steps = int(std::ceil(std::hypot(way.x(), way.y()) / brushSize));
        for (int i = 1; i <= steps; ++i)
            m_stroke.append(last + way * (double(i) / steps));
    }
    // The canvas is turned as the picture on show is, so that stroke points and pixels line up.
    QImage canvas = rotated(editedImage(), m_rotation);
    if (canvas.isNull() || m_displayed.isNull())
        return;
    if (canvas.format() != QImage::Format_ARGB32)
        canvas.convertTo(QImage::Format_ARGB32);
    {
        QPainter painter(&canvas);
        // Window and viewport map coordinates on show to canvas pixels: with 100 pixels shown for
        // 800, a brush of 10 covers 80.
        painter.setWindow(m_displayed.rect());
        painter.setViewport(canvas.rect());
        // The colour replaces what is there instead of blending, so a transparent one really
        // erases.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const int half = brushSize / 2;
        for (const QPointF &centre : std::as_const(m_stroke))
            painter.fillRect(
                QRect(int(centre.x() - half), int(centre.y() - half), brushSize, brushSize), color);
    }
    // Turned back, because refreshImage() applies the rotation again.
    m_working = rotated(canvas, -m_rotation);
    // Both are now part of the working pixels; left set, the next refresh would apply them a
    // second time.
    m_brightness = 0;
    m_contrast = 0;
    refreshImage(Qt::SmoothTransformation);
}

void ImageItem::cropByArea(const QRect &rect)
{
    if (rect == m_cropArea)
        return;
    m_cropArea = rect;
    if (m_loaded.isNull())
        return;
    const QImage &from = base();
    const QSize zoomed(int(from.width() * m_scale), int(from.height() * m_scale));
    // The picture at the current zoom and turn, without the limit of the box: the rect is scaled
    // up to this size before it is cut out.
    const QImage zoomedBase
        = rotated(from.scaled(zoomed, Qt::KeepAspectRatio, Qt::SmoothTransformation), m_rotation);
    int left = rect.left();
    int right = rect.right();
    int top = rect.top();
    int bottom = rect.bottom();
    if (zoomedBase.width() > m_displayed.width() && m_displayed.width() > 0) {
        // With 800 pixels for 100 shown, the ratio is 8. A rect from 10 to 29 gets d1 = 70 and d2
        // = 20 * 7 + 70 = 210, which gives 80 to 239: 160 pixels, 8 times the 20 chosen. The + 1
        // is there because QRect's right edge is inclusive.
        const double ratio = double(zoomedBase.width()) / m_displayed.width();
        const int d1 = int(left * (ratio - 1));
        const int d2 = int((right - left + 1) * (ratio - 1) + d1);
        left += d1;
        right += d2;
    }
    if (zoomedBase.height() > m_displayed.height() && m_displayed.height() > 0) {
        const double ratio = double(zoomedBase.height()) / m_displayed.height();
        const int d1 = int(top * (ratio - 1));
        const int d2 = int((bottom - top + 1) * (ratio - 1) + d1);
        top += d1;
        bottom += d2;
    }
    m_working = zoomedBase.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
    // Cleared so that the same rect can be used again on the cropped picture.
    m_cropArea = QRect();
    // The turn is already in the cropped pixels and must not be applied twice.
    m_rotation = 0;
    Q_EMIT rotationChanged();
    refreshImage(Qt::SmoothTransformation);
}

void ImageItem::saveState()
{
    // Only the rotation is remembered; the pixels to return to are those of m_loaded.
    m_savedRotation = m_rotation;
}

void ImageItem::restoreImage()
{
    const int rotationBefore = m_rotation;
    // The fields are set directly rather than through their setters, so the picture is rebuilt
    // once and not for each value.
    m_brightness = 0;
    m_contrast = 0;
    m_grayscale = false;
    m_rotation = m_savedRotation;
    m_cropArea = QRect();
    // Dropping the working picture makes base() fall back to m_loaded, which undoes crops and
    // strokes.
    m_working = QImage();
    if (m_loaded != m_displayed) {
        m_displayed = m_loaded;
        refreshImage(Qt::SmoothTransformation);
        Q_EMIT imageChanged();
    } else {
        refreshImage(Qt::SmoothTransformation);
    }
    if (m_rotation != rotationBefore)
        Q_EMIT rotationChanged();
}

void ImageItem::applyChanges()
{
    m_loaded = editedImage();
}

QByteArray ImageItem::toByteArray() const
{
    // The format comes from the source bytes, so a picture given through setImage() alone has none
    // and yields no bytes.
    const QByteArray format = sourceFormat(m_source);
    if (format.isEmpty())
        return {};
    const QImage image = editedImage();
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format.constData()))
        return {};
    return bytes;
}

bool ImageItem::canEncode() const
{
    // Tests what toByteArray() needs without encoding; a failed save there can still give empty
    // bytes.
    return !base().isNull() && !sourceFormat(m_source).isEmpty();
}

QString ImageItem::format() const
{
    const QByteArray name = sourceFormat(m_source);
    return name.isEmpty() ? QStringLiteral("undefined") : QString::fromLatin1(name);
}

void ImageItem::paint(QPainter *painter)
{
    if (m_displayed.isNull())
        return;
    // Drawn from the top left corner at the picture's own size, which refreshImage() also gave the
    // item.
    painter->drawImage(QRect(0, 0, m_displayed.width(), m_displayed.height()), m_displayed);
    Q_EMIT painted();
}

#include "moc_ImageItem.cpp"

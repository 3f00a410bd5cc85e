/*
 * Renders a nine-patch: the paint function fills the inner area at the given scale, then black
 * runs are set in the transparent one-pixel ring around it.
 */
#include "NinePatch.h"

#include <QPainter>

namespace {
const QRgb marker = qRgba(0, 0, 0, 255);

void markRow(QImage &image, int y, int from, int to)
{
    for (int x = from; x <= to; ++x)
        image.setPixel(x, y, marker);
}

void markColumn(QImage &image, int x, int from, int to)
{
    for (int y = from; y <= to; ++y)
        image.setPixel(x, y, marker);
}
} // namespace

QImage NinePatch::render(int scale) const
{
    // Picture pixels run from 1 to width: with a logical width of 20, left and right corners of 4
    // and scale 2, the top run covers 9 to 32, both ends included.
    const int width = size.width() * scale;
    const int height = size.height() * scale;
    QImage image(width + 2, height + 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before setPixel writes to the same image.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(1, 1);
        // Keeps painting out of the border, where a stray pixel could pass for a marker.
        painter.setClipRect(0, 0, width, height);
        paint(painter, QRectF(0, 0, width, height), scale);
    }
    // Stretchable runs: top edge horizontally, left edge vertically.
    markRow(image, 0, 1 + corners.left() * scale, width - corners.right() * scale);
    markColumn(image, 0, 1 + corners.top() * scale, height - corners.bottom() * scale);
    // Content runs: bottom edge horizontally, right edge vertically.
    markRow(image, height + 1, 1 + padding.left() * scale, width - padding.right() * scale);
    markColumn(image, width + 1, 1 + padding.top() * scale, height - padding.bottom() * scale);
    return image;
}

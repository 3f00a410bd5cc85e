#pragma once

#include <QImage>
#include <QMargins>
#include <QSize>

#include <functional>

class QPainter;

// A nine-patch image of the Imagine style: the picture at a scale, framed by
// a one-pixel border whose black runs tell the style what may stretch (top
// and left edges) and where the content goes (bottom and right edges). The
// border stays one pixel wide at every scale; everything inside it is drawn
// at the scale.
struct NinePatch
{
    QSize size;       // logical size of the picture, without the border
    QMargins corners; // logical margins that never stretch
    QMargins padding; // logical distance of the content from each edge
    std::function<void(QPainter &, const QRectF &, qreal)> paint;

    QImage render(int scale) const;
};

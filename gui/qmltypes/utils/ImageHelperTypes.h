#pragma once

#include "quickitems/image/ImageHelper.h"

#include <QQmlEngine>

// ImageHelper: thumbnails and turns of encoded photos, one object per engine.
struct ImageHelperForeign
{
    Q_GADGET
    QML_FOREIGN(ImageHelper)
    QML_NAMED_ELEMENT(ImageHelper)
    QML_SINGLETON

public:
    static ImageHelper *create(QQmlEngine *engine, QJSEngine *js) { return ImageHelper::create(engine, js); }
};

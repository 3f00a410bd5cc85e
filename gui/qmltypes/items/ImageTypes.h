/*
 * Lets QML files use the C++ ImageItem under the same name.
 */
#pragma once

#include "quickitems/image/ImageItem.h"

#include <QQmlEngine>

struct ImageItemForeign
{
    Q_GADGET
    QML_FOREIGN(ImageItem)
    QML_NAMED_ELEMENT(ImageItem)
};

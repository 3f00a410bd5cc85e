#pragma once

#include "quickitems/controls/ButtonColors.h"

#include <QQmlEngine>

// ButtonColors.None, .Green, .Orange, .Red: the colour sets of Button.
struct ButtonColorsForeign
{
    Q_GADGET
    QML_FOREIGN(ButtonColors)
    QML_NAMED_ELEMENT(ButtonColors)
    QML_UNCREATABLE("Error: only enums")
};

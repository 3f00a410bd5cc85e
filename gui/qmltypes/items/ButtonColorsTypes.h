#pragma once

#include "quickitems/controls/ButtonColors.h"

#include <QQmlEngine>

// ButtonColors.None, .Green, .Orange, .Red: the colour sets of Button, here
// as well as in ferrow.enums. Button imports this small module, which the
// first page loads anyway, rather than ferrow.enums, whose many enum types
// the first page does not use.
struct ButtonColorsItemsForeign
{
    Q_GADGET
    QML_FOREIGN(ButtonColors)
    QML_NAMED_ELEMENT(ButtonColors)
    QML_UNCREATABLE("Error: only enums")
};

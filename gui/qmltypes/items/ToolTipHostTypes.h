#pragma once

#include "quickitems/controls/ToolTipHost.h"

#include <QQmlEngine>

// ToolTipHost: the tool tip of a control, made when it first has to show.
// Every control with a tool tip holds one, the sign-in page's as well.
struct ToolTipHostForeign
{
    Q_GADGET
    QML_FOREIGN(ToolTipHost)
    QML_NAMED_ELEMENT(ToolTipHost)
};

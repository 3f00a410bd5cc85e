#pragma once

#include "tools/platform/TaskbarButton.h"

#include <QQmlEngine>

// TaskbarButton: the dock badge of the root window.
struct TaskbarButtonForeign
{
    Q_GADGET
    QML_FOREIGN(TaskbarButton)
    QML_NAMED_ELEMENT(TaskbarButton)
};

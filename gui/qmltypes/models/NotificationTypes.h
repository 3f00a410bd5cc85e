/*
 * Registers the notifications model as a named type that QML can create.
 */
#pragma once

#include "models/notifications/NotificationsModel.h"

#include <QQmlEngine>

struct NotificationsModelForeign
{
    Q_GADGET
    QML_FOREIGN(NotificationsModel)
    QML_NAMED_ELEMENT(NotificationsModel)
};

#pragma once

#include "models/users/UserModel.h"

#include <QQmlEngine>

// User: the enumerations of UserModel (User.Administrator, ...).
struct UserModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(UserModel)
    QML_NAMED_ELEMENT(User)
    QML_UNCREATABLE("Error: only enums")
};

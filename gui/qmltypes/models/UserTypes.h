#pragma once

#include "models/users/UserRightsTreeFilterModel.h"
#include "models/users/UserRightsTreeModel.h"

#include <QQmlEngine>

struct UserRightsTreeModelForeign
{
    Q_GADGET
    QML_FOREIGN(UserRightsTreeModel)
    QML_NAMED_ELEMENT(UserRightsTreeModel)
};

struct UserRightsTreeFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(UserRightsTreeFilterModel)
    QML_NAMED_ELEMENT(UserRightsTreeFilterModel)
};

/*
 * Registers the user record, the rights tree and its filter, and the user's settlements list for
 * QML. A page can create the first three, while the settlements list is reached through a user
 * record.
 */
#pragma once

#include "models/settlements/UserSettlementsListModel.h"
#include "models/users/UserModel.h"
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
    // The filter is a separate creatable type, so a page declares it beside the tree model.
    Q_GADGET
    QML_FOREIGN(UserRightsTreeFilterModel)
    QML_NAMED_ELEMENT(UserRightsTreeFilterModel)
};

// The staff user record behind the user page, and its settlements tab.
struct UserModelForeign
{
    Q_GADGET
    QML_FOREIGN(UserModel)
    QML_NAMED_ELEMENT(UserModel)
};

struct UserSettlementsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(UserSettlementsListModel)
    QML_NAMED_ELEMENT(UserSettlementsListModel)
    QML_UNCREATABLE("The settlements of a user come with its record.")
};

#pragma once

#include "tools/rights/RightsChecker.h"

#include <QList>

// The rights each account type brings when a user is given that type.
class UserTypeRights
{
public:
    // The default set of rights of a UserModel::Type; empty for None, for an
    // Administrator and for any value that names no type.
    static QList<RightsChecker::Right> defaultRights(int type);
};

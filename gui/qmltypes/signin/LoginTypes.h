/*
 * Registers the sign-in models for QML. A page can create the login, password reset and tenant
 * filter models, but the tenants list has no QML name and is obtained from the login model.
 */
#pragma once

#include "models/login/LoginModel.h"
#include "models/login/ResetPasswordModel.h"
#include "models/login/TenantsFilterModel.h"
#include "models/login/TenantsListModel.h"

#include <QQmlEngine>

struct LoginModelForeign
{
    Q_GADGET
    QML_FOREIGN(LoginModel)
    QML_NAMED_ELEMENT(LoginModel)
};

struct ResetPasswordModelForeign
{
    Q_GADGET
    QML_FOREIGN(ResetPasswordModel)
    QML_NAMED_ELEMENT(ResetPasswordModel)
};

struct TenantsFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(TenantsFilterModel)
    QML_NAMED_ELEMENT(TenantsFilterModel)
};

// Reaches the page only as LoginModel.tenantsModel.
struct TenantsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TenantsListModel)
    QML_ANONYMOUS
};

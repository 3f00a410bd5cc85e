/*
 * Makes PasswordValidator an ordinary QML element, which documents instantiate per use.
 */
#pragma once

#include "tools/validators/PasswordValidator.h"

#include <QQmlEngine>

struct PasswordValidatorForeign
{
    Q_GADGET
    QML_FOREIGN(PasswordValidator)
    QML_NAMED_ELEMENT(PasswordValidator)
};

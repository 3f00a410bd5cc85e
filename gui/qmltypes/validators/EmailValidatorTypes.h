/*
 * Makes EmailValidator an ordinary QML element, which documents instantiate per use.
 */
#pragma once

#include "tools/validators/EmailValidator.h"

#include <QQmlEngine>

struct EmailValidatorForeign
{
    Q_GADGET
    QML_FOREIGN(EmailValidator)
    QML_NAMED_ELEMENT(EmailValidator)
};

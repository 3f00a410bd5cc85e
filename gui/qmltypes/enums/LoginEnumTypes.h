#pragma once

#include "models/login/ResetPasswordModel.h"

#include <QQmlEngine>

// Step: the steps of the password reset (Step.EnterEmail, ...).
struct ResetPasswordStepForeign
{
    Q_GADGET
    QML_FOREIGN(ResetPasswordModel)
    QML_NAMED_ELEMENT(Step)
    QML_UNCREATABLE("Error: only enums")
};

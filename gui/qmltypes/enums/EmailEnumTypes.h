#pragma once

#include "models/email/EmailMessage.h"

#include <QQmlEngine>

// EmailConfigType.General, .User, .Settlements, .Invoicing: which of the
// service's e-mail configurations sends a message.
namespace EmailConfigTypeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(EmailMessage)
QML_NAMED_ELEMENT(EmailConfigType)
QML_UNCREATABLE("Error: only enums")
} // namespace EmailConfigTypeForeign

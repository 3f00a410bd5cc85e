#pragma once

#include "models/filters/ContactsFilterModel.h"
#include "models/messaging/ConversationModel.h"

#include <QQmlEngine>

// ConversationModel.Sending, .Failed, ...: the sending states of a message.
struct ConversationModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(ConversationModel)
    QML_NAMED_ELEMENT(ConversationModel)
    QML_UNCREATABLE("Error: only enums")
};

// FilterOptions.All, .Direct, .Channels, .Unread: the options of the
// contact filters.
struct ContactsFilterOptionsForeign
{
    Q_GADGET
    QML_FOREIGN(ContactsFilterModel)
    QML_NAMED_ELEMENT(FilterOptions)
    QML_UNCREATABLE("Error: only enums")
};

/*
 * Registers the messaging models for QML in two groups. Models with a named element can be
 * declared by a page; the anonymous ones have no name in QML, so a page can only use an instance
 * that some other object hands it. The structs hold no data and are never passed around; they only
 * carry the registration macros.
 */
#pragma once

#include "models/messaging/AttachFilesModel.h"
#include "models/messaging/ChannelListModel.h"
#include "models/messaging/ChatConversationModel.h"
#include "models/messaging/ConversationModel.h"
#include "models/messaging/EmojiListModel.h"
#include "models/messaging/MembersModel.h"
#include "models/messaging/PhoneContactsListModel.h"
#include "models/messaging/SmsConversationModel.h"
#include "models/messaging/SmsDriverContactsModel.h"
#include "models/messaging/SmsGroupContactsModel.h"

#include <QQmlEngine>

struct ChannelListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChannelListModel)
    QML_NAMED_ELEMENT(ChannelListModel)
};

struct ChatConversationModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChatConversationModel)
    QML_NAMED_ELEMENT(ChatConversationModel)
};

// Reached through roles and properties only.
struct ConversationModelForeign
{
    // An anonymous type is still registered, so QML can resolve the properties of an instance it
    // receives.
    Q_GADGET
    QML_FOREIGN(ConversationModel)
    QML_ANONYMOUS
};

struct ContactsModelForeign
{
    // ContactsModel has no include of its own here; its definition comes in through one of the
    // messaging headers above.
    Q_GADGET
    QML_FOREIGN(ContactsModel)
    QML_ANONYMOUS
};

struct MembersModelForeign
{
    Q_GADGET
    QML_FOREIGN(MembersModel)
    QML_ANONYMOUS
};

struct AttachFilesModelForeign
{
    Q_GADGET
    QML_FOREIGN(AttachFilesModel)
    QML_ANONYMOUS
};

struct EmojiListModelForeign
{
    Q_GADGET
    QML_FOREIGN(EmojiListModel)
    QML_NAMED_ELEMENT(EmojiListModel)
};

struct SmsDriverContactsModelForeign
{
    Q_GADGET
    QML_FOREIGN(SmsDriverContactsModel)
    QML_NAMED_ELEMENT(SmsDriverContactsModel)
};

struct SmsGroupContactsModelForeign
{
    Q_GADGET
    QML_FOREIGN(SmsGroupContactsModel)
    QML_NAMED_ELEMENT(SmsGroupContactsModel)
};

// Reached through its subclasses only.
struct SmsContactsModelForeign
{
    // Registering the base lets QML resolve what the subclasses inherit from it. Its definition
    // also arrives indirectly, through the included headers.
    Q_GADGET
    QML_FOREIGN(SmsContactsModel)
    QML_ANONYMOUS
};

struct SmsConversationModelForeign
{
    Q_GADGET
    QML_FOREIGN(SmsConversationModel)
    QML_NAMED_ELEMENT(SmsConversationModel)
};

struct PhoneContactsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(PhoneContactsListModel)
    QML_NAMED_ELEMENT(PhoneContactsListModel)
};

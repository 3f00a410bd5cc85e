#pragma once

#include "models/email/EmailAttachmentsListModel.h"
#include "models/email/EmailContactsListModel.h"

#include <QQmlEngine>

// The recipients of a bulk e-mail with the run that mails them, and the
// files and links that go with every e-mail.
struct EmailContactsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(EmailContactsListModel)
    QML_NAMED_ELEMENT(EmailContactsListModel)
};

struct EmailAttachmentsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(EmailAttachmentsListModel)
    QML_NAMED_ELEMENT(EmailAttachmentsListModel)
};

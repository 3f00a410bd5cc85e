#pragma once

#include "ContactsModel.h"

#include <QString>

// The people a dispatcher texts, with a counter of their unread incoming
// texts that follows the service: asked again 30 s after each answer. The
// subclasses fill the rows (drivers, driver groups); a row's identifiers are
// the phone numbers its conversation talks to.
class SmsContactsModel : public ContactsModel
{
    Q_OBJECT

public:
    static constexpr int pollIntervalMs = 30000;

    explicit SmsContactsModel(QObject *parent = nullptr);

    // Asks the service for the unread counters now.
    Q_INVOKABLE void selectUnreadCount();

protected:
    QString source;
};

#pragma once

#include "SmsContactsModel.h"

// The drivers that have a phone number, loaded once when the model is made,
// each with its truck's unit number and its unread texts.
class SmsDriverContactsModel : public SmsContactsModel
{
    Q_OBJECT

public:
    explicit SmsDriverContactsModel(QObject *parent = nullptr);

    // The row of the first driver whose number is written exactly so; -1 when none.
    Q_INVOKABLE int getIndexByPhoneNumber(const QString &phoneNumber) const;
};

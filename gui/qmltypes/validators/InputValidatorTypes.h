#pragma once

#include "tools/validators/DoubleValidator.h"
#include "tools/validators/HostValidator.h"
#include "tools/validators/IntValidator.h"
#include "tools/validators/MoneyValidator.h"
#include "tools/validators/QDateTimeValidator.h"
#include "tools/validators/QPhoneNumberValidator.h"
#include "tools/validators/SsnValidator.h"

#include <QQmlEngine>

// The validators of number, money, SSN, date-time and phone fields, each
// made through its default constructor.
struct DoubleValidatorForeign
{
    Q_GADGET
    QML_FOREIGN(DoubleValidator)
    QML_NAMED_ELEMENT(DoubleValidator)
};

struct IntValidatorForeign
{
    Q_GADGET
    QML_FOREIGN(IntValidator)
    QML_NAMED_ELEMENT(IntValidator)
};

// The host of a mail server: an address or a dotted name.
struct HostValidatorForeign
{
    Q_GADGET
    QML_FOREIGN(HostValidator)
    QML_NAMED_ELEMENT(HostValidator)
};

struct SsnValidatorForeign
{
    Q_GADGET
    QML_FOREIGN(SsnValidator)
    QML_NAMED_ELEMENT(SsnValidator)
};

// MoneyValidator.Signed, MoneyValidator.UnsignedPositive, ...
struct MoneyValidatorForeign
{
    Q_GADGET
    QML_FOREIGN(MoneyValidator)
    QML_NAMED_ELEMENT(MoneyValidator)
};

// DateTimeValidator.Date, DateTimeValidator.Time, DateTimeValidator.DateTime
struct DateTimeValidatorForeign
{
    Q_GADGET
    QML_FOREIGN(QDateTimeValidator)
    QML_NAMED_ELEMENT(DateTimeValidator)
};

struct PhoneNumberValidatorForeign
{
    Q_GADGET
    QML_FOREIGN(QPhoneNumberValidator)
    QML_NAMED_ELEMENT(PhoneNumberValidator)
};

#pragma once

#include <QObject>

// The company's QuickBooks provider: how an invoicing company is connected
// to QuickBooks. The provider record names its kind by the key name in
// "type"; a text that is no key reads as -1.
class QbProvidersModel : public QObject
{
    Q_OBJECT

public:
    enum Type {
        Desktop = 0,
        Online = 1,
    };
    Q_ENUM(Type)

    using QObject::QObject;
};

#pragma once

#include <QObject>

// The express-code providers of the company: the kinds of provider a code
// can be issued through. A provider record names its kind by the key name
// in "type".
class ExpressCodeProviderModel : public QObject
{
    Q_OBJECT

public:
    enum Type {
        None = 0,
        EFS = 1,
        Relay = 2,
    };
    Q_ENUM(Type)

    using QObject::QObject;
};

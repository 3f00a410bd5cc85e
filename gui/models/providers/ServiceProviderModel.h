#pragma once

#include <QObject>

// Settings of the company's outside service providers (maps, SMS, tracking,
// carrier checks). For now it carries the enumerations that the rest of the
// program exchanges with the service: the map routing types, sent by key
// name, and the provider kinds, the "type" of a service-provider change event.
class ServiceProviderModel : public QObject
{
    Q_OBJECT

public:
    enum RoutingType {
        Practical = 0,
        Shortest = 1,
        Fastest = 2,
    };
    Q_ENUM(RoutingType)

    enum ServiceType {
        None = 0,
        MoneyCode = 1,
        Maps = 2,
        Twilio = 3,
        Carrier411 = 4,
        RtsPro = 5,
        Transflo = 6,
        Fourkites = 7,
        Driveroo = 8,
        Macropoint = 9,
    };
    Q_ENUM(ServiceType)

    explicit ServiceProviderModel(QObject *parent = nullptr);

    // The number of a routing type's key name ("Shortest" gives 1), or -1
    // for a text that is no key (case-sensitive).
    static int routingTypeFromKey(const QString &key);
};

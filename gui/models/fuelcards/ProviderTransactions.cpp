#include "ProviderTransactions.h"

#include "FuelCardTransactionModel.h"

namespace {

using Provider = FuelCardsProvidersModel::Provider;
using Maker = FuelCardTransactionModel *(*)(QObject *parent);

struct Member
{
    Provider provider;
    const char *page;
    Maker make; // null until the provider's record class is in the program
};

constexpr Member members[] {
    { Provider::Comdata, "ComdataFuelCardPage", nullptr },
    { Provider::Compass, "CompassFuelCardPage", nullptr },
    { Provider::EfsSOAP, "EfsFuelCardPage", nullptr },
    { Provider::EfsIMAP, "EfsFuelCardPage", nullptr },
    { Provider::FleetOne, "FleetOneFuelCardPage", nullptr },
    { Provider::TcsIMAP, "TcsFuelCardPage", nullptr },
    { Provider::QuikqIMAP, "QuikqFuelCardPage", nullptr },
    { Provider::LOVEs, "LovesFuelCardPage", nullptr },
    { Provider::PilotFlyJ, "PilotFlyJFuelCardPage", nullptr },
    { Provider::Motive, "MotiveFuelCardPage", nullptr },
    { Provider::Relay, "RelayFuelCardPage", nullptr },
};

const Member *find(Provider provider)
{
    for (const Member &member : members)
        if (member.provider == provider)
            return &member;
    return nullptr;
}

} // namespace

QString ProviderTransactions::viewSource(Provider provider)
{
    const Member *member = find(provider);
    return member ? QStringLiteral("qrc:///qml/pages/edit/fuelcards/%1.qml").arg(QLatin1String(member->page))
                  : QString();
}

FuelCardTransactionModel *ProviderTransactions::make(Provider provider, QObject *parent)
{
    const Member *member = find(provider);
    return member && member->make ? member->make(parent) : nullptr;
}

#include "ProviderTransactions.h"

#include "ComdataFuelCardModel.h"
#include "CompassFuelCardModel.h"
#include "EfsFuelCardModel.h"
#include "FleetOneFuelCardModel.h"
#include "LovesFuelCardModel.h"
#include "MotiveFuelCardModel.h"
#include "PilotFlyJFuelCardModel.h"
#include "QuikqFuelCardModel.h"
#include "RelayFuelCardModel.h"
#include "TcsFuelCardModel.h"

namespace {

using Provider = FuelCardsProvidersModel::Provider;
using Maker = FuelCardTransactionModel *(*)(QObject *parent);

template<typename Record> FuelCardTransactionModel *made(QObject *parent)
{
    return new Record(parent);
}

struct Member
{
    Provider provider;
    const char *page;
    Maker make;
};

constexpr Member members[] {
    { Provider::Comdata, "ComdataFuelCardPage", &made<ComdataFuelCardModel> },
    { Provider::Compass, "CompassFuelCardPage", &made<CompassFuelCardModel> },
    { Provider::EfsSOAP, "EfsFuelCardPage", &made<EfsFuelCardModel> },
    { Provider::EfsIMAP, "EfsFuelCardPage", &made<EfsFuelCardModel> },
    { Provider::FleetOne, "FleetOneFuelCardPage", &made<FleetOneFuelCardModel> },
    { Provider::TcsIMAP, "TcsFuelCardPage", &made<TcsFuelCardModel> },
    { Provider::QuikqIMAP, "QuikqFuelCardPage", &made<QuikqFuelCardModel> },
    { Provider::LOVEs, "LovesFuelCardPage", &made<LovesFuelCardModel> },
    { Provider::PilotFlyJ, "PilotFlyJFuelCardPage", &made<PilotFlyJFuelCardModel> },
    { Provider::Motive, "MotiveFuelCardPage", &made<MotiveFuelCardModel> },
    { Provider::Relay, "RelayFuelCardPage", &made<RelayFuelCardModel> },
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
    return member ? member->make(parent) : nullptr;
}

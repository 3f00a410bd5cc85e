/*
 * Turns a provider into the page or the record that belongs to it. Both public functions look the
 * provider up in the same constant table through find() and answer with an empty value when it has
 * no row, so supporting another provider takes one new row.
 */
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

using ProviderTransactionsProvider = FuelCardsProvidersModel::Provider;
using Maker = FuelCardTransactionModel *(*)(QObject *parent);

// A constructor has no address to put in a table, so this wraps it in a plain function. The record
// is returned as its base type, and a non-null parent owns it.
template<typename Record> FuelCardTransactionModel *made(QObject *parent)
{
    return new Record(parent);
}

struct Member
{
    ProviderTransactionsProvider provider;
    // The bare name of the page, without folder or extension; viewSource() adds both.
    const char *page;
    Maker make;
};

// None has no row, which is how it gets the empty answers. The order of the rows does not matter,
// as the search compares the provider and never uses it as an index.
constexpr Member members[] {
    { ProviderTransactionsProvider::Comdata, "ComdataFuelCardPage", &made<ComdataFuelCardModel> },
    { ProviderTransactionsProvider::Compass, "CompassFuelCardPage", &made<CompassFuelCardModel> },
    { ProviderTransactionsProvider::EfsSOAP, "EfsFuelCardPage", &made<EfsFuelCardModel> },
    { ProviderTransactionsProvider::EfsIMAP, "EfsFuelCardPage", &made<EfsFuelCardModel> },
    { ProviderTransactionsProvider::FleetOne, "FleetOneFuelCardPage", &made<FleetOneFuelCardModel> },
    { ProviderTransactionsProvider::TcsIMAP, "TcsFuelCardPage", &made<TcsFuelCardModel> },
    { ProviderTransactionsProvider::QuikqIMAP, "QuikqFuelCardPage", &made<QuikqFuelCardModel> },
    { ProviderTransactionsProvider::LOVEs, "LovesFuelCardPage", &made<LovesFuelCardModel> },
    { ProviderTransactionsProvider::PilotFlyJ, "PilotFlyJFuelCardPage", &made<PilotFlyJFuelCardModel> },
    { ProviderTransactionsProvider::Motive, "MotiveFuelCardPage", &made<MotiveFuelCardModel> },
    { ProviderTransactionsProvider::Relay, "RelayFuelCardPage", &made<RelayFuelCardModel> },
};

const Member *find(ProviderTransactionsProvider provider)
{
    for (const Member &member : members)
        if (member.provider == provider)
            return &member;
    return nullptr;
}

} // namespace

QString ProviderTransactions::viewSource(ProviderTransactionsProvider provider)
{
    const Member *member = find(provider);
    return member ? QStringLiteral("qrc:///qml/pages/edit/fuelcards/%1.qml").arg(QLatin1String(member->page))
                  : QString();
}

FuelCardTransactionModel *ProviderTransactions::make(ProviderTransactionsProvider provider, QObject *parent)
{
    const Member *member = find(provider);
    // The record comes back unfilled; its parse() is left to the caller.
    return member ? member->make(parent) : nullptr;
}

/*
 * Divides the fuel-card classes by who may make them. The fuel-card transaction, the card, the
 * provider connection and the express-code account are plain named elements; the providers' own
 * transaction records are named but uncreatable. A page therefore starts from a fuel-card
 * transaction, receives the provider's record from it and binds to that record through the
 * provider's type. The common refusal text tells a developer to look for the object there instead
 * of declaring it.
 */
#pragma once

#include "models/fuelcards/ComdataFuelCardModel.h"
#include "models/fuelcards/CompassFuelCardModel.h"
#include "models/fuelcards/EfsFuelCardModel.h"
#include "models/fuelcards/FleetOneFuelCardModel.h"
#include "models/fuelcards/FuelCardModel.h"
#include "models/fuelcards/FuelCardTransactionModel.h"
#include "models/fuelcards/FuelCardTransactionsModel.h"
#include "models/fuelcards/FuelCardsProvidersModel.h"
#include "models/fuelcards/LovesFuelCardModel.h"
#include "models/fuelcards/MotiveFuelCardModel.h"
#include "models/fuelcards/PilotFlyJFuelCardModel.h"
#include "models/fuelcards/QuikqFuelCardModel.h"
#include "models/fuelcards/RelayFuelCardModel.h"
#include "models/fuelcards/TcsFuelCardModel.h"
#include "models/providers/ExpressCodeProviderModel.h"

#include <QQmlEngine>

// The record models of fuel-card transactions, the providers' records of
// them (each made by its transaction, shown on its own page), fuel cards, provider connections and
// express-code provider accounts.
struct FuelCardTransactionsModelForeign
{
    Q_GADGET
    QML_FOREIGN(FuelCardTransactionsModel)
    QML_NAMED_ELEMENT(FuelCardTransactionsModel)
};

// One letter apart from FuelCardTransactionsModel and easily mixed up: the plural name is the
// fuel-card transaction, not marked uncreatable, while the singular one is a provider's record
// that comes with it.
struct FuelCardTransactionModelForeign
{
    Q_GADGET
    QML_FOREIGN(FuelCardTransactionModel)
    QML_NAMED_ELEMENT(FuelCardTransactionModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

// The card itself. The provider classes below end in FuelCardModel too, yet by their refusal text
// they stand for transactions, not cards.
struct FuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(FuelCardModel)
    QML_NAMED_ELEMENT(FuelCardModel)
};

struct FuelCardsProvidersModelForeign
{
    Q_GADGET
    QML_FOREIGN(FuelCardsProvidersModel)
    QML_NAMED_ELEMENT(FuelCardsProvidersModel)
};

struct ExpressCodeProviderModelForeign
{
    Q_GADGET
    QML_FOREIGN(ExpressCodeProviderModel)
    QML_NAMED_ELEMENT(ExpressCodeProviderModel)
};

// Each provider below has a class and a registration of its own, so a page can cast an object to
// ComdataFuelCardModel, say, and reach its properties. A provider added later needs the same
// macros, QML_UNCREATABLE among them; otherwise nothing here would stop a page from declaring a
// record with no transaction behind it.
struct ComdataFuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(ComdataFuelCardModel)
    QML_NAMED_ELEMENT(ComdataFuelCardModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

struct CompassFuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(CompassFuelCardModel)
    QML_NAMED_ELEMENT(CompassFuelCardModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

struct EfsFuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(EfsFuelCardModel)
    QML_NAMED_ELEMENT(EfsFuelCardModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

struct FleetOneFuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(FleetOneFuelCardModel)
    QML_NAMED_ELEMENT(FleetOneFuelCardModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

struct LovesFuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(LovesFuelCardModel)
    QML_NAMED_ELEMENT(LovesFuelCardModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

struct MotiveFuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(MotiveFuelCardModel)
    QML_NAMED_ELEMENT(MotiveFuelCardModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

struct PilotFlyJFuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(PilotFlyJFuelCardModel)
    QML_NAMED_ELEMENT(PilotFlyJFuelCardModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

struct QuikqFuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(QuikqFuelCardModel)
    QML_NAMED_ELEMENT(QuikqFuelCardModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

struct RelayFuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(RelayFuelCardModel)
    QML_NAMED_ELEMENT(RelayFuelCardModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

struct TcsFuelCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(TcsFuelCardModel)
    QML_NAMED_ELEMENT(TcsFuelCardModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

#pragma once

#include "models/fuelcards/FuelCardModel.h"
#include "models/fuelcards/FuelCardTransactionModel.h"
#include "models/fuelcards/FuelCardTransactionsModel.h"
#include "models/fuelcards/FuelCardsProvidersModel.h"
#include "models/providers/ExpressCodeProviderModel.h"

#include <QQmlEngine>

// The record models of fuel-card transactions, the providers' records of
// them, fuel cards, provider connections and express-code provider accounts.
struct FuelCardTransactionsModelForeign
{
    Q_GADGET
    QML_FOREIGN(FuelCardTransactionsModel)
    QML_NAMED_ELEMENT(FuelCardTransactionsModel)
};

struct FuelCardTransactionModelForeign
{
    Q_GADGET
    QML_FOREIGN(FuelCardTransactionModel)
    QML_NAMED_ELEMENT(FuelCardTransactionModel)
    QML_UNCREATABLE("A provider's transaction comes with its fuel-card transaction")
};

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

#pragma once

#include "models/fuelcards/FuelCardsProvidersModel.h"

#include <QString>

class FuelCardTransactionModel;
class QObject;

// Which provider record and page belong to the provider a transaction came
// from: the one table of the provider family. Both EFS connection kinds share
// one member.
namespace ProviderTransactions {

// The page of the provider's record; empty for None and for a value that
// names no provider.
QString viewSource(FuelCardsProvidersModel::Provider provider);
// A new, empty provider record as a child of `parent`; null for None, for a
// value that names no provider.
FuelCardTransactionModel *make(FuelCardsProvidersModel::Provider provider, QObject *parent);

} // namespace ProviderTransactions

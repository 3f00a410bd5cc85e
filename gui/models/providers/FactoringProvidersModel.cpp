#include "FactoringProvidersModel.h"

FactoringProvidersModel::FactoringProvidersModel(QObject *parent)
    : QObject(parent)
{ }

/*
 * Registers the import models by name while barring QML from creating them. A page asks
 * ImportFactory for a model and gets a ready object, and the registered name then lets QML resolve
 * its concrete type, properties and enums. A new import needs its own struct here as well as its
 * header.
 */
#pragma once

#include "models/imports/ExpressCodesModel.h"
#include "models/imports/ImportTollsModel.h"
#include "models/imports/MotiveFuelCardsModel.h"
#include "models/imports/PilotFlyJFuelCardsModel.h"
#include "models/imports/QuikqFuelCardsModel.h"
#include "models/imports/TCSFuelCardsModel.h"

#include <QQmlEngine>

// The imports of the providers' files; ImportFactory makes them for the
// import window, which drives them as imports.
struct MotiveFuelCardsModelForeign
{
    // QML_UNCREATABLE blocks only declaration in QML; objects made in C++ and handed over work as
    // usual. The macro's text is the error shown for a declaration.
    Q_GADGET
    QML_FOREIGN(MotiveFuelCardsModel)
    QML_NAMED_ELEMENT(MotiveFuelCardsModel)
    QML_UNCREATABLE("ImportFactory makes the import models.")
};

struct TCSFuelCardsModelForeign
{
    Q_GADGET
    QML_FOREIGN(TCSFuelCardsModel)
    QML_NAMED_ELEMENT(TCSFuelCardsModel)
    QML_UNCREATABLE("ImportFactory makes the import models.")
};

struct QuikqFuelCardsModelForeign
{
    Q_GADGET
    QML_FOREIGN(QuikqFuelCardsModel)
    QML_NAMED_ELEMENT(QuikqFuelCardsModel)
    QML_UNCREATABLE("ImportFactory makes the import models.")
};

struct PilotFlyJFuelCardsModelForeign
{
    Q_GADGET
    QML_FOREIGN(PilotFlyJFuelCardsModel)
    QML_NAMED_ELEMENT(PilotFlyJFuelCardsModel)
    QML_UNCREATABLE("ImportFactory makes the import models.")
};

struct ImportTollsModelForeign
{
    Q_GADGET
    QML_FOREIGN(ImportTollsModel)
    QML_NAMED_ELEMENT(ImportTollsModel)
    QML_UNCREATABLE("ImportFactory makes the import models.")
};

struct ExpressCodesModelForeign
{
    Q_GADGET
    QML_FOREIGN(ExpressCodesModel)
    QML_NAMED_ELEMENT(ExpressCodesModel)
    QML_UNCREATABLE("ImportFactory makes the import models.")
};

/*
 * Registers record models with the QML type system from outside their classes: each gadget here
 * holds only macros, and QML_FOREIGN points those macros at the model named in it. No struct marks
 * its model uncreatable, so this registration alone does not keep a page from declaring one.
 */
#pragma once

#include "models/accounting/AccountModel.h"
#include "models/accounting/ExpressCodeModel.h"
#include "models/accounting/TollModel.h"
#include "models/messaging/SmsHistoryModel.h"
#include "models/shop/MaintenanceModel.h"

#include <QQmlEngine>

// The record models of accounts, express codes, tolls, maintenances and
// text messages of the history.
struct AccountModelForeign
{
    Q_GADGET
    QML_FOREIGN(AccountModel)
    QML_NAMED_ELEMENT(AccountModel)
};

struct ExpressCodeModelForeign
{
    Q_GADGET
    QML_FOREIGN(ExpressCodeModel)
    QML_NAMED_ELEMENT(ExpressCodeModel)
};

struct TollModelForeign
{
    Q_GADGET
    QML_FOREIGN(TollModel)
    QML_NAMED_ELEMENT(TollModel)
};

struct MaintenanceModelForeign
{
    Q_GADGET
    QML_FOREIGN(MaintenanceModel)
    QML_NAMED_ELEMENT(MaintenanceModel)
};

struct SmsHistoryModelForeign
{
    Q_GADGET
    QML_FOREIGN(SmsHistoryModel)
    QML_NAMED_ELEMENT(SmsHistoryModel)
};

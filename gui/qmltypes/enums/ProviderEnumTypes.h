#pragma once

#include "models/eld/EldProvidersModel.h"
#include "models/fuelcards/FuelCardsProvidersModel.h"
#include "models/providers/ExpressCodeProviderModel.h"
#include "models/providers/FactoringProvidersModel.h"
#include "models/providers/LoadBoardProviderModel.h"
#include "models/providers/QbProvidersModel.h"
#include "models/providers/ServiceProviderModel.h"
#include "models/providers/SmtpProviderModel.h"
#include "models/providers/TollProvidersModel.h"

#include <QQmlEngine>

// ServiceProvider: routing types and provider kinds (ServiceProvider.Shortest,
// ServiceProvider.Maps, ...).
struct ServiceProviderModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(ServiceProviderModel)
    QML_NAMED_ELEMENT(ServiceProvider)
    QML_UNCREATABLE("Error: only enums")
};

// FactoringProvider: the factoring and invoice-delivery providers
// (FactoringProvider.WexCapital, ...).
struct FactoringProvidersModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(FactoringProvidersModel)
    QML_NAMED_ELEMENT(FactoringProvider)
    QML_UNCREATABLE("Error: only enums")
};

// EldProvider: the ELD providers and the three matching choices
// (EldProvider.Motive, EldProvider.PlateAndState).
struct EldProvidersModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(EldProvidersModel)
    QML_NAMED_ELEMENT(EldProvider)
    QML_UNCREATABLE("Error: only enums")
};

// TollProvider: the toll systems of transponders (TollProvider.IPass, ...).
struct TollProvidersModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(TollProvidersModel)
    QML_NAMED_ELEMENT(TollProvider)
    QML_UNCREATABLE("Error: only enums")
};

// ExpressCodeProvider: the kinds of express-code provider (ExpressCodeProvider.EFS, ...).
struct ExpressCodeProviderModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(ExpressCodeProviderModel)
    QML_NAMED_ELEMENT(ExpressCodeProvider)
    QML_UNCREATABLE("Error: only enums")
};

// FuelCardProvider: the fuel-card providers and mailbox types
// (FuelCardProvider.Motive, FuelCardProvider.Custom).
struct FuelCardsProvidersModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(FuelCardsProvidersModel)
    QML_NAMED_ELEMENT(FuelCardProvider)
    QML_UNCREATABLE("Error: only enums")
};

// SMTPType and EmailProvider: the kinds and senders of e-mail accounts, both
// holders carrying both enumerations (SMTPType.Settlements, EmailProvider.Gmail).
struct SmtpProviderModelTypeEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(SmtpProviderModel)
    QML_NAMED_ELEMENT(SMTPType)
    QML_UNCREATABLE("Error: only enums")
};

struct SmtpProviderModelProviderEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(SmtpProviderModel)
    QML_NAMED_ELEMENT(EmailProvider)
    QML_UNCREATABLE("Error: only enums")
};

// LoadBoardProvider: the load boards and Uber Freight's login types
// (LoadBoardProvider.DAT, LoadBoardProvider.OAuth).
struct LoadBoardProviderModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(LoadBoardProviderModel)
    QML_NAMED_ELEMENT(LoadBoardProvider)
    QML_UNCREATABLE("Error: only enums")
};

// QbProviders: how a company reaches QuickBooks (QbProviders.Online, ...).
struct QbProvidersModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(QbProvidersModel)
    QML_NAMED_ELEMENT(QbProviders)
    QML_UNCREATABLE("Error: only enums")
};

/*
 * Makes import models by name from a constant table of maker functions and works out which import
 * names belong to a list. A maker set for tests is asked before the table, for the names given
 * with it; that maker and its names are the changeable state shared here. A caller goes from a
 * list to its names with importNames(), keeps those that hasModel() accepts, gets the object from
 * model() and, if it came without a parent, can tie it to an owner with adopt().
 */
#include "ImportFactory.h"

#include "models/imports/CarriersModel.h"
#include "models/imports/DocumentTypesModel.h"
#include "models/imports/DriversEldModel.h"
#include "models/imports/DriversModel.h"
#include "models/imports/EFSFuelCardsModel.h"
#include "models/imports/ExpressCodesModel.h"
#include "models/imports/ImportCustomersModel.h"
#include "models/imports/ImportLocationsModel.h"
#include "models/imports/ImportTollsModel.h"
#include "models/imports/LovesFuelCardsModel.h"
#include "models/imports/MotiveFuelCardsModel.h"
#include "models/imports/PilotFlyJFuelCardsModel.h"
#include "models/imports/QuikqFuelCardsModel.h"
#include "models/imports/TCSFuelCardsModel.h"
#include "models/imports/TrailersModel.h"
#include "models/imports/TrucksEldModel.h"
#include "models/imports/TrucksModel.h"
#include "models/imports/VendorsModel.h"

#include <QHash>
#include <QQmlEngine>

namespace {

// Kept inside a function so that it exists at its first use, whatever the order in which static
// objects are set up.
ImportFactory::Maker &testMaker()
{
    static ImportFactory::Maker maker;
    return maker;
}

QStringList &testNames()
{
    static QStringList names;
    return names;
}

using Make = QObject *(*)(const QString &name, QObject *parent);

template<typename Model> QObject *importFactoryMake(const QString &, QObject *parent)
{
    return new Model(parent);
}

// The provider is a template argument because a table entry is a plain function pointer and cannot
// carry a value: each provider gets a function of its own.
template<TollProvidersModel::Provider provider> QObject *makeTolls(const QString &, QObject *parent)
{
    return new ImportTollsModel(provider, parent);
}

// One class serves both document type imports, so the name is passed on to tell them apart.
QObject *makeDocumentTypes(const QString &name, QObject *parent)
{
    return new DocumentTypesModel(name, parent);
}

// The imports this client has, by name.
const QHash<QString, Make> &makers()
{
    static const QHash<QString, Make> table {
        { QStringLiteral("efs_fuel_cards"), &importFactoryMake<EFSFuelCardsModel> },
        { QStringLiteral("loves_fuel_cards"), &importFactoryMake<LovesFuelCardsModel> },
        { QStringLiteral("motive_fuel_cards"), &importFactoryMake<MotiveFuelCardsModel> },
        { QStringLiteral("tcs_fuel_cards"), &importFactoryMake<TCSFuelCardsModel> },
        { QStringLiteral("quikq_fuel_cards"), &importFactoryMake<QuikqFuelCardsModel> },
        { QStringLiteral("pilot_fly_j_fuel_cards"), &importFactoryMake<PilotFlyJFuelCardsModel> },
        { QStringLiteral("ezpass_tolls"), &makeTolls<TollProvidersModel::EZPass> },
        { QStringLiteral("ipass_tolls"), &makeTolls<TollProvidersModel::IPass> },
        { QStringLiteral("ktag_tolls"), &makeTolls<TollProvidersModel::Ktag> },
        { QStringLiteral("prepass_tolls"), &makeTolls<TollProvidersModel::PrePass> },
        { QStringLiteral("express_codes"), &importFactoryMake<ExpressCodesModel> },
        { QStringLiteral("carriers"), &importFactoryMake<CarriersModel> },
        { QStringLiteral("drivers"), &importFactoryMake<DriversModel> },
        { QStringLiteral("trucks"), &importFactoryMake<TrucksModel> },
        { QStringLiteral("trailers"), &importFactoryMake<TrailersModel> },
        { QStringLiteral("customers"), &importFactoryMake<ImportCustomersModel> },
        { QStringLiteral("locations"), &importFactoryMake<ImportLocationsModel> },
        { QStringLiteral("vendors"), &importFactoryMake<VendorsModel> },
        { QStringLiteral("drivers_eld"), &importFactoryMake<DriversEldModel> },
        { QStringLiteral("trucks_eld"), &importFactoryMake<TrucksEldModel> },
        { QStringLiteral("company-document-types"), &makeDocumentTypes },
        { QStringLiteral("driver-document-types"), &makeDocumentTypes },
    };
    return table;
}

// An empty maker counts as false, so names then go to the table.
bool testsMake(const QString &name)
{
    return testMaker() && testNames().contains(name);
}

} // namespace

ImportFactory::ImportFactory(QObject *parent)
    : QObject(parent)
{ }

QObject *ImportFactory::model(const QString &name, QObject *parent)
{
    QObject *made = nullptr;
    if (testsMake(name)) {
        // The test maker takes no parent, so it is set afterwards. A null result stays null; the
        // table is not tried instead.
        made = testMaker()(name);
        if (made && parent)
            made->setParent(parent);
    } else if (const auto found = makers().constFind(name); found != makers().constEnd()) {
        made = (*found)(name, parent);
    }
    // No parent will delete this model, so the engine may collect it once no script refers to it.
    if (made && !parent)
        QQmlEngine::setObjectOwnership(made, QQmlEngine::JavaScriptOwnership);
    return made;
}

bool ImportFactory::hasModel(const QString &name)
{
    return !name.isEmpty() && (testsMake(name) || makers().contains(name));
}

QStringList ImportFactory::importNames(const QString &table)
{
    // The templates of the import dialog, by the list they fill.
    static const QHash<QString, QStringList> templates {
        { QStringLiteral("tolls"),
            { QStringLiteral("ezpass_tolls"), QStringLiteral("ktag_tolls"), QStringLiteral("ipass_tolls"),
                QStringLiteral("prepass_tolls") } },
        { QStringLiteral("fuel_card_transactions"),
            { QStringLiteral("efs_fuel_cards"), QStringLiteral("tcs_fuel_cards"), QStringLiteral("quikq_fuel_cards"),
                QStringLiteral("pilot_fly_j_fuel_cards"), QStringLiteral("motive_fuel_cards") } },
    };
    if (table.isEmpty())
        return {};
    // The list's own name goes in even if no import bears it: "tolls" gives itself and four
    // templates, though the table has no maker for "tolls". Callers filter the names with
    // hasModel(), as EditFactory::hasImport() does.
    QStringList names { table };
    if (table == QLatin1StringView("drivers") || table == QLatin1StringView("trucks"))
        names.append(table + QLatin1StringView("_eld"));
    names.append(templates.value(table));
    return names;
}

void ImportFactory::adopt(QObject *model, QObject *owner)
{
    if (!model)
        return;
    model->setParent(owner);
    // Replaces the JavaScript ownership that model() sets, so that the engine leaves the deletion
    // to owner.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
}

void ImportFactory::setTestMaker(Maker maker, const QStringList &names)
{
    testMaker() = std::move(maker);
    // Asks the stored maker, as the argument has been moved from; without a maker the names are
    // dropped.
    testNames() = testMaker() ? names : QStringList();
}

#include "moc_ImportFactory.cpp"

/*
 * Makes import models through a maker function that setTestMaker() installs, and lists which
 * import names belong to a table. While no maker is installed, model() returns null and hasModel()
 * is false. The maker and its names are shared by the whole process.
 */
#include "ImportFactory.h"

#include <QHash>
#include <QQmlEngine>

namespace {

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

} // namespace

ImportFactory::ImportFactory(QObject *parent)
    : QObject(parent)
{ }

QObject *ImportFactory::model(const QString &name)
{
    // The name is not checked against the registered names here; the maker decides, and may return
    // null.
    QObject *made = testMaker() ? testMaker()(name) : nullptr;
    // With JavaScript ownership the QML engine may collect a model that has no parent once nothing
    // refers to it; adopt() ends that.
    if (made)
        QQmlEngine::setObjectOwnership(made, QQmlEngine::JavaScriptOwnership);
    return made;
}

bool ImportFactory::hasModel(const QString &name)
{
    return !name.isEmpty() && testMaker() && testNames().contains(name);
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
    QStringList names { table };
    if (table == QLatin1StringView("drivers") || table == QLatin1StringView("trucks"))
        names.append(table + QLatin1StringView("_eld"));
    // For "tolls" this gives "tolls" and its four templates; a table without templates adds
    // nothing.
    names.append(templates.value(table));
    return names;
}

void ImportFactory::adopt(QObject *model, QObject *owner)
{
    if (!model)
        return;
    model->setParent(owner);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
}

void ImportFactory::setTestMaker(Maker maker, const QStringList &names)
{
    testMaker() = std::move(maker);
    // Tests the stored maker, since the parameter has been moved from by now.
    testNames() = testMaker() ? names : QStringList();
}

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Turns an import name ("drivers", "efs_fuel_cards",
// "driver-document-types") into a new import model; null for a name without
// an import. Names are compared whole and case-sensitively.
class ImportFactory : public QObject
{
    Q_OBJECT

public:
    using Maker = std::function<QObject *(const QString &name)>;

    explicit ImportFactory(QObject *parent = nullptr);

    // A new import model with `parent`; from QML (no parent) the engine
    // owns it.
    Q_INVOKABLE static QObject *model(const QString &name, QObject *parent = nullptr);
    // Whether model() makes a model for the import name.
    Q_INVOKABLE static bool hasModel(const QString &name);
    // The imports a list's Import can start: the list's own spreadsheet
    // import, its ELD import ("drivers_eld") and the templates of the lists
    // that several sources fill (toll agencies, fuel-card providers).
    static QStringList importNames(const QString &table);
    // Gives the model to owner, which deletes it with itself.
    Q_INVOKABLE static void adopt(QObject *model, QObject *owner);

    // For tests: a maker asked first for the names given, which then make
    // its models; an empty one removes it.
    static void setTestMaker(Maker maker, const QStringList &names);
};

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Turns an import name ("customers", "ktag_tolls", "drivers_eld") into a new
// import model; null for a name without an import. The import models join
// it with the import framework; until then no name has one.
class ImportFactory : public QObject
{
    Q_OBJECT

public:
    using Maker = std::function<QObject *(const QString &name)>;

    explicit ImportFactory(QObject *parent = nullptr);

    // A new import model without a parent (the caller hands it an owner).
    Q_INVOKABLE static QObject *model(const QString &name);
    // Whether model() makes a model for the import name.
    Q_INVOKABLE static bool hasModel(const QString &name);
    // The imports a list's Import can start: the list's own spreadsheet
    // import, its ELD import ("drivers_eld") and the templates of the lists
    // that several sources fill (toll agencies, fuel-card providers).
    static QStringList importNames(const QString &table);
    // Gives the model to owner, which deletes it with itself.
    Q_INVOKABLE static void adopt(QObject *model, QObject *owner);

    // For tests: the maker asked for every name, which makes models for
    // the names given; an empty one removes it.
    static void setTestMaker(Maker maker, const QStringList &names);
};

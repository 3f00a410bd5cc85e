#pragma once

#include <QObject>
#include <QString>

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
    // Gives the model to owner, which deletes it with itself.
    Q_INVOKABLE static void adopt(QObject *model, QObject *owner);

    // For tests: the maker asked for every name; an empty one removes it.
    static void setTestMaker(Maker maker);
};

#pragma once

#include <QObject>
#include <QString>

class EditModel;

// Turns the name of a record window into the record model behind it and
// gives the prefix of the right keys that guard the window. The record
// models come with the list catalogue; until then no name has a model.
class EditFactory : public QObject
{
    Q_OBJECT

public:
    explicit EditFactory(QObject *parent = nullptr);

    // The record model for the window name, owned by parent; null for a
    // name without a model.
    Q_INVOKABLE EditModel *model(const QString &name, QObject *parent = nullptr) const;

    // The prefix of the right keys for a window or table name: sub-records
    // answer to the record they belong to.
    Q_INVOKABLE static QString rightName(const QString &name);
};

#pragma once

#include "models/tables/HttpTableListModel.h"

// The list of driver or truck groups; knows which kind of record its groups
// hold ("driver" or "truck").
class GroupsTableListModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(QString groupType READ groupType CONSTANT)

public:
    GroupsTableListModel(const QString &table, const QString &groupType, QObject *parent = nullptr);

    QString groupType() const { return m_groupType; }

private:
    QString m_groupType;
};

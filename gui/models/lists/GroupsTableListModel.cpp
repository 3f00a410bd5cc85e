#include "GroupsTableListModel.h"

GroupsTableListModel::GroupsTableListModel(const QString &table, const QString &groupType, QObject *parent)
    : HttpTableListModel(table, parent)
    , m_groupType(groupType)
{ }

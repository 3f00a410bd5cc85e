#pragma once

#include "models/tables/HttpTableListModel.h"

// The list of driver or truck groups; knows which kind of record its groups
// hold ("driver" or "truck"). Removing a group first asks the service how
// many records it holds and lets the page ask the user with that count.
class GroupsTableListModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(QString groupType READ groupType CONSTANT)

public:
    GroupsTableListModel(const QString &table, const QString &groupType, QObject *parent = nullptr);

    QString groupType() const { return m_groupType; }

    // Asks the service for the group's delete warning, then emits
    // confirmDeleteRequested(); nothing is deleted yet.
    bool removeRow(int row, const QModelIndex &parent = QModelIndex()) override;
    // Deletes the group the last question was about.
    Q_INVOKABLE void confirmDelete();
    // Deletes one group; removed() and a reload follow.
    void deleteById(const QString &id);

Q_SIGNALS:
    void confirmDeleteRequested(QString message);

private:
    void handleWarning(const QString &id, const HttpResult &result);

    QString m_groupType;
    QString pendingId;
};

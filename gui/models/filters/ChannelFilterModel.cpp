/*
 * Keeps the channels sorted by last message and finds the shown row of one by scanning the ids.
 */
#include "ChannelFilterModel.h"

#include <QDateTime>

ChannelFilterModel::ChannelFilterModel(QObject *parent)
    : ContactsFilterModel(parent)
{
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

int ChannelFilterModel::getIndexOfSortedChannel(uint channelId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (index(row, 0).data(IdentifiersRole).toUInt() == channelId)
            return row;
    }
    return -1;
}

// The later date counts as less, so the constructor's ascending sort puts the newest message
// first.
bool ChannelFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return left.data(LastMessageDateRole).toDateTime() > right.data(LastMessageDateRole).toDateTime();
}

#include "moc_ChannelFilterModel.cpp"

#pragma once

#include "ContactsFilterModel.h"

// The chat channels, filtered as contacts are and ordered by their last
// message, the latest first; the order follows new messages.
class ChannelFilterModel : public ContactsFilterModel
{
    Q_OBJECT

public:
    explicit ChannelFilterModel(QObject *parent = nullptr);

    // The shown row of the channel with that id; -1 when it is not shown.
    Q_INVOKABLE int getIndexOfSortedChannel(uint channelId) const;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

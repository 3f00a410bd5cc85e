#include "ChannelListModel.h"

void ChannelListModel::registerMetaTypes()
{
    qRegisterMetaType<ChannelListModel::LastMessage>("ChannelListModel::LastMessage");
}

#include "MembersModel.h"

void MembersModel::registerMetaTypes()
{
    qRegisterMetaType<MembersModel::ChannelMember>("MembersModel::ChannelMember");
    qRegisterMetaType<QList<MembersModel::ChannelMember>>("QList<MembersModel::ChannelMember>");
}

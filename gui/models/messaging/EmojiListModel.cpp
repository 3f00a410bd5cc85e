#include "EmojiListModel.h"

#include "EmojiCatalogue.h"
#include "EmojisModel.h"

#include <QCoreApplication>
#include <cstring>

EmojiListModel::EmojiListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    fill();
}

EmojiListModel::~EmojiListModel() = default;

void EmojiListModel::fill()
{
    beginResetModel();
    for (const emojicatalogue::Group &group : emojicatalogue::groups()) {
        QStringList emoji;
        emoji.reserve(group.emoji.size());
        for (const char *literal : group.emoji)
            emoji.append(QString::fromUtf8(literal, qsizetype(std::strlen(literal))));
        groups.append({ QCoreApplication::translate("EmojiListModel", group.title), new EmojisModel(emoji, this) });
    }
    endResetModel();
}

int EmojiListModel::rowCount(const QModelIndex &) const
{
    return int(groups.size());
}

QVariant EmojiListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= groups.size())
        return {};
    switch (role) {
    case GroupRole:
        return groups.at(index.row()).title;
    case EmojisModelRole:
        return QVariant::fromValue(static_cast<QObject *>(groups.at(index.row()).model));
    default:
        return {};
    }
}

bool EmojiListModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

QHash<int, QByteArray> EmojiListModel::roleNames() const
{
    return { { GroupRole, "group" }, { EmojisModelRole, "emojisModel" } };
}

#include "moc_EmojiListModel.cpp"

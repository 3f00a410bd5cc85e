#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The emoji of one group of the picker, in display order.
class EmojisModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { EmojiRole = Qt::UserRole + 1 };

    EmojisModel(const QStringList &emoji, QObject *parent)
        : QAbstractListModel(parent)
        , m_emoji(emoji)
    { }

    int rowCount(const QModelIndex & = QModelIndex()) const override { return int(m_emoji.size()); }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= m_emoji.size() || role != EmojiRole)
            return {};
        return m_emoji.at(index.row());
    }
    bool setData(const QModelIndex &, const QVariant &, int = Qt::EditRole) override { return false; }
    QHash<int, QByteArray> roleNames() const override { return { { EmojiRole, "emoji" } }; }

private:
    QStringList m_emoji;
};

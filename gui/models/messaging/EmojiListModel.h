#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

class EmojisModel;

// The emoji picker's catalogue: one row per titled group, each with the
// model of its emoji. Built into the program and never changed.
class EmojiListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        GroupRole = Qt::UserRole + 1,
        EmojisModelRole,
    };

    explicit EmojiListModel(QObject *parent = nullptr);
    ~EmojiListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void fill();

    struct Group
    {
        QString title;
        EmojisModel *model = nullptr; // a child of the list
    };
    QList<Group> groups;
};

#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>

// The conversation partners of the chat and SMS pages, one row each: a chat
// channel or direct message, an SMS driver or driver group. The base holds
// the rows; its subclasses fill them and announce every change.
class ContactsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        UnreadCountRole,
        IdentifiersRole,
        ContactNamesRole,
        UnitNumberRole,
        IconRole,
        TypeRole,
        LastMessageRole,
        ItemIdRole,
        LastMessageDateRole,
    };

    struct Contact
    {
        uint unreadCount = 0;
        QByteArray icon;
        QString itemId;
        QString name;
        QString unitNumber;
        QString type;
        QString lastMessage;
        QVariant identifiers; // the key that opens the partner's conversation
        QStringList contactNames;
        QObject *membersModel = nullptr; // not owned
        QDateTime lastMessageDate;
    };

    explicit ContactsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    QList<QVariant> getIdentifiers() const;
    // The member list of the row whose key is that channel id; null when none.
    Q_INVOKABLE QObject *getMembersModel(uint id) const;

protected:
    QList<Contact> items;
    QTimer refreshTimer;
};

#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

// The signed-in user's in-app notifications behind the bell of the main
// page, newest first. A notification pushed by the service (event 1100)
// becomes the top row, raises the unread count and is announced through
// Config: the count as countNotificationsChanged (tray mark, dock badge),
// the text as showNotification (tray message).
class NotificationsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(uint unreadCount READ getUnreadCount WRITE setUnreadCount NOTIFY unreadCountChanged)

public:
    // The service's event code of a new notification.
    static constexpr int notificationReceivedEvent = 1100;

    enum Role {
        MessageRole = Qt::UserRole + 1,
        DateRole,
        IdRole,
        WasReadRole,
    };

    struct Notification
    {
        QString message; // HTML
        QDateTime date;  // in the system time zone
        uint id = 0;
        bool wasRead = false;
    };

    explicit NotificationsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    uint getUnreadCount() const { return unreadCount; }
    void setUnreadCount(uint count);

    // A notification from its service record: "id", "message", "date",
    // "wasRead"; missing keys give 0, empty text, an invalid date, false.
    static Notification parseNotification(const QVariantMap &data);

    // Puts the notifications on top, in their order.
    void prependResult(const QList<Notification> &notifications);

Q_SIGNALS:
    void unreadCountChanged(uint count);

private Q_SLOTS:
    void handleEvents(int action, const QVariantMap &data);

private:
    QList<Notification> rows;
    uint unreadCount = 0;
};

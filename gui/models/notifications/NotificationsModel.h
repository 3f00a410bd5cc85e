#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

// The signed-in user's in-app notifications behind the bell of the main
// page, newest first. At start it asks the unread count, then the newest
// page; older pages come on demand. A notification pushed by the service
// (event 1100) becomes the top row, raises the unread count when unread and
// is announced through Config: the count as countNotificationsChanged (tray
// mark, dock badge), the text as showNotification (tray message). Read
// marks go to the service first; the count never goes below 0.
class NotificationsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(uint unreadCount READ getUnreadCount WRITE setUnreadCount NOTIFY unreadCountChanged)

public:
    // The service's event code of a new notification.
    static constexpr int notificationReceivedEvent = 1100;
    // Notifications per page.
    static constexpr int pageSize = 10;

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
    void appendResult(const QList<Notification> &notifications);
    bool contains(uint id) const { return getIndexById(id) >= 0; }
    int getIndexById(uint id) const;
    void clear();

    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The newest page, or with `oldest` the next older one.
    Q_INVOKABLE void getNotifications(bool oldest = false);
    Q_INVOKABLE void markAsRead(uint id);
    Q_INVOKABLE void markAllAsRead();

Q_SIGNALS:
    void unreadCountChanged(uint count);
    void error(QString errorText);

private Q_SLOTS:
    void handleEvents(int action, const QVariantMap &data);

private:
    void fetchUnreadCount();
    void markRowRead(int row);

    QList<Notification> rows;
    uint unreadCount = 0;
    uint pageCounter = 1;
};

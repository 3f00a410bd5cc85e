#include "NotificationsModel.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"

#include <QCoreApplication>
#include <QTextDocumentFragment>

NotificationsModel::NotificationsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(HttpManager::instance(), &HttpManager::newEvent, this, &NotificationsModel::handleEvents);
    ConfigurationManager *config = ConfigurationManager::getInstance();
    connect(this, &NotificationsModel::unreadCountChanged, config,
        &ConfigurationManager::countNotificationsChanged);
}

int NotificationsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant NotificationsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size())
        return QVariant();
    const Notification &row = rows.at(index.row());
    switch (role) {
    case MessageRole:
        return row.message;
    case DateRole:
        return row.date;
    case IdRole:
        return row.id;
    case WasReadRole:
        return row.wasRead;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> NotificationsModel::roleNames() const
{
    return {
        { MessageRole, "message" },
        { DateRole, "date" },
        { IdRole, "id" },
        { WasReadRole, "wasRead" },
    };
}

void NotificationsModel::setUnreadCount(uint count)
{
    if (unreadCount == count)
        return;
    unreadCount = count;
    Q_EMIT unreadCountChanged(count);
}

NotificationsModel::Notification NotificationsModel::parseNotification(const QVariantMap &data)
{
    Notification notification;
    notification.id = data.value(QStringLiteral("id")).toUInt();
    notification.message = data.value(QStringLiteral("message")).toString();
    notification.date = data.value(QStringLiteral("date")).toDateTime();
    notification.wasRead = data.value(QStringLiteral("wasRead")).toBool();
    return notification;
}

void NotificationsModel::prependResult(const QList<Notification> &notifications)
{
    if (notifications.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(notifications.size()) - 1);
    rows = notifications + rows;
    endInsertRows();
}

void NotificationsModel::handleEvents(int action, const QVariantMap &data)
{
    if (action != notificationReceivedEvent)
        return;
    const Notification notification = parseNotification(data);
    prependResult({ notification });
    // Every pushed notification counts as unread, whatever it says.
    setUnreadCount(unreadCount + 1);
    Q_EMIT ConfigurationManager::getInstance()->showNotification(QCoreApplication::applicationName(),
        QTextDocumentFragment::fromHtml(notification.message).toPlainText());
}

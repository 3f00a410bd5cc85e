/*
 * Keeps the list of notifications and the unread count in step with the service. Rows arrive by
 * two ways, fetched pages and pushed events, and both pass through parseNotification and a check
 * for ids already listed. Read marks are sent first and applied to the rows when the service has
 * confirmed them. Changes to the count go through setUnreadCount, whose signal also reaches the
 * configuration object.
 */
#include "NotificationsModel.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/HtmlSanitizer.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>
#include <QTextDocumentFragment>

NotificationsModel::NotificationsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(HttpManager::instance(), &HttpManager::newEvent, this, &NotificationsModel::handleEvents);
    ConfigurationManager *config = ConfigurationManager::getInstance();
    // Connected before the first fetch, so the first count is passed on too.
    connect(this, &NotificationsModel::unreadCountChanged, config,
        &ConfigurationManager::countNotificationsChanged);
    fetchUnreadCount();
}

void NotificationsModel::fetchUnreadCount()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess() && result.parser)
            setUnreadCount(result.parser->first().value(QStringLiteral("count")).toUInt());
        else
            Q_EMIT error(result.errorText);
        // The list is asked for even when the count failed: the bell would
        // stay empty until the next event otherwise.
        getNotifications(false);
    });
    request->get(QStringLiteral("notifications/unread-count"));
}

// The newest page is page 1. pageCounter starts at 1, so the first call with oldest asks for page
// 2 and the next for page 3.
void NotificationsModel::getNotifications(bool oldest)
{
    uint page = 1;
    if (oldest)
        page = ++pageCounter;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("page"), QString::number(page) },
        { QStringLiteral("limit"), QString::number(pageSize) } });
    connect(request, &HttpRequest::finished, this, [this, oldest](const HttpResult &result) {
        if (!result.isSuccess()) {
            if (!result.errorText.isEmpty())
                Q_EMIT error(result.errorText);
            return;
        }
        if (!result.parser)
            return;
        QList<Notification> batch;
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            // Pages overlap what is listed: a new notification pushes the last one of page 1 onto
            // page 2, and asking for page 1 again returns rows already held.
            if (contains(row.value(QStringLiteral("id")).toUInt()))
                continue;
            batch.append(parseNotification(row));
        }
        if (oldest)
            appendResult(batch);
        else
            prependResult(batch);
    });
    request->get(QStringLiteral("notifications"));
}

// Id 0 is what parseNotification gives a record without an id, so there is nothing to ask the
// service for.
void NotificationsModel::markAsRead(uint id)
{
    if (id == 0)
        return;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, id](const HttpResult &result) {
        if (!result.isSuccess())
            return;
        // Looked up when the answer arrives, not when the request is sent: rows inserted meanwhile
        // would have moved it.
        const int row = getIndexById(id);
        // Only a row that turns read lowers the count; a notification not
        // listed is counted by the service alone.
        if (row >= 0 && rows.at(row).wasRead)
            return;
        if (row >= 0)
            markRowRead(row);
        // The count is unsigned, so taking 1 from 0 would wrap to a huge number.
        if (unreadCount > 0)
            setUnreadCount(unreadCount - 1);
    });
    request->get(HttpPath::format(u"notifications/%1/read", id));
}

// With a count of 0 no request is sent.
void NotificationsModel::markAllAsRead()
{
    if (unreadCount == 0)
        return;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess())
            return;
        // Rows already read pass through without a signal, since setData ignores an unchanged
        // value.
        for (int row = 0; row < rows.size(); ++row)
            markRowRead(row);
        setUnreadCount(0);
    });
    request->get(QStringLiteral("notifications/read-all"));
}

// Goes through setData so that views are told of the change.
void NotificationsModel::markRowRead(int row)
{
    setData(index(row), true, WasReadRole);
}

// The read mark is the one editable role. Returns true when the value really changed; writing true
// to a read row returns false and emits nothing.
bool NotificationsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size() || role != WasReadRole)
        return false;
    if (value == data(index, role))
        return false;
    rows[index.row()].wasRead = value.toBool();
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

// Searches from the top, newest first, and returns -1 when the id is not listed.
int NotificationsModel::getIndexById(uint id) const
{
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row).id == id)
            return row;
    return -1;
}

void NotificationsModel::appendResult(const QList<Notification> &notifications)
{
    if (notifications.isEmpty())
        return;
    // The last index is inclusive: 3 notifications added to 10 rows take rows 10 to 12.
    beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + notifications.size()) - 1);
    rows.append(notifications);
    endInsertRows();
}

void NotificationsModel::clear()
{
    // An empty list has no range to announce: it would run from 0 to -1.
    if (!rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(rows.size()) - 1);
        rows.clear();
        endRemoveRows();
    }
    setUnreadCount(0);
}

int NotificationsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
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
    // The names by which QML delegates read the roles.
    return {
        { MessageRole, "message" },
        { DateRole, "date" },
        { IdRole, "id" },
        { WasReadRole, "wasRead" },
    };
}

// Emits on a real change only, so setting the same count again does not disturb the listeners.
void NotificationsModel::setUnreadCount(uint count)
{
    if (unreadCount == count)
        return;
    unreadCount = count;
    Q_EMIT unreadCountChanged(count);
}

// Pages and events both build their rows here, so the message is sanitized before it is stored,
// whichever way it came.
NotificationsModel::Notification NotificationsModel::parseNotification(const QVariantMap &data)
{
    Notification notification;
    notification.id = data.value(QStringLiteral("id")).toUInt();
    // Shown as rich text: nothing in it may load on its own.
    notification.message
        = HtmlSanitizer::withoutRemoteResources(data.value(QStringLiteral("message")).toString());
    notification.date = data.value(QStringLiteral("date")).toDateTime();
    notification.wasRead = data.value(QStringLiteral("wasRead")).toBool();
    return notification;
}

void NotificationsModel::prependResult(const QList<Notification> &notifications)
{
    if (notifications.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(notifications.size()) - 1);
    // The batch keeps its own order above the old rows: 2 new ones become rows 0 and 1, and the
    // former row 0 becomes row 2.
    rows = notifications + rows;
    endInsertRows();
}

// Other event codes are ignored. A notification without an id has id 0, which cannot identify it,
// so it is listed without the duplicate check.
void NotificationsModel::handleEvents(int action, const QVariantMap &data)
{
    if (action != notificationReceivedEvent)
        return;
    const Notification notification = parseNotification(data);
    // A notification already listed (a page and the event crossed) is not
    // listed or counted twice; a read one is listed but not counted.
    const bool held = notification.id != 0 && contains(notification.id);
    if (held)
        return;
    prependResult({ notification });
    if (!notification.wasRead)
        setUnreadCount(unreadCount + 1);
    // The message is HTML, so it is reduced to plain text for the announcement, which is made for
    // read notifications as well.
    Q_EMIT ConfigurationManager::getInstance()->showNotification(QCoreApplication::applicationName(),
        QTextDocumentFragment::fromHtml(notification.message).toPlainText());
}

#include "moc_NotificationsModel.cpp"

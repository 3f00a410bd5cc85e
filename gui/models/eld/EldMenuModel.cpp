/*
 * Keeps a list of provider ids and titles, filled from the configuration and then changed by
 * service events. handleEvents turns each accepted event into an added, renamed or removed row,
 * using the id to find it. Each change is announced to the views through the model's reset,
 * insert, remove or dataChanged calls. A chosen row is turned back into its id to fetch the portal
 * login.
 */
#include "EldMenuModel.h"

#include "EldLoginInfo.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/ServerEventType.h"

EldMenuModel::EldMenuModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(HttpManager::instance(), &HttpManager::newEvent, this, &EldMenuModel::handleEvents);
    loadConfiguration();
}

int EldMenuModel::rowCount(const QModelIndex &) const
{
    return int(items.size());
}

QVariant EldMenuModel::data(const QModelIndex &index, int role) const
{
    // Only TitleRole is answered; the default DisplayRole gives an empty value.
    if (!index.isValid() || index.row() < 0 || index.row() >= items.size() || role != TitleRole)
        return {};
    return items.at(index.row()).title;
}

bool EldMenuModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An update event that brings the same name ends here, and the views are not told.
    if (data(index, role) == value)
        return false;
    if (index.isValid() && index.row() >= 0 && index.row() < items.size() && role == TitleRole)
        items[index.row()].title = value.toString();
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> EldMenuModel::roleNames() const
{
    return { { TitleRole, "title" } };
}

void EldMenuModel::loadConfiguration()
{
    // The reset covers clearing and refilling together, so loading again replaces the rows instead
    // of adding to them, and addItem needs no row signals of its own.
    beginResetModel();
    items.clear();
    const QVariantList providers
        = ConfigurationManager::getInstance()->getValue(ConfigurationManager::ActiveEldProviders, 0).toList();
    for (const QVariant &entry : providers)
        addItem(entry.toMap());
    endResetModel();
}

// toUInt gives 0 for a missing or unreadable id, so such an entry is refused just like one with an
// empty name.
bool EldMenuModel::acceptable(const QVariantMap &entry)
{
    return entry.value(QStringLiteral("id")).toUInt() != 0
        && !entry.value(QStringLiteral("name")).toString().isEmpty();
}

// Changes the list without telling the views, so a caller must wrap it in a model reset or a row
// insertion.
void EldMenuModel::addItem(const QVariantMap &entry)
{
    if (acceptable(entry))
        items.append(
            { entry.value(QStringLiteral("id")).toUInt(), entry.value(QStringLiteral("name")).toString() });
}

// Announces only a row that is really added, so that the views and the list
// stay in step when an event lacks the id or the name.
void EldMenuModel::appendItem(const QVariantMap &entry)
{
    if (!acceptable(entry))
        return;
    // Must come before the list grows. With three rows the new one is announced as first and last
    // row 3.
    beginInsertRows({}, int(items.size()), int(items.size()));
    addItem(entry);
    endInsertRows();
}

int EldMenuModel::getIndexById(unsigned int id) const
{
    // Walks from the end: with ids 5, 9, 5 a search for 5 gives row 2, so update and remove events
    // act on the last such row.
    for (int row = int(items.size()) - 1; row >= 0; --row) {
        if (items.at(row).id == id)
            return row;
    }
    return -1;
}

void EldMenuModel::removeItem(const QVariantMap &entry)
{
    // An event without an id looks for 0, which acceptable() keeps out of the list, so nothing is
    // removed.
    const int row = getIndexById(entry.value(QStringLiteral("id")).toUInt());
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    items.removeAt(row);
    endRemoveRows();
}

void EldMenuModel::handleEvents(int action, const QVariantMap &data)
{
    if (action != EldProvidersChanged || data.isEmpty())
        return;
    // Another provider's account (Motive, Samsara ...) is not the menu's, even
    // where its id is a row's: the service announces an account moved off
    // "ELD" as an "ELD" account switched off, which removes its row below.
    if (data.value(QStringLiteral("provider")).toString() != QLatin1String("ELD"))
        return;
    const QString kind = data.value(QStringLiteral("action")).toString();
    const bool active = data.value(QStringLiteral("active")).toBool();
    // An account created inactive matches no branch and gets no row; a later update with active
    // set adds it.
    if (kind == QLatin1String("create") && active) {
        appendItem(data);
    } else if (kind == QLatin1String("update") && active) {
        // An active update covers two cases: an account not listed yet, such as one just switched
        // on, is added, while a listed one only gets its new title.
        const int row = getIndexById(data.value(QStringLiteral("id")).toUInt());
        if (row < 0)
            appendItem(data);
        else
            setData(index(row, 0), data.value(QStringLiteral("name")).toString(), TitleRole);
    } else if ((kind == QLatin1String("update") && !active) || kind == QLatin1String("delete")) {
        // Reached by an update that switches the account off, and by a delete whatever its active
        // value says. Only the id is used.
        removeItem(data);
    }
}

void EldMenuModel::retrieveLoginInfo(int row)
{
    if (row < 0 || row >= items.size())
        return;
    // The id is read now, so rows that move before the answer arrives do not change whose login is
    // fetched.
    EldLoginInfo::fetch(
        items.at(row).id, this,
        [this](const EldLoginInfo::Login &login) {
            Q_EMIT finished(login.title, login.host, login.login, login.password);
        },
        [this](const QString &message) { Q_EMIT failed(message); });
}

#include "moc_EldMenuModel.cpp"

/*
 * Turns the quick-access reply into a flat list model of tiles. load() sends the request, and
 * handleReply() rebuilds the list inside a model reset, dropping rows without a window name,
 * windows KnownWindows does not know and repeated titles. Views then read the tiles through data()
 * by the names of roleNames().
 */
#include "QuickAccessModel.h"

#include "KnownWindows.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QMetaEnum>

QuickAccessModel::QuickAccessModel(QObject *parent)
    : WidgetModel(parent)
{ }

void QuickAccessModel::load()
{
    sendWidgetRequest(
        QStringLiteral("widgets/quick-access"), [this](const HttpResult &result) { handleReply(result); });
}

int QuickAccessModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which is a tile, has no children.
    return parent.isValid() ? 0 : int(tiles.size());
}

QVariant QuickAccessModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= tiles.size())
        return {};
    const Tile &tile = tiles.at(index.row());
    switch (role) {
    case WindowNameRole:
        return tile.windowName;
    case WindowTypeRole:
        return tile.windowType;
    case IconSourceRole:
        return tile.iconSource;
    case TitleRole:
        return tile.title;
    default:
        return {};
    }
}

QHash<int, QByteArray> QuickAccessModel::roleNames() const
{
    return { { WindowNameRole, "windowName" }, { WindowTypeRole, "windowType" },
        { IconSourceRole, "iconSource" }, { TitleRole, "title" } };
}

int QuickAccessModel::windowType(const QString &text)
{
    if (text.isEmpty())
        return -1;
    const QMetaEnum meta = QMetaEnum::fromType<WindowType>();
    bool ok = false;
    // If "1" is read as 1, valueToKey(1) gives "Table", which differs from the text, and the
    // result is -1.
    const int value = meta.keyToValue(text.toLatin1().constData(), &ok);
    // keyToValue() also reads "Page|Table" and numbers; only a key names a type.
    if (!ok || QLatin1StringView(meta.valueToKey(value)) != text)
        return -1;
    return value;
}

bool QuickAccessModel::windowExists(int type, const QString &name)
{
    switch (type) {
    case Page:
        return KnownWindows::hasPage(name);
    case Table:
        return KnownWindows::hasTable(name);
    case EditView:
        return KnownWindows::hasEditView(name);
    default:
        return true;
    }
}

void QuickAccessModel::handleReply(const HttpResult &result)
{
    // Views must not read the tiles while they are replaced, so the whole change lies between
    // begin and end. A reply without a parser leaves the list empty.
    beginResetModel();
    tiles.clear();
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            // The values follow the order of the members in Tile. The first three are all strings,
            // so a swap would still compile.
            Tile tile { row.value(QStringLiteral("windowName")).toString(),
                row.value(QStringLiteral("iconSource")).toString(),
                row.value(QStringLiteral("title")).toString(),
                windowType(row.value(QStringLiteral("windowType")).toString()) };
            if (tile.windowName.isEmpty() || !windowExists(tile.windowType, tile.windowName))
                continue;
            // Of several tiles with the same title the first one in the reply is kept. A tile
            // skipped above does not count, so it cannot block a later one.
            const bool taken = std::any_of(tiles.cbegin(), tiles.cend(),
                [&tile](const Tile &other) { return other.title == tile.title; });
            if (!taken)
                tiles.append(tile);
        }
    }
    endResetModel();
}

#include "moc_QuickAccessModel.cpp"

#pragma once

#include "WidgetModel.h"

#include <QList>
#include <QString>

// The dashboard's shortcut tiles: the pages, lists and record windows the
// service offers the user, each with an icon and a title. Tiles naming a
// window this build cannot open are left out, as the menus leave them out.
class QuickAccessModel : public WidgetModel
{
    Q_OBJECT

public:
    enum WindowType {
        Page = 0,
        Table = 1,
        EditView = 2,
    };
    Q_ENUM(WindowType)

    enum Roles {
        WindowNameRole = Qt::UserRole + 1,
        WindowTypeRole,
        IconSourceRole,
        TitleRole,
    };

    explicit QuickAccessModel(QObject *parent = nullptr);

    Q_INVOKABLE void load() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The window type a reply's text names (exactly, letter case included),
    // or -1.
    static int windowType(const QString &text);
    // Whether this build has the window a tile names; a type of -1 stays
    // (its tile opens nothing).
    static bool windowExists(int type, const QString &name);

private:
    struct Tile
    {
        QString windowName;
        QString iconSource;
        QString title;
        int windowType = -1;
    };

    void handleReply(const HttpResult &result);

    QList<Tile> tiles;
};

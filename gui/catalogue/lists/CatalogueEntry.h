#pragma once

#include "models/tables/SqlTableColumn.h"
#include "tools/rights/RightsChecker.h"

#include <QtGlobal>

#include <span>

class HttpTableListModel;
class QObject;
class QString;

namespace catalogue {

// A column title: translated in the "TablesFactory" context unless made
// with raw().
struct Title
{
    constexpr Title(const char *text)
        : text(text)
    { }
    constexpr Title(const char *text, bool translated)
        : text(text)
        , translated(translated)
    { }

    const char *text;
    bool translated = true;
};

constexpr Title raw(const char *text)
{
    return { text, false };
}

// When a column is part of a table: decided each time a table is built.
struct Condition
{
    enum Kind {
        Always,
        Right,      // the signed-in user holds `right`
        ShopShown,  // the configuration value HideShop is off
        EdiTenders, // the configuration value EdiTendersEnabled is on
        UserIdZero, // the signed-in user's id is 0
    };
    Kind kind = Always;
    RightsChecker::Right right = RightsChecker::Empty;
};

constexpr Condition always {};
constexpr Condition withRight(RightsChecker::Right right)
{
    return { Condition::Right, right };
}
constexpr Condition shopShown { Condition::ShopShown };
constexpr Condition ediTenders { Condition::EdiTenders };
constexpr Condition userIdZero { Condition::UserIdZero };

enum Align : unsigned {
    Left = Qt::AlignLeft,
    Right = Qt::AlignRight,
    Centre = Qt::AlignHCenter | Qt::AlignVCenter,
};

enum Sort : unsigned {
    Asc = Qt::AscendingOrder,
    Desc = Qt::DescendingOrder,
};

// The ten values of one column and when it is there.
struct Column
{
    int index;
    Title title;
    const char *key;
    int width;
    unsigned attributes;
    Align align;
    SqlTableColumn::Type type;
    int precision = 2;
    const char *toolTip = nullptr; // translated in the "TablesFactory" context
    Sort sort = Asc;
    Condition condition = always;
};

// Makes the model of a table, without columns; `parent` is given only to
// models that take it at once.
using ModelMaker = HttpTableListModel *(*)(const QString &id, QObject *parent);

// One list table of the catalogue.
struct Entry
{
    const char *id;
    ModelMaker maker;
    // The service path when the caller names none; a fixed path ignores the
    // caller's.
    const char *path;
    std::span<const Column> columns;
    bool activeOnly = false;      // starts with the active-only switch on field "active"
    const char *idName = nullptr; // distinct rows, identified by this field
    bool fixedPath = false;
    bool localExport = false;
    int pageSize = 50;
    bool integerIds = true;
};

// Every table of one area.
std::span<const Entry> ordersTables();
std::span<const Entry> fleetTables();
std::span<const Entry> partnersTables();
std::span<const Entry> safetyTables();
std::span<const Entry> shopTables();
std::span<const Entry> accountingTables();
std::span<const Entry> administrationTables();

} // namespace catalogue

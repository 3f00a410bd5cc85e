/*
 * Builds list tables from the catalogue: an entry found by name supplies the maker, the columns,
 * the path and the switches, and getHttpModel() applies them in a fixed order. Columns are chosen
 * by the rights and settings that hold at that moment, so a later change shows in tables built
 * afterwards. The public model() overloads both end there, while the has... questions read the
 * catalogue without building a table.
 */
#include "TablesFactory.h"

#include "catalogue/lists/Catalogue.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>

namespace {

bool configured(ConfigurationManager::ConfigurationName name)
{
    return ConfigurationManager::getInstance()->getValue(name, 0).toBool();
}

bool holds(const catalogue::Condition &condition)
{
    using catalogue::Condition;
    switch (condition.kind) {
    case Condition::Always:
        return true;
    case Condition::Right:
        return RightsChecker::getInstance()->hasRight(condition.right);
    case Condition::ShopShown:
        return !configured(ConfigurationManager::HideShop);
    case Condition::EdiTenders:
        return configured(ConfigurationManager::EdiTendersEnabled);
    case Condition::UserIdZero:
        return RightsChecker::getInstance()->getUserId() == 0;
    }
    // Reached for a kind that no case names: the column stays hidden. Without a default label,
    // compilers can warn when a new kind is not handled.
    return false;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("TablesFactory", text);
}

SqlTableColumn *makeColumn(const catalogue::Column &column)
{
    const QString title
        = column.title.translated ? translated(column.title.text) : QString::fromLatin1(column.title.text);
    return new SqlTableColumn(column.index, title, QString::fromLatin1(column.key), column.width,
        SqlTableColumn::Attributes::fromInt(int(column.attributes)),
        Qt::Alignment::fromInt(int(column.align)), column.type, column.precision,
        column.toolTip ? translated(column.toolTip) : QString(), column.sort);
}

// Only other users' changes: the service's own (user 0) are for user 0.
TableFilterModel *changesLogFilter(TableFilterModel *filterModel)
{
    if (RightsChecker::getInstance()->getUserId() == 0)
        return filterModel;
    if (!filterModel)
        filterModel = new TableFilterModel;
    // Joined with AND to the filters already there, in the caller's own filter model if one was
    // passed. Changes by user 0 drop out, those by user 7 stay.
    filterModel->add(new TableFilterColumn(
        QStringLiteral("userID"), QStringLiteral("0"), QStringLiteral(">"), QStringLiteral("AND"), false));
    return filterModel;
}

} // namespace

TablesFactory::TablesFactory(QObject *parent)
    : QObject(parent)
{ }

TableModel *TablesFactory::model(
    const QString &name, TableFilterModel *filterModel, const QString &path, QObject *parent)
{
    return getHttpModel(name, filterModel, path, parent);
}

TableModel *TablesFactory::model(const QString &name, QObject *parent)
{
    return getHttpModel(name, nullptr, QString(), parent);
}

bool TablesFactory::hasModel(const QString &name)
{
    return catalogue::find(name) != nullptr;
}

bool TablesFactory::hasActiveOnlyFilter(const QString &name, TableFilterModel *filterModel)
{
    // The model's own rule: a filter on the flag itself turns the switch off.
    const catalogue::Entry *entry = catalogue::find(name);
    // A null filter model counts as no filter on "active". The column name must match the one
    // getHttpModel() gives to setActiveOnlyFilter().
    return entry && entry->activeOnly
        && !(filterModel && filterModel->containsActiveFilter(QStringLiteral("active")));
}

HttpTableListModel *TablesFactory::getHttpModel(
    const QString &name, TableFilterModel *filterModel, const QString &path, QObject *parent)
{
    const catalogue::Entry *entry = catalogue::find(name);
    // Leaves before anything is made, so an unknown name has no effect on filterModel.
    if (!entry)
        return nullptr;

    HttpTableListModel *table = entry->maker(name, parent);
    if (entry->activeOnly)
        table->setActiveOnlyFilter(true, QStringLiteral("active"));
    if (entry->idName) {
        table->setDistinct(true);
        table->setIdName(QString::fromLatin1(entry->idName));
    }

    auto *columns = new ColumnsModel;
    for (const catalogue::Column &column : entry->columns) {
        if (holds(column.condition))
            columns->addColumn(makeColumn(column));
    }
    if (name == QLatin1StringView("changes_log"))
        filterModel = changesLogFilter(filterModel);

    table->setParent(parent);
    table->setColumns(columns, name, false);
    // After the active-only switch: a caller's condition on "active" wins.
    table->setFilterModel(filterModel);
    table->setLimitCount(50);
    if (!entry->localExport)
        table->setUseHttpExport(true);
    // A maker may have named the table already; that name is kept.
    if (table->tableName().isEmpty())
        table->setTable(name);
    // Replaces the 50 set above: an entry with a page size of 200 ends with 200.
    if (entry->pageSize != 50)
        table->setLimitCount(entry->pageSize);
    if (!entry->integerIds)
        table->setIsIdIntType(false);
    // The caller's path counts only if it is not empty and the entry does not fix its own;
    // otherwise the catalogue's path is used.
    table->setPath(entry->fixedPath || path.isEmpty() ? QString::fromLatin1(entry->path) : path);
    return table;
}

#include "moc_TablesFactory.cpp"

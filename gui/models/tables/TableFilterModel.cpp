/*
 * Holds a list of filter conditions and turns them into one filter text for the service.
 * Conditions come in from C++ through add() and addEquals(), or from QML through the list property
 * that data() describes; both ways fill m_columns. toHttpFilter() reads that list in order, so the
 * order of the conditions decides how they are grouped.
 */
#include "TableFilterModel.h"

#include "TableFilterColumn.h"
#include "tools/http/filters/HttpFilterFormatter.h"

TableFilterModel::TableFilterModel(QObject *parent)
    : QObject(parent)
{ }

TableFilterModel::TableFilterModel(const QList<QPair<QString, QVariant>> &conditions, QObject *parent)
    : QObject(parent)
{
    for (const auto &[name, value] : conditions)
        addEquals(name, value);
}

TableFilterModel::TableFilterModel(std::initializer_list<std::pair<QString, QVariant>> conditions)
    : QObject(nullptr)
{
    for (const auto &[name, value] : conditions)
        addEquals(name, value);
}

void TableFilterModel::addEquals(const QString &name, const QVariant &value)
{
    add(new TableFilterColumn(name, value, QStringLiteral("="), QStringLiteral("AND"), false));
}

QQmlListProperty<TableFilterColumn> TableFilterModel::data()
{
    // The list functions find the model through the property's object and edit m_columns directly,
    // without emitting dataChanged or changing a column's parent.
    return { this, &m_columns, &TableFilterModel::append, &TableFilterModel::count, &TableFilterModel::at,
        &TableFilterModel::clear, &TableFilterModel::replace, &TableFilterModel::removeLast };
}

TableFilterModel *TableFilterModel::add(TableFilterColumn *column)
{
    // The model becomes the owner, and clear() deletes by this parent link.
    column->setParent(this);
    m_columns.append(column);
    Q_EMIT dataChanged();
    return this;
}

void TableFilterModel::clear()
{
    // The list is emptied before the deletes, so m_columns never holds a deleted column meanwhile.
    // Columns with another parent are dropped from the list but left alive.
    const QList<TableFilterColumn *> columns = std::exchange(m_columns, {});
    for (TableFilterColumn *column : columns) {
        if (column && column->parent() == this)
            delete column;
    }
    Q_EMIT dataChanged();
}

QString TableFilterModel::toHttpFilter() const
{
    HttpFilterFormatter *formatter = HttpFilterFormatter::instance();
    QStringList groups;
    QStringList group;
    // OR splits the list into AND groups, and groupOr binds an OR to the condition just before it.
    // Take A, B, C (OR, groupOr), D (OR), E, the rest being AND: A and B fill the group, C turns B
    // into (B or C), D closes the group and opens a new one, E joins D. The result is (A and (B or
    // C)) or (D and E).
    for (const TableFilterColumn *column : m_columns) {
        if (!column || column->isEmpty())
            continue;
        const bool nested = column->groupOr() && !group.isEmpty();
        // Letter case and outer blanks do not matter, so " or " counts as OR; other texts count as
        // AND.
        const bool isOr = column->condition().simplified().toUpper() == QLatin1String("OR");
        const QString filter
            = formatter->formatColumnFilter(column->name(), column->operation(), column->value(), QVariant());
        if (!isOr) {
            if (!nested)
                group.append(filter);
        } else if (nested) {
            const QString last = group.takeLast();
            group.append(formatter->formatCondition(HttpFilterFormatter::Or, { last, filter }));
        } else {
            groups.append(formatter->formatCondition(HttpFilterFormatter::And, group));
            group = { filter };
        }
    }
    if (!group.isEmpty())
        groups.append(formatter->formatCondition(HttpFilterFormatter::And, group));
    if (groups.isEmpty())
        return {};
    if (groups.size() == 1)
        return groups.first();
    return formatter->formatCondition(HttpFilterFormatter::Or, groups);
}

bool TableFilterModel::containsActiveFilter(const QString &name) const
{
    // Goes by the name alone: a condition that toHttpFilter() leaves out as empty counts too.
    for (const TableFilterColumn *column : m_columns) {
        if (column && column->name() == name)
            return true;
    }
    return false;
}

void TableFilterModel::append(QQmlListProperty<TableFilterColumn> *list, TableFilterColumn *column)
{
    static_cast<TableFilterModel *>(list->object)->m_columns.append(column);
}

qsizetype TableFilterModel::count(QQmlListProperty<TableFilterColumn> *list)
{
    return static_cast<TableFilterModel *>(list->object)->m_columns.size();
}

TableFilterColumn *TableFilterModel::at(QQmlListProperty<TableFilterColumn> *list, qsizetype index)
{
    // value() gives null for an index out of range.
    return static_cast<TableFilterModel *>(list->object)->m_columns.value(index);
}

void TableFilterModel::clear(QQmlListProperty<TableFilterColumn> *list)
{
    // Unlike the public clear(), this deletes no column.
    static_cast<TableFilterModel *>(list->object)->m_columns.clear();
}

void TableFilterModel::replace(
    QQmlListProperty<TableFilterColumn> *list, qsizetype index, TableFilterColumn *column)
{
    auto &columns = static_cast<TableFilterModel *>(list->object)->m_columns;
    if (index >= 0 && index < columns.size())
        columns[index] = column;
}

void TableFilterModel::removeLast(QQmlListProperty<TableFilterColumn> *list)
{
    auto &columns = static_cast<TableFilterModel *>(list->object)->m_columns;
    if (!columns.isEmpty())
        columns.removeLast();
}

#include "moc_TableFilterModel.cpp"

#include "TableFilterColumn.h"

#include <QStringList>

namespace {
const QString defaultOperation = QStringLiteral("=");
const QString defaultCondition = QStringLiteral("AND");
} // namespace

TableFilterColumn::TableFilterColumn(QObject *parent)
    : QObject(parent)
    , m_operation(defaultOperation)
    , m_condition(defaultCondition)
{ }

TableFilterColumn::TableFilterColumn(const QString &name, const QVariant &value, const QString &operation,
    const QString &condition, bool groupOr)
    : m_name(name)
    , m_value(value)
    , m_operation(operation)
    , m_condition(condition)
    , m_groupOr(groupOr)
{ }

void TableFilterColumn::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void TableFilterColumn::setValue(const QVariant &value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

void TableFilterColumn::setOperation(const QString &operation)
{
    if (m_operation == operation)
        return;
    m_operation = operation;
    Q_EMIT operationChanged();
}

void TableFilterColumn::setCondition(const QString &condition)
{
    if (m_condition == condition)
        return;
    m_condition = condition;
    Q_EMIT conditionChanged();
}

void TableFilterColumn::setGroupOr(bool groupOr)
{
    if (m_groupOr == groupOr)
        return;
    m_groupOr = groupOr;
    Q_EMIT groupOrChanged();
}

bool TableFilterColumn::isEmpty() const
{
    if (m_name.isEmpty())
        return true;
    if (m_value.canConvert<QString>() && !m_value.toString().isEmpty())
        return m_operation.isEmpty();
    if (m_value.canConvert<QStringList>() && !m_value.toStringList().isEmpty())
        return m_operation.isEmpty();
    return true;
}

QObject *TableFilterColumn::createObject(const QVariantMap &arguments) const
{
    const auto text = [&arguments](const QString &key, const QString &missing) {
        const auto found = arguments.constFind(key);
        return found == arguments.constEnd() ? missing : found->toString();
    };
    return new TableFilterColumn(text(QStringLiteral("name"), QString()),
        arguments.value(QStringLiteral("value")), text(QStringLiteral("operator"), defaultOperation),
        text(QStringLiteral("condition"), defaultCondition), false);
}

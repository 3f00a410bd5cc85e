#include "TableFilterColumn.h"

#include <QJSValue>
#include <QStringList>

namespace {
const QString defaultOperation = QStringLiteral("=");
const QString defaultCondition = QStringLiteral("AND");

// QML hands a script array over as a QJSValue; keep the values themselves,
// so that C++ reads a list and an equal list counts as no change.
QVariant plainValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}
} // namespace

TableFilterColumn::TableFilterColumn(QObject *parent)
    : QObject(parent)
    , m_operation(defaultOperation)
    , m_condition(defaultCondition)
{ }

TableFilterColumn::TableFilterColumn(const QString &name, const QVariant &value, const QString &operation,
    const QString &condition, bool groupOr)
    : m_name(name)
    , m_value(plainValue(value))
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
    const QVariant plain = plainValue(value);
    if (m_value == plain)
        return;
    m_value = plain;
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
    // A text has had its say above: an empty one is no operand, though Qt
    // would turn it into a list of one empty text.
    if (m_value.metaType() != QMetaType::fromType<QString>() && m_value.canConvert<QStringList>()
        && !m_value.toStringList().isEmpty())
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

#include "moc_TableFilterColumn.cpp"

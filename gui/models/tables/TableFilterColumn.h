#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// One condition of a table filter: the field it tests, the operand, the
// operator and how it joins the other conditions. A table filter model owns
// a list of them and leaves out the empty ones when it builds the filter it
// sends to the service. Pages usually declare them in QML with only `name`
// and `value`.
class TableFilterColumn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString operation READ operation WRITE setOperation NOTIFY operationChanged)
    Q_PROPERTY(QString condition READ condition WRITE setCondition NOTIFY conditionChanged)
    Q_PROPERTY(bool groupOr READ groupOr WRITE setGroupOr NOTIFY groupOrChanged)

public:
    // Tests "=" and joins with "AND".
    explicit TableFilterColumn(QObject *parent = nullptr);
    TableFilterColumn(const QString &name, const QVariant &value, const QString &operation,
        const QString &condition, bool groupOr);

    QString name() const { return m_name; }
    QVariant value() const { return m_value; }
    QString operation() const { return m_operation; }
    QString condition() const { return m_condition; }
    bool groupOr() const { return m_groupOr; }

    void setName(const QString &name);
    void setValue(const QVariant &value);
    void setOperation(const QString &operation);
    void setCondition(const QString &condition);
    void setGroupOr(bool groupOr);

    // Whether the condition is left out of the filter: it names no field,
    // has no operand (neither a non-empty text nor a non-empty list; 0 is an
    // operand) or has an operand but no operator.
    Q_INVOKABLE bool isEmpty() const;

    // A new condition, without parent, from {"name", "value", "operator",
    // "condition"}; a missing "operator" tests "=", a missing "condition"
    // joins with "AND", and it never belongs to the OR group. Called from
    // QML, the engine owns the object.
    Q_INVOKABLE QObject *createObject(const QVariantMap &arguments) const;

Q_SIGNALS:
    void nameChanged();
    void valueChanged();
    void operationChanged();
    void conditionChanged();
    void groupOrChanged();

private:
    QString m_name;
    QVariant m_value;
    QString m_operation;
    QString m_condition;
    bool m_groupOr = false;
};

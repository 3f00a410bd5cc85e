#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QQmlListProperty>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

class TableFilterColumn;

// The fixed filter conditions of one list table or search field, in order.
// Pages declare the conditions inside it in QML; toHttpFilter() joins them
// into the service's JSON filter: conditions joined by AND in groups, the
// groups joined by OR, with a nested OR inside a group for the conditions
// of its OR group.
class TableFilterModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<TableFilterColumn> data READ data NOTIFY dataChanged)
    Q_CLASSINFO("DefaultProperty", "data")

public:
    explicit TableFilterModel(QObject *parent = nullptr);
    // One condition per (column, value) pair, each "=" and "AND".
    explicit TableFilterModel(const QList<QPair<QString, QVariant>> &conditions, QObject *parent = nullptr);
    // The same from a braced list, in order: a model without parent that
    // the caller (or the table it is handed to) takes over.
    TableFilterModel(std::initializer_list<std::pair<QString, QVariant>> conditions);

    // The list as QML sees it: append, count, at, replace and remove-last
    // keep the objects; clear only empties the list.
    QQmlListProperty<TableFilterColumn> data();
    TableFilterColumn *data(int index) const { return m_columns.at(index); }
    int count() const { return int(m_columns.size()); }

    // Adopts and appends the condition; returns this model for chaining.
    TableFilterModel *add(TableFilterColumn *column);
    // Empties the list, deleting the conditions this model is parent of.
    void clear();

    Q_INVOKABLE QString toHttpFilter() const;
    // Whether a condition (empty or not) names that column, exactly.
    Q_INVOKABLE bool containsActiveFilter(const QString &name) const;

Q_SIGNALS:
    void dataChanged();

private:
    void addEquals(const QString &name, const QVariant &value);

    static void append(QQmlListProperty<TableFilterColumn> *list, TableFilterColumn *column);
    static qsizetype count(QQmlListProperty<TableFilterColumn> *list);
    static TableFilterColumn *at(QQmlListProperty<TableFilterColumn> *list, qsizetype index);
    static void clear(QQmlListProperty<TableFilterColumn> *list);
    static void replace(
        QQmlListProperty<TableFilterColumn> *list, qsizetype index, TableFilterColumn *column);
    static void removeLast(QQmlListProperty<TableFilterColumn> *list);

    QList<TableFilterColumn *> m_columns;
};

/*
 * Lets a test table hold filter conditions as plain values and turns them, in list order, into
 * filter columns allocated with new and handed to a model.
 */
#pragma once

#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

// Filter conditions written as rows of a test table.
struct FilterCondition
{
    QString name;
    QVariant value;
    QString operation = QStringLiteral("=");
    QString condition = QStringLiteral("AND");
    bool groupOr = false;
};
// Lets a QVariant, and so a test data column, hold the list.
Q_DECLARE_METATYPE(QList<FilterCondition>)

inline void addConditions(TableFilterModel &model, const QList<FilterCondition> &conditions)
{
    for (const FilterCondition &c : conditions)
        model.add(new TableFilterColumn(c.name, c.value, c.operation, c.condition, c.groupOr));
}

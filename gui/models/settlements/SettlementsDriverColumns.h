#pragma once

class ColumnsModel;
class QObject;

// The columns of a driver's preparation tables, in the order their rows
// hold the values.
class SettlementsDriverColumns
{
public:
    static ColumnsModel *orders(QObject *parent);
    static ColumnsModel *charges(QObject *parent);
    static ColumnsModel *recurringCharges(QObject *parent);
    static ColumnsModel *fuelCards(QObject *parent);
    static ColumnsModel *expressCodes(QObject *parent);
    static ColumnsModel *tolls(QObject *parent);
    static ColumnsModel *totals(QObject *parent);
};

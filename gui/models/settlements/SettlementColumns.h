#pragma once

class ColumnsModel;
class QObject;

// The columns of a payee's saved settlements: id, dates, total and the
// settlement company; a driver's also show whether each one paid the driver
// or the owner.
class SettlementColumns
{
public:
    static ColumnsModel *create(QObject *parent, bool withPayeeType);
};

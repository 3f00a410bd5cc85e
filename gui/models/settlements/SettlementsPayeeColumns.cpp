#include "SettlementsPayeeColumns.h"

#include "SettlementColumnBuilder.h"

namespace {

using B = SettlementColumnBuilder;
using C = SqlTableColumn;
const QString none;

B carrier(QObject *parent)
{
    return B("SettlementsCarrierModel", parent);
}

B staff(QObject *parent)
{
    return B("SettlementsStaffModel", parent);
}

} // namespace

ColumnsModel *SettlementsPayeeColumns::carrierOrders(QObject *parent)
{
    return carrier(parent)
        .add("Movement ID", QStringLiteral("ID"), 120)
        .add("Order ID", QStringLiteral("OrderID"), 100, B::required)
        .add("Load Number", none, 150)
        .add("Loaded", none, 60)
        .add("Invoicing Company", none, 150)
        .add("Type", none, 95)
        .add("Origin", none, 180)
        .add("Destination", none, 180)
        .add("Start Date", none, 90, B::shown, B::centre, C::Date)
        .add("End Date", QStringLiteral("endDate"), 90, B::shown, B::centre, C::Date)
        .add("Rate", none, 110, B::shown, B::right, C::Money)
        .add("Distance", QStringLiteral("Distance"), 110, B::shown, B::right, C::Double, 3)
        .add("Gross Pay", QStringLiteral("PayUnit"), 110, B::shown, B::right, C::Money)
        .add("Order Files", none, 150)
        .add("Dispatch Notes", none, 150, B::hidden)
        .columns();
}

ColumnsModel *SettlementsPayeeColumns::carrierCharges(QObject *parent)
{
    return carrier(parent)
        .add("ID", QStringLiteral("ID"), 100, B::required)
        .add("Date", QStringLiteral("date"), 110, B::shown, B::centre, C::Date)
        .add("Type", none, 100)
        .add("Expense Account", none, 150)
        .add("Rate", none, 110, B::shown, B::right, C::Money)
        .add("Description", none, 250)
        .columns();
}

ColumnsModel *SettlementsPayeeColumns::carrierTotals(QObject *parent)
{
    return carrier(parent)
        .add("Total Miles", none, 110, B::shown, B::right, C::Double, 3)
        .add("Paycheck", none, 110, B::shown, B::right, C::Money)
        .add("Deductions", none, 110, B::shown, B::right, C::Money)
        .add("Reimbursements", none, 130, B::shown, B::right, C::Money)
        .add("Earnings", none, 110, B::shown, B::right, C::Money)
        .add("Total", none, 110, B::shown, B::right, C::Money)
        .columns();
}

ColumnsModel *SettlementsPayeeColumns::staffCharges(QObject *parent)
{
    return staff(parent)
        .add("ID", QStringLiteral("ID"), 100, B::required)
        .add("Date", QStringLiteral("date"), 110, B::shown, B::centre, C::Date)
        .add("Type", none, 100)
        .add("Expense Account", none, 150)
        .add("Rate", none, 110, B::shown, B::right, C::Money)
        .add("Recurring Charge ID", none, 170)
        .add("Order ID", none, 170)
        .add("Description", none, 250)
        .columns();
}

ColumnsModel *SettlementsPayeeColumns::staffRecurringCharges(QObject *parent)
{
    return staff(parent)
        .add("ID", QStringLiteral("ID"), 100, B::required)
        .add("Start", none, 110, B::shown, B::centre, C::Date)
        .add("End", QStringLiteral("endDate"), 110, B::shown, B::centre, C::Date)
        .add("Type", none, 100)
        .add("Expense Account", none, 150)
        .add("Rate", none, 110, B::shown, B::right, C::Money)
        .add("Charge Day", none, 120, B::shown, B::left, C::DriverRecurringChargeDay)
        .add("Description", none, 180)
        .columns();
}

ColumnsModel *SettlementsPayeeColumns::staffTotals(QObject *parent)
{
    return staff(parent)
        .add("Paycheck", QStringLiteral("Paycheck"), 110, B::shown, B::right, C::Money)
        .add("Deductions", none, 110, B::shown, B::right, C::Money)
        .add("Reimbursements", none, 130, B::shown, B::right, C::Money)
        .add("Earnings", none, 110, B::shown, B::right, C::Money)
        .add("Total", none, 110, B::shown, B::right, C::Money)
        .columns();
}

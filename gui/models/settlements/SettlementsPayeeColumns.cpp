/*
 * Describes the columns of the preparation tables as chains of add() calls. Each function gets a
 * new builder from one of the two helpers, adds its columns and returns what columns() gives, so
 * no state is shared between calls. The arguments of add() go by position: a column that names a
 * kind, such as C::Money, has to spell out its visibility and alignment first. In all the sets,
 * money and C::Double columns are right-aligned and dates are centred.
 */
#include "SettlementsPayeeColumns.h"

#include "SettlementColumnBuilder.h"

namespace {

using SettlementsPayeeColumnsB = SettlementColumnBuilder;
using C = SqlTableColumn;
// Fills the second argument for columns that pass no text of their own there, so that the
// arguments after it keep their places.
const QString settlementsPayeeColumnsNone;

// The orders, charges and totals of a carrier all start here, so a change to the name given to the
// builder reaches the three sets together.
SettlementsPayeeColumnsB carrier(QObject *parent)
{
    return SettlementsPayeeColumnsB("SettlementsCarrierModel", parent);
}

// Does for the three staff sets what carrier() does for the carrier ones; the two differ only in
// the name passed.
SettlementsPayeeColumnsB staff(QObject *parent)
{
    return SettlementsPayeeColumnsB("SettlementsStaffModel", parent);
}

} // namespace

// The required column is the order's id, not the movement's: "ID" goes with the movement and
// "OrderID" with the order, so the two texts must not be swapped. Dispatch Notes is the only
// column in these sets that is added as hidden. Distance passes the same kind and last argument as
// Total Miles in carrierTotals(), so a change to one leaves the two set up differently.
ColumnsModel *SettlementsPayeeColumns::carrierOrders(QObject *parent)
{
    return carrier(parent)
        .add("Movement ID", QStringLiteral("ID"), 120)
        .add("Order ID", QStringLiteral("OrderID"), 100, SettlementsPayeeColumnsB::required)
        .add("Load Number", settlementsPayeeColumnsNone, 150)
        .add("Loaded", settlementsPayeeColumnsNone, 60)
        .add("Invoicing Company", settlementsPayeeColumnsNone, 150)
        .add("Type", settlementsPayeeColumnsNone, 95)
        .add("Origin", settlementsPayeeColumnsNone, 180)
        .add("Destination", settlementsPayeeColumnsNone, 180)
        .add("Start Date", settlementsPayeeColumnsNone, 90, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::centre, C::Date)
        .add("End Date", QStringLiteral("endDate"), 90, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::centre, C::Date)
        .add("Rate", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Distance", QStringLiteral("Distance"), 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Double, 3)
        .add("Gross Pay", QStringLiteral("PayUnit"), 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Order Files", settlementsPayeeColumnsNone, 150)
        .add("Dispatch Notes", settlementsPayeeColumnsNone, 150, SettlementsPayeeColumnsB::hidden)
        .columns();
}

// Here "ID" is the charge's own id and the required column. The columns match those of
// staffCharges() in title and order, except that the staff set has two more ids between Rate and
// Description.
ColumnsModel *SettlementsPayeeColumns::carrierCharges(QObject *parent)
{
    return carrier(parent)
        .add("ID", QStringLiteral("ID"), 100, SettlementsPayeeColumnsB::required)
        .add("Date", QStringLiteral("date"), 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::centre, C::Date)
        .add("Type", settlementsPayeeColumnsNone, 100)
        .add("Expense Account", settlementsPayeeColumnsNone, 150)
        .add("Rate", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Description", settlementsPayeeColumnsNone, 250)
        .columns();
}

// No column is marked as required or hidden. Total Miles is the one column that is not money; the
// five after it, from Paycheck to Total, have the same titles, order and widths as in
// staffTotals().
ColumnsModel *SettlementsPayeeColumns::carrierTotals(QObject *parent)
{
    return carrier(parent)
        .add("Total Miles", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Double, 3)
        .add("Paycheck", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Deductions", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Reimbursements", settlementsPayeeColumnsNone, 130, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Earnings", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Total", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .columns();
}

// Adds Recurring Charge ID and Order ID to what a carrier's charge shows. Both are added with the
// default visibility, so only the charge's own ID is required.
ColumnsModel *SettlementsPayeeColumns::staffCharges(QObject *parent)
{
    return staff(parent)
        .add("ID", QStringLiteral("ID"), 100, SettlementsPayeeColumnsB::required)
        .add("Date", QStringLiteral("date"), 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::centre, C::Date)
        .add("Type", settlementsPayeeColumnsNone, 100)
        .add("Expense Account", settlementsPayeeColumnsNone, 150)
        .add("Rate", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Recurring Charge ID", settlementsPayeeColumnsNone, 170)
        .add("Order ID", settlementsPayeeColumnsNone, 170)
        .add("Description", settlementsPayeeColumnsNone, 250)
        .columns();
}

// A recurring charge has a Start and an End in place of the single Date of staffCharges(). End
// passes "endDate", as End Date does in carrierOrders(), while Start passes no text. Charge Day is
// the one column with a kind of its own, C::DriverRecurringChargeDay; its left alignment is
// written out because the kind can only follow an alignment.
ColumnsModel *SettlementsPayeeColumns::staffRecurringCharges(QObject *parent)
{
    return staff(parent)
        .add("ID", QStringLiteral("ID"), 100, SettlementsPayeeColumnsB::required)
        .add("Start", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::centre, C::Date)
        .add("End", QStringLiteral("endDate"), 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::centre, C::Date)
        .add("Type", settlementsPayeeColumnsNone, 100)
        .add("Expense Account", settlementsPayeeColumnsNone, 150)
        .add("Rate", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Charge Day", settlementsPayeeColumnsNone, 120, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::left, C::DriverRecurringChargeDay)
        .add("Description", settlementsPayeeColumnsNone, 180)
        .columns();
}

// The money columns of carrierTotals() without the miles. Paycheck passes its own title as the
// second text here, which the carrier set does not do, so the two sets are not interchangeable.
ColumnsModel *SettlementsPayeeColumns::staffTotals(QObject *parent)
{
    return staff(parent)
        .add("Paycheck", QStringLiteral("Paycheck"), 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Deductions", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Reimbursements", settlementsPayeeColumnsNone, 130, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Earnings", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .add("Total", settlementsPayeeColumnsNone, 110, SettlementsPayeeColumnsB::shown,
            SettlementsPayeeColumnsB::right, C::Money)
        .columns();
}

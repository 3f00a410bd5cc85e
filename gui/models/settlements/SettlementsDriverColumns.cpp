/*
 * Builds the column sets for the tables of a driver settlement: orders, charges, recurring
 * charges, fuel cards, express codes, tolls and totals. Each function starts a Builder on a new
 * ColumnsModel, chains one add() per column and hands back the finished model. The order of the
 * add() calls is the order of the columns, so whatever fills these tables by position has to keep
 * to it. Titles are translated as they are added, whereas keys are passed on unchanged. No state
 * is shared between calls, and each call makes a new model.
 */
#include "SettlementsDriverColumns.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

#include <QCoreApplication>

namespace {

using C = SqlTableColumn;
// The three attribute sets used below. All of them allow sorting; required adds the Required flag
// to the default set, and hidden leaves out VisibleByDefault, so such a column isn't shown at
// first.
const QFlags<C::Attribute> settlementsDriverColumnsShown = C::Sortable | C::VisibleByDefault;
const QFlags<C::Attribute> required = C::Sortable | C::Required | C::VisibleByDefault;
const QFlags<C::Attribute> hidden = C::Sortable;
const QFlags<Qt::AlignmentFlag> settlementsDriverColumnsLeft = Qt::AlignLeft;
const QFlags<Qt::AlignmentFlag> settlementsDriverColumnsRight = Qt::AlignRight;
// Centred in both directions, whereas the left and right sets name only the horizontal side.
const QFlags<Qt::AlignmentFlag> settlementsDriverColumnsCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// Looks titles up under the context SettlementsDriverModel, so translations have to be filed under
// that name. Qt returns the text itself where it finds no translation.
QString tr(const char *text)
{
    return QCoreApplication::translate("SettlementsDriverModel", text);
}

// Adds columns one after the other, each taking the next index.
class Builder
{
public:
    // The model is created with the caller's parent. Builder never deletes it, so the model
    // outlives the short-lived Builder that filled it.
    explicit Builder(QObject *parent)
        : m_columns(new ColumnsModel(parent))
    { }
    // The defaults describe a plain text column: shown, left aligned, no special type. Arguments
    // go by position, so a column that needs only a type must still spell out attributes and
    // alignment before it.
    Builder &add(const char *title, const QString &key, int width,
        QFlags<C::Attribute> attributes = settlementsDriverColumnsShown,
        QFlags<Qt::AlignmentFlag> align = settlementsDriverColumnsLeft, C::Type type = C::None,
        int precision = 2)
    {
        // AUTO_ID leaves the numbering to the model, so a column inserted in the middle moves the
        // index of every later one.
        m_columns->addColumn(new C(C::AUTO_ID, tr(title), key, width, attributes, align, type, precision));
        // Returning the same object lets calls be chained on a temporary Builder, which lives
        // until the end of the whole expression.
        return *this;
    }
    // Gives out a plain pointer, so it stays usable after the Builder is gone.
    ColumnsModel *columns() const { return m_columns; }

private:
    ColumnsModel *m_columns;
};

// Passed as the key by columns that have none of their own. A column that code must find by key
// needs a real one instead.
const QString settlementsDriverColumnsNone;

} // namespace

// Eighteen columns, one per movement of the driver. Order ID, Distance, Gross Pay and Pay Method
// are required, while Movement ID is not, although it has a key. Titles and keys can differ: Gross
// Pay is keyed PayUnit. Distance has precision 3, while the money columns keep the default 2.
// Dispatch Notes is the only column in these tables that starts out hidden.
ColumnsModel *SettlementsDriverColumns::orders(QObject *parent)
{
    return Builder(parent)
        .add("Movement ID", QStringLiteral("ID"), 120)
        .add("Order ID", QStringLiteral("OrderID"), 100, required)
        .add("Load Number", settlementsDriverColumnsNone, 150)
        .add("Loaded", settlementsDriverColumnsNone, 60)
        .add("Invoicing Company", settlementsDriverColumnsNone, 150)
        .add("Truck", settlementsDriverColumnsNone, 100)
        .add("Type", settlementsDriverColumnsNone, 95)
        .add("Origin", settlementsDriverColumnsNone, 180)
        .add("Destination", settlementsDriverColumnsNone, 180)
        .add("Start Date", settlementsDriverColumnsNone, 90, settlementsDriverColumnsShown,
            settlementsDriverColumnsCentre, C::Date)
        .add("End Date", QStringLiteral("endDate"), 90, settlementsDriverColumnsShown,
            settlementsDriverColumnsCentre, C::Date)
        .add("Rate", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Distance", QStringLiteral("Distance"), 110, required, settlementsDriverColumnsRight, C::Double,
            3)
        .add("Gross Pay", QStringLiteral("PayUnit"), 110, required, settlementsDriverColumnsRight, C::Money)
        .add("Pay Method", QStringLiteral("PayMethod"), 150, required, settlementsDriverColumnsLeft,
            C::PayMethod)
        .add("Paycheck", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Order Files", settlementsDriverColumnsNone, 150)
        .add("Dispatch Notes", settlementsDriverColumnsNone, 150, hidden)
        .columns();
}

// Eleven columns, of which only ID and Date have a key and only ID is required. Mileage is a
// number with precision 3. Engine Hours is merely right aligned: it names no type, so it is passed
// as C::None.
ColumnsModel *SettlementsDriverColumns::charges(QObject *parent)
{
    return Builder(parent)
        .add("ID", QStringLiteral("ID"), 100, required)
        .add("Date", QStringLiteral("date"), 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsCentre, C::Date)
        .add("Type", settlementsDriverColumnsNone, 100)
        .add("Expense Account", settlementsDriverColumnsNone, 150)
        .add("Mileage", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Double, 3)
        .add("Engine Hours", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight)
        .add("Rate", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Recurring Charge ID", settlementsDriverColumnsNone, 170)
        .add("Order ID", settlementsDriverColumnsNone, 100)
        .add("Description", settlementsDriverColumnsNone, 150)
        .add("Pay to", settlementsDriverColumnsNone, 100)
        .columns();
}

// Twelve columns for the recurring charges themselves, with a start and an end date instead of a
// single one. Subtype, Recurring and Charge Day each have a column type of their own, so the cells
// of these columns must hold values that type understands. The end date has a key, endDate, the
// same as in orders(); the start date has none.
ColumnsModel *SettlementsDriverColumns::recurringCharges(QObject *parent)
{
    return Builder(parent)
        .add("ID", QStringLiteral("ID"), 100, required)
        .add("Start", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsCentre, C::Date)
        .add("End", QStringLiteral("endDate"), 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsCentre, C::Date)
        .add("Type", settlementsDriverColumnsNone, 100)
        .add("Subtype", settlementsDriverColumnsNone, 150, settlementsDriverColumnsShown,
            settlementsDriverColumnsCentre, C::DriverRecurringChargeSubtype)
        .add("Truck", settlementsDriverColumnsNone, 100)
        .add("Trailer", settlementsDriverColumnsNone, 100)
        .add("Expense Account", settlementsDriverColumnsNone, 150)
        .add("Distribute", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Recurring", settlementsDriverColumnsNone, 100, settlementsDriverColumnsShown,
            settlementsDriverColumnsLeft, C::DriverRecurringChargeRecurring)
        .add("Charge Day", settlementsDriverColumnsNone, 120, settlementsDriverColumnsShown,
            settlementsDriverColumnsLeft, C::DriverRecurringChargeDay)
        .add("Description", settlementsDriverColumnsNone, 180)
        .columns();
}

// Fifteen columns. The two unit prices are money with precision 3, while Discount, Fees, Amount
// and Total keep the default of 2. The transaction date is a DateTime and carries the key
// transactionDate.
ColumnsModel *SettlementsDriverColumns::fuelCards(QObject *parent)
{
    return Builder(parent)
        .add("ID", QStringLiteral("ID"), 100, required)
        .add("Transaction Date", QStringLiteral("transactionDate"), 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsCentre, C::DateTime)
        .add("Card #", settlementsDriverColumnsNone, 80)
        .add("Invoice", settlementsDriverColumnsNone, 100)
        .add("Unit", settlementsDriverColumnsNone, 100)
        .add("City", settlementsDriverColumnsNone, 150)
        .add("State", settlementsDriverColumnsNone, 50)
        .add("Item", settlementsDriverColumnsNone, 50)
        .add("Your Unit Price", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money, 3)
        .add("Retail Unit Price", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money, 3)
        .add("Discount", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Fees", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Amount", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Total", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Pay to", settlementsDriverColumnsNone, 100)
        .columns();
}

// Nine columns. The four amounts, Fee, Amount, Amount Used and Total, are alike in width, type and
// precision, so only their position and title tell them apart. Unlike the fuel card table, the
// date here is a plain Date.
ColumnsModel *SettlementsDriverColumns::expressCodes(QObject *parent)
{
    return Builder(parent)
        .add("ID", QStringLiteral("ID"), 100, required)
        .add("Issued Date", QStringLiteral("issuedDate"), 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsCentre, C::Date)
        .add("Ref #", settlementsDriverColumnsNone, 100)
        .add("Expense Account", settlementsDriverColumnsNone, 150)
        .add("Fee", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Amount", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Amount Used", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Total", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Comments", settlementsDriverColumnsNone, 200)
        .columns();
}

// Eight columns with two DateTime values. The key is on Post Date and not on Transaction Date, the
// other way round from the fuel card table, where the transaction date has it.
ColumnsModel *SettlementsDriverColumns::tolls(QObject *parent)
{
    return Builder(parent)
        .add("ID", QStringLiteral("ID"), 100, required)
        .add("Truck", settlementsDriverColumnsNone, 215)
        .add("Transaction Date", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsCentre, C::DateTime)
        .add("Post Date", QStringLiteral("postDate"), 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsCentre, C::DateTime)
        .add("Plaza", settlementsDriverColumnsNone, 110)
        .add("Location", settlementsDriverColumnsNone, 100)
        .add("Amount", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Pay to", settlementsDriverColumnsNone, 100)
        .columns();
}

// Fourteen columns, none of them required, and only Paycheck has a key. Counted from 0, the
// mileages are at 2 to 4, Gross Pay is at 5, Paycheck at 6 and the closing Total at 13.
ColumnsModel *SettlementsDriverColumns::totals(QObject *parent)
{
    // A named Builder rather than a temporary, because the loops below add to it over several
    // statements.
    Builder columns(parent);
    columns.add("Payee ID", settlementsDriverColumnsNone, 75).add("Pay To", settlementsDriverColumnsNone, 70);
    // The loops take runs of columns that differ only in their title. The list order is the column
    // order, so a title added here moves all the money columns along by one.
    for (const char *title : { "Empty Miles", "Loaded Miles", "Total Miles" })
        columns.add(title, settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Double, 3);
    // Written out one by one because these columns aren't uniform: Paycheck has a key and
    // Reimbursements is wider, at 130 instead of 110.
    columns
        .add("Gross Pay", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Paycheck", QStringLiteral("Paycheck"), 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Deductions", settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money)
        .add("Reimbursements", settlementsDriverColumnsNone, 130, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money);
    for (const char *title : { "Earnings", "Fuel Cards", "Express Codes", "Tolls", "Total" })
        columns.add(title, settlementsDriverColumnsNone, 110, settlementsDriverColumnsShown,
            settlementsDriverColumnsRight, C::Money);
    // The pointer is copied out before the local Builder ends, and the model itself stays.
    return columns.columns();
}

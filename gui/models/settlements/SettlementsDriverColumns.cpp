#include "SettlementsDriverColumns.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

#include <QCoreApplication>

namespace {

using C = SqlTableColumn;
const QFlags<C::Attribute> shown = C::Sortable | C::VisibleByDefault;
const QFlags<C::Attribute> required = C::Sortable | C::Required | C::VisibleByDefault;
const QFlags<C::Attribute> hidden = C::Sortable;
const QFlags<Qt::AlignmentFlag> left = Qt::AlignLeft;
const QFlags<Qt::AlignmentFlag> right = Qt::AlignRight;
const QFlags<Qt::AlignmentFlag> centre = Qt::AlignHCenter | Qt::AlignVCenter;

QString tr(const char *text)
{
    return QCoreApplication::translate("SettlementsDriverModel", text);
}

// Adds columns one after the other, each taking the next index.
class Builder
{
public:
    explicit Builder(QObject *parent)
        : m_columns(new ColumnsModel(parent))
    { }
    Builder &add(const char *title, const QString &key, int width, QFlags<C::Attribute> attributes = shown,
        QFlags<Qt::AlignmentFlag> align = left, C::Type type = C::None, int precision = 2)
    {
        m_columns->addColumn(new C(C::AUTO_ID, tr(title), key, width, attributes, align, type, precision));
        return *this;
    }
    ColumnsModel *columns() const { return m_columns; }

private:
    ColumnsModel *m_columns;
};

const QString none;

} // namespace

ColumnsModel *SettlementsDriverColumns::orders(QObject *parent)
{
    return Builder(parent)
        .add("Movement ID", QStringLiteral("ID"), 120)
        .add("Order ID", QStringLiteral("OrderID"), 100, required)
        .add("Load Number", none, 150)
        .add("Loaded", none, 60)
        .add("Invoicing Company", none, 150)
        .add("Truck", none, 100)
        .add("Type", none, 95)
        .add("Origin", none, 180)
        .add("Destination", none, 180)
        .add("Start Date", none, 90, shown, centre, C::Date)
        .add("End Date", QStringLiteral("endDate"), 90, shown, centre, C::Date)
        .add("Rate", none, 110, shown, right, C::Money)
        .add("Distance", QStringLiteral("Distance"), 110, required, right, C::Double, 3)
        .add("Gross Pay", QStringLiteral("PayUnit"), 110, required, right, C::Money)
        .add("Pay Method", QStringLiteral("PayMethod"), 150, required)
        .add("Paycheck", none, 110, shown, right, C::Money)
        .add("Order Files", none, 150)
        .add("Dispatch Notes", none, 150, hidden)
        .columns();
}

ColumnsModel *SettlementsDriverColumns::charges(QObject *parent)
{
    return Builder(parent)
        .add("ID", QStringLiteral("ID"), 100, required)
        .add("Date", QStringLiteral("date"), 110, shown, centre, C::Date)
        .add("Type", none, 100)
        .add("Expense Account", none, 150)
        .add("Mileage", none, 110, shown, right, C::Double, 3)
        .add("Engine Hours", none, 110, shown, right)
        .add("Rate", none, 110, shown, right, C::Money)
        .add("Recurring Charge ID", none, 170)
        .add("Order ID", none, 100)
        .add("Description", none, 150)
        .add("Pay to", none, 100)
        .columns();
}

ColumnsModel *SettlementsDriverColumns::recurringCharges(QObject *parent)
{
    return Builder(parent)
        .add("ID", QStringLiteral("ID"), 100, required)
        .add("Start", none, 110, shown, centre, C::Date)
        .add("End", QStringLiteral("endDate"), 110, shown, centre, C::Date)
        .add("Type", none, 100)
        .add("Subtype", none, 150, shown, centre, C::DriverRecurringChargeSubtype)
        .add("Truck", none, 100)
        .add("Trailer", none, 100)
        .add("Expense Account", none, 150)
        .add("Distribute", none, 110, shown, right, C::Money)
        .add("Recurring", none, 100, shown, left, C::DriverRecurringChargeRecurring)
        .add("Charge Day", none, 120, shown, left, C::DriverRecurringChargeDay)
        .add("Description", none, 180)
        .columns();
}

ColumnsModel *SettlementsDriverColumns::fuelCards(QObject *parent)
{
    return Builder(parent)
        .add("ID", QStringLiteral("ID"), 100, required)
        .add("Transaction Date", QStringLiteral("transactionDate"), 110, shown, centre, C::DateTime)
        .add("Card #", none, 80)
        .add("Invoice", none, 100)
        .add("Unit", none, 100)
        .add("City", none, 150)
        .add("State", none, 50)
        .add("Item", none, 50)
        .add("Your Unit Price", none, 110, shown, right, C::Money, 3)
        .add("Retail Unit Price", none, 110, shown, right, C::Money, 3)
        .add("Discount", none, 110, shown, right, C::Money)
        .add("Fees", none, 110, shown, right, C::Money)
        .add("Amount", none, 110, shown, right, C::Money)
        .add("Total", none, 110, shown, right, C::Money)
        .add("Pay to", none, 100)
        .columns();
}

ColumnsModel *SettlementsDriverColumns::expressCodes(QObject *parent)
{
    return Builder(parent)
        .add("ID", QStringLiteral("ID"), 100, required)
        .add("Issued Date", QStringLiteral("issuedDate"), 110, shown, centre, C::Date)
        .add("Ref #", none, 100)
        .add("Expense Account", none, 150)
        .add("Fee", none, 110, shown, right, C::Money)
        .add("Amount", none, 110, shown, right, C::Money)
        .add("Amount Used", none, 110, shown, right, C::Money)
        .add("Total", none, 110, shown, right, C::Money)
        .add("Comments", none, 200)
        .columns();
}

ColumnsModel *SettlementsDriverColumns::tolls(QObject *parent)
{
    return Builder(parent)
        .add("ID", QStringLiteral("ID"), 100, required)
        .add("Truck", none, 215)
        .add("Transaction Date", none, 110, shown, centre, C::DateTime)
        .add("Post Date", QStringLiteral("postDate"), 110, shown, centre, C::DateTime)
        .add("Plaza", none, 110)
        .add("Location", none, 100)
        .add("Amount", none, 110, shown, right, C::Money)
        .add("Pay to", none, 100)
        .columns();
}

ColumnsModel *SettlementsDriverColumns::totals(QObject *parent)
{
    Builder columns(parent);
    columns.add("Payee ID", none, 75).add("Pay To", none, 70);
    for (const char *title : { "Empty Miles", "Loaded Miles", "Total Miles" })
        columns.add(title, none, 110, shown, right, C::Double, 3);
    columns.add("Gross Pay", none, 110, shown, right, C::Money)
        .add("Paycheck", QStringLiteral("Paycheck"), 110, shown, right, C::Money)
        .add("Deductions", none, 110, shown, right, C::Money)
        .add("Reimbursements", none, 130, shown, right, C::Money);
    for (const char *title : { "Earnings", "Fuel Cards", "Express Codes", "Tolls", "Total" })
        columns.add(title, none, 110, shown, right, C::Money);
    return columns.columns();
}

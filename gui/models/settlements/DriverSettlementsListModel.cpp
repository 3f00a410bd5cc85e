#include "DriverSettlementsListModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

DriverSettlementsListModel::DriverSettlementsListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("settlements"), parent)
{
    using C = SqlTableColumn;
    const QFlags<C::Attribute> required = C::Sortable | C::Required | C::VisibleByDefault;
    const QFlags<C::Attribute> shown = C::Sortable | C::VisibleByDefault;
    const QFlags<Qt::AlignmentFlag> left = Qt::AlignLeft;
    const QFlags<Qt::AlignmentFlag> right = Qt::AlignRight;
    const QFlags<Qt::AlignmentFlag> centre = Qt::AlignHCenter | Qt::AlignVCenter;

    auto *columns = new ColumnsModel(this);
    columns->addColumn(new C(C::AUTO_ID, tr("ID"), QStringLiteral("id"), 100, required, left, C::None, 2));
    columns->addColumn(new C(C::AUTO_ID, tr("Date"), QStringLiteral("date"), 110, shown, centre, C::Date, 2));
    columns->addColumn(
        new C(C::AUTO_ID, tr("Cutoff Date"), QStringLiteral("cutoffDate"), 110, shown, centre, C::Date, 2));
    columns->addColumn(new C(C::AUTO_ID, tr("Date Submitted"), QStringLiteral("emailSentDate"), 130, shown,
        centre, C::DateTime, 2));
    columns->addColumn(
        new C(C::AUTO_ID, tr("Total"), QStringLiteral("total"), 110, shown, right, C::Money, 2));
    columns->addColumn(
        new C(C::AUTO_ID, tr("Type"), QStringLiteral("type"), 150, shown, left, C::SettlementsPayee, 2));
    columns->addColumn(new C(
        C::AUTO_ID, tr("Settlement Company"), QStringLiteral("companyName"), 200, shown, left, C::None, 2));
    setColumns(columns, QStringLiteral("driver_settlements"), true);
    setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    setLimitCount(25);
}

int DriverSettlementsListModel::extraNumber(int row, int field) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    bool ok = false;
    const int id = extraData(row, field).toInt(&ok);
    return ok ? id : 0;
}

int DriverSettlementsListModel::vendorId(int row) const
{
    return extraNumber(row, 0);
}

int DriverSettlementsListModel::invoicingCompanyId(int row) const
{
    return extraNumber(row, 1);
}

QStringList DriverSettlementsListModel::extraFields() const
{
    return { QStringLiteral("vendorId"), QStringLiteral("invoicingCompanyId") };
}

/*
 * Defines the table of bids on an order: the constructor sets up columns, default sort and page
 * size, and the row queries read the status key that extraFields adds to every row. A button's
 * state follows from one chain: row check, status(), then a comparison with the one status that
 * rules the action out.
 */
#include "BidsHttpTableModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/converters/EnumFromKey.h"

BidsHttpTableModel::BidsHttpTableModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("order_bids"), parent)
{
    auto *columns = new ColumnsModel(this);
    using C = SqlTableColumn;
    const QFlags<C::Attribute> shown = C::Sortable | C::VisibleByDefault;
    const QFlags<Qt::AlignmentFlag> left = Qt::AlignLeft;
    const QFlags<Qt::AlignmentFlag> right = Qt::AlignRight;
    const QFlags<Qt::AlignmentFlag> centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // Shared by all columns below; the trailing 2 is the last constructor argument for each of
    // them.
    const auto add = [columns](const QString &title, const char *key, int width,
                         QFlags<C::Attribute> attributes, QFlags<Qt::AlignmentFlag> align, C::Type type) {
        columns->addColumn(
            new C(C::AUTO_ID, title, QString::fromLatin1(key), width, attributes, align, type, 2));
    };
    add(tr("ID"), "id", 50, shown | C::Required, left, C::None);
    add(tr("Date"), "date", 100, shown, centre, C::DateTime);
    add(tr("Name"), "userName", 100, shown, left, C::None);
    add(tr("Price"), "price", 100, shown, right, C::Money);
    add(tr("Status"), "status", 100, shown, centre, C::OrderBidStatus);
    add(tr("Carrier"), "carrierName", 100, shown, left, C::None);
    add(tr("Comments"), "comments", 200, shown, left, C::None);
    setColumns(columns, QStringLiteral("order_bids"), true);
    setDefaultSort(QStringLiteral("date"), Qt::DescendingOrder);
    setLimitCount(25);
}

// Index 0 is the position of "status" in extraFields(), so the two must change together. The row
// is not checked here; both callers do that first.
int BidsHttpTableModel::status(int row) const
{
    return int(enumFromKey<Status>(extraData(row, 0).toString()));
}

bool BidsHttpTableModel::isApproveEnabled(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    // Only an approved bid is refused: Unapproved (0) and Rejected (2) both differ from Approved
    // (1), so a rejected bid can still be approved.
    return status(row) != int(Status::Approved);
}

bool BidsHttpTableModel::isRejectEnabled(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    return status(row) != int(Status::Rejected);
}

#include "moc_BidsHttpTableModel.cpp"

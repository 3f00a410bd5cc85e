#include "BidsHttpTableModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

BidsHttpTableModel::BidsHttpTableModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("order_bids"), parent)
{
    auto *columns = new ColumnsModel(this);
    using C = SqlTableColumn;
    const auto shown = C::Sortable | C::VisibleByDefault;
    const auto add = [columns](const QString &title, const char *key, int width,
                         QFlags<C::Attribute> attributes, Qt::AlignmentFlag align, C::Type type) {
        columns->addColumn(
            new C(C::AUTO_ID, title, QString::fromLatin1(key), width, attributes, align, type, 2));
    };
    add(tr("ID"), "id", 70, shown | C::Required, Qt::AlignLeft, C::None);
    add(tr("Carrier"), "carrierName", 200, shown, Qt::AlignLeft, C::None);
    add(tr("Price"), "price", 100, shown, Qt::AlignRight, C::Money);
    add(tr("Status"), "status", 100, shown, Qt::AlignLeft, C::OrderBidStatus);
    add(tr("Comments"), "comments", 250, shown, Qt::AlignLeft, C::None);
    add(tr("Created"), "createdAt", 130, shown, Qt::AlignCenter, C::DateTime);
    setColumns(columns, QStringLiteral("order_bids"), true);
    setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
}

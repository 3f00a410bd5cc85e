/*
 * Shows the trailers standing at one location as a table loaded in one request. The constructor
 * lays out nine columns, and rowFields() names the values of a row: nine in column order, then
 * four ids without a column. hiddenId() finds those ids by counting past the columns, so a column
 * added or removed here needs the same change in rowFields(). The location has to be set before
 * select().
 */
#include "TrailerPoolTableModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/http/HttpPath.h"

TrailerPoolTableModel::TrailerPoolTableModel(QObject *parent)
    : WholeListTableModel(parent)
{
    using C = SqlTableColumn;
    const QFlags<C::Attribute> shown = C::Sortable | C::VisibleByDefault;
    // The columns that name a trailer, truck, driver or order carry Required on top of the common
    // attributes.
    const QFlags<C::Attribute> kept = shown | C::Required;
    const QFlags<Qt::AlignmentFlag> left = Qt::AlignLeft;
    const QFlags<Qt::AlignmentFlag> centre = Qt::AlignHCenter | Qt::AlignVCenter;
    auto *columns = new ColumnsModel(this);
    const auto add = [columns](const QString &title, const QString &key, int width,
                         QFlags<C::Attribute> attributes, QFlags<Qt::AlignmentFlag> alignment, C::Type type,
                         const QString &toolTip) {
        columns->addColumn(new C(C::AUTO_ID, title, key, width, attributes, alignment, type, 0, toolTip));
    };
    add(tr("Trailer"), QStringLiteral("Trailer"), 100, kept, left, C::None, tr("Trailer's Unit Number"));
    add(tr("Truck"), QStringLiteral("Truck"), 110, kept, left, C::None, tr("Truck's Number"));
    add(tr("Drop Date"), QStringLiteral("dropDate"), 100, shown, centre, C::DateTime,
        tr("The date the trailer was dropped at this location"));
    add(tr("Days Idle"), {}, 90, shown, centre, C::Integer,
        tr("Amount of days Trailer is Idle on this Location"));
    add(tr("Driver"), QStringLiteral("Driver"), 110, kept, left, C::None, tr("Driver's Name"));
    add(tr("Coordinator"), {}, 110, shown, left, C::None, tr("Truck's Coordinator"));
    add(tr("User"), {}, 110, shown, left, C::None, tr("User who dropped the Trailer"));
    add(tr("Order ID"), QStringLiteral("Order"), 110, kept, left, C::None,
        tr("Order during which the trailer was dropped"));
    add(tr("Trailer Type"), {}, 100, shown, left, C::TrailerType, tr("Trailer Type"));
    setTable(QStringLiteral("location_trailer_pool"));
    setColumns(columns, QStringLiteral("location_trailer_pool"), true);
    // Puts the latest drops on top.
    setDefaultSort(QStringLiteral("dropDate"), Qt::DescendingOrder);
    setLimitCount(25);
}

QStringList TrailerPoolTableModel::rowFields() const
{
    // "orderId" stands here twice on purpose: the eighth entry is the value of the Order ID
    // column, the last one is the id that orderId() reads. The last four must keep the order of
    // the indexes 0 to 3 used in the header.
    static const QStringList fields { QStringLiteral("trailer"), QStringLiteral("truck"),
        QStringLiteral("dropDate"), QStringLiteral("daysIdle"), QStringLiteral("driver"),
        QStringLiteral("coordinator"), QStringLiteral("dropUser"), QStringLiteral("orderId"),
        QStringLiteral("trailerType"), QStringLiteral("trailerId"), QStringLiteral("truckId"),
        QStringLiteral("driverId"), QStringLiteral("orderId") };
    return fields;
}

int TrailerPoolTableModel::hiddenId(int row, int index) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    bool number = false;
    // The column model has one row per column, so its rowCount() is the offset of the first id.
    // With nine columns truckId() reads 9 + 1 = 10, the "truckId" entry of rowFields(). An empty
    // or non-numeric value gives 0.
    const int id = rowItems(row).value(columns()->rowCount() + index).toInt(&number);
    return number ? id : 0;
}

void TrailerPoolTableModel::select()
{
    if (m_locationId == 0)
        return;
    load(HttpPath::format(u"locations/%1/trailer-pool", m_locationId));
}

#include "moc_TrailerPoolTableModel.cpp"

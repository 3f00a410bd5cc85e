/*
 * Requests the movements a settlement pays and turns each item of the reply into a row of
 * seventeen values. select() chooses the settlement and builds the query, and rowFrom() converts
 * one item by the order of rowKeys(). Rows carry no names, so rowKeys(), the position constants
 * and columnSet() are tied together by position alone: a value added, moved or removed in one must
 * be matched in the others.
 */
#include "OrdersTableModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/http/HttpPath.h"

#include <QLocale>
#include <utility>

namespace {

// The reply keys in row order; the doubles and the co-driver flag are
// converted, the rest kept as they came.
const QStringList &rowKeys()
{
    static const QStringList keys { QStringLiteral("id"), QStringLiteral("orderId"),
        QStringLiteral("loadNumber"), QStringLiteral("status"), QStringLiteral("invoicingCompany"),
        QStringLiteral("truck"), QStringLiteral("type"), QStringLiteral("location"),
        QStringLiteral("locationEnd"), QStringLiteral("startDate"), QStringLiteral("endDate"),
        QStringLiteral("rate"), QStringLiteral("distance"), QStringLiteral("payUnit"),
        QStringLiteral("payMethodName"), QStringLiteral("paycheck"), QStringLiteral("secondDriver") };
    return keys;
}

// Positions count from 0 in rowKeys(). A key inserted ahead of "rate" shifts all three constants.
constexpr int FirstNumber = 11; // rate, distance, gross pay
constexpr int Paycheck = 15;
constexpr int SecondDriver = 16;

} // namespace

// The members set here are const, so one object serves one settlement for its whole life; another
// settlement needs a new model.
OrdersTableModel::OrdersTableModel(const QString &settlementId, const QString &pairedSettlementId,
    const QString &driverId, bool ownerSettlement, double payValueOwner, QObject *parent)
    : WholeListTableModel(parent)
    , m_settlementId(settlementId)
    , m_pairedSettlementId(pairedSettlementId)
    , m_driverId(driverId)
    , m_ownerSettlement(ownerSettlement)
    , m_payValueOwner(payValueOwner)
{ }

// Columns must be added in the order of rowKeys(): the fourteenth, "Gross Pay", shows position 13,
// "payUnit".
ColumnsModel *OrdersTableModel::columnSet(QObject *parent)
{
    using C = SqlTableColumn;
    const QFlags<C::Attribute> key = C::Sortable | C::Required | C::VisibleByDefault;
    const QFlags<C::Attribute> shown = C::Sortable | C::VisibleByDefault;
    // For a value the rows must carry but the user should neither see, select nor search.
    const QFlags<C::Attribute> internal = C::Hidden | C::NotSelectable | C::NotSearchable;
    const QFlags<Qt::AlignmentFlag> left = Qt::AlignLeft;
    const QFlags<Qt::AlignmentFlag> right = Qt::AlignRight;
    const QFlags<Qt::AlignmentFlag> centre = Qt::AlignHCenter | Qt::AlignVCenter;
    auto *columns = new ColumnsModel(parent);
    const auto add
        = [columns](const QString &title, const QString &name, int width, QFlags<C::Attribute> attributes,
              QFlags<Qt::AlignmentFlag> align, C::Type type, int precision = 2) {
              columns->addColumn(new C(C::AUTO_ID, title, name, width, attributes, align, type, precision));
          };
    // Four columns have a name; the others pass an empty one and are tied to their values by
    // position only.
    add(tr("Movement ID"), QStringLiteral("id"), 100, key, left, C::None);
    add(tr("Order ID"), QStringLiteral("orderId"), 100, key, left, C::None);
    add(tr("Load Number"), {}, 150, shown, left, C::None);
    add(tr("Status"), {}, 60, shown, left, C::None);
    add(tr("Invoicing Company"), {}, 150, shown, left, C::None);
    add(tr("Truck"), {}, 100, shown, left, C::None);
    add(tr("Type"), {}, 95, shown, left, C::None);
    add(tr("Origin"), {}, 180, shown, left, C::None);
    add(tr("Destination"), {}, 180, shown, left, C::None);
    add(tr("Start Date"), {}, 90, shown, centre, C::Date);
    add(tr("End Date"), QStringLiteral("endDate"), 90, shown, centre, C::Date);
    add(tr("Rate"), {}, 110, shown, right, C::Money);
    add(tr("Distance"), {}, 110, shown, right, C::Double, 3);
    add(tr("Gross Pay"), {}, 110, shown, right, C::Money);
    add(tr("Pay Method"), {}, 150, shown, left, C::None);
    add(tr("Paycheck"), {}, 110, shown, right, C::Money);
    // Holds the reply's "secondDriver" flag at position 16, under a different name and with no
    // title or width.
    add(QString(), QStringLiteral("CoDriverMovement"), 0, internal, left, C::None);
    return columns;
}

// 1234567.25 gives "1234567.25" and 0.5 gives "0.5", with a point and no grouping whatever the
// user's locale.
QString OrdersTableModel::payValueText(double value)
{
    // Six significant digits would send 1234567 as 1.23457e+06 and drop the
    // cents of larger values; the service computes the owner's pay from it.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

void OrdersTableModel::select()
{
    // An owner's settlement 9 paired with the driver's settlement 8 asks for
    // "settlements/8/orders" and sets isOwnerSettlement to "true"; a driver's settlement asks
    // under its own id.
    const DB::ForeignKey &settlement = m_ownerSettlement ? m_pairedSettlementId : m_settlementId;
    if (!settlement.isValid())
        return;
    QList<std::pair<QString, QString>> query {
        { QStringLiteral("isOwnerSettlement"),
            m_ownerSettlement ? QStringLiteral("true") : QStringLiteral("false") },
        { QStringLiteral("payToOwnerValue"), payValueText(m_payValueOwner) },
    };
    // Without a valid driver the parameter is left out rather than sent empty.
    if (m_driverId.isValid())
        query.append({ QStringLiteral("driverId"), m_driverId.toString() });
    load(HttpPath::format(u"settlements/%1/orders", settlement.toString()), query);
}

// Appends one value for each key even when the item lacks it, since a skipped one would shift the
// rest under the wrong columns. A missing number becomes 0, a missing flag false, and anything
// else an invalid QVariant.
QList<QVariant> OrdersTableModel::rowFrom(const QVariantMap &item) const
{
    QList<QVariant> row;
    row.reserve(rowKeys().size());
    for (int position = 0; position < rowKeys().size(); ++position) {
        const QVariant value = item.value(rowKeys().at(position));
        // The flag is tested first, then positions 11 to 13 and 15 become doubles. Position 14,
        // the pay method's name, lies between them and stays as it came.
        if (position == SecondDriver)
            row.append(value.toBool());
        else if ((position >= FirstNumber && position < FirstNumber + 3) || position == Paycheck)
            row.append(value.toDouble());
        else
            row.append(value);
    }
    return row;
}

#include "moc_OrdersTableModel.cpp"

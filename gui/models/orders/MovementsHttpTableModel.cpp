/*
 * Sets up the table of an order's movements and answers questions about single rows. The answers
 * come from the extra fields fetched with each row, read by the positions in the Extra enum, and
 * not from the visible columns. Each rowsLoaded signal starts a comparison with the snapshot of
 * the previous load, whose result goes out through updateDistanceRequired.
 */
#include "MovementsHttpTableModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

MovementsHttpTableModel::MovementsHttpTableModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("movements"), parent)
{
    auto *columns = new ColumnsModel(this);
    using C = SqlTableColumn;
    const auto shown = C::VisibleByDefault | C::NotSearchable;
    const auto add
        = [columns](int index, const QString &title, const char *key, int width,
              QFlags<C::Attribute> attributes, Qt::AlignmentFlag align, C::Type type, int precision) {
              columns->addColumn(
                  new C(index, title, QString::fromLatin1(key), width, attributes, align, type, precision));
          };
    add(0, tr("ID"), "id", 70, shown | C::Required, Qt::AlignLeft, C::None, 2);
    add(1, tr("Loaded"), "status", 70, shown, Qt::AlignLeft, C::None, 2);
    add(2, tr("Truck"), "truckUnitNumber", 100, shown, Qt::AlignLeft, C::None, 2);
    add(3, tr("Trailer"), "trailerUnitNumber", 100, shown, Qt::AlignLeft, C::None, 2);
    add(4, tr("Driver"), "driverName", 150, shown, Qt::AlignLeft, C::None, 2);
    add(5, tr("Co-Driver"), "coDriverName", 150, shown, Qt::AlignLeft, C::None, 2);
    // Not shown by default, unlike the other columns: it gets NotSearchable without
    // VisibleByDefault.
    add(6, tr("Driver Groups"), "driverGroupNames", 150, C::NotSearchable, Qt::AlignLeft, C::None, 2);
    add(7, tr("Carrier"), "carrierName", 150, shown, Qt::AlignLeft, C::None, 2);
    add(8, tr("Coordinator"), "coordinatorName", 150, shown, Qt::AlignLeft, C::None, 2);
    add(9, tr("Origin"), "origin", 200, shown, Qt::AlignLeft, C::None, 2);
    add(10, tr("Destination"), "destination", 200, shown, Qt::AlignLeft, C::None, 2);
    add(11, tr("Start Date"), "dateFrom", 110, shown, Qt::AlignCenter, C::DateTime, 2);
    add(12, tr("End Date"), "dateTo", 110, shown, Qt::AlignCenter, C::DateTime, 2);
    add(13, tr("Split/Drop"), "splitDrop", 100, shown, Qt::AlignCenter, C::YesNo, 2);
    add(14, tr("Distance"), "distance", 90, shown, Qt::AlignRight, C::Double, 3);
    add(15, tr("Gross Pay"), "payUnit", 100, shown, Qt::AlignRight, C::Money, 2);
    setColumns(columns, QStringLiteral("movements"), true);
    setHasAverageHeader(false);
    connect(this, &HttpTableModel::rowsLoaded, this, &MovementsHttpTableModel::checkIfDistanceUpdateRequired);
}

MovementsHttpTableModel::~MovementsHttpTableModel() = default;

// No column above is given Sortable, so the rows' order rests on this field.
QList<QPair<QString, Qt::SortOrder>> MovementsHttpTableModel::extraSortFields() const
{
    return { { QStringLiteral("priority"), Qt::AscendingOrder } };
}

QStringList MovementsHttpTableModel::extraFields() const
{
    // The order must match the Extra enum, whose values index this list: TruckId is 2 and
    // "truckId" is the third entry. Insert or move a field in both places.
    return { QStringLiteral("driverId"), QStringLiteral("coDriverId"), QStringLiteral("truckId"),
        QStringLiteral("generalOrderID"), QStringLiteral("driverName"), QStringLiteral("coDriverName"),
        QStringLiteral("status"), QStringLiteral("origin"), QStringLiteral("destination"),
        QStringLiteral("distance"), QStringLiteral("driverPayToOwnerId"),
        QStringLiteral("coDriverPayToOwnerId"), QStringLiteral("payUnit"), QStringLiteral("locationId"),
        QStringLiteral("locationEndId") };
}

uint MovementsHttpTableModel::movementTruckId(int row) const
{
    // Returns 0 both for a row outside the table and for a value that does not convert to a
    // number.
    return inRange(row) ? extraData(row, TruckId).toUInt() : 0;
}

uint MovementsHttpTableModel::movementGeneralOrderId(int row) const
{
    return inRange(row) ? extraData(row, GeneralOrderId).toUInt() : 0;
}

double MovementsHttpTableModel::movementDistance(int row) const
{
    return inRange(row) ? extraData(row, Distance).toDouble() : 0;
}

// Needs both end points: a movement with an origin but no destination yet is not editable.
bool MovementsHttpTableModel::isEditableMovement(int row) const
{
    return inRange(row) && !extraData(row, Origin).toString().isEmpty()
        && !extraData(row, Destination).toString().isEmpty();
}

bool MovementsHttpTableModel::isLoadedMovement(int row) const
{
    return inRange(row) && extraData(row, Status).toString() == tr("Loaded");
}

// Tells whether a run of moves ends at this row; the row's own status plays no part. With no
// loaded rows and trucks 5, 5, 7, 7, rows 1 and 3 give true: row 1 because the truck changes, row
// 3 because it is the last. Row 0 is always false.
bool MovementsHttpTableModel::isLastEmptyMove(int row) const
{
    if (row <= 0 || !inRange(row))
        return false;
    // Has to come before the tests below, which read row + 1.
    if (row == rowCount() - 1)
        return true;
    if (isLoadedMovement(row + 1))
        return true;
    return movementTruckId(row + 1) != movementTruckId(row);
}

// Adds up every row the table holds, whatever its status; pay of 100 and 250.5 gives 350.5, and an
// empty table 0.
double MovementsHttpTableModel::targetCost() const
{
    double total = 0;
    for (int row = 0; row < rowCount(); ++row)
        total += extraData(row, PayUnit).toDouble();
    return total;
}

void MovementsHttpTableModel::checkIfDistanceUpdateRequired()
{
    // Keyed by row id, so a mere change in the order of rows does not count as a difference.
    QHash<QString, QList<QVariant>> current;
    for (int row = 0; row < rowCount(); ++row) {
        current.insert(rowId(row, true),
            { extraData(row, LocationId), extraData(row, LocationEndId), extraData(row, Distance),
                extraData(row, Status) });
    }
    // The first load has nothing to compare with and reports false. Later, a distance going from
    // 120 to 130 reports true, and an unchanged reload false.
    const bool required = distancesTaken && current != previousDistances;
    Q_EMIT updateDistanceRequired(required);
    previousDistances = current;
    distancesTaken = true;
}

#include "moc_MovementsHttpTableModel.cpp"

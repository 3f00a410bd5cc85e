/*
 * Checks TruckModel's static name and mileage helpers with data-driven tables, then reads the
 * state of freshly built models on which no load has been called. QTest pairs a slot with the
 * _data slot of the same name and runs it once for each row. A test that needs a model builds its
 * own, so nothing carries over from one test to the next. The tab tables are reached by property
 * name through the meta-object, which lets one test body cover them all.
 */
#include "models/fleet/TruckModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableFilterModel.h"

#include <QSignalSpy>
#include <QTest>

// The names every part of the program shows for trucks, and the truck model
// as the page finds it before anything loads: its fuel types, tab tables and
// initial values.
class TestTruckModel : public QObject
{
    Q_OBJECT

    static HttpTableListModel *table(TruckModel &truck, const char *property)
    {
        // An unknown property name, or a property of another type, gives null here, so the caller
        // has to check the pointer before using it.
        return qobject_cast<HttpTableListModel *>(truck.property(property).value<QObject *>());
    }

private Q_SLOTS:
    void statusName_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        // 0 and 3 lie next to the two named values and -1 lies below them; each must give an empty
        // name and not a neighbour's.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("available") << 1 << "Available";
        QTest::newRow("in progress") << 2 << "In Progress";
        QTest::newRow("3") << 3 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void statusName()
    {
        QFETCH(int, status);
        QFETCH(QString, name);
        // The rows hold plain ints and are cast here, so numbers without a name reach the function
        // as well.
        QCOMPARE(TruckModel::getStatusName(TruckModel::Status(status)), name);
    }

    void fuelTypeName_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        // The pairs are spelled out because no single rule leads from key to name: e85 becomes
        // E-85 but a55 becomes A55, and lng turns into capitals while diesel gets only one.
        const QList<QPair<QString, QString>> known { { "diesel", "Diesel" }, { "gasoline", "Gasoline" },
            { "propane", "Propane" }, { "lng", "LNG" }, { "cng", "CNG" }, { "ethanol", "Ethanol" },
            { "methanol", "Methanol" }, { "e85", "E-85" }, { "m85", "M-85" }, { "a55", "A55" },
            { "biodiesel", "Biodiesel" }, { "gasohol", "Gasohol" }, { "other", "Other" } };
        // The key also serves as the row's name, so a failure says which fuel type is wrong.
        for (const auto &[key, name] : known)
            QTest::newRow(qPrintable(key)) << key << name;
        // Keys match exactly. A capital letter, an empty key, a trailing blank and the shown name
        // used as a key all give an empty name.
        QTest::newRow("capitalised") << "Diesel"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("with blank") << "lng "
                                    << "";
        QTest::newRow("a shown name") << "E-85"
                                      << "";
    }
    void fuelTypeName()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QCOMPARE(TruckModel::getFuelTypeName(key), name);
    }

    void mpg_data()
    {
        QTest::addColumn<double>("mpg");
        QTest::addColumn<double>("gallons");
        QTest::addColumn<double>("miles");
        QTest::addColumn<double>("expected");
        // Miles driven on bought fuel win over the truck's own figure: 130 / 20 = 6.5, not 6.2.
        QTest::newRow("bought fuel") << 6.2 << 20.0 << 130.0 << 6.5;
        QTest::newRow("no fuel: the truck's") << 6.2 << 0.0 << 130.0 << 6.2;
        // Without gallons the truck's figure has to be usable: 0.5 is too low and gives the
        // default 5.5, while exactly 1.0 in the next row is still accepted.
        QTest::newRow("no usable figure") << 0.5 << 0.0 << 130.0 << 5.5;
        QTest::newRow("one is usable") << 1.0 << 0.0 << 0.0 << 1.0;
        // Gallons below zero count as no fuel bought. Dividing would give 130 / -3, about -43.3;
        // the result is the truck's 7.0 instead, or 5.5 when the truck has no usable figure
        // either.
        QTest::newRow("negative gallons") << 7.0 << -3.0 << 130.0 << 7.0;
        QTest::newRow("negative gallons, no figure") << 0.0 << -3.0 << 130.0 << 5.5;
        // Bought fuel decides even when no miles were driven: 0 / 10 = 0, with no return to the
        // truck's 6.2.
        QTest::newRow("fuel but no miles") << 6.2 << 10.0 << 0.0 << 0.0;
    }
    void mpg()
    {
        QFETCH(double, mpg);
        QFETCH(double, gallons);
        QFETCH(double, miles);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a small relative difference, so rounding in the division does
        // not fail a row.
        QCOMPARE(TruckModel::getMpg(mpg, gallons, miles), expected);
    }

    void fuelTypes()
    {
        TruckModel truck;
        const ComboBoxListModel *types = truck.fuelTypes();
        // The 13 known fuel types and one blank entry in front of them.
        QCOMPARE(types->rowCount(), 14);
        const auto text = [types](int row) {
            return types->data(types->index(row), ComboBoxListModel::TextRole).toString();
        };
        const auto value = [types](int row) {
            return types->data(types->index(row), ComboBoxListModel::ValueRole).toString();
        };
        // The blank row shows a single space but carries an empty value, so the shown text must
        // not be taken for the key.
        QCOMPARE(text(0), QStringLiteral(" "));
        QCOMPARE(value(0), QString());
        // Rows 1 to 13 must show what getFuelTypeName gives for their value, which keeps the list
        // and the name look-up in step. Two empty strings would agree as well, so the checks below
        // pin real values at the first, a middle and the last position.
        for (int row = 1; row < 14; ++row)
            QCOMPARE(text(row), TruckModel::getFuelTypeName(value(row)));
        QCOMPARE(value(1), QStringLiteral("diesel"));
        QCOMPARE(value(8), QStringLiteral("e85"));
        QCOMPARE(text(8), QStringLiteral("E-85"));
        QCOMPARE(value(13), QStringLiteral("other"));
    }

    void tables_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("stateKey");
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<QString>("sortKey");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("hidden");
        const QStringList none;
        // The column count includes hidden columns: 13 with locationName hidden leaves 12 active.
        // Fuel cards, charges and files sort by a date column, the other tables by id.
        QTest::newRow("fuel cards") << QByteArray("fuelCardTransactionsModel") << "truck_fuel_cards"
                                    << "fuel_card_transactions"
                                    << "transactionDate" << 13 << QStringList { "locationName" };
        QTest::newRow("inspections") << QByteArray("inspectionModel") << "truck_inspections"
                                     << "truck_inspections"
                                     << "id" << 6 << none;
        QTest::newRow("odometers") << QByteArray("odometersTableModel") << "truck_odometers"
                                   << "truck_odometers"
                                   << "id" << 4 << none;
        QTest::newRow("maintenance") << QByteArray("maintenancesTableModel") << "truck_maintenance"
                                     << "maintenances"
                                     << "id" << 9 << none;
        QTest::newRow("tolls") << QByteArray("tollsTableModel") << "truck_tolls"
                               << "tolls"
                               << "id" << 6 << none;
        QTest::newRow("tickets") << QByteArray("ticketsTableModel") << "truck_tickets"
                                 << "tickets"
                                 << "id" << 7 << none;
        QTest::newRow("claims") << QByteArray("claimsTableModel") << "truck_claims"
                                << "claims"
                                << "id" << 8 << none;
        QTest::newRow("accidents") << QByteArray("accidentsTableModel") << "truck_accidents"
                                   << "accidents"
                                   << "id" << 8 << none;
        QTest::newRow("vehicle inspections")
            << QByteArray("vehicleInspectionModel") << "truck_vehicle_inspections"
            << "vehicle_inspections"
            << "id" << 7 << none;
        QTest::newRow("inventory") << QByteArray("inventoryModel") << "truck_inventory"
                                   << "truck_inventory"
                                   << "id" << 5 << none;
        QTest::newRow("charges") << QByteArray("chargesModel") << "truck_charges"
                                 << "truck_charges"
                                 << "date" << 9 << none;
        // Four of the 11 columns start hidden, so seven are active.
        QTest::newRow("recurring charges")
            << QByteArray("recurringChargesModel") << "truck_recurring_charges"
            << "truck_recurring_charges"
            << "id" << 11
            << QStringList { "invoicingCompany", "expenseAccount", "vendorName", "recurringChargeDay" };
        QTest::newRow("files") << QByteArray("filesModel") << "truck_files"
                               << "truck_files"
                               << "date" << 5 << none;
    }
    void tables()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, stateKey);
        Q_UNUSED(stateKey) // the column layout's key; the table itself does not show it
        QFETCH(QString, tableName);
        QFETCH(QString, sortKey);
        QFETCH(int, columns);
        QFETCH(QStringList, hidden);
        TruckModel truck;
        HttpTableListModel *t = table(truck, property.constData());
        // Ends the row when the property name or its type does not fit, before the pointer is
        // used.
        QVERIFY(t);
        QCOMPARE(t->tableName(), tableName);
        QCOMPARE(t->columns()->rowCount(), columns);
        const QStringList shown = t->columns()->listActiveColumns();
        // The size shows that no further column is hidden, and the loop after it that the missing
        // ones are those named in the row. Either check alone would let a swapped column through.
        QCOMPARE(shown.size(), columns - hidden.size());
        for (const QString &key : hidden)
            QVERIFY2(!shown.contains(key), qPrintable(key));
        QCOMPARE(t->sortColumnName(), sortKey);
        QCOMPARE(t->sortOrder(), Qt::DescendingOrder);
        QCOMPARE(t->limitCount(), 25);
        // Nothing is listed before the truck has an id.
        QCOMPARE(t->path(), QString());
    }

    void initialValues()
    {
        TruckModel truck;
        QVERIFY(truck.isNew());
        QCOMPARE(truck.viewSource(), QStringLiteral("qrc:///qml/pages/edit/TruckPage.qml"));
        QCOMPARE(truck.fuelType(), QStringLiteral("diesel"));
        // The same 5.5 that getMpg falls back to when it has no usable figure.
        QCOMPARE(truck.mpg(), 5.5);
        QVERIFY(truck.active());
        QVERIFY(truck.trailerEnabled());
        // property() gives an invalid variant for an unknown name, and its string is empty too, so
        // a name added to this list has to match the property exactly.
        for (const char *name : { "make", "model", "vin", "state", "plate", "year", "unit", "comments",
                 "driverId", "coDriverId", "trailerId", "dispatcherId", "locationId", "companyId",
                 "customerId", "ownerId", "lessorId", "lesseeId", "trailerInProgressOrderId",
                 "loadBoardDatProviderId", "postingIdDAT", "mainGroup" })
            QVERIFY2(truck.property(name).toString().isEmpty(), name);
        QVERIFY(truck.locationDate().isNull());
        for (const char *name : { "assignedDate", "liabilityOnDate", "purchaseDate" })
            QVERIFY2(truck.property(name).toDate().isNull(), name);
        // These three getters return an item that holds the date, not the date itself, so the item
        // is asked for it.
        for (HighlightDateFieldItem *item :
            { truck.expirationDate(), truck.liabilityOffDate(), truck.tax2290DueDate() })
            QVERIFY(item->date().isNull());
        QCOMPARE(truck.mainGroupModel()->rowCount(), 0);
    }

    // Before a load has completed, a driver change leaves the assignment
    // date alone and no look-up is possible without an id to ask for.
    void driverChangeBeforeLoad()
    {
        TruckModel truck;
        QSignalSpy changed(&truck, &EditModel::dataChanged);
        // "0" is stored as no driver. The truck has none yet, so neither this call nor the empty
        // id below is a change, and dataChanged has to stay silent.
        truck.setDriverId(QStringLiteral("0"));
        QCOMPARE(truck.driverId(), QString());
        truck.setDriverId(QString());
        QCOMPARE(changed.count(), 0);
        QVERIFY(truck.assignedDate().isNull());
    }

    void ordersFilter()
    {
        TruckModel truck;
        // Two calls give two separate filter models. They come without a parent, so the caller
        // owns them, and the unique_ptr deletes them at the end of the test.
        std::unique_ptr<TableFilterModel> first(truck.ordersFilterModel());
        std::unique_ptr<TableFilterModel> second(truck.ordersFilterModel());
        QVERIFY(first && second && first.get() != second.get());
        QVERIFY(!first->parent());
    }
};

QTEST_GUILESS_MAIN(TestTruckModel)
#include "tst_truckmodel.moc"

/*
 * Checks RateConfParserStopsModel in memory, without a service. fill() takes the parsed stops as
 * maps and turns their type names into numbers: 1 for a pickup, 2 for a delivery, 9 for a stop, 10
 * for the shipper and 11 for the consignee. The tests then edit, move, add or remove rows and read
 * the outcome through the roles or through toVariantList(), which builds the order's body from the
 * current rows. Row numbers out of range are passed on purpose and must change nothing.
 */
#include "models/dispatch/RateConfParserStopsModel.h"
#include "tools/db/ForeignKey.h"

#include <QSignalSpy>
#include <QTest>

// The stops of a parsed rate confirmation: who becomes shipper and
// consignee, the stop numbers, editing, adding, removing and moving rows,
// and the stops as the order's create body takes them.
class TestRateConfParserStopsModel : public QObject
{
    Q_OBJECT

    using Type = OrderStopModel::Type;

    // One parsed stop as fill() takes it. The three keys are present even when name and number are
    // left empty.
    static QVariantMap stop(const QString &type, const QString &name = {}, const QString &number = {})
    {
        return { { "type", type }, { "name", name }, { "stopNumber", number } };
    }

    // The types as plain numbers, so that the -1 of an unknown type can be compared as well.
    static QList<int> types(const RateConfParserStopsModel &model)
    {
        QList<int> values;
        for (int row = 0; row < model.rowCount(); ++row)
            values.append(model.data(model.index(row), RateConfParserStopsModel::TypeRole).toInt());
        return values;
    }

    static QStringList names(const RateConfParserStopsModel &model)
    {
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values.append(model.data(model.index(row), RateConfParserStopsModel::NameRole).toString());
        return values;
    }

private Q_SLOTS:
    void typesModelOffersTheOrdinaryTypes()
    {
        RateConfParserStopsModel model;
        QAbstractListModel *typesModel = model.typesModel();
        QCOMPARE(typesModel->rowCount(), 3);
        // The list comes back as a plain QAbstractListModel, so the role is given by its number.
        // Stop, pickup and delivery are offered in this order; shipper and consignee are not,
        // since fill() assigns them.
        QCOMPARE(typesModel->index(0).data(Qt::UserRole + 2).toInt(), 9);
        QCOMPARE(typesModel->index(1).data(Qt::UserRole + 2).toInt(), 1);
        QCOMPARE(typesModel->index(2).data(Qt::UserRole + 2).toInt(), 2);
    }

    void fillMakesShipperAndConsignee_data()
    {
        QTest::addColumn<QVariantList>("stops");
        QTest::addColumn<QList<int>>("expected");
        // Even an empty list gives two rows, a shipper and a consignee.
        QTest::newRow("nothing") << QVariantList {} << QList<int> { 10, 11 };
        // The first pickup becomes the shipper and the delivery at the end the consignee. Those
        // between keep their own types, so 1, 1, 2, 2 turns into 10, 1, 2, 11.
        QTest::newRow("pickup, pickup, delivery, delivery") << QVariantList { stop("Pickup"), stop("Pickup"),
            stop("Delivery"), stop("Delivery") } << QList<int> { 10, 1, 2, 11 };
        // The pickup becomes the shipper where it stands, without being moved to the front. No
        // delivery follows it, so a consignee is added at the end.
        QTest::newRow("delivery before the pickup")
            << QVariantList { stop("Delivery"), stop("Pickup") } << QList<int> { 2, 10, 11 };
        // A delivery with no pickup before it stays a delivery, and both ends are added around it.
        QTest::newRow("delivery only") << QVariantList { stop("Delivery") } << QList<int> { 10, 2, 11 };
        // Type names are compared with their case. The unknown one keeps its row with type -1 and
        // counts neither as pickup nor as delivery.
        QTest::newRow("a type in lower case has no key")
            << QVariantList { stop("pickup") } << QList<int> { 10, -1, 11 };
        QTest::newRow("stop between")
            << QVariantList { stop("Pickup"), stop("Stop"), stop("Delivery") } << QList<int> { 10, 9, 11 };
    }

    void fillMakesShipperAndConsignee()
    {
        QFETCH(QVariantList, stops);
        QFETCH(QList<int>, expected);
        RateConfParserStopsModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.fill(stops);
        // Views hear of one reset for the whole fill, also when a shipper or a consignee was
        // added.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(types(model), expected);
    }

    void stopNumbersAreCollectedInOrder()
    {
        RateConfParserStopsModel model;
        model.fill({ stop("Pickup", "A", "P1"), stop("Pickup", "B", "P1"), stop("Delivery", "C", ""),
            stop("Delivery", "D", "D9") });
        // Equal numbers are kept twice, while the empty number of stop C is left out.
        QCOMPARE(model.pickupNumbers(), (QStringList { "P1", "P1" }));
        QCOMPARE(model.deliveryNumbers(), (QStringList { "D9" }));
        // A second fill replaces the rows but adds to the collected numbers. The rows are now E as
        // shipper and an added consignee, so row 2 does not exist and its type name is empty.
        model.fill({ stop("Pickup", "E", "P2") });
        QCOMPARE(model.pickupNumbers(), (QStringList { "P1", "P1", "P2" })); // appended
        QCOMPARE(model.getTypeName(0), QStringLiteral("Shipper"));
        QCOMPARE(model.getTypeName(1), QStringLiteral("Consignee"));
        QCOMPARE(model.getTypeName(2), QString());
    }

    void moveRotatesTheRows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        // The target is the row where the first moved one ends up: A goes from 0 to 2 and is then
        // third. Qt's own beginMoveRows counts differently and would take 3 for this move.
        QTest::newRow("down") << 0 << 2 << 1 << QStringList { "B", "C", "A", "D" };
        QTest::newRow("up") << 3 << 1 << 1 << QStringList { "A", "D", "B", "C" };
        // Two rows placed at 3 would need rows 3 and 4, but the last row is 3, so the move is
        // refused as a whole.
        QTest::newRow("past the end") << 2 << 3 << 2 << QStringList { "A", "B", "C", "D" };
        QTest::newRow("nothing to move") << 1 << 2 << 0 << QStringList { "A", "B", "C", "D" };
        QTest::newRow("negative") << -1 << 2 << 1 << QStringList { "A", "B", "C", "D" };
        // A and B move together and keep their order. With 2 as target they fill rows 2 and 3, the
        // last place where two rows fit.
        QTest::newRow("two down") << 0 << 2 << 2 << QStringList { "C", "D", "A", "B" };
    }

    void moveRotatesTheRows()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        RateConfParserStopsModel model;
        model.fill({ stop("Pickup", "A"), stop("Stop", "B"), stop("Stop", "C"), stop("Delivery", "D") });
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        model.move(from, to, count);
        QCOMPARE(names(model), expected);
        // In this table an unchanged order means a refused move, and that must not send rowsMoved.
        const bool unchanged = expected == QStringList { "A", "B", "C", "D" };
        QCOMPARE(moved.size(), unchanged ? 0 : 1);
        // The priority in the body follows the current row, counted from 1, so a move renumbers
        // the stops.
        const QVariantList body = model.toVariantList();
        for (int i = 0; i < body.size(); ++i)
            QCOMPARE(body.at(i).toMap().value("priority").toUInt(), uint(i + 1));
    }

    void addAndRemoveStops()
    {
        RateConfParserStopsModel model;
        model.fill({});
        // A position equal to the row count appends. New stops get type 9.
        model.addStop(model.rowCount());
        QCOMPARE(types(model), (QList<int> { 10, 11, 9 }));
        // One below the first and one above the last allowed position; both calls are ignored.
        model.addStop(-1);
        model.addStop(model.rowCount() + 1);
        QCOMPARE(model.rowCount(), 3);
        model.addStop(1);
        QCOMPARE(types(model), (QList<int> { 10, 9, 11, 9 }));
        // The shipper can be removed like any other row and is not added again. The two calls
        // after it are out of range.
        model.removeStop(0);
        model.removeStop(4);
        model.removeStop(-1);
        QCOMPARE(types(model), (QList<int> { 9, 11, 9 }));
    }

    void setDataStoresOnlyChanges()
    {
        RateConfParserStopsModel model;
        model.fill({ stop("Pickup", "A") });
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QModelIndex first = model.index(0);
        // Writing the value that is already there returns false and sends no dataChanged.
        QVERIFY(!model.setData(first, "A", RateConfParserStopsModel::NameRole));
        QCOMPARE(changed.size(), 0);
        QVERIFY(model.setData(first, "Acme", RateConfParserStopsModel::NameRole));
        QVERIFY(model.setData(first, 9, RateConfParserStopsModel::TypeRole));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model.data(first, RateConfParserStopsModel::NameRole).toString(), QStringLiteral("Acme"));
        // The latitude can be read through data() although roleNames() does not list it, so QML
        // delegates do not see it.
        QCOMPARE(model.data(first, RateConfParserStopsModel::LatitudeRole).toString(), QString());
        QVERIFY(!model.setData(QModelIndex(), "x", RateConfParserStopsModel::NameRole));
        QVERIFY(!model.roleNames().contains(RateConfParserStopsModel::LatitudeRole));
    }

    void aChosenLocationReplacesTheAddress()
    {
        RateConfParserStopsModel model;
        model.fill({ QVariantMap {
            { "type", "Pickup" }, { "name", "Dock" }, { "address1", "1 Main St" }, { "phone", "555" } } });
        // A key of 0 means that no location is chosen. The body then carries the parsed address as
        // a nested location, with address1 sent as address and phone as phoneNumber.
        model.setLocationId(0, DB::ForeignKey(QStringLiteral("0")));
        QVariantMap first = model.toVariantList().at(0).toMap();
        QVERIFY(first.contains("location") && !first.contains("locationId"));
        QCOMPARE(first.value("location").toMap().value("address").toString(), QStringLiteral("1 Main St"));
        QCOMPARE(first.value("location").toMap().value("phoneNumber").toString(), QStringLiteral("555"));
        QCOMPARE(first.value("type").toInt(), 10);
        model.setLocationId(0, DB::ForeignKey(QStringLiteral("42")));
        // Only two rows exist, the pickup and the added consignee, so row 5 is ignored.
        model.setLocationId(5, DB::ForeignKey(QStringLiteral("43")));
        // The body has either the nested location or the locationId. With 42 set, the parsed
        // address is no longer sent.
        first = model.toVariantList().at(0).toMap();
        QVERIFY(!first.contains("location"));
        QCOMPARE(first.value("locationId").toUInt(), 42u);
    }
};

// No GUI is needed, and the tests do not wait, as the signals they count are sent during the calls
// themselves.
QTEST_GUILESS_MAIN(TestRateConfParserStopsModel)
#include "tst_rateconfparserstopsmodel.moc"

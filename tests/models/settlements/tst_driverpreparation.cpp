#include "DriverPayTestCase.h"
#include "common/DemoAccounts.h"
#include "models/settlements/SettlementsDriverColumns.h"
#include "models/tables/ColumnsModel.h"
#include "tools/converters/MoneyConverter.h"

#include <QJsonArray>
#include <QJsonObject>

// One driver's preparation in a pay run against the local service: the
// tables, totals and progress of Maria Lopez, including and leaving out her
// rows, paid marks, movement edits, and the paired settlement of Aisha Khan
// with her owner Khan Trucking LLC, with "Include Delivered/TONU orders" on.
// Records used: Maria's leg of the case's own DP-DELIVERED (Delivered, not
// billed yet), her latest past load NW-2125 (Completed, the run's), her
// express codes EC-7110 (80 used) and EC-7111 (none used),
// her charge "Advance Earnings"; Dana Whitfield's weekly "Phone plan";
// Aisha Khan's fuel-card transaction FC-88120.
class TestDriverPreparation : public DriverPayTestCase
{
    Q_OBJECT

    std::unique_ptr<SettlementsDriversListModel> list;

    QString idOfCell(const TableModel &table, int column, const QVariant &value)
    {
        for (const auto &row : table.rows())
            if (row.value(column) == value)
                return row.value(0).toString();
        return {};
    }

    QVariantMap lastBody(const QString &path)
    {
        const QVariantList sent = bodies(path);
        return sent.isEmpty() ? QVariantMap() : sent.last().toMap();
    }

    int count(const QString &path) { return server().requestCount(path, "POST"); }

private Q_SLOTS:
    void initTestCase()
    {
        DriverPayTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        findDemoRecords();
        QVERIFY(includeDelivered(true));
        // A delivered load of hers, not billed yet.
        const QVariantList order = server().addRecords(tenant(), "orders",
            { QVariantMap { { "orderNumber", "DP-DELIVERED" }, { "loadNumber", "DP-DELIVERED" },
                { "status", "Delivered" }, { "type", "General" }, { "rate", 1850 },
                { "invoicingCompanyId", company.toLongLong() } } });
        QVERIFY(!order.isEmpty());
        QVERIFY(
            !server()
                 .addRecords(tenant(),
                     QStringLiteral("orders/%1/movements").arg(order.first().toMap().value("id").toString()),
                     { QVariantMap { { "status", "Loaded" }, { "driverId", maria.toLongLong() },
                         { "truckId", idByName("trucks", "101", "unitNumber").toLongLong() },
                         { "distance", 303.1 }, { "payUnit", 187.92 },
                         { "dateTo",
                             QDate::currentDate().addDays(-1).toString(Qt::ISODate) + "T12:00:00.000Z" } } })
                 .isEmpty());
        list = newList();
        QVERIFY(loadAll(*list));
    }

    void mariasTablesAndTotals()
    {
        SettlementsDriverModel *model = prepared(*list, maria);
        QVERIFY(model);
        QCOMPARE(model->progressValue(), 5);
        QCOMPARE(model->progressMaximum(), 5);
        QVERIFY(model->refreshEnabled());
        SettlementOrdersListModel *orders = model->ordersModel();
        const QString delivered = legOf(*orders, "DP-DELIVERED");
        QVERIFY(!delivered.isEmpty());
        const int row = rowById(*orders, delivered);
        QCOMPARE(orders->rowColor(row), QString("#eb5858"));
        QCOMPARE(orders->rowToolTip(row), QString("Order is not billed yet"));
        QVERIFY(orders->isChecked(row));
        // Her latest past load, Completed and billed: the run's, no red row.
        const QString nw2125 = legOf(*orders, "NW-2125");
        QVERIFY(!nw2125.isEmpty());
        QCOMPARE(orders->rowColor(rowById(*orders, nw2125)), QString());
        QVERIFY(!model->preparedMovements().isEmpty());
        // One totals row for a driver without an owner, with the padded id
        // of Lopez Hauling Services, whom she is paid to.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->rows().first().at(0).toString(),
            SettlementsInterface::getPayeeId(idByName("vendors", "Lopez Hauling Services")));
        QCOMPARE(model->rows().first().at(1).toString(), QString("Driver"));
        const SettlementTotals &t = model->driverTotals();
        QVERIFY(t.paycheck > 0);
        QCOMPARE(model->rows().first().at(13).toDouble(), t.total());
        QCOMPARE(model->totalDistance(), t.distance);
        // The express codes: EC-7111 came included though none was used.
        const QString unused = idOfCell(*model->expressCodesModel(), 2, "EC-7111");
        QVERIFY(model->expressCodesModel()->isChecked(rowById(*model->expressCodesModel(), unused)));
        // The posted object, rounded, with her movements.
        const HttpParams object = model->settlementObject(false);
        QCOMPARE(object.value("type").toString(), QString("Driver"));
        QCOMPARE(object.value("total").toDouble(), MoneyConverter::roundMoney(t.total()));
        QCOMPARE(object.value("distanceTotal").toDouble(), MoneyConverter::roundMoney(t.distance, 3));
        QVERIFY(object.contains("movementsForDriver"));
        QVERIFY(!object.contains("pairedSettlement"));
    }

    void includeOneAllAndARange()
    {
        SettlementsDriverModel *model = prepared(*list, maria);
        QVERIFY(model);
        SettlementOrdersListModel *orders = model->ordersModel();
        const QString delivered = legOf(*orders, "DP-DELIVERED");
        const double before = model->driverTotals().paycheck;
        server().clearRequestLog();
        QSignalSpy total(list.get(), &SettlementsDriversListModel::totalChanged);
        orders->setChecked(rowById(*orders, delivered), false);
        QCOMPARE(model->progressValue(), 4);
        QVERIFY(settled(*model));
        QVariantMap body = lastBody("settlements/mark-include");
        QCOMPARE(body.value("type").toString(), QString("Movement"));
        QCOMPARE(body.value("driverId").toString(), maria);
        QCOMPARE(body.value("include").toBool(), false);
        QCOMPARE(body.value("ids").toList(), QVariantList { delivered });
        QVERIFY(QTest::qWaitFor([&] { return model->driverTotals().paycheck < before; }, 10000));
        QVERIFY(!orders->isChecked(rowById(*orders, delivered)));
        QVERIFY(total.count() > 0);
        // Unchecking it again sends nothing.
        const int sent = count("settlements/mark-include");
        orders->setChecked(rowById(*orders, delivered), false);
        QCOMPARE(count("settlements/mark-include"), sent);

        // All charges out, then a range back in; charges carry no driver.
        SettlementItemsListModel *charges = model->chargesModel();
        charges->uncheckAll();
        QVERIFY(settled(*model));
        body = lastBody("settlements/mark-include");
        QCOMPARE(body.value("type").toString(), QString("DriverCharge"));
        QVERIFY(!body.contains("driverId"));
        QVERIFY(QTest::qWaitFor([&] { return charges->checkedIdList().isEmpty(); }, 10000));
        charges->setCheckedRange({ 0, 1 }, true);
        QVERIFY(settled(*model));
        body = lastBody("settlements/mark-include");
        QCOMPARE(body.value("ids").toList().size(), 2);
        QCOMPARE(body.value("include").toBool(), true);
        QVERIFY(QTest::qWaitFor([&] { return charges->checkedIdList().size() == 2; }, 10000));
        orders->setChecked(rowById(*orders, delivered), true);
        QVERIFY(settled(*model));
    }

    void anUnusedExpressCodeIsRefused()
    {
        SettlementsDriverModel *model = prepared(*list, maria);
        QVERIFY(model);
        SettlementItemsListModel *codes = model->expressCodesModel();
        const QString unused = idOfCell(*codes, 2, "EC-7111");
        const QString used = idOfCell(*codes, 2, "EC-7110");
        codes->uncheckAll();
        QVERIFY(settled(*model));
        QVERIFY(QTest::qWaitFor([&] { return codes->checkedIdList().isEmpty(); }, 10000));
        QSignalSpy errors(model, &TableModel::error);
        const int sent = count("settlements/mark-include");
        codes->setChecked(rowById(*codes, unused), true);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(),
            QString(
                "Express Code was not used, set Amount Used if you want to include it to the Settlement"));
        QVERIFY(!codes->isChecked(rowById(*codes, unused)));
        QCOMPARE(count("settlements/mark-include"), sent);
        // In bulk it stays out silently; the used one goes in.
        codes->checkAll();
        QCOMPARE(errors.count(), 1);
        QVERIFY(settled(*model));
        const QVariantList ids = lastBody("settlements/mark-include").value("ids").toList();
        QVERIFY(ids.contains(used));
        QVERIFY(!ids.contains(unused));
        QVERIFY(QTest::qWaitFor([&] { return codes->isChecked(rowById(*codes, used)); }, 10000));
        QVERIFY(!codes->isChecked(rowById(*codes, unused)));
    }

    void markPaidAndShowMarked()
    {
        SettlementsDriverModel *model = prepared(*list, maria);
        QVERIFY(model);
        SettlementItemsListModel *charges = model->chargesModel();
        const QString advance = idOfCell(*charges, 9, "Advance Earnings");
        QVERIFY(!advance.isEmpty());
        model->markChargesPaid(advance);
        QVERIFY(settled(*model));
        QVariantMap body = lastBody("settlements/mark-paid");
        QCOMPARE(body.value("paid").toBool(), true);
        QCOMPARE(body.value("ids").toList(), QVariantList { advance });
        QCOMPARE(body.value("type").toString(), QString("DriverCharge"));
        QVERIFY(!body.contains("driverId"));
        // Marked paid, it shows only with the marked rows, grey.
        QVERIFY(QTest::qWaitFor([&] { return rowById(*charges, advance) < 0; }, 10000));
        model->setShowHiddenCharges(true);
        QVERIFY(QTest::qWaitFor([&] { return rowById(*charges, advance) >= 0; }, 10000));
        QVERIFY(charges->isHidden(advance.toInt()));
        QCOMPARE(charges->rowColor(rowById(*charges, advance)), QString("#787878"));
        QVERIFY(!charges->isChecked(rowById(*charges, advance)));
        const int fills = count(QStringLiteral("settlements/%1/driver-prepare-charges").arg(maria));
        model->setShowHiddenCharges(true);
        QCOMPARE(count(QStringLiteral("settlements/%1/driver-prepare-charges").arg(maria)), fills);
        // "Mark as Unpaid" takes the mark back.
        model->markChargesPaid(advance, !charges->isHidden(advance.toInt()));
        QVERIFY(settled(*model));
        QCOMPARE(lastBody("settlements/mark-paid").value("paid").toBool(), false);
        QVERIFY(QTest::qWaitFor([&] { return !charges->isHidden(advance.toInt()); }, 10000));
        model->setShowHiddenCharges(false);
        QVERIFY(QTest::qWaitFor([&] { return rowById(*charges, advance) >= 0; }, 10000));
        // With nothing included, "Mark Checked as Paid" sends nothing.
        const int marks = count("settlements/mark-paid");
        for (const QString &id : model->fuelCardsModel()->checkedIdList())
            model->fuelCardsModel()->setChecked(rowById(*model->fuelCardsModel(), id), false);
        QVERIFY(settled(*model));
        QVERIFY(QTest::qWaitFor([&] { return model->fuelCardsModel()->checkedIdList().isEmpty(); }, 10000));
        model->markFuelCardsPaid();
        QCOMPARE(count("settlements/mark-paid"), marks);
    }

    void movementEdits()
    {
        SettlementsDriverModel *model = prepared(*list, maria);
        QVERIFY(model);
        const QString delivered = legOf(*model->ordersModel(), "DP-DELIVERED");
        const int payUnits = server().requestCount("orders/*/movements/*/update-pay-unit", "POST");
        const int puts = server().requestCount("orders/*/movements/*", "PUT");
        // The same pay unit, and a movement the preparation does not hold, send nothing.
        model->setPayUnit(delivered, model->payUnit(delivered));
        model->setPayUnit("999999", 50);
        model->setDistance("999999", 10);
        QCOMPARE(server().requestCount("orders/*/movements/*/update-pay-unit", "POST"), payUnits);
        QCOMPARE(server().requestCount("orders/*/movements/*", "PUT"), puts);
        const double pay = model->payUnit(delivered) + 25;
        // The paycheck follows the gross pay: the run total is computed again.
        QSignalSpy total(list.get(), &SettlementsDriversListModel::totalChanged);
        model->setPayUnit(delivered, pay);
        QVERIFY(QTest::qWaitFor([&] { return model->payUnit(delivered) == pay; }, 10000));
        QVERIFY(total.count() > 0);
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/movements/%2/update-pay-unit")
                                           .arg(model->orderId(delivered))
                                           .arg(delivered),
                     "POST"),
            1);
        // A distance change lowers the progress until the table is back.
        model->setDistance(delivered, model->distance(delivered) + 1);
        QCOMPARE(model->progressValue(), 4);
        QVERIFY(settled(*model));
    }

    void chargesAfterAFailedCreation()
    {
        // Dana's phone plan is booked from her recurring charge at the selection.
        SettlementsDriverModel *hers = prepared(*list, dana);
        QVERIFY(hers);
        QVERIFY(!idOfCell(*hers->chargesModel(), 9, "Phone plan").isEmpty());
        QVERIFY(hers->deductionsModel()->rowCount() > 0);
        server().clearRequestLog();
        server().armFault(QStringLiteral("drivers/%1/recurring-charges/create-charges").arg(maria), 500);
        SettlementsDriverModel *model = prepared(*list, maria);
        QVERIFY(model);
        QCOMPARE(count(QStringLiteral("settlements/%1/driver-prepare-charges").arg(maria)), 1);
        QVERIFY(model->chargesModel()->rowCount() > 0);
    }

    void aishasPairedSettlement()
    {
        SettlementsDriverModel *model = prepared(*list, aisha);
        QVERIFY(model);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->rows().at(0).at(1).toString(), QString("Driver"));
        QCOMPARE(model->rows().at(1).at(1).toString(), QString("Owner"));
        QCOMPARE(model->rows().at(1).at(0).toString(), SettlementsInterface::getPayeeId(khanTrucking));
        // The diesel is the owner's.
        QVERIFY(model->ownerTotals().fuelCards > 0);
        QCOMPARE(model->driverTotals().fuelCards, 0.0);
        const HttpParams owner = model->settlementObject(true);
        QCOMPARE(owner.value("type").toString(), QString("Owner"));
        QCOMPARE(owner.value("vendorId").toString(), khanTrucking);
        QVERIFY(owner.contains("fuelCardEntities"));
        // The driver's own object leaves out what the owner pays.
        const HttpParams driver = model->settlementObject(false);
        for (const char *empty : { "fuelCardEntities", "tollEntities", "moneyCodeEntities" })
            QVERIFY2(!driver.contains(empty), empty);

        QSignalSpy finished(model, &SettlementsInterface::finished);
        model->process(DB::ForeignKey(), false);
        // A second call while the post is out is ignored.
        model->process(DB::ForeignKey(), false);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(count("settlements"), 1);
        const QVariantMap posted = lastBody("settlements");
        QCOMPARE(posted.value("type").toString(), QString("Driver"));
        QCOMPARE(posted.value("pairedSettlement").toMap().value("type").toString(), QString("Owner"));
        // Stored as a pair naming each other: the two newest of hers.
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(QStringLiteral("settlements/list?fields=id,pairedSettlementId,driverId&limit=1000"));
        QVERIFY(done.wait(10000));
        QMap<qint64, qint64> pairs;
        for (const QJsonValue row :
            done.first().at(0).value<HttpResult>().document.object().value("items").toArray())
            if (row.toObject().value("driverId").toString() == aisha)
                pairs.insert(row.toObject().value("id").toInteger(),
                    row.toObject().value("pairedSettlementId").toInteger());
        while (pairs.size() > 2)
            pairs.erase(pairs.begin());
        QCOMPARE(pairs.size(), 2);
        for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
            QCOMPARE(pairs.value(it.value()), it.key());
    }

    // The drivers of one list show one arrangement of a table's columns: a
    // column the user hides in Maria's movements is gone from Aisha's too,
    // each keeps her own rows, and a list opened later shows it hidden.
    void aColumnHiddenForOneDriverIsHiddenForAll()
    {
        SettlementsDriverModel *hers = prepared(*list, maria);
        SettlementsDriverModel *theirs = prepared(*list, aisha);
        QVERIFY(hers && theirs);
        SettlementOrdersListModel *mariasOrders = hers->ordersModel();
        SettlementOrdersListModel *aishasOrders = theirs->ordersModel();
        const auto headers = [](const TableModel &table) {
            QStringList titles;
            for (int column = 0; column < table.columnCount(); ++column)
                titles.append( // without the total and average lines
                    table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().section('\n', 0, 0));
            return titles;
        };
        QVERIFY(headers(*mariasOrders).contains("Origin"));
        QCOMPARE(headers(*aishasOrders), headers(*mariasOrders));
        const QString delivered = legOf(*mariasOrders, "DP-DELIVERED");
        QVERIFY(rowById(*mariasOrders, delivered) >= 0);
        QCOMPARE(rowById(*aishasOrders, delivered), -1);

        ColumnsModel *columns = mariasOrders->columns();
        int origin = -1;
        for (int row = 0; row < columns->rowCount(); ++row)
            if (columns->index(row, 0).data(ColumnsModel::TitleRole).toString() == "Origin")
                origin = row;
        QVERIFY(origin >= 0);
        QSignalSpy removed(aishasOrders, &QAbstractItemModel::columnsRemoved);
        QVERIFY(columns->setData(columns->index(origin, 0), true, ColumnsModel::HiddenRole));
        QCOMPARE(removed.count(), 1);
        QVERIFY(!headers(*mariasOrders).contains("Origin"));
        QCOMPARE(headers(*aishasOrders), headers(*mariasOrders));
        // The cells follow the columns left.
        const int loadNumber = int(headers(*mariasOrders).indexOf("Load Number"));
        const int at = rowById(*mariasOrders, delivered);
        QVERIFY(loadNumber >= 0);
        QCOMPARE(mariasOrders->index(at, loadNumber).data().toString(), QString("DP-DELIVERED"));
        QCOMPARE(mariasOrders->index(at, loadNumber + 5).data().toString(),
            mariasOrders->rows().at(at).at(8).toString()); // the destination, next to the origin gone

        // Saved for the user: a list opened after shows it hidden.
        QTest::qWait(0);
        {
            std::unique_ptr<SettlementsDriversListModel> later = newList();
            QVERIFY(loadAll(*later));
            SettlementsDriverModel *again = prepared(*later, maria);
            QVERIFY(again);
            QCOMPARE(headers(*again->ordersModel()), headers(*mariasOrders));
        }
        QVERIFY(columns->setData(columns->index(origin, 0), false, ColumnsModel::HiddenRole));
        QVERIFY(headers(*aishasOrders).contains("Origin"));
        QTest::qWait(0);
    }
};

QTEST_MAIN(TestDriverPreparation)
#include "tst_driverpreparation.moc"

/*
 * Drives the settlement model against a local service and checks both what the model shows and
 * which requests it sends. Cases typically seed records, load a model by id, act on it and then
 * wait for a signal or poll a value, because the answers arrive asynchronously. The payee ids
 * looked up once at the start serve as foreign keys in the seeded records. The service's records,
 * request log and armed faults are shared state, so a case clears the log before counting its own
 * requests, and a changed sign-in or setting is put back by a scope guard.
 */
#include "PayeePayTestCase.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/settlements/SettlementModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

// The stored settlement against the local service: the record as the page
// reads it, the driver groups, the paired save, the paycheck's effect on the
// total, the save bodies by payee, the item tables by payee, attaching and
// detaching items, the PDF's download and e-mail attachments, and a
// scheduled sending. Demo records used: Northwind Freight Lines, Maria
// Lopez, Tom Becker, Red River Carriers and Grace Kim, Khan Trucking LLC; settlements
// are seeded by each case.
class TestSettlementModel : public PayeePayTestCase
{
    Q_OBJECT

    QString maria, tom, redRiver, grace, vendor;

    // Returns the new settlement's id. The defaults matter to later cases: the settlement is dated
    // three days ago and its cutoff lies four days ago, the day that the movement filter must
    // carry.
    QString seedSettlement(const QVariantMap &fields)
    {
        QVariantMap record { { "date", QDate::currentDate().addDays(-3).toString(Qt::ISODate) },
            { "cutoffDate", QDate::currentDate().addDays(-4).toString(Qt::ISODate) },
            { "invoicingCompanyId", company.toLongLong() }, { "total", 0 } };
        // Inserting the caller's map last lets its values replace defaults of the same key, for
        // example an invoicingCompanyId of 0 in place of the usual company.
        record.insert(fields);
        return seedOne("settlements", record);
    }

    // A true result from load() means only that the loading ended, even when the record was not
    // found, so the error text has to be checked too. The case for a missing record calls load()
    // directly because it expects that text.
    static bool loadModel(SettlementModel &model, const QString &id)
    {
        return load(model, id) && model.errorText().isEmpty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the one of the base class, which therefore has to be called by name, and
        // before the lookups that need the service.
        PayeePayTestCase::initTestCase();
        findCompany();
        maria = idByName("drivers", "Lopez", "lastName");
        tom = idByName("drivers", "Becker", "lastName");
        redRiver = idByName("carriers", "Red River Carriers");
        grace = idByName("users", "Grace Kim");
        vendor = idByName("vendors", "Khan Trucking LLC");
        // Without this check a missing demo record would seed settlements with no payee and fail
        // far from the cause. A failure in initTestCase keeps Qt Test from running the cases at
        // all.
        QVERIFY(!company.isEmpty() && !maria.isEmpty() && !tom.isEmpty() && !redRiver.isEmpty()
            && !grace.isEmpty());
        QVERIFY(!vendor.isEmpty());
    }

    // The seeded numbers have more digits than needed so that rounding shows: miles are read to
    // three decimals, 12.34567 as 12.346 and 2.0004 as 2.0, while the total keeps its 500.004.
    void readsTheRecord()
    {
        const QString paired = seedSettlement({ { "driverId", maria } });
        const QString id = seedSettlement({ { "driverId", maria }, { "type", "Owner" }, { "vendorId", "0" },
            { "pairedSettlementId", paired.toLongLong() }, { "distanceTotal", 12.34567 },
            { "distanceEmpty", 2.0004 }, { "paycheck", 80 }, { "total", 500.004 }, { "moneyCodes", 7.5 },
            { "driverChargesDeductions", 12 }, { "payValueOwner", 88 } });
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        QVERIFY(model.ownerSettlement());
        // A stored vendor of "0" means no vendor and is read as an empty string, as is the carrier
        // that the record does not have.
        QCOMPARE(model.vendorId(), QString());
        QCOMPARE(model.carrierId(), QString());
        QCOMPARE(model.driverId(), maria);
        QCOMPARE(model.pairedSettlementId(), paired);
        QCOMPARE(model.invoicingCompanyId(), company);
        QCOMPARE(model.settlementDate(), QDate::currentDate().addDays(-3));
        QCOMPARE(model.totalMiles(), 12.346);
        QCOMPARE(model.emptyMiles(), 2.0);
        QCOMPARE(model.total(), 500.004);
        QCOMPARE(model.expressCodes(), 7.5);
        QCOMPARE(model.deductions(), 12.0);
        QCOMPARE(model.payValueOwner(), 88.0);
        // Not linked yet: QuickBooks offers the update.
        QCOMPARE(model.qbEnabled(), int(EditModel::QBUpdate));

        // The setter treats "0" as the loader does, so an empty vendor has one form only,
        // whichever way it came in.
        model.setVendorId("0");
        QCOMPARE(model.vendorId(), QString());
        model.setVendorId(vendor);
        QCOMPARE(model.vendorId(), vendor);
    }

    // A settlement with a negative charge is not offered to QuickBooks; one
    // without an invoicing company fails at once, sending nothing.
    void quickBooksOffer()
    {
        SettlementModel negative;
        QVERIFY(
            loadModel(negative, seedSettlement({ { "driverId", maria }, { "negativeDriverChargeId", 5 } })));
        QCOMPARE(negative.qbEnabled(), 0);

        SettlementModel companyless;
        QVERIFY(
            loadModel(companyless, seedSettlement({ { "driverId", maria }, { "invoicingCompanyId", 0 } })));
        QCOMPARE(companyless.qbEnabled(), int(EditModel::QBUpdate));
        QSignalSpy updated(&companyless, &EditModel::qbUpdated);
        // A valid company id is passed on purpose: the update still fails, because what counts is
        // the settlement's own company, which is 0 here.
        companyless.updateQB(uint(company.toUInt()));
        // The signal may already have been emitted inside updateQB, and wait() would then run into
        // its timeout, so the spy is looked at first.
        QVERIFY(!updated.isEmpty() || updated.wait(5000));
        QCOMPARE(updated.first().at(0).toBool(), false);
        // A failed update leaves the offer standing, so it can be tried again.
        QCOMPARE(companyless.qbEnabled(), int(EditModel::QBUpdate));
    }

    void ownerFlagByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("owner");
        QTest::newRow("Owner") << "Owner" << true;
        QTest::newRow("Driver") << "Driver" << false;
        // A type that is neither of the known two counts as not being an owner's settlement, the
        // same as a missing one.
        QTest::newRow("no key") << "Boss" << false;
        QTest::newRow("missing") << "" << false;
    }
    void ownerFlagByType()
    {
        QFETCH(QString, type);
        QFETCH(bool, owner);
        QVariantMap fields { { "driverId", maria } };
        // An empty type leaves the key out of the record, so the "missing" row tests an absent
        // field and not an empty text.
        if (!type.isEmpty())
            fields.insert("type", type);
        SettlementModel model;
        QVERIFY(loadModel(model, seedSettlement(fields)));
        QCOMPARE(model.ownerSettlement(), owner);
    }

    void missingRecordIsNotFound()
    {
        SettlementModel model;
        QSignalSpy loaded(&model, &EditModel::loaded);
        QVERIFY(load(model, "987654"));
        QVERIFY(!model.errorText().isEmpty());
        // The item tables are chosen by the record's payee, so a record that was not found leaves
        // the model without them.
        QCOMPARE(model.ordersModel(), nullptr);
    }

    // Three loads of the same settlement cause two requests for the groups: the first is answered
    // with the armed 500, the second fetches the list and the third reuses it. A failure must not
    // be remembered as an empty list, or the groups would stay missing for as long as the model
    // lives.
    void driverGroupsAreAskedOnceAndAgainAfterAFailure()
    {
        const QString group = seedOne("driver-groups", { { "name", "Settlement group" } });
        const QString with = seedSettlement({ { "driverId", maria },
            { "driverGroups", QVariantList { QVariantMap { { "id", group.toLongLong() } } } } });
        const QString without = seedSettlement({ { "driverId", maria } });

        server().armFault("drivers/groups", 500);
        SettlementModel model;
        QSignalSpy errors(&model, &EditModel::error);
        // The settlement itself still loads without an error text; the failed group list is
        // reported only through the error signal.
        QVERIFY(loadModel(model, with));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(model.driverGroupsModel()->rowCount(), 0);

        QVERIFY(loadModel(model, with));
        QVERIFY(loadModel(model, with));
        QCOMPARE(server().requestCount("drivers/groups", "GET"), 2);
        QCOMPARE(model.driverGroupsModel()->checkedValues(), QVariantList { group.toLongLong() });

        // A record without groups unchecks them all.
        QVERIFY(loadModel(model, without));
        // Only the checks go away. The rows stay, since the list of groups is kept from the
        // earlier load.
        QVERIFY(model.driverGroupsModel()->checkedValues().isEmpty());
        QVERIFY(model.driverGroupsModel()->rowCount() > 0);
    }

    // The first save of a paired settlement stops at a question: dialogSave is emitted, the save
    // ends unsuccessful with no error text, and no request goes out. Once
    // setSaveBothSettlements(true) has answered it, later saves go through without asking again.
    void pairedSaveAsksOnce()
    {
        const QString paired = seedSettlement({ { "driverId", maria } });
        const QString id
            = seedSettlement({ { "driverId", maria }, { "pairedSettlementId", paired.toLongLong() } });
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        server().clearRequestLog();
        QSignalSpy asked(&model, &SettlementModel::dialogSave);
        QSignalSpy validated(&model, &EditModel::validated);
        // Starting from the opposite of the expected result shows that save() really wrote the
        // flag.
        bool success = true;
        QVERIFY(save(model, &success));
        QVERIFY(!success);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(validated.first().at(0).toBool(), false);
        QVERIFY(model.errorText().isEmpty());
        QVERIFY(saves("settlements/" + id).isEmpty());

        model.setSaveBothSettlements(true);
        model.setSettlementDate(QDate::currentDate().addDays(-1));
        QVERIFY(save(model, &success));
        QVERIFY(success);
        QVERIFY(save(model, &success));
        QVERIFY(success);
        // Still one question after three saves, two of which were sent: the answer holds beyond
        // the save that follows it.
        QCOMPARE(asked.count(), 1);
        QCOMPARE(saves("settlements/" + id).size(), 2);
        // The service gives the paired settlement the same date.
        QCOMPARE(server().record(tenant(), "settlements", paired.toLongLong()).value("date").toString(),
            QDate::currentDate().addDays(-1).toString(Qt::ISODate));
    }

    // The total moves by the difference between the new and the old paycheck, which is 80 in both
    // rows: 500 - 80 + 100 = 520, and 500.004 - 80 + 80.5 = 500.504, which is rounded to 500.5.
    void paycheckMovesTheTotal_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("next");
        QTest::addColumn<double>("expected");
        QTest::newRow("80 to 100") << 500.0 << 100.0 << 520.0;
        QTest::newRow("rounded to cents") << 500.004 << 80.5 << 500.5;
    }
    void paycheckMovesTheTotal()
    {
        QFETCH(double, total);
        QFETCH(double, next);
        QFETCH(double, expected);
        SettlementModel model;
        QVERIFY(loadModel(model,
            seedSettlement({ { "UserID", grace.toLongLong() }, { "paycheck", 80 }, { "total", total } })));
        // Both signals write into one list, so their order can be compared and not just their
        // number. The total has to come first, so that whoever reacts to paycheckChanged already
        // reads the new total.
        QStringList order;
        connect(&model, &SettlementModel::totalChanged, this, [&] { order << "total"; });
        connect(&model, &SettlementModel::paycheckChanged, this, [&] { order << "paycheck"; });
        model.setPaycheck(next);
        QCOMPARE(model.total(), expected);
        QCOMPARE(model.paycheck(), next);
        QCOMPARE(order, (QStringList { "total", "paycheck" }));
        // Setting the value it already has emits neither signal, so the list keeps its two
        // entries.
        model.setPaycheck(next);
        QCOMPARE(order.size(), 2);
    }

    // Which fields a save sends depends on the payee: the paycheck and total go out for staff
    // only, and a carrier's save has no payToId either. The expected keys are in alphabetical
    // order because the sent ones are sorted before the comparison.
    void saveBodiesByPayee_data()
    {
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("staff") << "staff"
                               << QStringList { "date", "driverGroups", "payToId", "paycheck", "total" };
        QTest::newRow("driver") << "driver" << QStringList { "date", "driverGroups", "payToId" };
        QTest::newRow("carrier") << "carrier" << QStringList { "date", "driverGroups" };
    }
    void saveBodiesByPayee()
    {
        QFETCH(QString, payee);
        QFETCH(QStringList, keys);
        const QVariantMap fields = payee == "staff" ? QVariantMap { { "UserID", grace.toLongLong() } }
            : payee == "driver"                     ? QVariantMap { { "driverId", maria } }
                                                    : QVariantMap { { "carrierId", redRiver.toLongLong() } };
        const QString id = seedSettlement(fields);
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        server().clearRequestLog();
        bool success = false;
        QVERIFY(save(model, &success));
        QVERIFY2(success, qPrintable(model.errorText()));
        const QVariantList bodies = saves("settlements/" + id);
        QCOMPARE(bodies.size(), 1);
        QStringList sent = bodies.first().toMap().keys();
        sent.sort();
        // The whole key list is compared, so a field sent needlessly fails just as a missing one
        // does.
        QCOMPARE(sent, keys);
        // The driver has no vendor here, so payToId is sent as null. The key list above has
        // already proved that the key is present, which isNull() alone could not, as it is also
        // true for an absent key.
        if (payee == "driver")
            QVERIFY(bodies.first().toMap().value("payToId").isNull());
    }

    // A user who may not read whom a settlement pays is answered none: his
    // save leaves it out, is taken, and the payee stays.
    void saveWithoutThePayeeItMayNotRead()
    {
        const QString id = seedSettlement({ { "driverId", maria }, { "vendorId", vendor } });
        // The guard is set before the sign-in changes, because a failing QVERIFY leaves the
        // function at once and the cases after it would run as the restricted user.
        auto signBack = qScopeGuard([] { QVERIFY(signInAs(DemoAccounts::admin)); });
        QVERIFY(signInAs(DemoAccounts::trial));
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        // The vendor was seeded, so it is empty here because this user is not told it. The save
        // must then omit payToId altogether, since sending the empty value just read could erase
        // the stored vendor.
        QVERIFY(model.vendorId().isEmpty());
        server().clearRequestLog();
        bool success = false;
        QVERIFY(save(model, &success));
        QVERIFY2(success, qPrintable(model.errorText()));
        const QVariantList bodies = saves("settlements/" + id);
        QCOMPARE(bodies.size(), 1);
        QVERIFY(!bodies.first().toMap().contains("payToId"));
        // The guard is released so that the sign-in happens once, as a checked step of the test,
        // before the record is read again.
        signBack.dismiss();
        QVERIFY(signInAs(DemoAccounts::admin));
        // A fresh model, loaded with full rights, shows what is stored and not what the first
        // model still holds.
        SettlementModel reread;
        QVERIFY(loadModel(reread, id));
        QCOMPARE(reread.vendorId(), vendor);
    }

    void refusedSaveKeepsTheValues()
    {
        const QString id = seedSettlement({ { "driverId", maria } });
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        // The service refuses this vendor id. The model keeps it along with the error text, so the
        // user's entry is there to be corrected and is not replaced by the stored value.
        model.setVendorId("999999");
        bool success = true;
        QVERIFY(save(model, &success));
        QVERIFY(!success);
        QVERIFY(!model.errorText().isEmpty());
        QCOMPARE(model.vendorId(), QString("999999"));
    }

    // The five paths follow the order orders, charges, fuel card transactions, money codes, tolls.
    // An empty path means that the model has no such table for this payee, and "orders" marks the
    // driver's table, which is not read through a path. The letters D, C and U are replaced by
    // real ids in the test slot, %1 by the settlement's id.
    void tablesByPayee_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QStringList>("paths");
        const QString d = "settlements/%1/";
        QTest::newRow("driver") << QVariantMap { { "driverId", "D" } }
                                << QStringList { "orders", d + "driver-charges", d + "fuel-card-transactions",
                                       d + "money-codes", d + "tolls" };
        QTest::newRow("carrier") << QVariantMap { { "carrierId", "C" } }
                                 << QStringList { d + "movements", d + "carrier-charges", "", "", "" };
        QTest::newRow("staff") << QVariantMap { { "UserID", "U" } }
                               << QStringList { "", d + "user-charges", "", "", "" };
        // With several payees on one record the driver goes before the carrier, and in the next
        // row the carrier before the user. Each mixed row therefore expects the same paths as its
        // first payee alone.
        QTest::newRow("driver and carrier")
            << QVariantMap { { "driverId", "D" }, { "carrierId", "C" } }
            << QStringList { "orders", d + "driver-charges", d + "fuel-card-transactions", d + "money-codes",
                   d + "tolls" };
        QTest::newRow("carrier and user") << QVariantMap { { "carrierId", "C" },
            { "UserID", "U" } } << QStringList { d + "movements", d + "carrier-charges", "", "", "" };
    }
    void tablesByPayee()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QStringList, paths);
        QVariantMap record;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            const QString who = it.value().toString();
            record.insert(it.key(),
                who == "D"       ? QVariant(maria)
                    : who == "C" ? QVariant(redRiver.toLongLong())
                                 : QVariant(grace.toLongLong()));
        }
        const QString id = seedSettlement(record);
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        const QList<TableModel *> tables { model.ordersModel(), model.chargesModel(),
            model.fuelCardTransactionsModel(), model.expressCodesModel(), model.tollsModel() };
        for (int i = 0; i < tables.size(); ++i) {
            // arg() is applied only where there is a %1 to fill, as Qt prints a warning when the
            // marker is missing.
            const QString expected = paths[i].contains("%1") ? paths[i].arg(id) : paths[i];
            if (expected.isEmpty()) {
                QCOMPARE(tables[i], nullptr);
                continue;
            }
            QVERIFY(tables[i]);
            // The cast tells the two kinds of table apart. One that is not an HttpTableListModel
            // has no path to compare, and that is accepted only where the bare "orders" is
            // expected.
            if (auto *list = qobject_cast<HttpTableListModel *>(tables[i]))
                QCOMPARE(list->path(), expected);
            else
                QCOMPARE(expected, QString("orders"));
        }
        // A second load builds nothing again.
        TableModel *charges = model.chargesModel();
        // The pointer has to stay the same, so that views bound to a table keep a valid one when
        // the settlement is loaded again.
        QVERIFY(loadModel(model, id));
        QCOMPARE(model.chargesModel(), charges);
    }

    // The movement is stored under the driver's settlement only. The owner's settlement has to ask
    // for the orders of its pair and say in the query that it does so for the owner, with the pay
    // value of 88 from its own record.
    void ownerMovementsComeFromThePair()
    {
        const QString driverSide = seedSettlement({ { "driverId", maria } });
        seedOne("settlement-movements",
            { { "settlementId", driverSide.toLongLong() }, { "driverId", maria.toLongLong() },
                { "orderId", 1 }, { "payUnit", 1000 }, { "paycheck", 300 },
                { "endDate", QDate::currentDate().toString(Qt::ISODate) } });
        const QString ownerSide = seedSettlement({ { "driverId", maria }, { "type", "Owner" },
            { "pairedSettlementId", driverSide.toLongLong() }, { "payValueOwner", 88 } });
        SettlementModel model;
        QVERIFY(loadModel(model, ownerSide));
        // The rows come by a request of their own that may end after the settlement is loaded, so
        // the count is polled.
        QTRY_COMPARE_WITH_TIMEOUT(model.ordersModel()->rowCount(), 1, 10000);
        const QVariantList asked = server().requestLog("settlements/" + driverSide + "/orders");
        QVERIFY(!asked.isEmpty());
        const QString query = asked.last().toMap().value("query").toString();
        QVERIFY2(query.contains("isOwnerSettlement=true"), qPrintable(query));
        QVERIFY2(query.contains("payToOwnerValue=88"), qPrintable(query));
        QCOMPARE(model.ordersModel()->cellData(0, "orderId").toString(), QString("1"));
        // The gross pay is the movement's payUnit of 1000, not its paycheck of 300.
        QCOMPARE(model.grossPayTotal(), 1000.0);
    }

    // A change of items goes to the service first, and then the table and the totals are read
    // again while the settlement is not reloaded as a whole. The case attaches a toll, detaches
    // it, tries one that is refused and ends with calls that must send nothing.
    void attachingAndDetachingReloadsTheTableAndTotals()
    {
        const QString id = seedSettlement({ { "driverId", maria }, { "paycheck", 100 }, { "total", 100 } });
        const QString toll = seedOne("tolls",
            { { "driverId", maria.toLongLong() }, { "amount", 12.5 }, { "plaza", "Test plaza" },
                { "transactionDate",
                    QDate::currentDate().addDays(-5).toString(Qt::ISODate) + "T10:00:00.000Z" } });
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        // The table is read once before the count, so that 0 rows is an answer from the service
        // and not merely a table that was not filled yet.
        QVERIFY(selectAndWait(*model.tollsModel()));
        QCOMPARE(model.tollsModel()->rowCount(), 0);
        QSignalSpy loaded(&model, &EditModel::loaded);
        QSignalSpy reset(model.tollsModel(), &QAbstractItemModel::modelReset);
        model.addItem(toll, "tolls");
        QTRY_COMPARE_WITH_TIMEOUT(model.tolls(), 12.5, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(model.tollsModel()->rowCount(), 1, 10000);
        // The total is worked out anew: nothing earned less the toll of 12.5 gives -12.5, so
        // neither the seeded total of 100 nor the seeded paycheck survives.
        QCOMPARE(model.total(), -12.5); // no movements: the paycheck is theirs
        // No loaded signal came, so values the user has edited elsewhere on the page are not at
        // risk from a full reload.
        QCOMPARE(loaded.count(), 0);

        // The id is taken from the table's row, as a page would do it, which also shows that the
        // reloaded row carries a usable id.
        model.deleteItem(model.tollsModel()->rowId(0), "tolls");
        QTRY_COMPARE_WITH_TIMEOUT(model.tolls(), 0.0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(model.tollsModel()->rowCount(), 0, 10000);

        // One of another driver is refused and changes nothing.
        const QString other = seedOne("tolls", { { "driverId", tom.toLongLong() }, { "amount", 3 } });
        QSignalSpy errors(&model, &EditModel::error);
        model.addItem(other, "tolls");
        QVERIFY(errors.wait(10000));
        QCOMPARE(model.tolls(), 0.0);

        // "0" (no row) sends nothing.
        server().clearRequestLog();
        // The settlement has no movement at position 5, so movementId answers "0" and deleteItem
        // ignores it; addItem does the same with an empty id.
        model.deleteItem(model.movementId(5), "movements");
        model.addItem("", "tolls");
        QCOMPARE(model.movementId(5), QString("0"));
        // Pending events are handled once, so that a request merely queued by the two calls has
        // its chance to start before the log is counted.
        QTest::qWait(0);
        QCOMPARE(server().requestCount("settlements/" + id + "/"), 0);

        // The PDF of before stays among the files, as an outdated one.
        HttpRequest files;
        QSignalSpy listed(&files, &HttpRequest::finished);
        files.get("settlements/" + id + "/files/list?fields=id,name");
        QVERIFY(listed.wait(10000));
        // The answer is searched as text because only a file name matters here; any name ending in
        // _outdated.pdf is accepted, whatever date it bears.
        const QString text
            = QString::fromUtf8(QJsonDocument(listed.first().at(0).value<HttpResult>().document).toJson());
        QVERIFY2(text.contains(
                     "Settlement_" + id + "_" + QDate::currentDate().toString(Qt::ISODate) + "_outdated.pdf")
                || text.contains("_outdated.pdf"),
            qPrintable(text));
    }

    // Two charges of one driver differ in their company, and the filter for one company must list
    // the first and leave out the second. Both ids are checked, since an empty answer would
    // satisfy the second condition alone.
    void chargesOfTheCompany()
    {
        const QString other = seedOne("companies", { { "name", "Charges elsewhere" } });
        const QString path = "drivers/" + maria + "/charges";
        const QString ours = create(path,
            { { "type", "Deduction" }, { "rate", 5 }, { "date", "2025-01-02" },
                { "companyId", company.toLongLong() }, { "description", "ours" } });
        const QString theirs = create(path,
            { { "type", "Deduction" }, { "rate", 6 }, { "date", "2025-01-02" },
                { "companyId", other.toLongLong() }, { "description", "theirs" } });
        QVERIFY(!ours.isEmpty() && !theirs.isEmpty());
        TableFilterModel filter;
        filter.add(
            new TableFilterColumn("accountIdSearch", QStringList { company }, "SQLREPLACE", "AND", false));
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        // The filter text is percent-encoded because it travels inside the query string. The high
        // limit keeps the answer on one page, so that an absent id means it was filtered out and
        // not that it stood on a later page.
        request.get(
            path + "/list?fields=id&limit=1000&search=" + QUrl::toPercentEncoding(filter.toHttpFilter()));
        QVERIFY(done.wait(10000));
        const HttpResult result = done.first().at(0).value<HttpResult>();
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        QStringList ids;
        // Ids are turned into decimal text to match the strings that the seeding helpers return.
        for (const QJsonValue row : result.document.object().value("items").toArray())
            ids << QString::number(row.toObject().value("id").toInteger());
        QVERIFY(ids.contains(ours));
        QVERIFY(!ids.contains(theirs));
    }

    // Looks at the filter's columns themselves, without asking the service. The driver's filter
    // holds the load conditions twice, once for each role, whereas the carrier's names its own
    // settlement column and no driver at all.
    void movementFilterByPayee()
    {
        SettlementModel driver;
        QVERIFY(loadModel(driver, seedSettlement({ { "driverId", maria } })));
        // The filter model is handed over to the caller, and the unique_ptr deletes it even when a
        // check leaves the function early.
        std::unique_ptr<TableFilterModel> filter(driver.movementsFilterModel());
        QStringList names;
        for (int i = 0; i < filter->count(); ++i)
            names << filter->data(i)->name();
        QCOMPARE(names.first(), QString("DATE(realDeliveryDateTo)"));
        // The date is the cutoff, four days ago, and not the settlement's own date, which is three
        // days ago.
        QCOMPARE(filter->data(0)->value().toString(), QDate::currentDate().addDays(-4).toString(Qt::ISODate));
        QVERIFY(names.contains("coDriverSettlementId"));
        // The OR opens the co-driver's alternative, so a leg qualifies when the driver has either
        // role on it.
        QCOMPARE(filter->data(names.indexOf("coDriverId"))->condition(), QString("OR"));
        // Only the first two statuses are compared; what follows them in the list is left open.
        QCOMPARE(filter->data(1)->value().toStringList().mid(0, 2), (QStringList { "4", "5" }));

        SettlementModel carrier;
        QVERIFY(loadModel(carrier, seedSettlement({ { "carrierId", redRiver.toLongLong() } })));
        std::unique_ptr<TableFilterModel> carrierFilter(carrier.movementsFilterModel());
        QStringList carrierNames;
        for (int i = 0; i < carrierFilter->count(); ++i)
            carrierNames << carrierFilter->data(i)->name();
        QVERIFY(carrierNames.contains("carrierSettlementId"));
        QVERIFY(!carrierNames.contains("driverId"));
        // The co-driver's group repeats the load's conditions.
        QCOMPARE(names.count("DATE(realDeliveryDateTo)"), 2);
        QCOMPARE(names.count("filterStatus"), 2);
    }

    // The movement picker of a driver's settlement offers the run's legs of
    // the driver as driver or as co-driver: delivered up to the cutoff, of
    // the statuses its runs pay, not on hold, with no settlement nor skip
    // mark of that role; the co-driver's legs by the same conditions.
    void movementPickerOffersTheLegsOfTheRun()
    {
        // The cutoff lies four days back, so a leg that ended six days ago is inside the run and
        // one that ended yesterday is past it.
        const QString ended = QDate::currentDate().addDays(-6).toString(Qt::ISODate) + "T12:00:00.000Z";
        const QString late = QDate::currentDate().addDays(-1).toString(Qt::ISODate) + "T12:00:00.000Z";
        const QString invoiced = seedOrder("PICK-INVOICED");
        const QString inProgress = seedOne("orders",
            { { "orderNumber", "PICK-IN-PROGRESS" }, { "status", "InProgress" }, { "type", "General" },
                { "invoicingCompanyId", company.toLongLong() }, { "rate", 900 } });
        const QString held = seedOne("orders",
            { { "orderNumber", "PICK-HELD" }, { "status", "Invoiced" }, { "type", "General" },
                { "invoicingCompanyId", company.toLongLong() }, { "rate", 900 }, { "hold", true } });
        QVERIFY(!invoiced.isEmpty() && !inProgress.isEmpty() && !held.isEmpty());
        // A leg as dispatch stores it: its driver, co-driver and end.
        const auto leg = [&](const QString &order, const QString &driver, const QString &coDriver,
                             const QString &dateTo) {
            QVariantMap fields { { "driverId", driver.toLongLong() }, { "status", "Loaded" },
                { "distance", 100 }, { "payUnit", 250 }, { "dateTo", dateTo } };
            if (!coDriver.isEmpty())
                fields.insert("coDriverId", coDriver.toLongLong());
            // The leg is created under its order, which gives it the order's status and hold to be
            // filtered by. Without a co-driver the key is left out and not sent as 0.
            return seedOne(QStringLiteral("orders/%1/movements").arg(order), fields);
        };
        // The legs are created while the map is built, each keyed by its new id. Every false entry
        // breaks one condition: a late end, an order in progress or an order on hold. The entries
        // with another driver and this one as co-driver catch a filter that applies those
        // conditions to the driver's role only: the late one, for example, would then be offered.
        const QMap<QString, bool> offered {
            { leg(invoiced, maria, {}, ended), true },
            { leg(invoiced, tom, maria, ended), true },
            { leg(invoiced, maria, {}, late), false },
            { leg(invoiced, tom, maria, late), false },
            { leg(inProgress, tom, maria, ended), false },
            { leg(held, tom, maria, ended), false },
            { leg(held, maria, {}, ended), false },
        };
        // A leg that could not be created has an empty id, and several of them would fall together
        // into one key, so one look for that key covers them all.
        QVERIFY(!offered.contains(QString()));
        SettlementModel model;
        QVERIFY(loadModel(model, seedSettlement({ { "driverId", maria } })));
        std::unique_ptr<TableFilterModel> filter(model.movementsFilterModel());
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        // The service applies the filter here, so the case covers its meaning as well as its text.
        request.get(
            "movements/list?fields=id&limit=1000&search=" + QUrl::toPercentEncoding(filter->toHttpFilter()));
        QVERIFY(done.wait(10000));
        const HttpResult result = done.first().at(0).value<HttpResult>();
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        QSet<QString> listed;
        for (const QJsonValue row : result.document.object().value("items").toArray())
            listed << QString::number(row.toObject().value("id").toInteger());
        // Only the legs made above are compared, in both directions; whatever else the service
        // lists is ignored.
        for (auto it = offered.cbegin(); it != offered.cend(); ++it)
            QVERIFY2(listed.contains(it.key()) == it.value(), qPrintable("leg " + it.key()));
    }

    // A stored settlement's movement picker offers a leg of an order on hold
    // only with "Include Hold Orders", as the pay runs pay it.
    void heldOrdersFollowIncludeHold_data()
    {
        QTest::addColumn<bool>("includeHold");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void heldOrdersFollowIncludeHold()
    {
        QFETCH(bool, includeHold);
        // The tag keeps the order numbers of the two data rows apart.
        const QString tag = includeHold ? "ON" : "OFF";
        const QString held = seedOne("orders",
            { { "orderNumber", "HELD-" + tag }, { "status", "Invoiced" }, { "type", "General" },
                { "invoicingCompanyId", company.toLongLong() }, { "rate", 900 }, { "hold", true },
                { "deliveryDate", QDate::currentDate().addDays(-6).toString(Qt::ISODate) } });
        // The free order is the control: its leg has to be listed in both rows, otherwise an empty
        // answer would pass as a held order rightly left out.
        const QString free = seedOrder("FREE-" + tag);
        // Ended before the cutoff; a new leg bears no skip mark.
        const QVariantMap ended { { "dateTo",
            QDate::currentDate().addDays(-6).toString(Qt::ISODate) + "T12:00:00.000Z" } };
        const QString heldLeg = seedLeg(held, redRiver, 300, 100, ended);
        const QString freeLeg = seedLeg(free, redRiver, 300, 100, ended);
        QVERIFY(!heldLeg.isEmpty() && !freeLeg.isEmpty());
        ConfigurationManager *settings = ConfigurationManager::getInstance();
        // The setting is changed before the filter is built, for the company that the settlement
        // belongs to.
        settings->setTemporaryValue(
            ConfigurationManager::SettlementsIncludeHold, includeHold, company.toUInt());
        // The configuration object is shared by all cases in the process, so the setting is
        // switched off again on every way out, including a failed check.
        const auto restore = qScopeGuard([&] {
            settings->setTemporaryValue(
                ConfigurationManager::SettlementsIncludeHold, false, company.toUInt());
        });
        SettlementModel model;
        QVERIFY(loadModel(model, seedSettlement({ { "carrierId", redRiver.toLongLong() } })));
        std::unique_ptr<TableFilterModel> filter(model.movementsFilterModel());
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(
            "movements/list?fields=id&limit=1000&search=" + QUrl::toPercentEncoding(filter->toHttpFilter()));
        QVERIFY(done.wait(10000));
        const HttpResult result = done.first().at(0).value<HttpResult>();
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        QStringList ids;
        for (const QJsonValue row : result.document.object().value("items").toArray())
            ids << QString::number(row.toObject().value("id").toInteger());
        QVERIFY2(ids.contains(freeLeg), qPrintable(ids.join(',')));
        // One comparison covers both rows: the held leg is listed exactly when the setting is on.
        QCOMPARE(ids.contains(heldLeg), includeHold);
    }

    // Covers saving the PDF to a path and opening it for viewing, each with its failure. The steps
    // build on each other, as the file written first later serves as the obstacle.
    void downloadAndView()
    {
        const QString id = seedSettlement({ { "UserID", grace.toLongLong() } });
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        QTemporaryDir folder;
        const QString path = folder.filePath("Settlement.pdf");
        QSignalSpy errors(&model, &EditModel::error);
        model.downloadSettlement(path);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
        QVERIFY(QFile(path).size() > 0);

        // A folder that does not exist yet is made; one a file blocks is told.
        const QString inNewFolder = folder.filePath("new/folder/Settlement.pdf");
        model.downloadSettlement(inNewFolder);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(inNewFolder), 10000);
        QFile madeThere(inNewFolder);
        QVERIFY(madeThere.open(QIODevice::ReadOnly));
        // The content is checked too, as a file that merely exists could hold an error answer
        // instead of the document.
        QVERIFY(madeThere.readAll().startsWith("%PDF"));
        QCOMPARE(errors.size(), 0);
        // The first download made Settlement.pdf a plain file, so it cannot act as the folder in
        // this path. The failure must be reported and nothing may be left at the target.
        model.downloadSettlement(folder.filePath("Settlement.pdf/Settlement.pdf"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.last().at(0).toString(), QString("Could not write the file to selected directory!"));
        QVERIFY(!QFile::exists(folder.filePath("Settlement.pdf/Settlement.pdf")));

        QSignalSpy shown(&model, &EditModel::showFile);
        model.viewSettlement("Settlement_x.pdf");
        // Viewing is disabled from the call until the answer, so a second click cannot start the
        // same request again; showFile ends that state.
        QVERIFY(!model.viewEnabled());
        QVERIFY(shown.wait(10000));
        QVERIFY(model.viewEnabled());
        // With the file answered by 404 no showFile can be expected, so the error path has to
        // enable viewing again by itself, or the button would stay dead.
        server().armFault("settlements/" + id + "/file", 404);
        model.viewSettlement("Settlement_x.pdf");
        QVERIFY(errors.wait(10000));
        QVERIFY(model.viewEnabled());
    }

    // An e-mail takes the current PDF plus the stored files, without the outdated versions of this
    // very settlement. A name is left out only if it starts with "Settlement_", the id and "_" and
    // ends in "_outdated.pdf", letter case included.
    void emailAttachments()
    {
        const QString id = seedSettlement({ { "UserID", grace.toLongLong() } });
        const QString files = "settlements/" + id + "/files";
        // Of these six names only the first is left out. The others each miss one part of the
        // rule: no outdated ending, another name, a small first letter, capitals in the ending, or
        // a 3 after the id, which makes it a different settlement's file.
        for (const QString &name : QStringList { "Settlement_" + id + "_2024-01-05_outdated.pdf",
                 "Settlement_" + id + ".pdf", QString("bol.pdf"), "settlement_" + id + "_x_outdated.pdf",
                 "Settlement_" + id + "_x_OUTDATED.pdf", "Settlement_" + id + "3_x_outdated.pdf" }) {
            HttpRequest upload;
            QSignalSpy done(&upload, &HttpRequest::finished);
            upload.multipart(files, { { name, QByteArray("%PDF-1.4 test") } }, HttpParams());
            QVERIFY(done.wait(10000));
        }
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        QSignalSpy urls(&model, &SettlementModel::addUrl);
        QSignalSpy messages(&model, &SettlementModel::addEmailMessage);
        model.sendViaEmail();
        // The flag is raised inside the call itself, so a page that looks right after
        // sendViaEmail() already knows it has to wait.
        QVERIFY(model.waitForFile());
        QTRY_VERIFY_WITH_TIMEOUT(!model.waitForFile(), 10000);
        QStringList names;
        for (const auto &url : urls)
            names << url.at(0).toString();
        // The current PDF comes first and from its own address. It is taken off the list before
        // the rest is sorted, because the order of the stored files is not part of the rule.
        QCOMPARE(names.first(), "Settlement_" + id + ".pdf");
        QCOMPARE(urls.first().at(1).toString(), "settlements/" + id + "/file");
        names.removeFirst();
        names.sort();
        // The uploaded file that has the same name as the current PDF is still expected: equal
        // names are not merged.
        QStringList expected { "Settlement_" + id + ".pdf", "bol.pdf", "settlement_" + id + "_x_outdated.pdf",
            "Settlement_" + id + "_x_OUTDATED.pdf", "Settlement_" + id + "3_x_outdated.pdf" };
        expected.sort();
        QCOMPARE(names, expected);
        QCOMPARE(messages.count(), 0); // a staff settlement has no driver's message

        // Two gatherings: the first one overtaken adds nothing more, and
        // waitForFile holds until both have ended.
        urls.clear();
        // The delay on the PDF's address keeps the first gathering open while the second one is
        // started.
        server().armDelay("settlements/" + id + "/file", 300, 1);
        model.sendViaEmail();
        model.sendViaEmail();
        QVERIFY(model.waitForFile());
        QTRY_VERIFY_WITH_TIMEOUT(!model.waitForFile(), 10000);
        // Six is one complete gathering, the current PDF and five stored files; a larger number
        // would mean that the overtaken one had added its own.
        QCOMPARE(urls.count(), 6);
    }

    // The sent date is changed in the model before the service has answered, so the model has to
    // keep the old one and put it back when the request fails.
    void failedSentDateComesBack()
    {
        const QString id = seedSettlement(
            { { "UserID", grace.toLongLong() }, { "emailSentDate", "2025-01-02T10:00:00.000Z" } });
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        const QDateTime before = model.dateSubmitted();
        QVERIFY(before.isValid());
        server().armFault("settlements/" + id + "/update-email-sent-date", 500);
        QSignalSpy errors(&model, &EditModel::error);
        model.updateEmailSentDate(id);
        // Checked before any waiting, which proves that the new date shows at once and does not
        // wait for the answer.
        QVERIFY(model.dateSubmitted() != before);
        QVERIFY(errors.wait(10000));
        QCOMPARE(model.dateSubmitted(), before);

        model.updateEmailSentDate(id);
        // The stored record is polled and not the model, whose date changes even if the service
        // takes nothing. Leaving the seeded year 2025 shows that the new date arrived.
        QTRY_VERIFY_WITH_TIMEOUT(!server()
                                      .record(tenant(), "settlements", id.toLongLong())
                                      .value("emailSentDate")
                                      .toString()
                                      .startsWith("2025"),
            10000);
        QVERIFY(model.dateSubmitted() != before);
    }

    // A time that has passed is refused by the model itself, at once and without a request, while
    // a coming one is posted as a scheduled job. The log is cleared beforehand so that the posted
    // body read below belongs to this case.
    void scheduling()
    {
        const QString id = seedSettlement({ { "UserID", grace.toLongLong() } });
        SettlementModel model;
        QVERIFY(loadModel(model, id));
        QSignalSpy errors(&model, &EditModel::error);
        QSignalSpy messages(&model, &EditModel::message);
        server().clearRequestLog();
        model.scheduleSending(DateHelper::currentServerDateTime().addSecs(-60));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QString("Settlement send date must be in the future"));
        QCOMPARE(server().requestCount("scheduled-jobs", "POST"), 0);

        // The next whole minute, as the date dialog gives it: the current
        // one may be over by the time the model looks at the clock.
        QDateTime next = DateHelper::currentServerDateTime().addSecs(60);
        // Setting only hour and minute drops the seconds: 10:15:20 plus 60 seconds is 10:16:20,
        // which becomes 10:16:00 and is still ahead.
        next.setTime(QTime(next.time().hour(), next.time().minute()));
        model.scheduleSending(next);
        QVERIFY(messages.wait(10000));
        QVERIFY(messages.first().at(0).toString().startsWith(
            "Settlement Sending was successfully scheduled for "));
        const QVariantMap body = saves("scheduled-jobs").first().toMap();
        QCOMPARE(body.value("type").toInt(), 1);
        QCOMPARE(body.value("action").toInt(), 3);
        const QVariantMap params = body.value("jobParams").toMap();
        QCOMPARE(params.value("companyId").toLongLong(), company.toLongLong());
        // The ids go out as a list of numbers even for a single settlement, so a bare value or a
        // text would fail here.
        QCOMPARE(params.value("ids").toList(), QVariantList { id.toLongLong() });
    }
};

QTEST_MAIN(TestSettlementModel)
#include "tst_settlementmodel.moc"

/*
 * Takes the record models through load, edit and save against the test service, then checks both
 * the model's state and the request body the service logged. Owners are found by a known member
 * value, as record ids are not written into the tests. The load and save helpers turn the
 * asynchronous calls into blocking ones; they report that an answer came, while the outcome is
 * read from the success flag and the error text. Armed faults replace the service's answer to
 * cover incomplete replies. The clock is fixed for the whole run, so default dates can be compared
 * exactly.
 */
#include "common/SessionTestCase.h"
#include "models/fleet/DriverInventoryModel.h"
#include "models/fleet/TrailerEngineHourModel.h"
#include "models/fleet/TransponderModel.h"
#include "models/fleet/TruckInventoryModel.h"
#include "models/fleet/TruckOdometerModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/DateHelper.h"

#include <QSignalSpy>
#include <QTest>

// The small fleet records against the local service: inventory items of
// drivers and trucks, odometer readings, engine hours and transponders.
class TestFleetSubRecords : public SessionTestCase
{
    Q_OBJECT

    QString idOf(const QString &path, const char *member, const QString &value)
    {
        // Tries ids 1 to 79 in order and returns the first record whose member, read as text,
        // equals the value. A record with a higher id is not found, and the result is then an
        // empty string.
        for (qint64 id = 1; id < 80; ++id)
            if (server().record(tenant(), path, id).value(QLatin1String(member)).toString() == value)
                return QString::number(id);
        return QString();
    }

    // True means only that loading finished within the time limits. A load that ends in an error
    // also returns true, so callers check errorText() for that.
    static bool load(EditModel &model, const QString &id)
    {
        // The spy must exist before load() is called: a model may emit loaded at once, and that
        // signal would otherwise be missed and waited for in vain.
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.load(id);
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&model] { return !model.loading(); }, 10000);
    }

    // Returns whether the save finished, and puts its result, the first argument of saved, into
    // success. If the signal does not come in time, success keeps its old value, so callers preset
    // it to the opposite of what they expect where that matters.
    static bool save(EditModel &model, bool *success)
    {
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        if (saved.isEmpty() && !saved.wait(10000))
            return false;
        *success = saved.first().at(0).toBool();
        // The signal may come while the model still counts as saving. Waiting for the flag lets
        // the caller edit and save the same model again.
        return QTest::qWaitFor([&model] { return !model.saving(); }, 10000);
    }

    // Gives the body of the latest request logged for the path, or an empty map if there was none.
    // A test reads it right after its save, before another request to that path.
    QVariantMap lastBody(const QString &path)
    {
        const QVariantList log = server().requestLog(path);
        return log.isEmpty() ? QVariantMap() : log.last().toMap().value("body").toMap();
    }

    const QDateTime now { QDate(2026, 3, 10), QTime(15, 0), Qt::UTC };

private Q_SLOTS:
    // This slot hides the base class's slot of the same name, so the session set-up has to be
    // called explicitly. The clock is fixed after it.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        DateHelper::setFixedDateTime(now);
    }
    void cleanupTestCase() { DateHelper::setFixedDateTime(QDateTime()); }

    void inventory_data()
    {
        QTest::addColumn<bool>("driver");
        QTest::newRow("driver") << true;
        QTest::newRow("truck") << false;
    }
    void inventory()
    {
        QFETCH(bool, driver);
        const QString owner
            = driver ? idOf("drivers", "lastName", "Lopez") : idOf("trucks", "unitNumber", "101");
        // The same path serves to find the logged request and, with the new id added, to arm the
        // faults further down.
        const QString path = QStringLiteral("%1/%2/inventory").arg(driver ? "drivers" : "trucks", owner);
        std::unique_ptr<InventoryItemModel> item;
        // The owner setter belongs to the concrete type, so the model is kept under that type
        // until its owner is set and is handed to the base pointer afterwards.
        if (driver) {
            auto *model = new DriverInventoryModel;
            model->setDriverId(owner);
            item.reset(model);
        } else {
            auto *model = new TruckInventoryModel;
            model->setTruckId(owner);
            item.reset(model);
        }
        // Id "0" opens a new record, filled with defaults: the current server date, a quantity of
        // 1 and no name.
        QVERIFY(load(*item, QStringLiteral("0")));
        QCOMPARE(item->date(), DateHelper::currentServerDate());
        QCOMPARE(item->quantity(), 1u);
        QCOMPARE(item->name(), QString());
        item->setName(QStringLiteral("Tire chains"));
        item->setComments(QStringLiteral("Winter set"));
        item->setQuantity(4);
        bool ok = false;
        QVERIFY(save(*item, &ok));
        QVERIFY2(ok, qPrintable(item->errorText()));
        const QVariantMap body = lastBody(path);
        QCOMPARE(body.value("name").toString(), QStringLiteral("Tire chains"));
        QCOMPARE(body.value("comments").toString(), QStringLiteral("Winter set"));
        QCOMPARE(body.value("quantity").toInt(), 4);
        QCOMPARE(body.value("date").toString(), DateHelper::currentServerDate().toString(Qt::ISODate));
        QCOMPARE(body.value(driver ? "driverId" : "truckId").toString(), owner);
        // Drivers and trucks share one base model, so this checks that the other owner's key is
        // left out altogether and not sent empty.
        QVERIFY(!body.contains(driver ? "truckId" : "driverId"));
        // The id comes from the service's answer to the creation; before the save the item had
        // none of its own.
        const QString id = item->itemId();
        QVERIFY(id.toInt() > 0);

        // Read back, then a name too long for the service.
        std::unique_ptr<InventoryItemModel> again(driver
                ? static_cast<InventoryItemModel *>(new DriverInventoryModel)
                : static_cast<InventoryItemModel *>(new TruckInventoryModel));
        // Setting the property by name reaches the concrete type's owner through the base pointer,
        // without a cast.
        again->setProperty(driver ? "driverId" : "truckId", owner);
        QVERIFY(load(*again, id));
        QCOMPARE(again->name(), QStringLiteral("Tire chains"));
        QCOMPARE(again->quantity(), 4u);
        // One character over the limit of 40, which the error text is expected to name.
        again->setName(QString(41, QLatin1Char('x')));
        QVERIFY(save(*again, &ok));
        QVERIFY(!ok);
        QVERIFY(again->errorText().contains(QStringLiteral("40")));

        // An answer without an item, and a quantity left out.
        server().armFault(path + "/" + id, 200, 1, { { "body", QVariantMap() } });
        QVERIFY(load(*again, id));
        // The load itself completes, since an answer did come; the missing item shows only in the
        // error text.
        QCOMPARE(again->errorText(), QStringLiteral("Not found!"));
        server().armFault(path + "/" + id, 200, 1,
            { { "body", QVariantMap { { "name", "Chains" }, { "date", "2026-01-02" } } } });
        QVERIFY(load(*again, id));
        // A quantity missing from the answer reads as 0, neither the default 1 of a new item nor
        // the 4 loaded before.
        QCOMPARE(again->quantity(), 0u);
    }

    void inventoryEdges()
    {
        // Without its owner nothing is sent.
        DriverInventoryModel item;
        QVERIFY(load(item, QStringLiteral("0")));
        item.setName(QStringLiteral("Vest"));
        // Starts as true so that the false checked below must come from the save.
        bool ok = true;
        QVERIFY(save(item, &ok));
        QVERIFY(!ok);
        QCOMPARE(item.errorText(), QStringLiteral("The item has no driver."));
        // The log is read without a path, so this covers opening the new item as well as saving
        // it: neither sent a request.
        QCOMPARE(server().requestLog().size(), 0);

        // A creation answered without an id leaves the item new.
        const QString owner = idOf("trucks", "unitNumber", "102");
        TruckInventoryModel truckItem;
        truckItem.setTruckId(owner);
        QVERIFY(load(truckItem, QStringLiteral("0")));
        truckItem.setName(QStringLiteral("Jack"));
        server().armFault(
            QStringLiteral("trucks/%1/inventory").arg(owner), 201, 1, { { "body", QVariantMap() } });
        QVERIFY(save(truckItem, &ok));
        // The save counts as successful, yet without an id the item cannot become an existing
        // record. Success and isNew() are separate answers.
        QVERIFY(ok);
        QVERIFY(truckItem.isNew());
    }

    void odometer()
    {
        const QString truck = idOf("trucks", "unitNumber", "101");
        TruckOdometerModel reading;
        reading.setTruckId(truck);
        QVERIFY(load(reading, QStringLiteral("0")));
        // A reading keeps the time as well, unlike an inventory item, whose default is a date
        // only.
        QCOMPARE(reading.date(), DateHelper::currentServerDateTime());
        QCOMPARE(reading.odometer(), 0);
        reading.setOdometer(412345);
        reading.setComment(QStringLiteral("After the trip to Omaha"));
        bool ok = false;
        QVERIFY(save(reading, &ok));
        QVERIFY2(ok, qPrintable(reading.errorText()));
        const QVariantMap body = lastBody(QStringLiteral("trucks/%1/odometers").arg(truck));
        // The model's property is called comment, but the service's key is "comments". The next
        // check makes sure the singular form is not sent too.
        QCOMPARE(body.value("comments").toString(), QStringLiteral("After the trip to Omaha"));
        QVERIFY(!body.contains("comment"));
        QCOMPARE(body.value("odometer").toInt(), 412345);
        QCOMPARE(body.value("truckId").toString(), truck);
        QVERIFY(!reading.isNew());

        // The service refuses a negative reading.
        TruckOdometerModel wrong;
        wrong.setTruckId(truck);
        QVERIFY(load(wrong, QStringLiteral("0")));
        wrong.setOdometer(-5);
        // ok is still true from the reading saved above, so the false below is this save's own
        // result.
        QVERIFY(save(wrong, &ok));
        QVERIFY(!ok);
        QVERIFY(!wrong.errorText().isEmpty());

        TruckOdometerModel ownerless;
        QVERIFY(load(ownerless, QStringLiteral("0")));
        QVERIFY(save(ownerless, &ok));
        QVERIFY(!ok);
        // The model itself refuses a reading without a truck, with a text that differs from that
        // of an inventory item without its driver.
        QCOMPARE(ownerless.errorText(), QStringLiteral("The reading has no truck."));
    }

    void engineHours_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("accepted");
        // Both trailers get the same reading; only the kind of trailer decides whether it is
        // accepted.
        QTest::newRow("reefer") << "5305" << true;
        QTest::newRow("dry van") << "5304" << false;
    }
    void engineHours()
    {
        QFETCH(QString, unit);
        QFETCH(bool, accepted);
        const QString trailer = idOf("trailers", "unitNumber", unit);
        TrailerEngineHourModel reading;
        reading.setTrailerId(trailer);
        // An empty id opens a new reading here, with the same kind of defaults that "0" gives in
        // the other tests.
        QVERIFY(load(reading, QString()));
        QCOMPARE(reading.hours(), 0);
        QCOMPARE(reading.date(), DateHelper::currentServerDateTime());
        reading.setHours(1200);
        // Preset to the wrong answer for either row, so the comparison passes only if the save has
        // set it.
        bool ok = !accepted;
        QVERIFY(save(reading, &ok));
        QCOMPARE(ok, accepted);
        // The body is checked for the refused trailer too: the request does go out, and the
        // refusal comes back from the service.
        const QVariantMap body = lastBody(QStringLiteral("trailers/%1/engine-hours").arg(trailer));
        QCOMPARE(body.value("engineHours").toInt(), 1200);
        QCOMPARE(body.value("trailerId").toString(), trailer);
        // A refused creation leaves the reading new, so it can still be corrected and saved.
        QCOMPARE(reading.isNew(), !accepted);
        if (!accepted)
            QCOMPARE(reading.errorText(), QStringLiteral("Engine hours are kept for reefer trailers only."));
    }

    void transponderDefaults()
    {
        TransponderModel transponder;
        QCOMPARE(transponder.providerModel()->rowCount(), 6);
        QCOMPARE(transponder.providerModel()->data(transponder.providerModel()->index(1)).toString(),
            QStringLiteral("I-PASS"));
        QVERIFY(load(transponder, QStringLiteral("0")));
        QCOMPARE(transponder.provider(), 0);
        QVERIFY(transponder.active());
        QCOMPARE(transponder.driverId(), QString());
        // Saved as it stands: no number, which the service refuses.
        bool ok = true;
        QVERIFY(save(transponder, &ok));
        QVERIFY(!ok);
        const QVariantMap body = lastBody(QStringLiteral("transponders"));
        // Provider 0, the default, is sent as the key "Empty" and not as a number or a missing
        // value.
        QCOMPARE(body.value("provider").toString(), QStringLiteral("Empty"));
        // An unset owner is sent as an explicit null. A missing key would also read as null from
        // the map, so contains() is needed to tell the two apart.
        QVERIFY(body.contains("driverId") && body.value("driverId").isNull());
        QVERIFY(body.contains("truckId") && body.value("truckId").isNull());
        QCOMPARE(body.value("active").toBool(), true);
    }

    void transponderProvidersKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("provider");
        QTest::newRow("E-ZPass") << "EZPass" << 1;
        // A key outside the model's list reads as -1, so the number alone cannot tell which key
        // the record holds.
        QTest::newRow("unknown key") << "SunPass" << -1;
    }
    void transponderProvidersKept()
    {
        QFETCH(QString, stored);
        QFETCH(int, provider);
        // Adding 2 gives KEEP-3 for provider 1 and KEEP-1 for -1, so the two rows get different
        // numbers without a minus sign.
        const QString number = QStringLiteral("KEEP-%1").arg(provider + 2);
        // The record is put straight into the service, past the model, as the model could not
        // choose an unknown key. The call returns the stored records, and the first one's id is
        // used.
        const QString id = server()
                               .addRecords(tenant(), "transponders",
                                   QVariantMap { { "transponderNumber", number }, { "provider", stored } })
                               .value(0)
                               .toMap()
                               .value("id")
                               .toString();
        QVERIFY(!id.isEmpty());
        TransponderModel transponder;
        QVERIFY(load(transponder, id));
        QCOMPARE(transponder.errorText(), QString());
        QCOMPARE(transponder.provider(), provider);
        QCOMPARE(transponder.transponderNumber(), number);
        // The record was added without an active value and is still expected to read as active.
        QVERIFY(transponder.active());
        transponder.setActive(false);
        bool ok = false;
        QVERIFY(save(transponder, &ok));
        // Only the active flag was changed. For "SunPass" the provider reads as -1, yet the save
        // must send "SunPass" again, so the model has to keep the key it loaded.
        QCOMPARE(lastBody(QStringLiteral("transponders/") + id).value("provider").toString(), stored);
        // The key the record holds goes back as it came, and the service
        // takes it back unchanged, its own or not.
        QVERIFY2(ok, qPrintable(transponder.errorText()));
    }

    void transponderLoadAndSave()
    {
        // An answer without a record cannot be edited.
        const QString demo = idOf("transponders", "transponderNumber", "EZ-000118");
        TransponderModel transponder;
        server().armFault(QStringLiteral("transponders/") + demo, 200, 1, { { "body", QVariantMap() } });
        QVERIFY(load(transponder, demo));
        QCOMPARE(transponder.errorText(), QStringLiteral("Not found!"));

        // The demo transponder, then a new one whose number is taken.
        QVERIFY(load(transponder, demo));
        QCOMPARE(transponder.provider(), int(TollProvidersModel::IPass));
        QVERIFY(!transponder.truckId().isEmpty());
        TransponderModel copy;
        QVERIFY(load(copy, QStringLiteral("0")));
        copy.setTransponderNumber(QStringLiteral("EZ-000118"));
        bool ok = true;
        QVERIFY(save(copy, &ok));
        QVERIFY(!ok);
        // The refusal names the number that is already in use.
        QVERIFY(copy.errorText().contains(QStringLiteral("EZ-000118")));
        // Still new after the refusal, so the next save of this same model is another creation,
        // now with a free number.
        QVERIFY(copy.isNew());

        // A creation takes its values from the answer.
        copy.setTransponderNumber(QStringLiteral("PP-5500"));
        copy.setProvider(TollProvidersModel::PrePass);
        copy.setDriverId(idOf("drivers", "lastName", "Lopez"));
        QVERIFY(save(copy, &ok));
        QVERIFY2(ok, qPrintable(copy.errorText()));
        QVERIFY(!copy.isNew());
        // Read from the service's own store and not from the logged request, so the model is
        // compared with what was really kept.
        const QVariantMap stored = server().record(tenant(), "transponders", copy.itemId().toLongLong());
        QCOMPARE(stored.value("provider").toString(), QStringLiteral("PrePass"));
        QCOMPARE(copy.driverId(), stored.value("driverId").toString());
        QCOMPARE(copy.provider(), int(TollProvidersModel::PrePass));

        // A number the service does not take.
        copy.setTransponderNumber(QStringLiteral("pp 55"));
        // The transponder exists by now, so this refusal concerns a change to a stored record and
        // not a creation.
        QVERIFY(save(copy, &ok));
        QVERIFY(!ok);
    }
};

// Unlike the guiless variant, this creates the full application object that matches the linked Qt
// modules; its event loop delivers the answers the helpers wait for.
QTEST_MAIN(TestFleetSubRecords)
#include "tst_fleetsubrecords.moc"

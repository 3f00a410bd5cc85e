/*
 * Runs the multipoint inspection model against the local test service and compares its fields and
 * requests with the service's own records and request log. Demo records are found by what they
 * hold, such as a unit number or a customer name, so the tests don't depend on the order in which
 * they were seeded. The load and save helpers turn the model's signals into a plain true or false,
 * so a test reads from top to bottom. The signed-in user is state shared by the whole program, so
 * the tests that depend on it call takeUserId() themselves.
 */
#include "common/RecordFixture.h"
#include "common/SessionTestCase.h"
#include "models/inspections/MultipointVehicleInspectionModel.h"
#include "models/inspections/VehicleInspectionModel.h"
#include "models/login/SignInReply.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// The multipoint inspection record against the local service: the demo
// inspection of truck 101 with trailer 5301 for O'Brien Hauling and its two
// photos, the defaults of a new one, the save body and the work order that
// names an inspection.
class TestMultipointInspectionRecord : public SessionTestCase
{
    Q_OBJECT

    QString idOf(const char *kind, const char *key, const QString &value)
    {
        // Ids 1 to 79 are tried in ascending order and the lowest match wins; a record with a
        // higher id is not found. Comparing as text lets a number and a string holding the same
        // digits match.
        for (qint64 id = 1; id < 80; ++id)
            if (server().record(tenant(), QString::fromLatin1(kind), id).value(key).toString() == value)
                return QString::number(id);
        return QString();
    }
    QString demoInspection()
    {
        const QString truck = idOf("trucks", "unitNumber", "101");
        const QString trailer = idOf("trailers", "unitNumber", "5301");
        // Truck and trailer must both match, so another inspection of the same truck is passed
        // over.
        for (qint64 id = 1; id < 80; ++id) {
            const QVariantMap record = server().record(tenant(), QStringLiteral("multipoint-inspections"), id);
            if (record.value("truckId").toString() == truck && record.value("trailerId").toString() == trailer)
                return QString::number(id);
        }
        return QString();
    }
    static bool load(MultipointVehicleInspectionModel &model, const QString &id)
    {
        // The spy has to exist before load(): for id 0 the signal comes while load() still runs,
        // and wait() alone would then sit out its ten seconds and fail.
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.load(id);
        // Waits for the signal and then for loading() to turn false. True means that the read
        // ended, not that it succeeded, so callers check errorText() as well.
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&model] { return !model.loading(); }, 10000);
    }
    static bool save(MultipointVehicleInspectionModel &model)
    {
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        // The signal's first argument tells success. A timeout and a refused save both give false.
        return (saved.count() > 0 || saved.wait(10000)) && saved.last().at(0).toBool();
    }

private Q_SLOTS:
    void demoInspectionReadBack()
    {
        const QString id = demoInspection();
        QVERIFY(!id.isEmpty());
        MultipointVehicleInspectionModel model;
        QVERIFY(load(model, id));
        QCOMPARE(model.errorText(), QString());
        QCOMPARE(model.customerId(), idOf("customers", "name", "O'Brien Hauling"));
        QCOMPARE(model.miles(), 414100);
        QCOMPARE(model.property("nextPm").toInt(), 425000);
        QCOMPARE(model.property("steerTiresThreadRh").toString(), QStringLiteral("10/32"));
        QCOMPARE(model.property("tireInflation").toBool(), false);
        QCOMPARE(model.property("tireInflationComment").toString(), QStringLiteral("RR inner low"));
        QCOMPARE(model.property("annualInspection").toBool(), true);
        // Work order WO-1001 names truck 101's inspection.
        QCOMPARE(model.workOrderId(), idOf("work-orders", "invoiceNumber", "WO-1001"));
        // The last request logged under the record's own path is the read that load() made.
        const QVariantMap query = server().requestLog(QStringLiteral("multipoint-inspections/%1").arg(id)).last().toMap();
        QVERIFY(query.value("query").toString().contains("mergeRelations=true"));
        // The pictures tab's counter comes before the tab is opened.
        auto *photos = qobject_cast<HttpTableListModel *>(model.photosModel());
        QCOMPARE(photos->path(), QStringLiteral("multipoint-inspections/%1/photos").arg(id));
        // The total comes with a reply of its own, so it is polled. It reaches 2 while rowCount()
        // below is still 0, because no rows have been fetched.
        QTRY_COMPARE_WITH_TIMEOUT(model.photosModel()->totalCount(), 2, 10000);
        QCOMPARE(photos->rowCount(), 0);
    }

    // The inspector picks from the company's users: a new inspection of
    // either kind holds the signed-in user's record there, which for Blue
    // Canyon's dispatcher (account 14) is record 18.
    void aNewInspectionHoldsTheSignedInUsersStaffRecord()
    {
        SignInReply::handOverUser(QJsonObject { { QStringLiteral("id"), 14 }, { QStringLiteral("userRecordId"), 18 } });
        MultipointVehicleInspectionModel multipoint;
        multipoint.load(QStringLiteral("0"));
        VehicleInspectionModel vehicle;
        vehicle.load(QStringLiteral("0"));
        // Called before the comparisons, because a failing QCOMPARE returns from the test at once
        // and would skip it.
        RecordFixture::takeUserId();
        QCOMPARE(multipoint.userId(), QStringLiteral("18"));
        QCOMPARE(vehicle.userId(), QStringLiteral("18"));
    }

    void newInspectionDefaultsAndSave()
    {
        RecordFixture::takeUserId();
        MultipointVehicleInspectionModel model;
        QSignalSpy loaded(&model, &EditModel::loaded);
        QSignalSpy changed(&model, &EditModel::dataChanged);
        model.load(QStringLiteral("0"));
        // No wait is needed: a new record makes its defaults without a reply, so both signals have
        // been sent when load() returns.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.userId(), QString::number(RightsChecker::getInstance()->getUserRecordId()));
        QVERIFY(!model.userId().isEmpty());
        // The two times are taken at different moments, so a gap below 120 seconds in either
        // direction passes.
        QVERIFY(qAbs(model.date().secsTo(DateHelper::currentServerDateTime())) < 120);
        QCOMPARE(model.miles(), 0);
        QCOMPARE(model.property("oilLevel").toBool(), false);
        model.setProperty("miles", 1200);
        model.setTruckId(idOf("trucks", "unitNumber", "102"));
        // The id "0" means no customer: it reads back as an empty string and is sent as null.
        model.setCustomerId(QStringLiteral("0"));
        QCOMPARE(model.customerId(), QString());
        QVERIFY(save(model));
        const QVariantMap post = server().requestLog(QStringLiteral("multipoint-inspections")).last().toMap();
        QCOMPARE(post.value("method").toString(), QStringLiteral("POST"));
        const QVariantMap body = post.value("body").toMap();
        // The exact count makes a key added to or dropped from the save body fail here. The work
        // order is read from the service and is not part of what the model sends.
        QCOMPARE(body.size(), 53);
        QVERIFY(!body.contains("workOrderId"));
        QVERIFY(body.value("customerId").isNull());
        QCOMPARE(body.value("truckId").toString(), idOf("trucks", "unitNumber", "102"));
        const QString id = model.itemId();
        QVERIFY(!id.isEmpty());
        // The first save gives the model its id, and the photo table has to move to that id
        // without a reload.
        QCOMPARE(qobject_cast<HttpTableListModel *>(model.photosModel())->path(),
            QStringLiteral("multipoint-inspections/%1/photos").arg(id));
        QVERIFY(save(model));
        QCOMPARE(server().requestCount(QStringLiteral("multipoint-inspections/%1").arg(id), "PUT"), 1);

        // A work order that names the inspection shows on it.
        const qint64 order = add("work-orders", { { "multipointInspectionId", id } });
        QVERIFY(order > 0);
        // The link is stored with the work order, so the open model learns of it by reading the
        // inspection again.
        QVERIFY(load(model, id));
        QCOMPARE(model.workOrderId(), QString::number(order));
    }

    void replyWithoutRecordIsNotFound()
    {
        // The record's own read only: its photos are asked for at the same time.
        const QString id = demoInspection();
        server().armFault(QStringLiteral("multipoint-inspections/%1").arg(id), 200, 1, { { "body", QVariantMap() } });
        MultipointVehicleInspectionModel model;
        // A reply of status 200 with an empty body still ends the load, so load() returns true and
        // the failure shows in errorText().
        QVERIFY(load(model, id));
        QCOMPARE(model.errorText(), QStringLiteral("Not found!"));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it for its
// signals and slots to link.
QTEST_MAIN(TestMultipointInspectionRecord)
#include "tst_multipointinspectionrecord.moc"

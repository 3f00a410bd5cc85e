#include "common/SessionTestCase.h"
#include "models/fleet/TrailerEngineHourModel.h"
#include "models/fleet/TrailerModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The trailer record against the local service: the demo trailers with their
// dimensions and trucks, saving new and stored trailers, failed and stale
// loads, the tab counters and the actions of the tabs.
class TestTrailerRecord : public SessionTestCase
{
    Q_OBJECT

    // The id of a demo trailer by its unit number.
    QString trailerId(const QString &unit)
    {
        for (qint64 id = 1; id < 60; ++id)
            if (server().record(tenant(), QStringLiteral("trailers"), id).value("unitNumber").toString()
                == unit)
                return QString::number(id);
        return QString();
    }

    static bool load(TrailerModel &trailer, const QString &id)
    {
        QSignalSpy loaded(&trailer, &EditModel::loaded);
        trailer.load(id);
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&trailer] { return !trailer.loading(); }, 10000);
    }

    static bool save(TrailerModel &trailer, bool *success)
    {
        QSignalSpy saved(&trailer, &EditModel::saved);
        trailer.save();
        if (!saved.wait(10000))
            return false;
        *success = saved.first().at(0).toBool();
        return QTest::qWaitFor([&trailer] { return !trailer.saving(); }, 10000);
    }

    QVariantMap lastBody(const QString &path, const QString &method)
    {
        const QVariantList log = server().requestLog(path);
        for (auto it = log.crbegin(); it != log.crend(); ++it)
            if (it->toMap().value("method").toString() == method)
                return it->toMap().value("body").toMap();
        return {};
    }

    static HttpTableListModel *table(TrailerModel &trailer, const char *property)
    {
        return qobject_cast<HttpTableListModel *>(trailer.property(property).value<QObject *>());
    }

    // Waits until the table has asked for its list once more than `before`.
    bool listed(const QString &path, int before)
    {
        return QTest::qWaitFor([&] { return server().requestCount(path + "/list", "GET") > before; }, 10000);
    }

private Q_SLOTS:
    void demoTrailerReadsBack()
    {
        const QString id = trailerId(QStringLiteral("5301"));
        QVERIFY(!id.isEmpty());
        TrailerModel trailer;
        QSignalSpy years(&trailer, &TrailerModel::yearChanged);
        QVERIFY(load(trailer, id));
        QCOMPARE(trailer.errorText(), QString());
        QCOMPARE(trailer.unitNumber(), QStringLiteral("5301"));
        QCOMPARE(trailer.type(), QStringLiteral("R"));
        QCOMPARE(trailer.year(), QStringLiteral("2021"));
        QCOMPARE(trailer.plate(), QStringLiteral("P5301"));
        QCOMPARE(trailer.state(), QStringLiteral("IL"));
        QCOMPARE(trailer.truck(), QStringLiteral("101"));
        QCOMPARE(trailer.driver(), QStringLiteral("Maria Lopez"));
        QCOMPARE(trailer.cargoLength(), 53);
        QCOMPARE(trailer.cargoWidth(), 8);
        QCOMPARE(trailer.rearDoorType(), QStringLiteral("Swing"));
        QVERIFY(trailer.airRide());
        QVERIFY(!trailer.straps());
        QVERIFY(trailer.expirationDate()->date().isValid());
        QCOMPARE(years.count(), 1);
        // The dimension record goes back with its id.
        QVERIFY(trailer.getCargoDimensions().value("id").toString().toInt() > 0);
        QCOMPARE(trailer.getCargoDimensions().value("trailerId").toString(), id);
        // The tables list this trailer.
        QCOMPARE(table(trailer, "engineHoursTableModel")->path(),
            QStringLiteral("trailers/%1/engine-hours").arg(id));
        QCOMPARE(table(trailer, "maintenanceTableModel")->filterModel()->data(0)->value().toString(), id);

        // A trailer without truck has no driver either.
        QVERIFY(load(trailer, trailerId(QStringLiteral("5304"))));
        QCOMPARE(trailer.truck(), QString());
        QCOMPARE(trailer.driver(), QString());
        QCOMPARE(trailer.year(), QStringLiteral("2012"));
    }

    void savesStoredTrailer()
    {
        const QString id = trailerId(QStringLiteral("5303"));
        TrailerModel trailer;
        QVERIFY(load(trailer, id));
        const QString dimension = trailer.getCargoDimensions().value("id").toString();
        trailer.setOwnerId(QStringLiteral("0"));
        trailer.setCargoHeight(60);
        trailer.setLiftGate(true);
        trailer.setMake(QStringLiteral("Great Dane"));
        bool ok = false;
        QVERIFY(save(trailer, &ok));
        QVERIFY2(ok, qPrintable(trailer.errorText()));
        const QVariantMap body = lastBody(QStringLiteral("trailers/") + id, QStringLiteral("PUT"));
        QVERIFY(body.contains("ownerId"));
        QVERIFY(body.value("ownerId").isNull());
        QVERIFY(!body.contains("truck"));
        QVERIFY(!body.contains("driver"));
        QVERIFY(!body.contains("yearColor"));
        const QVariantMap sent = body.value("dimension").toMap();
        QCOMPARE(sent.value("id").toString(), dimension);
        QCOMPARE(sent.value("insideCargoHeight").toInt(), 60);

        TrailerModel again;
        QVERIFY(load(again, id));
        QCOMPARE(again.make(), QStringLiteral("Great Dane"));
        QCOMPARE(again.cargoHeight(), 60);
        QVERIFY(again.liftGate());
        QCOMPARE(again.truck(), QStringLiteral("103"));
    }

    void newTrailerTakesItsId()
    {
        TrailerModel trailer;
        QVERIFY(load(trailer, QStringLiteral("0")));
        QCOMPARE(table(trailer, "claimsTableModel")->path(), QString());
        trailer.setUnitNumber(QStringLiteral("5390"));
        trailer.setType(QStringLiteral("DV"));
        trailer.setYear(QStringLiteral("2024"));
        trailer.setRearDoorType(QStringLiteral("RollUp"));
        trailer.setCargoLength(632);

        // A refused save keeps the trailer new.
        server().armFault(QStringLiteral("trailers"), 400, 1,
            { { "method", "POST" }, { "body", QVariantMap { { "message", "Unit taken" } } } });
        bool ok = true;
        QVERIFY(save(trailer, &ok));
        QVERIFY(!ok);
        QCOMPARE(trailer.errorText(), QStringLiteral("Unit taken"));
        QVERIFY(trailer.isNew());
        QCOMPARE(trailer.itemId(), QString());

        QVERIFY(save(trailer, &ok));
        QVERIFY2(ok, qPrintable(trailer.errorText()));
        const QVariantMap posted = lastBody(QStringLiteral("trailers"), QStringLiteral("POST"));
        QVERIFY(!posted.value("dimension").toMap().contains("id"));
        QCOMPARE(posted.value("dimension").toMap().value("trailerId").toString(), QString());
        const QString id = trailer.itemId();
        QVERIFY(id.toInt() > 0);
        QVERIFY(!trailer.isNew());
        const char *tables[] = { "inspectionsModel", "engineHoursTableModel", "maintenanceTableModel",
            "claimsTableModel", "accidentsTableModel", "chargesModel", "recurringChargesModel" };
        for (const char *name : tables)
            QVERIFY2(table(trailer, name)->path().startsWith(QStringLiteral("trailers/%1/").arg(id)), name);
        QCOMPARE(table(trailer, "filesModel")->path(), QStringLiteral("trailers/%1/files").arg(id));

        trailer.setMake(QStringLiteral("Utility"));
        server().clearRequestLog();
        QVERIFY(save(trailer, &ok));
        QVERIFY(ok);
        QCOMPARE(server().requestCount(QStringLiteral("trailers/") + id, QStringLiteral("PUT")), 1);
        QCOMPARE(server().requestCount(QStringLiteral("trailers"), QStringLiteral("POST")), 0);

        TrailerModel stored;
        QVERIFY(load(stored, id));
        QCOMPARE(stored.rearDoorType(), QStringLiteral("RollUp"));
        QCOMPARE(stored.cargoLength(), 632);
        QCOMPARE(stored.make(), QStringLiteral("Utility"));
    }

    void refusedValues_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("door");
        QTest::newRow("unknown type") << "XX"
                                      << "";
        QTest::newRow("unknown door") << "R"
                                      << "Sliding";
    }
    void refusedValues()
    {
        QFETCH(QString, type);
        QFETCH(QString, door);
        TrailerModel trailer;
        QVERIFY(load(trailer, trailerId(QStringLiteral("5305"))));
        trailer.setType(type);
        trailer.setRearDoorType(door);
        bool ok = true;
        QVERIFY(save(trailer, &ok));
        QVERIFY(!ok);
        QVERIFY(!trailer.errorText().isEmpty());
    }

    void notFoundAndStaleReplies()
    {
        const QString first = trailerId(QStringLiteral("5301"));
        const QString second = trailerId(QStringLiteral("5302"));
        TrailerModel trailer;
        server().armFault(QStringLiteral("trailers/") + first, 200, 1, { { "body", QVariantMap() } });
        QVERIFY(load(trailer, first));
        QCOMPARE(trailer.errorText(), QStringLiteral("Not found!"));
        QCOMPARE(server().requestCount(QStringLiteral("trailers/%1/counters").arg(first)), 0);

        // The reply of an earlier load comes last and is dropped.
        server().armDelay(QStringLiteral("trailers/") + first, 600);
        QSignalSpy loaded(&trailer, &EditModel::loaded);
        trailer.load(first);
        trailer.load(second);
        QVERIFY(loaded.wait(10000));
        QTest::qWait(900);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(trailer.unitNumber(), QStringLiteral("5302"));
        QCOMPARE(trailer.errorText(), QString());
    }

    void counters()
    {
        const QString id = trailerId(QStringLiteral("5301"));
        TrailerModel trailer;
        QVERIFY(load(trailer, id));
        HttpTableListModel *hours = table(trailer, "engineHoursTableModel");
        QVERIFY(QTest::qWaitFor([hours] { return hours->totalCount() == 2; }, 10000));
        QCOMPARE(table(trailer, "inspectionsModel")->totalCount(), 1);
        QCOMPARE(table(trailer, "maintenanceTableModel")->totalCount(), 1);
        QCOMPARE(trailer.commentsModel()->totalCount(), 1);

        // A key the answer leaves out counts 0; a failed answer changes nothing.
        const QString path = QStringLiteral("trailers/%1/counters").arg(id);
        server().armFault(path, 200, 1, { { "body", QVariantMap { { "engineHour", 7 } } } });
        trailer.load(id);
        QVERIFY(QTest::qWaitFor([hours] { return hours->totalCount() == 7; }, 10000));
        QCOMPARE(table(trailer, "inspectionsModel")->totalCount(), 0);
        server().armFault(path, 500, 1, { { "body", QVariantMap { { "message", "down" } } } });
        QSignalSpy errors(&trailer, &EditModel::error);
        const int before = server().requestCount(path);
        trailer.load(id);
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount(path) > before; }, 10000));
        QTest::qWait(200);
        QCOMPARE(hours->totalCount(), 7);
        QCOMPARE(errors.count(), 0);
    }

    void actionsReloadTheirTables()
    {
        const QString id = trailerId(QStringLiteral("5301"));
        TrailerModel trailer;
        QVERIFY(load(trailer, id));
        QSignalSpy errors(&trailer, &EditModel::error);

        // Empty ids send nothing; "0" names none of the trailer's own records
        // either, while a link's remove sends it and shows the refusal.
        server().clearRequestLog();
        for (const QString &empty : { QString(), QStringLiteral("0") }) {
            trailer.deleteInspection(empty);
            trailer.deleteEngineHours(empty);
            trailer.deleteMaintenance(empty);
            trailer.deleteCharge(empty);
            trailer.deleteRecurringCharge(empty);
        }
        trailer.addClaim(QString());
        trailer.deleteAccident(QString());
        QTest::qWait(200);
        QCOMPARE(server().requestCount(QStringLiteral("*"), QStringLiteral("DELETE")), 0);
        QCOMPARE(server().requestCount(QStringLiteral("*"), QStringLiteral("POST")), 0);
        trailer.deleteAccident(QStringLiteral("0"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(server().requestCount(QStringLiteral("trailers/%1/accidents/0").arg(id), "DELETE"), 1);
        errors.clear();

        // A reading deleted: its table lists again.
        const QString hours = QStringLiteral("trailers/%1/engine-hours").arg(id);
        TrailerEngineHourModel added;
        added.setTrailerId(id);
        QSignalSpy loaded(&added, &EditModel::loaded);
        added.load();
        QVERIFY(loaded.count() == 1 || loaded.wait(10000));
        QSignalSpy saved(&added, &EditModel::saved);
        added.save();
        QVERIFY(saved.wait(10000));
        QVERIFY2(saved.first().at(0).toBool(), qPrintable(added.errorText()));
        const QString reading = added.itemId();
        QVERIFY(!reading.isEmpty());
        int before = server().requestCount(hours + "/list", "GET");
        trailer.deleteEngineHours(reading);
        QVERIFY(listed(hours, before));
        QCOMPARE(server().requestCount(hours + "/" + reading, "DELETE"), 1);

        // Linking a claim, and taking it off again.
        const qint64 claim = server()
                                 .addRecords(tenant(), "claims", QVariantMap { { "caseNumber", "CL-T1" } })
                                 .value(0)
                                 .toMap()
                                 .value("id")
                                 .toLongLong();
        const QString claims = QStringLiteral("trailers/%1/claims").arg(id);
        before = server().requestCount(claims + "/list", "GET");
        trailer.addClaim(QString::number(claim));
        QVERIFY(listed(claims, before));
        QCOMPARE(server().record(tenant(), "claims", claim).value("trailerId").toString(), id);
        before = server().requestCount(claims + "/list", "GET");
        trailer.deleteClaim(QString::number(claim));
        QVERIFY(listed(claims, before));
        QVERIFY(server().record(tenant(), "claims", claim).value("trailerId").isNull());
        // Another trailer's claim cannot be taken off this one.
        trailer.deleteClaim(QString::number(claim));
        QVERIFY(errors.wait(10000));

        // A failed delete is shown and lists nothing again.
        errors.clear();
        server().armFault(QStringLiteral("trailers/%1/charges/*").arg(id), 409, 1,
            { { "body", QVariantMap { { "message", "Charge is settled" } } } });
        const QString charges = QStringLiteral("trailers/%1/charges").arg(id);
        before = server().requestCount(charges + "/list", "GET");
        trailer.deleteCharge(QStringLiteral("99"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Charge is settled"));
        QCOMPARE(server().requestCount(charges + "/list", "GET"), before);
    }

    void recurringDeleteReloadsCharges_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("chargesListed");
        QTest::newRow("no search") << QString() << true;
        QTest::newRow("searched") << QStringLiteral("fuel") << false;
    }
    void recurringDeleteReloadsCharges()
    {
        QFETCH(QString, search);
        QFETCH(bool, chargesListed);
        const QString id = trailerId(QStringLiteral("5302"));
        TrailerModel trailer;
        QVERIFY(load(trailer, id));
        table(trailer, "chargesModel")->setFilter(search);
        const QString recurring = QStringLiteral("trailers/%1/recurring-charges").arg(id);
        const QString charges = QStringLiteral("trailers/%1/charges").arg(id);
        server().armFault(recurring + "/5", 200, 1, { { "method", "DELETE" }, { "body", QVariantMap() } });
        const int before = server().requestCount(recurring + "/list", "GET");
        const int chargesBefore = server().requestCount(charges + "/list", "GET");
        trailer.deleteRecurringCharge(QStringLiteral("5"));
        QVERIFY(listed(recurring, before));
        QTest::qWait(300);
        QCOMPARE(server().requestCount(charges + "/list", "GET") > chargesBefore, chargesListed);
    }

    void inspectionFile()
    {
        const QString id = trailerId(QStringLiteral("5301"));
        TrailerModel trailer;
        QVERIFY(load(trailer, id));
        HttpTableListModel *inspections = table(trailer, "inspectionsModel");
        QSignalSpy rows(inspections, &HttpTableModel::rowsLoaded);
        inspections->select();
        QVERIFY(rows.wait(10000));
        QCOMPARE(trailer.inspectionFileName(0), QStringLiteral("inspection-5301.pdf"));
        const QString fileId = inspections->rowId(0);

        QTemporaryDir dir;
        QSignalSpy errors(&trailer, &EditModel::error);
        const QString target = dir.filePath(QStringLiteral("report.pdf"));
        const QString filePath = QStringLiteral("trailers/%1/inspections/%2/file").arg(id, fileId);
        int before = server().requestCount(filePath);
        trailer.downloadInspection(fileId, target);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(target); }, 10000));
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("%PDF"));
        QCOMPARE(errors.count(), 0);

        // A folder that cannot be written keeps nothing and says so.
        // A file holds the name of the folder, so the folder cannot be made.
        {
            QFile blocker(dir.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const QString blocked = dir.filePath(QStringLiteral("blocker/report.pdf"));
        trailer.downloadInspection(fileId, blocked);
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.last().at(0).toString(),
            QStringLiteral("Could not write the file to selected directory!"));
        QVERIFY(!QFile::exists(blocked));

        // An empty answer is no file.
        const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
        server().armFault(filePath, 200, 1, { { "bodyText", "" }, { "contentType", "application/pdf" } });
        trailer.downloadInspection(fileId, empty);
        QVERIFY(errors.wait(10000));
        QVERIFY(!QFile::exists(empty));

        // Viewing disables the view until the file has come.
        QSignalSpy shown(&trailer, &EditModel::showFile);
        QSignalSpy started(&trailer, &EditModel::fileLoadingStarted);
        before = server().requestCount(filePath);
        trailer.viewInspection(fileId, QStringLiteral("inspection-5301.pdf"));
        QVERIFY(!trailer.viewEnabled());
        QCOMPARE(started.count(), 1);
        QVERIFY(shown.wait(10000));
        QVERIFY(trailer.viewEnabled());
        QVERIFY(shown.first().at(0).toByteArray().startsWith("%PDF"));
        QVERIFY(server().requestCount(filePath) > before);

        server().armFault(filePath, 404, 1, { { "body", QVariantMap { { "message", "No file" } } } });
        errors.clear();
        trailer.viewInspection(fileId, QStringLiteral("x.pdf"));
        QVERIFY(!trailer.viewEnabled());
        QVERIFY(errors.wait(10000));
        QVERIFY(trailer.viewEnabled());
    }

    void ordersFilter()
    {
        TrailerModel trailer;
        QVERIFY(load(trailer, trailerId(QStringLiteral("5302"))));
        std::unique_ptr<TableFilterModel> first(trailer.ordersFilterModel());
        std::unique_ptr<TableFilterModel> second(trailer.ordersFilterModel());
        QVERIFY(first.get() != second.get());
        QCOMPARE(first->count(), 1);
        QCOMPARE(first->data(0)->name(), QStringLiteral("TrailerID"));
        QCOMPARE(first->data(0)->value().toString(), trailer.itemId());
    }
};

QTEST_MAIN(TestTrailerRecord)
#include "tst_trailerrecord.moc"

/*
 * Takes the violation, truck and trailer inspection models through load and save against a local
 * server, then checks the model's state and the requests the server logged. Typically the owner's
 * id is set first, "0" is loaded for a new record or an id for a stored one, and the changed
 * fields are saved. A true result from load() or save() means only that the operation ended;
 * success shows in the ok flag and errorText(). writes() and part() pick the form parts of a save
 * out of the log.
 */
#include "common/EditRecordTestCase.h"
#include "models/fleet/TrailerInspectionModel.h"
#include "models/fleet/TruckInspectionModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/safety/InspectionViolationModel.h"

#include <QFile>
#include <QTemporaryDir>

// The records kept under others against the local service: a roadside
// inspection's violations (under their inspection's id) and the periodic
// inspections of trucks and trailers with their report file (the form
// fields and the "file" part, the upload limit, the reefer's own type, and
// nothing sent without the owner).
class TestInspectionSubRecords : public EditRecordTestCase
{
    Q_OBJECT

    QTemporaryDir dir;

    // Makes a file of exactly the given size without writing its bytes, since resize() extends the
    // empty file. An empty string means that the file could not be made.
    QString file(const QString &name, qint64 size)
    {
        QFile out(dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || !out.resize(size))
            return QString();
        return out.fileName();
    }

    // The logged writes of a path, newest last.
    QVariantList writes(const QString &path)
    {
        // Other methods, such as the GET of a load, are dropped so that last() gives the save
        // under test. last() must not be called on an empty list, so callers need a save that
        // reached the server.
        QVariantList out;
        for (const QVariant &entry : server().requestLog(path)) {
            const QString method = entry.toMap().value("method").toString();
            if (method == "POST" || method == "PUT")
                out.append(entry);
        }
        return out;
    }
    static QVariantMap part(const QVariant &entry, const QString &name)
    {
        // An empty map stands for a part that was not sent, which is how the tests prove that no
        // file went along with a save.
        for (const QVariant &p : entry.toMap().value("parts").toList())
            if (p.toMap().value("name").toString() == name)
                return p.toMap();
        return {};
    }
    // Waits for the file rule, which follows a new file name one turn later.
    static bool pick(FleetInspectionModel &model, const QString &path)
    {
        // The flag is polled while the event loop runs, for up to 5 seconds; a plain check right
        // after setFileName() would come too early.
        model.setFileName(path);
        return QTest::qWaitFor([&] { return model.fileChanged(); }, 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot takes the place of the base class's slot of the same name, so the base setup
        // has to be called here.
        EditRecordTestCase::initTestCase();
        QVERIFY(dir.isValid());
    }

    void violationUnderItsInspection()
    {
        const QString inspection = QString::number(add("inspections",
            { { "reportNumber", "V-1" }, { "date", "2026-11-02" }, { "state", "TX" }, { "level", "Full" } }));
        InspectionViolationModel model;
        // The parent's id goes in before load(), because a violation's path is built from it and a
        // new violation keeps it.
        model.setInspectionId(inspection);
        QVERIFY(load(model, "0"));
        QCOMPARE(model.unit(), "1");
        QCOMPARE(model.inspectionId(), inspection);
        model.setUnit("D");
        model.setViolationCode("393.45PC");
        model.setViolationDiscovered("Hose chafed");
        model.setOos(true);
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        const QVariantMap body = saves("inspections/" + inspection + "/violations").last().toMap();
        QCOMPARE(body.value("inspectionId").toInt(), inspection.toInt());
        QCOMPARE(body.value("oos"), QVariant(true));

        InspectionViolationModel again;
        again.setInspectionId(inspection);
        QVERIFY(load(again, model.itemId()));
        QCOMPARE(again.unit(), "D");
        QCOMPARE(again.violationCode(), "393.45PC");
        QCOMPARE(InspectionViolationModel::getUnitName("d"), QString());
        QCOMPARE(InspectionViolationModel::getUnitName("2"), "Trailer");

        // The service keeps a violation's unit and what was discovered.
        again.setUnit("3");
        QVERIFY(save(again, &ok));
        QVERIFY(!ok);
        QVERIFY2(again.errorText().contains("unit"), qPrintable(again.errorText()));
    }

    void violationWithoutInspection()
    {
        // No inspection id is set, so loading "5" has to end by itself with an error instead of
        // asking the service for a path without a parent.
        InspectionViolationModel model;
        QVERIFY(load(model, "5"));
        QCOMPARE(model.errorText(), "Not found!");
        QCOMPARE(server().requestCount("inspections/*", "GET"), 0);
    }

    void truckReportUpload()
    {
        // Demo: truck 101.
        const QString truck = idByName("trucks", "101", "unitNumber");
        QVERIFY(!truck.isEmpty());
        TruckInspectionModel model;
        model.setTruckId(truck);
        QVERIFY(load(model, "0"));
        QCOMPARE(model.type(), TruckInspectionModel::Type::None);
        QVERIFY(model.date().isValid());
        QVERIFY(pick(model, file("report.pdf", 1000)));
        model.setType(TruckInspectionModel::Type::PMI);
        model.setComment("Brakes adjusted");
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        const QVariant created = writes("trucks/" + truck + "/inspections").last();
        QCOMPARE(created.toMap().value("method").toString(), "POST");
        QCOMPARE(part(created, "file").value("filename").toString(), "report.pdf");
        QCOMPARE(part(created, "file").value("size").toInt(), 1000);
        QCOMPARE(part(created, "type").value("value").toString(), "PMI");
        QCOMPARE(part(created, "truckId").value("value").toString(), truck);

        // A save without a newly picked file sends none.
        TruckInspectionModel again;
        again.setTruckId(truck);
        QVERIFY(load(again, model.itemId()));
        // Loading fills in the stored file's name without counting as a pick; if it did, the PUT
        // below would carry a file part.
        QCOMPARE(again.fileName(), "report.pdf");
        QCOMPARE(again.type(), TruckInspectionModel::Type::PMI);
        again.setComment("Brakes adjusted again");
        QVERIFY(save(again, &ok));
        QVERIFY2(ok, qPrintable(again.errorText()));
        const QVariant updated = writes("trucks/" + truck + "/inspections/" + model.itemId()).last();
        QCOMPARE(updated.toMap().value("method").toString(), "PUT");
        QVERIFY(part(updated, "file").isEmpty());
        QCOMPARE(part(updated, "comments").value("value").toString(), "Brakes adjusted again");
    }

    void uploadLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sent");
        // 25 * 1024 * 1024 = 26214400 bytes is still sent, so the limit itself is included and
        // 26214401 is the first size to be stopped.
        QTest::newRow("25 MB") << qint64(26214400) << true;
        QTest::newRow("one byte more") << qint64(26214401) << false;
    }
    void uploadLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, sent);
        const QString truck = idByName("trucks", "101", "unitNumber");
        TruckInspectionModel model;
        model.setTruckId(truck);
        QVERIFY(load(model, "0"));
        QVERIFY(pick(model, file(QStringLiteral("big-%1.pdf").arg(size), size)));
        model.setType(TruckInspectionModel::Type::AI);
        model.setComment("Annual");
        // Taken just before the save and compared as a difference, so uploads logged earlier do
        // not matter. The 26214400 row expects one more POST, the 26214401 row none: the model
        // stops that file before anything reaches the service.
        const int before = server().requestCount("trucks/*/inspections", "POST");
        bool ok = false;
        QVERIFY(save(model, &ok));
        QCOMPARE(ok, sent);
        QCOMPARE(server().requestCount("trucks/*/inspections", "POST"), before + (sent ? 1 : 0));
        if (!sent)
            QCOMPARE(model.errorText(), "File size must be less than 25 Mb!");
    }

    void reeferType_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("offered");
        // Demo trailers: reefers 5301 and 5305, dry van 5302.
        QTest::newRow("reefer 5301") << "5301" << true;
        QTest::newRow("reefer 5305") << "5305" << true;
        QTest::newRow("dry van 5302") << "5302" << false;
    }
    void reeferType()
    {
        QFETCH(QString, unit);
        QFETCH(bool, offered);
        const QString trailer = idByName("trailers", unit, "unitNumber");
        QVERIFY(!trailer.isEmpty());
        const QString type
            = server().record(tenant(), "trailers", trailer.toLongLong()).value("type").toString();
        TrailerInspectionModel model;
        model.setTrailerId(trailer);
        model.setTrailerType(type);
        // Giving the same type again must not add the reefer entry a second time: 5 common entries
        // plus one make 6 for a reefer, not 7.
        model.setTrailerType(type);
        const auto *types = static_cast<ComboBoxListModel *>(model.typesModel());
        QCOMPARE(types->rowCount(), offered ? 6 : 5);
        QVERIFY(load(model, "0"));
        model.setType(TrailerInspectionModel::Type::RUPMS);
        model.setServiceHours(4400);
        model.setComment("Reefer unit serviced");
        bool ok = false;
        QVERIFY(save(model, &ok));
        // The service too offers the reefer unit's PM service to reefers only.
        QCOMPARE(ok, offered);
        // The save is logged for the dry van too, although it is refused: the model sends RUPMS
        // even when its own list does not offer it.
        const QVariant sentEntry = writes("trailers/" + trailer + "/inspections").last();
        QCOMPARE(part(sentEntry, "type").value("value").toString(), "RUPMS");
        QCOMPARE(part(sentEntry, "serviceHours").value("value").toString(), "4400");
    }

    void trailerTypeCodes()
    {
        TrailerInspectionModel model;
        // After a lower-case letter, a two-letter code and an empty code the reefer entry is not
        // in the list, so 5 entries remain.
        for (const char *code : { "r", "RA", "" })
            model.setTrailerType(QString::fromLatin1(code));
        QCOMPARE(model.typesModel()->rowCount(), 5);
        QCOMPARE(TrailerInspectionModel::getTypeName(TrailerInspectionModel::Type::RUPMS),
            "Reefer Unit PM Service");
        QCOMPARE(TruckInspectionModel::getTypeName(TruckInspectionModel::Type(9)), QString());
    }

    void noOwnerSendsNothing()
    {
        TruckInspectionModel truck;
        QVERIFY(load(truck, "3"));
        QVERIFY(!truck.errorText().isEmpty());
        TrailerInspectionModel trailer;
        QVERIFY(load(trailer, "0"));
        trailer.setType(TrailerInspectionModel::Type::AI);
        trailer.setComment("No owner");
        // Starts as true so that the check below proves that save() itself cleared it.
        bool ok = true;
        QVERIFY(save(trailer, &ok));
        QVERIFY(!ok);
        QVERIFY(!trailer.errorText().isEmpty());
        QCOMPARE(
            server().requestCount("trucks/*", QString()) + server().requestCount("trailers/*", QString()), 0);
    }

    void unknownTypeKept()
    {
        // Demo: trailer 5301's annual inspection with its report.
        const QString trailer = idByName("trailers", "5301", "unitNumber");
        const QString id = QString::number(1);
        // The armed answer has status 200, so it is no failure: it hands the model a record whose
        // type text, "Annual", it does not know. Only a GET matches, so the PUT of the save below
        // is not caught by it.
        server().armFault("trailers/" + trailer + "/inspections/*", 200, 1,
            { { "method", "GET" },
                { "body", QVariantMap { { "id", 1 }, { "type", "Annual" }, { "fileName", "old.pdf" } } } });
        TrailerInspectionModel model;
        model.setTrailerId(trailer);
        QVERIFY(load(model, id));
        // The enum value is -1 for an unknown text, but the model keeps the text and sends it back
        // on save; otherwise editing a comment would lose the stored type.
        QCOMPARE(int(model.type()), -1);
        QCOMPARE(model.fileName(), "old.pdf");
        model.setComment("Kept");
        bool ok = false;
        QVERIFY(save(model, &ok));
        const QVariant sentEntry = writes("trailers/" + trailer + "/inspections/" + id).last();
        QCOMPARE(part(sentEntry, "type").value("value").toString(), "Annual");
        QVERIFY(part(sentEntry, "file").isEmpty());
    }
};

QTEST_MAIN(TestInspectionSubRecords)
#include "tst_inspectionsubrecords.moc"

/*
 * Drives the vehicle inspection model through reading, linking, saving, photos, comments and
 * signing, with the local service answering the requests. An Inbound inspection names an Outbound
 * one, whose values the model copies into properties ending in 2 and whose truck and driver it
 * takes over; much of the code checks when that copy is filled, replaced or dropped. Expected
 * values come from the service's records and request log as well as from fixed demo data. Armed
 * delays and faults set the order and outcome of replies, so a spy or delay has to be in place
 * before the call it watches.
 */
#include "common/SessionTestCase.h"
#include "models/files/VehicleInspectionPhotosModel.h"
#include "models/inspections/VehicleInspectionModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Type = VehicleInspectionModel::Type;
using Gauge = VehicleInspectionModel::Gauge;

// The vehicle inspection record against the local service: truck 101's
// demo pair (Outbound by Adam Admin, Inbound by Sam Safety, both with Maria
// Lopez) and truck 102's free Outbound inspection read back, the link of an
// Inbound inspection and its late replies, the save body, photos with their
// comments and the signature.
class TestVehicleInspectionRecord : public SessionTestCase
{
    Q_OBJECT

    QString idOf(const char *kind, const char *key, const QString &value)
    {
        // The lowest id from 1 to 79 whose field matches as text wins, and no match gives an empty
        // string. Callers may compare the result with a model's id directly, since both are
        // strings.
        for (qint64 id = 1; id < 80; ++id)
            if (server().record(tenant(), QString::fromLatin1(kind), id).value(key).toString() == value)
                return QString::number(id);
        return QString();
    }
    // The demo inspection of the truck with this unit number and type.
    QString inspection(const char *unit, const char *type)
    {
        const QString truck = idOf("trucks", "unitNumber", QString::fromLatin1(unit));
        // Truck and type must both match. Truck 101 has one inspection of each type, so the type
        // decides which half of the pair is returned.
        for (qint64 id = 1; id < 80; ++id) {
            const QVariantMap record = server().record(tenant(), QStringLiteral("vehicle-inspections"), id);
            if (record.value("truckId").toString() == truck && record.value("type").toString() == QLatin1String(type))
                return QString::number(id);
        }
        return QString();
    }

    static bool load(VehicleInspectionModel &model, const QString &id)
    {
        // The spy is set up before load(), since a new record can report loaded before load()
        // returns, and a later wait() would miss that signal.
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.load(id);
        // The signal may come while the model still counts as loading, so both are awaited. A read
        // that ended in an error also gives true; errorText() tells the two apart.
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&model] { return !model.loading(); }, 10000);
    }
    static bool save(VehicleInspectionModel &model)
    {
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        // Takes the success flag of the latest signal, so a refused save and a timeout both read
        // as false.
        return (saved.count() > 0 || saved.wait(10000)) && saved.last().at(0).toBool();
    }
    // The model hands out its tables as TableModel, while path() belongs to HttpTableListModel.
    // The cast gives null for a table of another class.
    static HttpTableListModel *table(TableModel *model) { return qobject_cast<HttpTableListModel *>(model); }

    // The text of a PNG data URL of a small drawing, as the pad hands it on.
    static QByteArray signature()
    {
        QImage image(120, 60, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is filled before drawing.
        image.fill(Qt::transparent);
        // Draws a 100 pixel wide zigzag in rows 30 to 36, well inside the 60 pixel height: x = 10
        // gives row 33, as 10 % 7 is 3.
        for (int x = 10; x < 110; ++x)
            image.setPixelColor(x, 30 + (x % 7), Qt::black);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // What is returned is text, not image bytes: a PNG of 300 bytes would become 400 base64
        // characters after a prefix of 22.
        return "data:image/png;base64," + png.toBase64();
    }
    static QByteArray jpeg()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return bytes;
    }
    // A stored photo's id of the inspection, posted through the service.
    qint64 postPhoto(const QString &inspectionId, const QString &name)
    {
        HttpRequest request;
        // The request and its spy are local, so the reply has to be awaited here, before both go
        // out of scope.
        QSignalSpy done(&request, &HttpRequest::finished);
        request.multipart(QStringLiteral("vehicle-inspections/%1/photos").arg(inspectionId), { { name, jpeg() } },
            HttpParams());
        if (!done.wait(10000))
            return 0;
        const HttpResult result = done.first().at(0).value<HttpResult>();
        // Zero stands for failure, be it a timeout, a result without a parser or a reply without
        // an id. Callers therefore test for an id above zero.
        return result.parser ? result.parser->first().value("id").toLongLong() : 0;
    }

private Q_SLOTS:
    void demoPairReadBack()
    {
        const QString outbound = inspection("101", "Outbound");
        const QString inbound = inspection("101", "Inbound");
        QVERIFY(!outbound.isEmpty() && !inbound.isEmpty());
        VehicleInspectionModel model;
        // The inbound half is loaded first, as it is the one that holds the link and so fills both
        // sets of properties.
        QVERIFY(load(model, inbound));
        QCOMPARE(model.errorText(), QString());
        QCOMPARE(model.type(), Type::Inbound);
        QCOMPARE(model.outboundInspectionId(), outbound);
        QCOMPARE(model.miles(), 415250);
        QCOMPARE(model.property("wipers").toBool(), false);
        QCOMPARE(model.property("wipersComment").toString(), QStringLiteral("Washer fluid low"));
        QCOMPARE(model.property("oilLevel").toBool(), true);
        QCOMPARE(model.fuelGauge(), Gauge::Quarter);
        QCOMPARE(model.defGauge(), Gauge::Half);
        QCOMPARE(model.key(), 2u);
        QCOMPARE(model.stickersModel()->displayText(), QStringLiteral("Annual inspection, ELD, IFTA"));
        QCOMPARE(model.userId(), server().record(tenant(), "vehicle-inspections", inbound.toLongLong()).value("userId").toString());
        // The copy, the truck and the driver come with the outbound fetch.
        QTRY_COMPARE_WITH_TIMEOUT(model.property("miles2").toInt(), 414385, 10000);
        // One wait on miles2 covers the checks that follow, since these values are filled from the
        // same reply. The outbound reading of 414385 also differs from the inbound 415250, so a
        // mix-up of the two sides would show.
        QCOMPARE(model.truckId(), idOf("trucks", "unitNumber", "101"));
        QCOMPARE(model.driverId(), idOf("drivers", "lastName", "Lopez"));
        QCOMPARE(model.fuelGauge2(), Gauge::Full);
        QCOMPARE(model.property("chains2").toBool(), false);
        QCOMPARE(model.property("chainsComment2").toString(), QStringLiteral("One set missing"));
        QCOMPARE(model.property("oilLevelComment2").toString(), QStringLiteral("Topped up"));
        QCOMPARE(model.property("userId2").toString(),
            server().record(tenant(), "vehicle-inspections", outbound.toLongLong()).value("userId").toString());
        // The two halves were made by different users, so a copy that took this inspection's own
        // user would fail here.
        QVERIFY(model.property("userId2").toString() != model.userId());
        QCOMPARE(model.stickersModel2()->displayText(), QStringLiteral("Annual inspection, ELD, IFTA"));
        // inboundId() is set on an Outbound inspection that another one links, so it stays empty
        // on the Inbound side.
        QCOMPARE(model.inboundId(), QString());
        // Both sides' tables and counters: the outbound side shows the
        // linked inspection, the inbound side this one.
        QCOMPARE(table(model.photosOutboundModel())->path(), QStringLiteral("vehicle-inspections/%1/photos").arg(outbound));
        QCOMPARE(table(model.filesInboundModel())->path(), QStringLiteral("vehicle-inspections/%1/files").arg(inbound));
        QTRY_VERIFY_WITH_TIMEOUT(model.photosOutboundModel()->totalCount() >= 4, 10000);
        // The counters are asked for under the inbound id, this inspection's own, and not under
        // that of the linked one.
        QVERIFY(server().requestCount(QStringLiteral("vehicle-inspections/%1/counters").arg(inbound), "GET") >= 1);

        // The outbound one names the inbound inspection that links it.
        VehicleInspectionModel issued;
        QVERIFY(load(issued, outbound));
        QCOMPARE(issued.type(), Type::Outbound);
        QCOMPARE(issued.inboundId(), inbound);
        QCOMPARE(table(issued.photosOutboundModel())->path(), QStringLiteral("vehicle-inspections/%1/photos").arg(outbound));
        // Although inboundId() is known, the inbound table of an Outbound inspection gets no path:
        // the link is followed in one direction for the tables.
        QCOMPARE(table(issued.photosInboundModel())->path(), QString());

        // Truck 102's Outbound inspection is linked by none.
        VehicleInspectionModel free;
        QVERIFY(load(free, inspection("102", "Outbound")));
        QCOMPARE(free.inboundId(), QString());
        QCOMPARE(free.driverId(), idOf("drivers", "lastName", "Khan"));
    }

    // Keys this program has no name for read -1 and go back as they came.
    void unknownKeysSentBackAsStored()
    {
        // The record is added with a type and a fuel gauge that the model's enums don't have. The
        // known gauge Half beside them shows that one unknown key doesn't spoil the others.
        const qint64 id = add("vehicle-inspections",
            { { "type", "Returned" }, { "fuelGauge", "Empty" }, { "defGauge", "Half" },
                { "truckId", idOf("trucks", "unitNumber", "103").toLongLong() } });
        QVERIFY(id > 0);
        VehicleInspectionModel model;
        QVERIFY(load(model, QString::number(id)));
        QCOMPARE(int(model.type()), -1);
        QCOMPARE(int(model.fuelGauge()), -1);
        QCOMPARE(model.defGauge(), Gauge::Half);
        // With the log cleared, the last entry for this path has to be the save, and an earlier
        // read can't be taken for it.
        server().clearRequestLog();
        QVERIFY(save(model));
        const QVariantMap body = server().requestLog(QStringLiteral("vehicle-inspections/%1").arg(id)).last().toMap().value("body").toMap();
        QCOMPARE(body.value("type").toString(), QStringLiteral("Returned"));
        QCOMPARE(body.value("fuelGauge").toString(), QStringLiteral("Empty"));
        QCOMPARE(body.value("defGauge").toString(), QStringLiteral("Half"));
        // The stored record is checked too: writing -1 or a default in place of an unknown key
        // would lose data that the user did not touch.
        QCOMPARE(server().record(tenant(), "vehicle-inspections", id).value("type").toString(), QStringLiteral("Returned"));
    }

    void replyWithoutRecordIsNotFound()
    {
        server().armFault(QStringLiteral("vehicle-inspections/*"), 200, 1, { { "body", QVariantMap() } });
        VehicleInspectionModel model;
        QSignalSpy tables(model.filesOutboundModel(), &TableModel::totalCountChanged);
        QVERIFY(load(model, inspection("101", "Outbound")));
        QCOMPARE(model.errorText(), QStringLiteral("Not found!"));
        // Without a record there is no id to build a path from, so the tables stay unset and ask
        // for nothing.
        QCOMPARE(table(model.photosOutboundModel())->path(), QString());
    }

    // An outbound reply asked for a link changed since would bring another
    // inspection's truck, driver and values: it is dropped.
    void lateOutboundReplyDropped()
    {
        const QString linked = inspection("101", "Outbound");
        const QString free = inspection("102", "Outbound");
        VehicleInspectionModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // The type is set before the link, because an Outbound inspection holds no link of its
        // own.
        model.setType(Type::Inbound);
        // Holding back the first answer by 700 ms makes the replies arrive in the opposite order
        // to the requests.
        server().armDelay(QStringLiteral("vehicle-inspections/%1").arg(linked), 700);
        // Both links are set without returning to the event loop, so the first request is still
        // open when the second link replaces it.
        model.setOutboundInspectionId(linked);
        model.setOutboundInspectionId(free);
        // 288395 is the reading of truck 102's inspection, so reaching it means that the second
        // link's reply has been applied.
        QTRY_COMPARE_WITH_TIMEOUT(model.property("miles2").toInt(), 288395, 10000);
        QCOMPARE(model.truckId(), idOf("trucks", "unitNumber", "102"));
        // The delayed answer has been sent; it changes nothing here.
        QTRY_VERIFY_WITH_TIMEOUT(server().armedFaults().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            server().requestLog(QStringLiteral("vehicle-inspections/%1").arg(linked)).size() == 1, 10000);
        // Here the wait is expected to fail: it watches for a full second whether the value moves,
        // so a passing run takes that second. Checking just once could come before the late reply
        // was handled.
        QVERIFY(!QTest::qWaitFor([&] { return model.property("miles2").toInt() != 288395; }, 1000));
        QCOMPARE(model.truckId(), idOf("trucks", "unitNumber", "102"));
        QCOMPARE(model.driverId(), idOf("drivers", "lastName", "Khan"));
    }

    void typeAndLinkMoves()
    {
        const QString outbound = inspection("101", "Outbound");
        VehicleInspectionModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // The spies are made after the load, so the counts below hold just the changes this test
        // makes.
        QSignalSpy typeChanged(&model, &VehicleInspectionModel::typeChanged);
        QSignalSpy linkChanged(&model, &VehicleInspectionModel::outboundInspectionIdChanged);
        QSignalSpy truckChanged(&model, &VehicleInspectionModel::truckChanged);
        QSignalSpy driverChanged(&model, &VehicleInspectionModel::driverChanged);
        model.setType(Type::Inbound);
        // Setting the same type again must not signal, which is why the count stays at 1 after two
        // calls.
        model.setType(Type::Inbound);
        QCOMPARE(typeChanged.count(), 1);
        model.setOutboundInspectionId(outbound);
        // The link changes at once, while the truck and the driver follow with the reply. That is
        // why the next check polls and this one does not.
        QCOMPARE(linkChanged.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(model.truckId(), idOf("trucks", "unitNumber", "101"), 10000);
        QCOMPARE(truckChanged.count(), 1);
        QCOMPARE(driverChanged.count(), 1);
        // Suggestions do not act on a linked inspection.
        model.updateDriverId(QStringLiteral("12"));
        QCOMPARE(model.driverId(), idOf("drivers", "lastName", "Lopez"));
        // Its tables: the outbound side shows the linked one.
        QCOMPARE(table(model.filesOutboundModel())->path(), QStringLiteral("vehicle-inspections/%1/files").arg(outbound));
        // Outbound drops the link, the truck, the driver and the copy.
        model.setType(Type::Outbound);
        // From here on, 2 means set once and cleared once: the type went to Inbound and back, and
        // the link, truck and driver were filled and then dropped.
        QCOMPARE(typeChanged.count(), 2);
        QCOMPARE(linkChanged.count(), 2);
        QCOMPARE(model.outboundInspectionId(), QString());
        QCOMPARE(model.truckId(), QString());
        QCOMPARE(truckChanged.count(), 2);
        QCOMPARE(driverChanged.count(), 2);
        QCOMPARE(model.property("miles2").toInt(), 0);
        QCOMPARE(model.stickersModel2()->checkedValues().size(), 0);
        QCOMPARE(table(model.filesInboundModel())->path(), QString());
        // An unlinked inspection takes a picked truck's driver, once.
        model.setTruckId(idOf("trucks", "unitNumber", "102"));
        // The driver is empty at this point, so the suggestion 12 is taken. The later 13 finds a
        // driver in place and changes nothing, so a choice already made is not overwritten.
        model.updateDriverId(QStringLiteral("12"));
        QCOMPARE(model.driverId(), QStringLiteral("12"));
        model.updateDriverId(QStringLiteral("13"));
        QCOMPARE(model.driverId(), QStringLiteral("12"));
    }

    // Every item and comment key goes, never a copy; the first save posts,
    // the next puts to the new id.
    void saveBody()
    {
        VehicleInspectionModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setType(Type::Outbound);
        model.setTruckId(idOf("trucks", "unitNumber", "104"));
        model.setProperty("tires", true);
        model.setProperty("tiresComment", QStringLiteral("New set"));
        // A copied value is changed on purpose, so that the body would show miles2 if copies were
        // sent.
        model.setProperty("miles2", 5);
        // The property is set through its integer value, while the body must carry the name of the
        // key, "Half".
        model.setProperty("fuelGauge", int(Gauge::Half));
        // The list works with ids as strings, and the body has to carry them as numbers: "1" and
        // "4" go out as 1 and 4.
        model.stickersModel()->setCheckedValues(QList<QString> { QStringLiteral("1"), QStringLiteral("4") });
        QVERIFY(save(model));
        const QVariantMap post = server().requestLog(QStringLiteral("vehicle-inspections")).last().toMap();
        QCOMPARE(post.value("method").toString(), QStringLiteral("POST"));
        const QVariantMap body = post.value("body").toMap();
        // The exact count makes a forgotten or an extra key fail, even one that no line below
        // names.
        QCOMPARE(body.size(), 74);
        // The names of the copies end in 2, so a key such as miles2 fails here and is printed by
        // name.
        for (auto it = body.cbegin(); it != body.cend(); ++it)
            QVERIFY2(!it.key().endsWith(QLatin1Char('2')), qPrintable(it.key()));
        QCOMPARE(body.value("tiresComment").toString(), QStringLiteral("New set"));
        QCOMPARE(body.value("type").toString(), QStringLiteral("Outbound"));
        QCOMPARE(body.value("fuelGauge").toString(), QStringLiteral("Half"));
        QCOMPARE(body.value("stickerTypes").toList(), (QVariantList { 1, 4 }));
        // No driver was picked, and the body carries that as null rather than as an empty string
        // or a zero.
        QVERIFY(body.value("driverId").isNull());
        QVERIFY(!model.isNew());
        const QString id = model.itemId();
        // By now the model holds the id from the first reply, so the same call has to update that
        // record and not create a second one.
        QVERIFY(save(model));
        QCOMPARE(server().requestCount(QStringLiteral("vehicle-inspections/%1").arg(id), "PUT"), 1);
    }

    void linkRulesOfTheService_data()
    {
        // Qt Test runs the test of the same name once for each row, with the columns fetched by
        // name.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("message");
        QTest::newRow("an outbound another inbound links")
            << QStringLiteral("linked") << QStringLiteral("is already linked");
        QTest::newRow("an inbound inspection") << QStringLiteral("inbound") << QStringLiteral("must name an Outbound");
    }
    void linkRulesOfTheService()
    {
        QFETCH(QString, link);
        QFETCH(QString, message);
        VehicleInspectionModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setType(Type::Inbound);
        // Truck 101's Outbound inspection is already linked by its Inbound one, which gives the
        // first refusal. Naming that Inbound one itself gives the second.
        model.setOutboundInspectionId(inspection("101", link == "linked" ? "Outbound" : "Inbound"));
        // A filled truck shows that the linked record has arrived, so the save starts with no link
        // request still open.
        QTRY_VERIFY_WITH_TIMEOUT(!model.truckId().isEmpty(), 10000);
        // The save() helper would give false for a timeout as well, so the signal is awaited here
        // and its flag checked separately.
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.first().at(0).toBool(), false);
        QVERIFY2(model.errorText().contains(message), qPrintable(model.errorText()));
        // A refused first save must leave the record new, or the next attempt would update an id
        // that does not exist.
        QVERIFY(model.isNew());
    }

    void photoRefusals_data()
    {
        // The saved column picks the record: truck 102's stored inspection, or a new one without
        // an id.
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("GIF") << true << QStringLiteral("gif") << QStringLiteral("Not supported photo format");
        QTest::newRow("unsaved") << false << QStringLiteral("jpeg") << QStringLiteral("Save the record first.");
        QTest::newRow("25 MB and one byte")
            << true << QStringLiteral("large") << QStringLiteral("big.jpg: File size must be less than 25 Mb!");
    }
    void photoRefusals()
    {
        QFETCH(bool, saved);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        VehicleInspectionModel model;
        QVERIFY(load(model, saved ? inspection("102", "Outbound") : QStringLiteral("0")));
        QSignalSpy errors(&model, &EditModel::error);
        // Clears what the load itself asked for, so that the count at the end covers the refused
        // actions alone.
        server().clearRequestLog();
        QTemporaryDir folder;
        if (kind == "gif") {
            // The length is given because the data holds zero bytes, at which a plain C string
            // would end: six characters and seven escaped bytes make 13.
            model.addPhoto(QStringLiteral("logo.gif"), QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13));
        } else if (kind == "jpeg") {
            // A photo, a comment and a signature are tried on the unsaved record. The message is
            // compared for the first error, and the request count below covers all three.
            model.addPhoto(QStringLiteral("front.jpg"), jpeg());
            model.editComment(0, QStringLiteral("1"), QStringLiteral("x"));
            model.signInspection(signature());
        } else {
            // A file one byte over the limit that holds no data: refused by its size.
            const QString path = folder.filePath(QStringLiteral("big.jpg"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The limit is 25 * 1024 * 1024 = 26214400 bytes, so this is the smallest size that
            // must be refused. resize() extends the file without the test having to write 25 MB.
            QVERIFY(file.resize(26214400 + 1));
            file.close();
            model.addLocalPhoto(path);
        }
        // Checked without waiting: these refusals are made before a request goes out, so the
        // signal has come when the call returns.
        QVERIFY(errors.count() >= 1);
        QCOMPARE(errors.first().at(0).toString(), message);
        int sent = 0;
        for (const QVariant &entry : server().requestLog(QStringLiteral("vehicle-inspections*"))) {
            const QString path = entry.toMap().value("path").toString();
            // Adds 1 for a path that belongs to a photo or a signing. The double slash finds a
            // request built with an empty id, such as vehicle-inspections//photos.
            sent += path.contains(QLatin1String("/photos")) || path.contains(QLatin1String("/generate"))
                || path.contains(QLatin1String("//"));
        }
        QCOMPARE(sent, 0);
    }

    // A comment answered after a reload moved the rows lands on its photo,
    // not on the row it was asked with; a refused one leaves the cell as it was.
    void commentsLandOnTheirPhoto()
    {
        VehicleInspectionModel model;
        const QString id = inspection("102", "Outbound");
        QVERIFY(load(model, id));
        // The order of the two uploads matters: the photo to be deleted has to be listed above the
        // one that gets the comment.
        const qint64 before = postPhoto(id, QStringLiteral("before.jpg"));
        const qint64 first = postPhoto(id, QStringLiteral("first.jpg"));
        QVERIFY(before > 0 && first > 0);
        auto *photos = qobject_cast<VehicleInspectionPhotosModel *>(model.photosOutboundModel());
        // Loading the record brings just the counters, so the rows have to be fetched before they
        // can be searched.
        QVERIFY(selectAndWait(*photos));
        // Finds a photo's present row by its id, or -1 when it isn't listed. It is called anew
        // after each change, as a reload may move the rows.
        auto rowOf = [photos](qint64 photo) {
            for (int row = 0; row < photos->rowCount(); ++row)
                if (photos->data(photos->index(row, 2), VehicleInspectionPhotosModel::IdRole).toLongLong() == photo)
                    return row;
            return -1;
        };
        const int askedRow = rowOf(first);
        // If the deleted photo were below, the commented one would keep its row and the test would
        // show nothing.
        QVERIFY(askedRow > rowOf(before));
        // The comment's answer waits while a photo before it goes and the table reloads.
        server().armDelay(QStringLiteral("vehicle-inspections/%1/photos/%2").arg(id).arg(first), 700);
        // The row and the photo id are both handed over, but the row may be out of date when the
        // answer comes. With the photos at rows 0 and 1, the comment is asked for row 1 and must
        // land on row 0.
        model.editComment(askedRow, QString::number(first), QStringLiteral("Left mirror"));
        // The spy is made before the delete, so that the reset of the reload it causes can't be
        // missed.
        QSignalSpy reset(photos, &QAbstractItemModel::modelReset);
        photos->deletePhoto(QString::number(before));
        QVERIFY(reset.wait(10000));
        // Makes sure that the rows did move; without this, a comment placed by its old row could
        // pass as well.
        QVERIFY(rowOf(first) != askedRow);
        QTRY_COMPARE_WITH_TIMEOUT(
            photos->data(photos->index(rowOf(first), 2), VehicleInspectionPhotosModel::CommentRole).toString(),
            QStringLiteral("Left mirror"), 10000);

        // A refused change leaves the cell.
        server().armFault(QStringLiteral("vehicle-inspections/%1/photos/%2").arg(id).arg(first), 500, 1,
            { { "body", QVariantMap { { "message", "Photo store is down" } } } });
        QSignalSpy errors(&model, &EditModel::error);
        // The comment reaches the service and is refused there, so the error comes with the reply
        // and has to be awaited.
        model.editComment(rowOf(first), QString::number(first), QStringLiteral("Gone"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Photo store is down"));
        // The cell still shows the last accepted text, so a new comment may be shown only once the
        // service has taken it.
        QCOMPARE(photos->data(photos->index(rowOf(first), 2), VehicleInspectionPhotosModel::CommentRole).toString(),
            QStringLiteral("Left mirror"));
    }

    void signingFilesTheSignedDocument()
    {
        const QString id = inspection("102", "Outbound");
        VehicleInspectionModel model;
        QVERIFY(load(model, id));
        // Both spies are made before signing, because the table may reload before or after
        // signatureSent comes.
        QSignalSpy sent(&model, &VehicleInspectionModel::signatureSent);
        QSignalSpy reset(model.filesOutboundModel(), &QAbstractItemModel::modelReset);
        const QByteArray text = signature();
        model.signInspection(text);
        QVERIFY(sent.wait(10000));
        QCOMPARE(sent.first().at(0).toBool(), true);
        const QVariantMap request = server().requestLog(QStringLiteral("vehicle-inspections/%1/generate").arg(id)).last().toMap();
        const QVariantMap part = request.value("parts").toList().first().toMap();
        QCOMPARE(part.value("name").toString(), QStringLiteral("file"));
        QCOMPARE(part.value("filename").toString(), QStringLiteral("signature.png"));
        // The size of the uploaded part is that of the data URL text, which shows that the model
        // passes the text on without decoding it to image bytes.
        QCOMPARE(part.value("size").toLongLong(), qint64(text.size()));
        // The reload may already have happened during the wait for signatureSent, so the count is
        // looked at before waiting again.
        QVERIFY(reset.count() > 0 || reset.wait(10000));
        auto *files = model.filesOutboundModel();
        bool listed = false;
        // Searches the shown text of all cells, so the check doesn't depend on the column that
        // holds the file name. For inspection 5 the name would be "Signed inspection 5.pdf".
        for (int row = 0; row < files->rowCount(); ++row)
            for (int column = 0; column < files->columnCount(); ++column)
                listed = listed || files->data(files->index(row, column), Qt::DisplayRole).toString()
                    == QStringLiteral("Signed inspection %1.pdf").arg(id);
        QVERIFY(listed);

        // A refused signature is reported and lets the page sign again.
        server().armFault(QStringLiteral("vehicle-inspections/%1/generate").arg(id), 500, 1,
            { { "body", QVariantMap { { "message", "Signing is down" } } } });
        QSignalSpy errors(&model, &EditModel::error);
        // Drops the first signing's signal, so that first() below is the answer to the second
        // attempt.
        sent.clear();
        model.signInspection(text);
        QVERIFY(sent.wait(10000));
        QCOMPARE(sent.first().at(0).toBool(), false);
        // The error is read without a wait of its own, so it has to be reported no later than
        // signatureSent.
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Signing is down"));
    }

    // The service takes only the text of a PNG data URL.
    void signatureMustBeADataUrl()
    {
        const QString id = inspection("102", "Outbound");
        VehicleInspectionModel model;
        QVERIFY(load(model, id));
        QSignalSpy errors(&model, &EditModel::error);
        // The model sends this text as it is, and the refusal comes back from the service, which
        // is why the error is awaited here, unlike in photoRefusals().
        model.signInspection(QByteArray("not a picture"));
        QVERIFY(errors.wait(10000));
        QVERIFY2(errors.first().at(0).toString().contains("PNG data URL"), qPrintable(errors.first().at(0).toString()));
    }
};

// Supplies main() with an application object and its event loop, on which the waits above rely for
// their replies.
QTEST_MAIN(TestVehicleInspectionRecord)
#include "tst_vehicleinspectionrecord.moc"

/*
 * Checks PhotosHttpModel and its inspection variant the way a grid sees them, through roles and
 * dataChanged. Loading has two stages: load brings the rows, then the thumbnails are fetched and
 * announced by a dataChanged that names the photo role. The tests compare a thumbnail with what
 * the service gives for the same id, and use delays, the request log and delivered notices to
 * prove that an answer lands on the right row. Adding and saving a photo are checked by their
 * signals, the request log and the bytes on disk.
 */
#include "AttachmentFixtures.h"
#include "common/SessionTestCase.h"
#include "models/files/PhotosHttpModel.h"
#include "models/files/VehicleInspectionPhotosModel.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace AttachmentFixtures;

// The photo grid of a record against the local service: its roles, the
// thumbnails that follow the rows, replaced photos announced by the service
// and the formats it takes.
class TestPhotosHttpModel : public SessionTestCase
{
    Q_OBJECT

    QString newTruck()
    {
        return newRecord(server(), session->tenant(), "trucks", { { "unitNumber", "PH-1" } });
    }

    // Counts the dataChanged emissions whose third argument, the list of changed roles, holds this
    // role; contains adds 1 or 0. Qt reads an empty list as a change of all roles, but here it
    // counts as 0.
    static int photoSignals(const QSignalSpy &changes, int role)
    {
        int count = 0;
        for (const QList<QVariant> &change : changes)
            count += change.at(2).value<QList<int>>().contains(role);
        return count;
    }

private Q_SLOTS:
    // The roles are numbered from 257, which is Qt::UserRole + 1. The inspection model puts
    // comment in third place, at 259, which moves photo from 259 to 260 and type from 260 to 261.
    void rolesAndTypes_data()
    {
        QTest::addColumn<bool>("inspection");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("photoRole");
        QTest::addColumn<int>("type");
        QTest::newRow("photos") << false << QStringList { "photoId", "format", "photo", "type" } << 259 << 0;
        QTest::newRow("inspection photos")
            << true << QStringList { "photoId", "format", "comment", "photo", "type" } << 260 << 1;
    }

    void rolesAndTypes()
    {
        QFETCH(bool, inspection);
        QFETCH(QStringList, names);
        QFETCH(int, photoRole);
        QFETCH(int, type);
        const QString truck = newTruck();
        const QString photo = uploadPhoto("trucks/" + truck, "front.png", png(40, 30));
        QVERIFY(!photo.isEmpty());
        std::unique_ptr<PhotosHttpModel> model = inspection
            ? std::make_unique<VehicleInspectionPhotosModel>()
            : std::make_unique<PhotosHttpModel>(QStringLiteral("order_photos"));
        QCOMPARE(model->limitCount(), 25);
        QStringList roleNames;
        const auto roles = model->roleNames();
        // roleNames gives a hash without an order, so the roles are read by number. 261 exists
        // just in the inspection model and is skipped for the other. The size check that follows
        // catches a role outside this range.
        for (int role = 257; role <= 261; ++role)
            if (roles.contains(role))
                roleNames.append(QString::fromLatin1(roles.value(role)));
        QCOMPARE(roleNames, names);
        QCOMPARE(roles.size(), names.size());

        // An id of 0 leaves the model without a path, and a real id given afterwards must still
        // take effect.
        model->setForeignKeys(QStringLiteral("trucks"), QStringLiteral("0"));
        QCOMPARE(model->path(), QString());
        model->setForeignKeys(QStringLiteral("trucks"), truck);
        QCOMPARE(model->path(), QStringLiteral("trucks/%1/photos").arg(truck));
        QCOMPARE(model->counterKey(), QStringLiteral("photos"));
        // Made before load, so a thumbnail that arrives while load is still waiting is counted
        // too.
        QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(load(*model));
        QCOMPARE(model->rowCount(), 1);
        const QModelIndex row = model->index(0, 0);
        QCOMPARE(model->data(row, 257).toString(), photo);
        QCOMPARE(model->data(row, 258).toString(), QStringLiteral("png"));
        // type comes right after photo in both models, so this reads role 260 or 261.
        QCOMPARE(model->data(row, photoRole + 1).toInt(), type);
        // Row 5 lies beyond the single row, and data must answer with an invalid QVariant.
        QVERIFY(!model->data(model->index(5, 0), 257).isValid());
        // The thumbnail may have come in during load already, so its absence is checked just when
        // no change has been seen. Without the condition the test would fail depending on timing.
        if (changes.isEmpty())
            QVERIFY(!model->data(row, photoRole).isValid()); // before its thumbnail
        QTRY_COMPARE_WITH_TIMEOUT(photoSignals(changes, photoRole), 1, 10000);
        QCOMPARE(model->data(row, photoRole).toByteArray(),
            download("trucks/" + truck + "/photos/" + photo + "/photoThumb"));
    }

    // The first load asks for both thumbnails while that of the first photo is held back. The list
    // is then loaded in reverse and asks again. When the held answer comes, row 0 is the second
    // photo, so a model that matched answers by row number would put the wrong picture there.
    void aLateThumbnailNeverLandsOnAnotherPhoto()
    {
        const QString truck = newTruck();
        const QString owner = "trucks/" + truck;
        // The two pictures differ in shape and in the third argument, so their thumbnails differ
        // and a mix-up shows in the comparisons at the end.
        const QString first = uploadPhoto(owner, "first.png", png(200, 100, 20));
        const QString second = uploadPhoto(owner, "second.png", png(100, 200, 220));
        PhotosHttpModel model(QStringLiteral("order_photos"));
        model.setForeignKeys(QStringLiteral("trucks"), truck);
        model.setSort(QStringLiteral("id"), Qt::AscendingOrder);
        // The first photo's thumbnail is held while the list comes back the other way round.
        server().armDelay(owner + "/photos/" + first + "/photoThumb", 800);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(load(model));
        QCOMPARE(model.data(model.index(0, 0), PhotosHttpModel::IdRole).toString(), first);
        model.setSort(QStringLiteral("id"), Qt::DescendingOrder);
        QVERIFY(load(model));
        QCOMPARE(model.data(model.index(0, 0), PhotosHttpModel::IdRole).toString(), second);
        // One request for each load. Reaching 2 shows that the held request did go out and that
        // the second load asked anew.
        QTRY_VERIFY_WITH_TIMEOUT(
            server().requestCount(owner + "/photos/" + first + "/photoThumb") == 2, 10000);
        // Row 1 is the first photo by now. Its new thumbnail has to be in before the quiet time
        // below, or its own dataChanged would end that wait.
        QTRY_VERIFY_WITH_TIMEOUT(model.data(model.index(1, 0), PhotosHttpModel::PhotoRole).isValid(), 10000);
        QVERIFY(!changes.wait(300)); // the held answer comes and is dropped
        QCOMPARE(model.data(model.index(0, 0), PhotosHttpModel::PhotoRole).toByteArray(),
            download(owner + "/photos/" + second + "/photoThumb"));
        QCOMPARE(model.data(model.index(1, 0), PhotosHttpModel::PhotoRole).toByteArray(),
            download(owner + "/photos/" + first + "/photoThumb"));
    }

    // A notice about a replaced photo carries an address and an id. The notice for truck 999999
    // has the same photo id as the real one, so the model must compare the record in the address
    // as well and not go by the id alone.
    void aReplacedPhotoRefreshesItsThumbnailOnly()
    {
        const QString truck = newTruck();
        const QString owner = "trucks/" + truck;
        const QString first = uploadPhoto(owner, "first.png", png(40, 40));
        const QString second = uploadPhoto(owner, "second.png", png(50, 40));
        PhotosHttpModel model(QStringLiteral("order_photos"));
        model.setForeignKeys(QStringLiteral("trucks"), truck);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(load(model));
        // One change for the thumbnail of each of the two rows. Waiting for both before the log is
        // cleared keeps the first requests out of the later count.
        QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 2, 10000);
        server().clearRequestLog();

        QVERIFY(session->deliver(
            1141, { { "url", "/api/app/trucks/999999/photos/" + second }, { "id", second } }));
        QVERIFY(session->deliver(
            1141, { { "url", "/api/app/" + owner + "/photos/" + second }, { "id", second } }));
        QVERIFY(changes.wait(10000));
        // Two changes from loading and one from the matching notice. A reaction to the other
        // truck, or a refresh of both rows, would bring more changes or requests.
        QCOMPARE(changes.size(), 3);
        const QVariantList asked = server().requestLog(owner + "/photos/*/photoThumb");
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().toMap()["path"].toString(),
            "/api/app/" + owner + "/photos/" + second + "/photoThumb");
        QVERIFY(!first.isEmpty());
    }

    // The bytes decide and not the name: a PNG named scan.dat is taken, while a PDF named scan.png
    // is refused. Being an image is not enough either, as the GIF shows.
    void formats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("PNG named .dat") << "scan.dat" << png(8, 8) << true;
        QTest::newRow("JPEG") << "scan.jpg" << jpeg(8, 8) << true;
        QTest::newRow("GIF") << "logo.gif" << gif() << false;
        QTest::newRow("PDF") << "scan.png" << QByteArray("%PDF-1.4\n%%EOF\n") << false;
        QTest::newRow("text") << "notes.png" << QByteArray("just some words") << false;
    }

    void formats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(PhotosHttpModel::isValidFormat(bytes), valid);
        const QString truck = newTruck();
        PhotosHttpModel model(QStringLiteral("order_photos"));
        model.setForeignKeys(QStringLiteral("trucks"), truck);
        QSignalSpy errors(&model, &PhotosHttpModel::error);
        QSignalSpy added(&model, &HttpTableModel::fileAdded);
        model.addPhoto(name, bytes);
        if (valid) {
            QVERIFY(added.wait(10000));
            QVERIFY(added.first().first().toUInt() > 0);
            // The name goes out as it was given, so scan.dat keeps its ending although the content
            // is a PNG.
            QCOMPARE(lastParts(server(), "trucks/" + truck + "/photos", "POST")["file"]
                         .toMap()["filename"]
                         .toString(),
                name);
        } else {
            // A refused format is reported inside addPhoto, so there is nothing to wait for and no
            // request to find.
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.first().first().toString(), QStringLiteral("Not supported photo format"));
            QCOMPARE(server().requestCount("trucks/" + truck + "/photos"), 0);
        }
    }

    // savePhoto has to fetch the full photo: the saved bytes are compared with the 64 by 48 upload
    // and not with a thumbnail. The test loads no rows, so the id has to be enough.
    void savePhotoWritesOrReports()
    {
        const QString truck = newTruck();
        const QString photo = uploadPhoto("trucks/" + truck, "full.png", png(64, 48));
        PhotosHttpModel model(QStringLiteral("order_photos"));
        model.setForeignKeys(QStringLiteral("trucks"), truck);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Image_1_2.png"));
        QSignalSpy errors(&model, &PhotosHttpModel::error);
        model.savePhoto(photo, target);
        // Waits for content and not just for the name, since a file can exist at length 0 before
        // its bytes are written. QFileInfo keeps what it has read, so a new one is made for each
        // try.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(target).size() > 0, 10000);
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), png(64, 48));
        model.savePhoto(photo, QStringLiteral("/dev/full/x.png"));
        // The target lies below a device and not a folder, so the write fails whatever rights the
        // user has.
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().first().toString(),
            QStringLiteral("Could not write the file to selected directory!"));
    }

    // A comment is set through setData and can be read back at once. The change must be announced
    // once, and setting the same text again must stay silent, or views would refresh for nothing.
    void inspectionComments()
    {
        const QString truck = newTruck();
        QVERIFY(!uploadPhoto("trucks/" + truck, "tyre.png", png(10, 10)).isEmpty());
        VehicleInspectionPhotosModel model;
        QCOMPARE(model.tableName(), QStringLiteral("vehicle_inspections_photos"));
        model.setForeignKeys(QStringLiteral("trucks"), truck);
        QVERIFY(load(model));
        const QModelIndex comment = model.index(0, 2);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(
            model.setData(comment, QStringLiteral("Tread worn"), VehicleInspectionPhotosModel::CommentRole));
        QCOMPARE(model.data(comment, VehicleInspectionPhotosModel::CommentRole).toString(),
            QStringLiteral("Tread worn"));
        // The index stands on column 2, yet the format comes back through it: the role picks the
        // value, not the column.
        QCOMPARE(
            model.data(comment, VehicleInspectionPhotosModel::FormatRole).toString(), QStringLiteral("png"));
        // Compares the whole role list, where photoSignals looks for one role in it. A thumbnail
        // may arrive during the test, and its dataChanged must not count as a comment; a comment
        // change that named further roles would not count either.
        const auto commentChanges = [&] {
            int count = 0;
            for (const QList<QVariant> &change : changes)
                count += change.at(2).value<QList<int>>()
                    == QList<int> { VehicleInspectionPhotosModel::CommentRole };
            return count;
        };
        QCOMPARE(commentChanges(), 1);
        model.setData(comment, QStringLiteral("Tread worn"), VehicleInspectionPhotosModel::CommentRole);
        QCOMPARE(commentChanges(), 1);
    }
};

QTEST_MAIN(TestPhotosHttpModel)
#include "tst_photoshttpmodel.moc"

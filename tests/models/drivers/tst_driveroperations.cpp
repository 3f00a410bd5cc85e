/*
 * Drives a DriverModel against the test server behind server() and checks what happens beside the
 * plain record: links to tolls, deletions, settlement files, settlement email and the photo. A
 * test loads a driver by id, sets up its signal spies, calls the model, then waits with a time
 * limit and compares the signals, the child tables and the server's request log. The log, the
 * faults and the delays live on the server rather than in a model, so a test clears or arms them
 * before the call it wants to observe.
 */
#include "common/SessionTestCase.h"
#include "models/drivers/DriverModel.h"
#include "models/tables/HttpTableListModel.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char maria[] = "1"; // two settlements, tolls, tickets, a photo
constexpr char james[] = "2"; // tolls of his own

// The driver hands out its child tables as base pointers. The cast gives null for another type and
// the callers use the result directly, so pass a model that really is an HttpTableListModel.
HttpTableListModel *table(TableModel *model)
{
    return qobject_cast<HttpTableListModel *>(model);
}

// Encodes a one-colour picture in memory, so the photo test has a real image whose proportions it
// knows.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels; filling it makes the encoded bytes
    // repeatable.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared, so the helpers stay outside that
// section.
class TestDriverOperations : public SessionTestCase
{
    Q_OBJECT

    static bool loadAndWait(DriverModel &driver, const QString &id)
    {
        // A model that is loaded a second time already has its table name and keeps it.
        if (driver.tableName().isEmpty())
            driver.setTableName(QStringLiteral("drivers"));
        // The spy has to exist before load(), which may emit at once; the count() check below
        // covers that case, since wait() sees just the later emissions.
        QSignalSpy loaded(&driver, &EditModel::loaded);
        driver.load(id);
        // True means the load has ended, not that it succeeded: the failing document in
        // photoComesWithTheDocument passes here too, and errorText() tells the two apart.
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&driver] { return !driver.loading(); }, 10000);
    }

    static bool selectAndWait(TableModel *model)
    {
        QSignalSpy rows(table(model), &HttpTableModel::rowsLoaded);
        // The wait that follows starts after select() returns, so this relies on the rows arriving
        // through the event loop.
        table(model)->select();
        return rows.wait(10000);
    }

    // value(0) gives an empty string for an empty table, where at(0) would assert; callers test
    // for that.
    static QString firstId(TableModel *model) { return table(model)->idList().value(0); }

    // Empty both when the rows do not arrive in time and when the driver has no settlement.
    QString settlementOf(DriverModel &driver)
    {
        if (!selectAndWait(driver.settlementsModel()))
            return {};
        return firstId(driver.settlementsModel());
    }

private Q_SLOTS:
    void emptyIdsSendNothing()
    {
        DriverModel driver;
        QVERIFY(loadAndWait(driver, maria));
        // The load's counters, photo and comment alert are out of the way first.
        QVERIFY(QTest::qWaitFor([&] { return !driver.driverPhoto().isEmpty(); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("drivers/*/counters") == 1; }, 10000));
        // The photo and the counters have been seen by now; this pause lets the remaining reads of
        // the load go out before the log is cleared.
        QTest::qWait(300);
        server().clearRequestLog();
        // The empty id goes through all ten calls, "0" through the last seven.
        for (const char *empty : { "", "0" }) {
            const QString id = QString::fromLatin1(empty);
            if (id.isEmpty()) {
                // An empty id would name the whole collection; "0" goes
                // out for these (zeroIdOfALinkGoesOut).
                driver.deleteToll(id);
                driver.addTicket(id);
                driver.deleteFuelCardTransactions(id);
            }
            driver.deletePto(id);
            driver.deleteDeduction(id);
            driver.deleteCharge(id);
            driver.deleteInventory(id);
            driver.deleteSettlement(id);
            driver.viewSettlement(id, QStringLiteral("x.pdf"));
            driver.sendSettlement(id, 0);
        }
        // No signal tells that nothing was sent, so the test gives a wrong request time to reach
        // the log.
        QTest::qWait(200);
        // What these would send: a write, or a settlement's file. The load's
        // own reads may still arrive on a loaded machine.
        QStringList sent;
        for (const QVariant &entry : server().requestLog()) {
            const QVariantMap request = entry.toMap();
            const QString method = request.value("method").toString();
            const QString path = request.value("path").toString();
            // A late GET of drivers/1/counters is passed over, while a DELETE on any path, a HEAD
            // or a GET below settlements is collected.
            if (method != "GET" || path.startsWith("/api/app/settlements/"))
                sent.append(method + ' ' + path);
        }
        // On failure the message lists the requests that slipped out.
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join(", ")));
        // A send that was turned down for its id must not leave the email form waiting for a file.
        QVERIFY(!driver.waitForFile());
    }

    // A link's remove sends the id it is given, "0" as well: the service's
    // refusal is what the user reads, and the table stays as it was.
    void zeroIdOfALinkGoesOut()
    {
        DriverModel driver;
        QVERIFY(loadAndWait(driver, maria));
        QSignalSpy errors(&driver, &EditModel::error);
        driver.deleteToll(QStringLiteral("0"));
        QVERIFY(errors.wait(10000));
        QVERIFY(!errors.first().at(0).toString().isEmpty());
        // One DELETE in the log shows that the id reached the service and the error is not the
        // client's own.
        QCOMPARE(server().requestCount(QStringLiteral("drivers/%1/tolls/0").arg(maria), "DELETE"), 1);
    }

    // The parts build on each other: the toll unlinked from one driver is the one that is then
    // linked to the next.
    void linksAndDeletesReloadTheirTables()
    {
        DriverModel james2;
        QVERIFY(loadAndWait(james2, james));
        QVERIFY(selectAndWait(james2.tollsModel()));
        const QString toll = firstId(james2.tollsModel());
        QVERIFY(!toll.isEmpty());

        // Created after the first select, so the emission it catches is the reload that follows
        // the delete.
        QSignalSpy jamesRows(table(james2.tollsModel()), &HttpTableModel::rowsLoaded);
        james2.deleteToll(toll);
        QVERIFY(jamesRows.wait(10000));
        QVERIFY(!table(james2.tollsModel())->idList().contains(toll));

        DriverModel driver;
        QVERIFY(loadAndWait(driver, maria));
        // One page holds all of Maria's tolls, whatever the demo gives her.
        table(driver.tollsModel())->setLimitCount(10000);
        QSignalSpy rows(table(driver.tollsModel()), &HttpTableModel::rowsLoaded);
        driver.addToll(toll);
        QVERIFY(rows.wait(10000));
        QVERIFY(table(driver.tollsModel())->idList().contains(toll));

        // Another driver's record is refused, and reported.
        QSignalSpy errors(&driver, &EditModel::error);
        james2.addToll(toll);
        driver.deleteToll(QStringLiteral("999999"));
        QVERIFY(errors.wait(10000));

        // A recurring charge goes with both tables reloaded; with a filter
        // text on the charges, only its own.
        DriverModel lena;
        QVERIFY(loadAndWait(lena, QStringLiteral("5")));
        QVERIFY(selectAndWait(lena.deductionsModel()));
        const QString charge = firstId(lena.deductionsModel());
        QVERIFY(!charge.isEmpty());
        server().clearRequestLog();
        // Both spies come before the delete, because one delete has to refresh the deductions and
        // the charges, in either order.
        QSignalSpy deductions(table(lena.deductionsModel()), &HttpTableModel::rowsLoaded);
        QSignalSpy charges(table(lena.chargesModel()), &HttpTableModel::rowsLoaded);
        lena.deleteDeduction(charge);
        QVERIFY(deductions.wait(10000));
        // The charges may have been refilled while the line above was still waiting for the
        // deductions, hence the count first.
        QVERIFY(charges.count() > 0 || charges.wait(10000));
        QVERIFY(table(lena.deductionsModel())->idList().isEmpty());
        table(lena.chargesModel())->setFilter(QStringLiteral("Escrow"));
        server().clearRequestLog();
        lena.deleteDeduction(charge); // gone: reported, nothing reloaded
        // The zero count below would hold trivially before the delete went out, so its request has
        // to be in the log first.
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestCount("drivers/*/recurring-charges/*") == 1; }, 10000));
        QTest::qWait(100);
        QCOMPARE(server().requestCount("drivers/*/charges/list"), 0);
    }

    void settlementFiles()
    {
        DriverModel driver;
        QVERIFY(loadAndWait(driver, maria));
        const QString settlement = settlementOf(driver);
        QVERIFY(!settlement.isEmpty());

        QSignalSpy shown(&driver, &EditModel::showFile);
        QSignalSpy errors(&driver, &EditModel::error);
        driver.viewSettlement(settlement, QStringLiteral("Settlement.pdf"));
        // Viewing is switched off inside the call itself and comes back with the file or with the
        // error, as the checks below show.
        QVERIFY(!driver.viewEnabled());
        QVERIFY(shown.wait(10000));
        // A PDF file begins with this signature, so the bytes are the document and not an error
        // page.
        QVERIFY(shown.first().at(0).toByteArray().startsWith("%PDF"));
        QVERIFY(driver.viewEnabled());
        // The service's error, never the file kept from the first view.
        server().armFault("settlements/*/file", 500);
        driver.viewSettlement(settlement, QStringLiteral("Settlement.pdf"));
        QVERIFY(errors.wait(10000));
        // The count is still that of the first view, so the failed one showed nothing.
        QCOMPARE(shown.count(), 1);
        QVERIFY(driver.viewEnabled());

        QTemporaryDir dir;
        const QString good = dir.filePath("s.pdf");
        driver.downloadSettlement(settlement, good);
        // The file's appearance on disk is the sign of success used here.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(good); }, 10000));
        // Emptied so that the next wait and last() speak of the folder error, not of the failed
        // view.
        errors.clear();
        // A file holds the name of the folder, so the folder cannot be made.
        {
            // The inner scope closes the file, so it is on disk before the download tries to make
            // a folder of the same name.
            QFile blocker(dir.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        driver.downloadSettlement(settlement, dir.filePath("blocker/folder/s.pdf"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.last().at(0).toString(), "Could not write the file to selected directory!");
        // The status is a success but the body is empty: the model has to report that and leave no
        // empty file behind.
        server().armFault(
            "settlements/*/file", 200, 1, { { "bodyText", "" }, { "contentType", "application/pdf" } });
        driver.downloadSettlement(settlement, dir.filePath("empty.pdf"));
        QVERIFY(errors.wait(10000));
        QVERIFY(!QFile::exists(dir.filePath("empty.pdf")));
    }

    void settlementEmail()
    {
        DriverModel driver;
        QVERIFY(loadAndWait(driver, maria));
        const QString settlement = settlementOf(driver);
        QSignalSpy message(&driver, &DriverModel::addEmailMessage);
        QSignalSpy contact(&driver, &DriverModel::addContact);
        QSignalSpy url(&driver, &DriverModel::addUrl);
        // A vendor id of 0 addresses the driver, as the contact below shows; another id addresses
        // that vendor.
        driver.sendSettlement(settlement, 0);
        // The flag is up when the call returns, so the form can start to wait at once.
        QVERIFY(driver.waitForFile());
        QVERIFY(QTest::qWaitFor([&] { return !driver.waitForFile(); }, 10000));
        QCOMPARE(message.count(), 1);
        QCOMPARE(url.count(), 1);
        QCOMPARE(url.first().at(1).toString(), QStringLiteral("settlements/%1/file").arg(settlement));
        QVERIFY(url.first().at(2).toUInt() > 0);
        QCOMPARE(contact.count(), 1);
        QCOMPARE(contact.first().at(0).toString(), "maria.lopez@example.com");
        QCOMPARE(contact.first().at(1).toString(), "Maria Lopez");

        // To a vendor: its address.
        const QVariantList vendors = server().addRecords("northwind", "vendors",
            QVariantMap { { "name", "Lopez Hauling" }, { "email", "pay@lopezhauling.example.com" } });
        // The server assigns the id, so it is read from the records it returns.
        const int vendor = vendors.value(0).toMap().value("id").toInt();
        contact.clear();
        driver.sendSettlement(settlement, vendor);
        QVERIFY(contact.wait(10000));
        QCOMPARE(contact.first().at(0).toString(), "pay@lopezhauling.example.com");
        QVERIFY(QTest::qWaitFor([&] { return !driver.waitForFile(); }, 10000));

        // A failed HEAD still lets the form go.
        url.clear();
        contact.clear();
        // The fault is limited to HEAD, the request the send makes to learn about the file before
        // it fills the form.
        server().armFault("settlements/*/file", 500, 1, { { "method", "HEAD" } });
        QSignalSpy errors(&driver, &EditModel::error);
        driver.sendSettlement(settlement, 0);
        QVERIFY(errors.wait(10000));
        QVERIFY(QTest::qWaitFor([&] { return !driver.waitForFile(); }, 10000));
        QCOMPARE(url.count(), 0);
        QCOMPARE(contact.count(), 0);

        // Overlapping sends: the form waits for the last; only the newest fills it.
        url.clear();
        message.clear();
        // The delay keeps the first send unanswered while the second starts, which makes the two
        // overlap.
        server().armDelay("settlements/*/file", 400);
        // Created after the earlier sends have finished, so it counts the changes of this pair
        // alone.
        QSignalSpy waiting(&driver, &DriverModel::waitForFileChanged);
        driver.sendSettlement(settlement, 0);
        driver.sendSettlement(settlement, 0);
        QVERIFY(QTest::qWaitFor([&] { return !driver.waitForFile(); }, 10000));
        // The first send turns the flag on, the second finds it on and emits nothing, and the end
        // of the last turns it off: two signals, not four.
        QCOMPARE(waiting.count(), 2); // on once, off once
        QCOMPARE(url.count(), 1);
        QCOMPARE(message.count(), 1);
    }

    // A stored driver's photo shows once her document has been read: one
    // photo request a load, none shown for a document that failed, and a
    // photo slower than the document shows when it comes.
    void photoComesWithTheDocument_data()
    {
        // An empty fault means both requests answer normally; the other texts select the branch in
        // the test, and shown says whether a photo is expected.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("shown");
        QTest::newRow("both answer") << QString() << true;
        QTest::newRow("the photo answers last") << QStringLiteral("photo late") << true;
        QTest::newRow("the document fails") << QStringLiteral("document fails") << false;
    }
    void photoComesWithTheDocument()
    {
        QFETCH(QString, fault);
        QFETCH(bool, shown);
        // A fault or delay left from an earlier row or test would change what this row sees.
        server().clearFaults();
        if (fault == QLatin1String("photo late"))
            QVERIFY(server().armDelay(QStringLiteral("drivers/%1/photo").arg(maria), 500) > 0);
        else if (!fault.isEmpty())
            QVERIFY(server().armFault(QStringLiteral("drivers/%1").arg(maria), 404) > 0);
        server().clearRequestLog();
        DriverModel driver;
        QVERIFY(loadAndWait(driver, maria));
        // The error text must be empty exactly in the rows that expect a photo.
        QCOMPARE(driver.errorText().isEmpty(), shown);
        if (shown) {
            QVERIFY(QTest::qWaitFor([&] { return !driver.driverPhoto().isEmpty(); }, 10000));
            QVERIFY(QTest::qWaitFor([&] { return server().requestCount("drivers/*/counters") == 1; }, 10000));
        } else {
            // Gives a photo that should stay hidden the time to turn up.
            QTest::qWait(500);
            QVERIFY(driver.driverPhoto().isEmpty());
            return;
        }
        QCOMPARE(server().requestCount("drivers/*/photo", "GET"), 1);
        // Each load asks again.
        QVERIFY(loadAndWait(driver, maria));
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("drivers/*/photo", "GET") == 2; }, 10000));
        // The wait above ends as soon as the second request is seen; the pause lets a surplus
        // third one show itself.
        QTest::qWait(300);
        QCOMPARE(server().requestCount("drivers/*/photo", "GET"), 2);
        QVERIFY(!driver.driverPhoto().isEmpty());
    }

    void photo()
    {
        DriverModel driver;
        QVERIFY(loadAndWait(driver, maria));
        QVERIFY(QTest::qWaitFor([&] { return !driver.driverPhoto().isEmpty(); }, 10000));
        // Kept for comparison: refused files and a failed upload must both leave this picture in
        // place.
        const QByteArray old = driver.driverPhoto();
        QTemporaryDir dir;
        QSignalSpy errors(&driver, &EditModel::error);

        const QString big = dir.filePath("big.jpg");
        QFile bigFile(big);
        QVERIFY(bigFile.open(QIODevice::WriteOnly));
        // Sets the size to 31,457,280 bytes without writing them one by one.
        QVERIFY(bigFile.resize(30 * 1024 * 1024));
        bigFile.close();
        // The name promises a picture and the content is text, so the refusal has to come from
        // reading the file.
        const QString text = dir.filePath("notes.png");
        QFile textFile(text);
        QVERIFY(textFile.open(QIODevice::WriteOnly));
        textFile.write("no picture here");
        textFile.close();
        server().clearRequestLog();
        driver.addPhoto(big);
        driver.addPhoto(text);
        // Compared without a wait, because both files are refused inside addPhoto() itself.
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(1).at(0).toString(), "The file is corrupted!");
        QCOMPARE(driver.driverPhoto(), old);

        const QString picture = dir.filePath("face.png");
        QFile pictureFile(picture);
        QVERIFY(pictureFile.open(QIODevice::WriteOnly));
        pictureFile.write(png(800, 400));
        pictureFile.close();

        // A faulted upload brings the old photo back; a retry uploads.
        server().armFault("drivers/*/photo", 500, 1, { { "method", "POST" } });
        driver.addPhoto(picture);
        QVERIFY(errors.wait(10000));
        QCOMPARE(driver.driverPhoto(), old);
        // The newest event id before the retry, or 0 with no events, so the query below starts
        // after everything already recorded.
        const qint64 lastEvent = server().events("northwind").isEmpty()
            ? 0
            : server().events("northwind").last().toMap().value("id").toLongLong();
        driver.addPhoto(picture);
        QImage shown;
        // The new picture is there as soon as addPhoto() returns, before the upload is answered;
        // that is why a failed upload has to bring the old one back.
        QVERIFY(shown.loadFromData(driver.driverPhoto()));
        // The 800 by 400 picture is reduced to 200 by 100, which keeps its 2:1 proportions.
        QCOMPARE(shown.width(), 200);
        QCOMPARE(shown.height(), 100);
        // Two posts: the faulted one and the retry.
        QVERIFY(
            QTest::qWaitFor([&] { return server().requestCount("drivers/*/photo", "POST") == 2; }, 10000));
        const QVariantList events = server().events("northwind", lastEvent, 5000);
        bool photoEvent = false;
        // Other events may stand beside the wanted one, so a match anywhere in the list counts.
        for (const QVariant &event : events)
            photoEvent = photoEvent || event.toMap().value("action").toInt() == 1141;
        QVERIFY(photoEvent);

        driver.removePhoto();
        // The picture goes at once, without waiting for the DELETE that is checked next.
        QVERIFY(driver.driverPhoto().isEmpty());
        QVERIFY(
            QTest::qWaitFor([&] { return server().requestCount("drivers/*/photo", "DELETE") == 1; }, 10000));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc file has to be included below it
// or the program does not link.
QTEST_MAIN(TestDriverOperations)
#include "tst_driveroperations.moc"

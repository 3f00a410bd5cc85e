/*
 * Checks a FilesViewerController, which walks a list of ids under one path and hands what it
 * fetched to the page through showFile. A test sets the path and the ids, and setIsPhoto where it
 * matters, then viewFile fetches the current item, and moveNext or movePrev change the index and
 * fetch again if there is an item that way. updateButtons comes at once but a fetched item only
 * after its answer, so the tests wait on spies and count the logged requests. updateFile goes the
 * other way: it sends edited bytes to the item on show and reports that item's index through
 * updated.
 */
#include "AttachmentFixtures.h"
#include "common/SessionTestCase.h"
#include "models/files/FilesViewerController.h"

#include <QSignalSpy>
#include <QTest>

using namespace AttachmentFixtures;

// The file viewer's controller against the local service: its arrows,
// stepping through a record's files and photos, and saving an edited image
// in place of the item on show.
class TestFilesViewerController : public SessionTestCase
{
    Q_OBJECT

    QString newTruck()
    {
        return newRecord(server(), session->tenant(), "trucks", { { "unitNumber", "FV-1" } });
    }

private Q_SLOTS:
    void arrows_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("prev");
        // With no items next is still true, so it has to be read together with showButtons. The
        // rows fit a comparison of the index with the count minus 1: that is 2 for three items and
        // 0 for one, where next is false, but -1 for none, which index 0 does not equal.
        QTest::newRow("none") << 0 << 0 << false << true << false;
        QTest::newRow("one") << 1 << 0 << false << false << false;
        QTest::newRow("first of three") << 3 << 0 << true << true << false;
        QTest::newRow("middle of three") << 3 << 1 << true << true << true;
        QTest::newRow("last of three") << 3 << 2 << true << false << true;
    }

    void arrows()
    {
        QFETCH(int, items);
        QFETCH(int, index);
        QFETCH(bool, buttons);
        QFETCH(bool, next);
        QFETCH(bool, prev);
        FilesViewerController controller;
        QStringList ids;
        for (int i = 0; i < items; ++i)
            ids.append(QString::number(i + 1));
        controller.setIdList(ids);
        controller.setCurrentIndex(index);
        QCOMPARE(controller.showButtons(), buttons);
        // The properties are read by name, as QML does. A wrong name would give an invalid
        // QVariant, which reads as false, so the rows that expect true are the ones that would
        // notice.
        QCOMPARE(controller.property("showButtons").toBool(), buttons);
        QCOMPARE(controller.showNextButton(), next);
        QCOMPARE(controller.property("nextVisible").toBool(), next);
        QCOMPARE(controller.showPrevButton(), prev);
        QCOMPARE(controller.property("prevVisible").toBool(), prev);
    }

    // The buttons spy counts the calls that took effect: 1 after viewFile, 2 after moveNext, 4
    // after the two calls with bytes and 5 after the one outside the list. Steps past either end
    // add nothing. The shown spy ends at 3, because empty bytes show no file.
    void stepsThroughFilesAndStopsAtTheEnds()
    {
        const QString truck = newTruck();
        const QVariantList stored
            = uploadFiles("trucks/" + truck, { { "a.pdf", "%PDF a" }, { "b.png", png(4, 4) } });
        FilesViewerController controller;
        controller.setPath("trucks/" + truck + "/files");
        controller.setIdList(
            { stored.at(0).toMap()["id"].toString(), stored.at(1).toMap()["id"].toString() });
        QSignalSpy shown(&controller, &FilesViewerController::showFile);
        QSignalSpy buttons(&controller, &FilesViewerController::updateButtons);
        controller.viewFile();
        QCOMPARE(buttons.size(), 1); // at once, before the answer
        QVERIFY(shown.wait(10000));
        QCOMPARE(shown.first().at(0).toString(), QStringLiteral("a.pdf"));
        QCOMPARE(shown.first().at(1).toByteArray(), QByteArray("%PDF a"));

        // Emptied so that the counts below start here; the single request found later is the one
        // for b.png.
        server().clearRequestLog();
        controller.movePrev(); // at the first: nothing
        QCOMPARE(buttons.size(), 1);
        controller.moveNext();
        QCOMPARE(controller.currentIndex(), 1);
        QVERIFY(shown.wait(10000));
        QCOMPARE(shown.last().at(0).toString(), QStringLiteral("b.png"));
        controller.moveNext(); // at the last: nothing
        QCOMPARE(controller.currentIndex(), 1);
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(server().requestCount(QStringLiteral("*")), 1);

        // Bytes the page holds already: shown without a request; none: the arrows only.
        controller.viewFile(QByteArray("logo"), QStringLiteral("logo.png"));
        // No wait is needed: with the bytes at hand showFile comes inside the call.
        QCOMPARE(shown.last().at(0).toString(), QStringLiteral("logo.png"));
        controller.viewFile(QByteArray(), QStringLiteral("nothing.png"));
        QCOMPARE(shown.size(), 3);
        QCOMPARE(buttons.size(), 4);

        // Outside the list nothing is sent.
        controller.setCurrentIndex(5);
        // Index 5 in a list of two has no id to ask for, yet the arrows are still told to update.
        controller.viewFile();
        QCOMPARE(buttons.size(), 5);
        QCOMPARE(server().requestCount(QStringLiteral("*")), 1);
    }

    // In photo mode the name comes out empty although the photo was uploaded as front.png. The
    // bytes must equal the upload, so this is the full photo and not its thumbnail.
    void photosComeWithoutAName()
    {
        const QString truck = newTruck();
        const QString photo = uploadPhoto("trucks/" + truck, "front.png", png(30, 20));
        FilesViewerController controller;
        controller.setIsPhoto(true);
        controller.setPath("trucks/" + truck + "/photos");
        controller.setIdList({ photo });
        QSignalSpy shown(&controller, &FilesViewerController::showFile);
        controller.viewFile();
        QVERIFY(shown.wait(10000));
        QCOMPARE(shown.first().at(0).toString(), QString());
        QCOMPARE(shown.first().at(1).toByteArray(), png(30, 20));
    }

    // Two requests overlap here: the slow one leaves first and is answered last. Its answer
    // belongs to an item no longer on show, so it must be dropped without a showFile and without
    // an error.
    void anEarlierAnswerNeverReplacesTheLaterItem()
    {
        const QString truck = newTruck();
        const QVariantList stored
            = uploadFiles("trucks/" + truck, { { "slow.pdf", "%PDF slow" }, { "quick.pdf", "%PDF quick" } });
        // The ids are matched by name and not by position, as a swap would put the delay on the
        // wrong file.
        const QString slow = stored.at(1).toMap()["name"] == "slow.pdf"
            ? stored.at(1).toMap()["id"].toString()
            : stored.at(0).toMap()["id"].toString();
        const QString quick = stored.at(1).toMap()["name"] == "slow.pdf"
            ? stored.at(0).toMap()["id"].toString()
            : stored.at(1).toMap()["id"].toString();
        // Has to be armed before viewFile, and to hold longer than quick.pdf needs to arrive, or
        // the answers would not cross.
        server().armDelay("trucks/" + truck + "/files/" + slow + "/file", 700);
        FilesViewerController controller;
        controller.setPath("trucks/" + truck + "/files");
        controller.setIdList({ slow, quick });
        QSignalSpy shown(&controller, &FilesViewerController::showFile);
        QSignalSpy errors(&controller, &FilesViewerController::error);
        controller.viewFile();
        controller.moveNext();
        QVERIFY(shown.wait(10000));
        QCOMPARE(shown.first().at(0).toString(), QStringLiteral("quick.pdf"));
        // Proves that the slow request did reach the service; otherwise the silence checked next
        // could mean that it was not sent.
        QTRY_VERIFY_WITH_TIMEOUT(
            server().requestCount("trucks/" + truck + "/files/" + slow + "/file") == 1, 10000);
        // A timeout is the wanted result: 300 ms pass without another showFile.
        QVERIFY(!shown.wait(300));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(errors.size(), 0);
    }

    // The name is sent with g_. in front of it, be it a whole file name or a bare format: jpeg
    // becomes g_.jpeg.
    void editedImagesReplaceTheItemOnShow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("part");
        QTest::newRow("named") << "scan.jpg"
                               << "g_.scan.jpg";
        QTest::newRow("by its format") << "jpeg"
                                       << "g_.jpeg";
    }

    void editedImagesReplaceTheItemOnShow()
    {
        QFETCH(QString, name);
        QFETCH(QString, part);
        const QString truck = newTruck();
        const QString owner = "trucks/" + truck;
        const QString first = uploadPhoto(owner, "first.png", png(20, 20));
        const QString second = uploadPhoto(owner, "second.png", png(20, 20));
        FilesViewerController controller;
        controller.setIsPhoto(true);
        controller.setPath(owner + "/photos");
        controller.setIdList({ first, second });
        // Held while the user steps on: the replaced item is still the first.
        server().armDelay(owner + "/photos/" + first, 300);
        QSignalSpy updated(&controller, &FilesViewerController::updated);
        const QByteArray edited = jpeg(16, 16);
        // No event loop runs between these two calls, so the upload cannot have been answered when
        // the index moves to 1. The controller has to keep the index it started with, which is why
        // updated must carry 0.
        controller.updateFile(edited, name);
        controller.moveNext();
        QVERIFY(updated.wait(10000));
        QCOMPARE(updated.first().first().toInt(), 0);
        const QVariantMap parts = lastParts(server(), owner + "/photos/" + first, "PUT");
        QCOMPARE(parts.keys(), QStringList { "file" });
        QCOMPARE(parts["file"].toMap()["filename"].toString(), part);
        // The photo was stored as a PNG and now gives back the JPEG bytes unchanged, so nothing on
        // the way encoded them again.
        QCOMPARE(download(owner + "/photos/" + first + "/photo"), edited);
    }

    // A driver's photo is a single item with a path of its own, so no id list is set. The upload
    // must still go out, and it reports index 0.
    void anEndpointWithoutAList()
    {
        const QString driver = newRecord(
            server(), session->tenant(), "drivers", { { "firstName", "L" }, { "lastName", "Ogo" } });
        FilesViewerController controller;
        controller.setPath("drivers/" + driver + "/photo");
        QSignalSpy updated(&controller, &FilesViewerController::updated);
        controller.updateFile(png(12, 12), QStringLiteral("png"));
        QVERIFY(updated.wait(10000));
        QCOMPARE(updated.first().first().toInt(), 0);
        // The address is expected to end in a slash, the place where an id would follow if there
        // were one.
        QCOMPARE(server().requestLog("drivers/*/photo/").last().toMap()["method"].toString(),
            QStringLiteral("PUT"));
    }

    // The error text is the message field of a JSON body if there is one. Otherwise it is the
    // standard phrase for the status, Bad Request for 400, and not the raw text of the body.
    void failedUploads_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QVariantMap>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("with a text") << 400
                                     << QVariantMap { { "body", QVariantMap { { "message", "Too big" } } } }
                                     << "Too big";
        QTest::newRow("without a message")
            << 400 << QVariantMap { { "bodyText", "no json" }, { "contentType", "text/plain" } }
            << "Bad Request";
    }

    void failedUploads()
    {
        QFETCH(int, status);
        QFETCH(QVariantMap, fault);
        QFETCH(QString, message);
        const QString truck = newTruck();
        const QString photo = uploadPhoto("trucks/" + truck, "p.png", png(8, 8));
        // QFETCH made a local copy of the map, so this entry does not change the row's own data.
        fault.insert("method", "PUT");
        server().armFault("trucks/" + truck + "/photos/" + photo, status, 1, fault);
        FilesViewerController controller;
        // setIsPhoto is not called here, and the fault on photos/<id> must still be met: the
        // upload address comes from the path and the id.
        controller.setPath("trucks/" + truck + "/photos");
        controller.setIdList({ photo });
        QSignalSpy updated(&controller, &FilesViewerController::updated);
        QSignalSpy errors(&controller, &FilesViewerController::error);
        controller.updateFile(png(8, 8), QStringLiteral("p.png"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().first().toString(), message);
        QCOMPARE(updated.size(), 0);
    }
};

QTEST_MAIN(TestFilesViewerController)
#include "tst_filesviewercontroller.moc"

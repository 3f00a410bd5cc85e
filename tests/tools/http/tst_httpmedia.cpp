/*
 * Downloads through the real HttpManager from two local servers and checks both the result and how
 * it was obtained. Tests arm an answer for a path, run an HttpRequest to its end, then read the
 * server's request log and the cache's metadata to tell a cached answer from a fetched one. Armed
 * answers and logs are cleared before each test row, but the sign-in, the event stream and the
 * media cache last for the whole run. A path used by two tests may therefore already be cached in
 * the second.
 */
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QNetworkDiskCache>
#include <QTest>

#include <memory>

using namespace HttpTestSupport;

// Files and photos download through the media cache: a second download of
// the same address is served from it, events about replaced files and photos
// drop their entries, and a download refused by another host is repeated
// once through the service.
class TestHttpMedia : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<LocalServer> storage; // another host the service sends downloads to
    const QString tenant = QString::fromLatin1(DemoAccounts::northwind);

    // Arms count answers with status 200 for the path. Answers armed for the same path are used in
    // the order they were armed, which the redirect test relies on. The bytes travel as Latin-1
    // text, and the tests here keep to ASCII. Giving a method limits the answer to that kind of
    // request.
    void armFile(LocalServer &host, const QString &path, const QByteArray &bytes, int count = 1,
        const QString &method = QString())
    {
        QVariantMap options { { "bodyText", QString::fromLatin1(bytes) }, { "contentType", "image/jpeg" },
            { "headers", QVariantMap { { "Content-Disposition", "inline; filename=\"photo.jpg\"" } } } };
        if (!method.isEmpty())
            options.insert("method", method);
        host.armFault(path, 200, count, options);
    }

    // Counts the requests that reached the service since init(). A download served from the cache
    // adds none, which is how the tests tell the two apart.
    int downloads(const QString &path) const { return int(server->requestLog(path).size()); }

    // Builds the address with initUrl(), as a request does, because the cache finds entries by
    // full URL and a bare path would not match. Metadata is invalid when there is no entry.
    bool cached(const QString &path) const
    {
        HttpRequest request;
        return HttpManager::instance()->getMediaCache()->metaData(request.initUrl(path)).isValid();
    }

    // Waits for the end before returning, since the request is a local object and is destroyed
    // with this call.
    HttpResult download(const QString &path, bool useCache = true)
    {
        HttpRequest request;
        request.getMedia(path, useCache);
        return waitForResult(request);
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        Timing::setScale(0.01);
        server = startService();
        storage = std::make_unique<LocalServer>();
        QVERIFY(server->isRunning() && storage->isRunning());
        QVERIFY(signIn(*server, DemoAccounts::admin));
        // The stream opens some time after the sign-in. Events pushed later travel over it, so the
        // tests must not start before it is up.
        QTRY_VERIFY(HttpManager::instance()->isStreamOpen());
    }

    // Runs before each data row too, so answers a row did not use up cannot leak into the next
    // one, and request counts start at 0.
    void init()
    {
        server->clearFaults();
        server->clearRequestLog();
        storage->clearFaults();
        storage->clearRequestLog();
    }

    void secondDownloadComesFromTheCache()
    {
        armFile(*server, QStringLiteral("drivers/7/photo"), "JPEG-7");
        // One answer is armed, so a second request to the service could not get the same bytes
        // from it. The log count of 1 at the end confirms that the second download stayed local.
        HttpResult result = download(QStringLiteral("drivers/7/photo"));
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        QCOMPARE(result.file.content, QByteArray("JPEG-7"));
        QCOMPARE(result.file.fileName, QStringLiteral("photo.jpg"));
        // The length of "JPEG-7".
        QCOMPARE(result.file.size, quint32(6));
        QVERIFY(cached(QStringLiteral("drivers/7/photo")));

        result = download(QStringLiteral("drivers/7/photo"));
        QVERIFY(result.isSuccess());
        QCOMPARE(result.file.content, QByteArray("JPEG-7"));
        QCOMPARE(downloads(QStringLiteral("drivers/7/photo")), 1);
    }

    // A download that does not use the cache asks the service even with a
    // copy kept, and keeps the service's answer in place of the old copy.
    void uncachedDownloadAsksTheServiceAndKeepsItsAnswer()
    {
        const QString path = QStringLiteral("drivers/8/photo");
        armFile(*server, path, "JPEG-OLD");
        QCOMPARE(download(path).file.content, QByteArray("JPEG-OLD"));
        armFile(*server, path, "JPEG-NEW");
        HttpResult result = download(path, false);
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        QCOMPARE(result.file.content, QByteArray("JPEG-NEW"));
        // Two requests so far: the first download and the uncached one. The count is still 2 after
        // the last download, which gets the new bytes from the cache.
        QCOMPARE(downloads(path), 2);
        result = download(path);
        QCOMPARE(result.file.content, QByteArray("JPEG-NEW"));
        QCOMPARE(downloads(path), 2);
    }

    void replacedFilesAndPhotosLeaveTheCache_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("dropped");
        // The address in the event may carry the /api/app/ prefix or not; entries are found either
        // way. A photo event for trucks/3 drops both the photo and its thumbnail, and a file event
        // drops the address with "/file" added.
        QTest::newRow("photo") << 1141 << "/api/app/trucks/3"
                               << QStringList { "trucks/3/photo", "trucks/3/photoThumb" };
        QTest::newRow("file") << 1140 << "orders/5/files/9" << QStringList { "orders/5/files/9/file" };
    }

    void replacedFilesAndPhotosLeaveTheCache()
    {
        QFETCH(int, code);
        QFETCH(QString, url);
        QFETCH(QStringList, dropped);
        // A neighbour that no event names. It must survive, which shows that the cache is not
        // simply emptied.
        const QString kept = QStringLiteral("trucks/4/photo");
        for (const QString &path : dropped + QStringList { kept }) {
            armFile(*server, path, "old");
            QVERIFY(download(path).isSuccess());
            QVERIFY(cached(path));
        }
        HttpRequest listening; // every live request drops the entries
        // Created before the event is pushed, so that the signal cannot be missed.
        QSignalSpy events(HttpManager::instance(), &HttpManager::newEvent);
        server->pushEvent(tenant, code, { { "url", url } });
        QVERIFY(events.wait());
        for (const QString &path : dropped) {
            QVERIFY2(!cached(path), qPrintable(path));
            armFile(*server, path, "new");
            QCOMPARE(download(path).file.content, QByteArray("new"));
            // One request filled the cache and one followed the event. Had the entry stayed, the
            // count would still be 1 and the bytes "old".
            QCOMPARE(downloads(path), 2);
        }
        QVERIFY(cached(kept));
    }

    // The service sends the download to another host, which refuses it: one
    // more try through the service's own address, with the cache entries
    // gone. A second refusal is the answer.
    void refusedByAnotherHostTriedOnceMore_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::newRow("refused once") << 1;
        QTest::newRow("refused twice") << 2;
    }

    void refusedByAnotherHostTriedOnceMore()
    {
        QFETCH(int, refusals);
        // The row's number is part of the path, so a file cached by the first row cannot answer
        // the second.
        const QString path = QStringLiteral("files/%1/file").arg(refusals);
        const QString blob = QStringLiteral("/api/app/blobs/%1").arg(refusals);
        const QString elsewhere = storage->hostUrl() + blob;
        // The redirects are armed before the file, so they are used up first. With 1 refusal the
        // service redirects, storage answers 403, and the repeat gets "PDF-3". With 2 the repeat
        // is redirected and refused as well, the file answer is left over, and the storage message
        // becomes the error text. The service sees two requests in both rows.
        server->armFault(path, 302, refusals, { { "location", elsewhere } });
        storage->armFault(blob, 403, refusals, { { "body", QVariantMap { { "message", "Link expired" } } } });
        armFile(*server, path, "PDF-3");
        const HttpResult result = download(path);
        QCOMPARE(storage->requestLog(blob).size(), refusals);
        QCOMPARE(downloads(path), 2);
        if (refusals == 1) {
            QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
            QCOMPARE(result.file.content, QByteArray("PDF-3"));
        } else {
            QCOMPARE(result.status, 403);
            QCOMPARE(result.errorText, QStringLiteral("Link expired"));
        }
    }

    void refusedByTheServiceIsTheAnswer()
    {
        // No redirect took place, so there is nothing to repeat: one request, and its 403 is the
        // result.
        server->armFault(QStringLiteral("files/5/file"), 403, 1);
        const HttpResult result = download(QStringLiteral("files/5/file"));
        QCOMPARE(result.status, 403);
        QCOMPARE(downloads(QStringLiteral("files/5/file")), 1);
    }

    void headGivesNameAndSizeAndLeavesTheCache()
    {
        server->armFault(QStringLiteral("files/6/file"), 200, 1,
            { { "method", "HEAD" }, { "bodyText", "%PDF-1.7 twelve" }, { "contentType", "application/pdf" },
                { "headers",
                    QVariantMap { { "Content-Disposition", "attachment; filename=\"Rate.pdf\"" } } } });
        HttpRequest request;
        request.head(QStringLiteral("files/6/file"));
        const HttpResult result = waitForResult(request);
        QVERIFY(result.isSuccess());
        QCOMPARE(result.file.fileName, QStringLiteral("Rate.pdf"));
        // The length of the armed text. A HEAD answer brings no body, so the size has to come from
        // the headers, and the content stays empty.
        QCOMPARE(result.file.size, quint32(15));
        QVERIFY(result.file.content.isEmpty());
        QVERIFY(!cached(QStringLiteral("files/6/file")));
    }

    void uploadReplacesTheCachedCopy_data()
    {
        QTest::addColumn<bool>("usePost");
        QTest::addColumn<bool>("stillCached");
        // An upload with PUT replaces what the address holds, so the kept copy must go. A POST to
        // the same address leaves it in place.
        QTest::newRow("put") << false << false;
        QTest::newRow("post") << true << true;
    }

    void uploadReplacesTheCachedCopy()
    {
        QFETCH(bool, usePost);
        QFETCH(bool, stillCached);
        const QString path = QStringLiteral("drivers/8/photo");
        // Limited to GET because an earlier test may have left this path in the cache. The
        // download then needs no request, and the unused answer would otherwise be taken by the
        // upload.
        armFile(*server, path, "old", 1, QStringLiteral("GET"));
        QVERIFY(download(path).isSuccess());
        QVERIFY(cached(path));
        server->armFault(path, 200, 1, { { "body", QVariantMap { { "ok", true } } } });
        HttpRequest upload;
        upload.multipart(path, { { "new.jpg", QByteArray("new") } }, {}, usePost, QStringLiteral("file"));
        QVERIFY(waitForResult(upload).isSuccess());
        QCOMPARE(cached(path), stillCached);
    }
};

QTEST_GUILESS_MAIN(TestHttpMedia)
#include "tst_httpmedia.moc"

/*
 * Drives the asynchronous reads and writes of FileConverter against real files in a temporary
 * folder and checks what reaches the callback. Most tests go through collect(), which supplies the
 * context object, runs the event loop until a result arrives and hands back the results as a list,
 * so a missing or doubled delivery shows as a wrong list. The last test does without it, because
 * there the context has to die before any event is processed.
 */
#include "common/TestEnvironment.h"
#include "tools/converters/FileConverter.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>
#include <optional>

// File reads and writes on the thread pool, delivered to a context.
class TestFileAsync : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    QTemporaryDir dir;

    // Waits for the one delivery and checks that no second one follows.
    template<typename Result>
    static QList<Result> collect(const std::function<void(QObject *, std::function<void(Result)>)> &start)
    {
        // The results are tied to this object, so it has to live until the event loop has
        // delivered them.
        QObject context;
        QList<Result> results;
        start(&context, [&results](Result r) { results.append(r); });
        // After 5 s without a delivery the list goes back empty, and the comparison in the calling
        // test fails.
        if (!QTest::qWaitFor([&results] { return !results.isEmpty(); }, 5000))
            return results;
        // Drains the pool first and the event queue second: a worker still running could otherwise
        // post a second result after the queue was emptied.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        return results;
    }

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void writeThenRead()
    {
        const QString path = dir.filePath(QStringLiteral("out.bin"));
        // 3 MiB, 3145728 bytes, so the round trip is tried with more than a few bytes. The write
        // takes a URL and the read a plain path to the same file.
        const QByteArray data(3 * 1024 * 1024, 'x');
        const auto written = collect<bool>([&](QObject *context, std::function<void(bool)> done) {
            FileConverter::writeFileAsync(QUrl::fromLocalFile(path), data, context, done);
        });
        QCOMPARE(written, QList<bool>({ true }));
        const auto read = collect<QByteArray>([&](QObject *context, std::function<void(QByteArray)> done) {
            FileConverter::readFileAsync(path, context, [done](const QByteArray &bytes) { done(bytes); });
        });
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first(), data);
    }

    void emptyDataWritesAnEmptyFile()
    {
        const QString path = dir.filePath(QStringLiteral("empty.bin"));
        const auto written = collect<bool>([&](QObject *context, std::function<void(bool)> done) {
            FileConverter::writeFileAsync(path, QByteArray(), context, done);
        });
        QCOMPARE(written, QList<bool>({ true }));
        // Needed beside the size check, as QFile::size() is 0 for a file that does not exist too.
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile(path).size(), 0);
    }

    void readMissingFile()
    {
        const auto read = collect<QByteArray>([&](QObject *context, std::function<void(QByteArray)> done) {
            FileConverter::readFileAsync(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing"))),
                context, [done](const QByteArray &bytes) { done(bytes); });
        });
        // A failed read still calls back, once, with an empty array.
        QCOMPARE(read, QList<QByteArray>({ QByteArray() }));
    }

    void writeMakesTheMissingFolder()
    {
        const QString path = dir.filePath(QStringLiteral("no/such/folder/out.bin"));
        const auto written = collect<bool>([&](QObject *context, std::function<void(bool)> done) {
            FileConverter::writeFileAsync(path, QByteArrayLiteral("some bytes"), context, done);
        });
        QCOMPARE(written, QList<bool>({ true }));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArrayLiteral("some bytes"));
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("path");
        // /dev/full is a device, so no folder of that name can be made to hold out.bin.
        QTest::newRow("a folder a file blocks") << QStringLiteral("/dev/full/out.bin");
        // Opens fine, takes no byte: a full disk.
        QTest::newRow("/dev/full") << QStringLiteral("/dev/full");
        QTest::newRow("a folder") << dir.path();
    }

    void writeFailures()
    {
        QFETCH(QString, path);
        const auto written = collect<bool>([&](QObject *context, std::function<void(bool)> done) {
            FileConverter::writeFileAsync(path, QByteArrayLiteral("some bytes"), context, done);
        });
        QCOMPARE(written, QList<bool>({ false }));
        // The device must still be there after the write and must not have become a regular file,
        // as replacing the target by a renamed file could do.
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists()
            && !QFileInfo(QStringLiteral("/dev/full")).isFile());
    }

    void contextDestroyedFirst()
    {
        const QString path = dir.filePath(QStringLiteral("late.bin"));
        int calls = 0;
        {
            // No event is processed inside this block, so a queued result cannot arrive before the
            // context is gone.
            QObject context;
            FileConverter::writeFileAsync(
                path, QByteArray(1024 * 1024, 'y'), &context, [&calls](bool) { ++calls; });
            // May run before, during or after the write; only the number of callbacks matters
            // here, not the bytes.
            FileConverter::readFileAsync(path, &context, [&calls](const QByteArray &) { ++calls; });
        }
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
        // The write itself still happened.
        QTRY_COMPARE(QFile(path).size(), qint64(1024 * 1024));
    }
};

QTEST_GUILESS_MAIN(TestFileAsync)
#include "tst_fileasync.moc"

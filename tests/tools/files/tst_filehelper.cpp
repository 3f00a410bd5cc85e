/*
 * Runs FileHelper's functions, and FileSaveDialog::getValidPath(), against expected names and
 * against real files. The tests on names and URLs take data rows, while those on reading, writing
 * and free paths work inside one temporary folder that the whole class shares. Files written by
 * one test are still there for the next, so each test uses file names of its own. The last test
 * reaches FileHelper through QML instead of C++.
 */
#include "application/Application.h"
#include "common/PdfFixtures.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "quickitems/filesavedialog/FileSaveDialog.h"
#include "tools/files/FileHelper.h"

#include <QApplication>
#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Small file operations for the pages and the models.
class TestFileHelper : public QObject
{
    Q_OBJECT

private:
    // Built in initTestCase(), so it is there before the first test, and kept until the test
    // object goes.
    std::unique_ptr<TestEnvironment> env;
    // Deleted with its contents when the test object is destroyed; as a member it already exists
    // when the _data slots ask for its path.
    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void uniqName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("result");

        QTest::newRow("free") << "report.pdf" << QStringList { "other.pdf" } << "report.pdf";
        // The number counts up from 1 until the name is free: with the plain name and (1) taken,
        // (2) is next.
        QTest::newRow("next free number")
            << "report.pdf" << QStringList { "report.pdf", "report(1).pdf" } << "report(2).pdf";
        // The number goes in before the first dot, so "archive" is the base and ".tar.gz" stays
        // together as the suffix.
        QTest::newRow("suffix after the first dot")
            << "archive.tar.gz" << QStringList { "archive.tar.gz" } << "archive(1).tar.gz";
        // The dot is added even when there is no suffix, which leaves a trailing one.
        QTest::newRow("no suffix keeps the dot") << "README" << QStringList { "README" } << "README(1).";
        // Names differing only in case count as different, so nothing is renamed here.
        QTest::newRow("case counts") << "Report.pdf" << QStringList { "report.pdf" } << "Report.pdf";
        // "%1" is what QString::arg() replaces, so a name containing it must come through as plain
        // text.
        QTest::newRow("percent in the base") << "100%1.pdf" << QStringList { "100%1.pdf" } << "100%1(1).pdf";
    }

    void uniqName()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, taken);
        QFETCH(QString, result);
        QCOMPARE(FileHelper::uniqName(name, taken), result);
    }

    void writeReadRemove()
    {
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        QVERIFY(FileHelper::write(path, QByteArrayLiteral("first")));
        // Writing again replaces the content: the result is "second", not "firstsecond".
        QVERIFY(FileHelper::write(path, QByteArrayLiteral("second")));
        QCOMPARE(FileHelper::read(path), QByteArrayLiteral("second"));
        // Empty bytes empty the file and still report false.
        QVERIFY(!FileHelper::write(path, QByteArray()));
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile(path).size(), 0);
        QVERIFY(FileHelper::remove(path));
        // Removing a file that is already gone reports false.
        QVERIFY(!FileHelper::remove(path));
        QCOMPARE(FileHelper::read(path), QByteArray()); // missing: empty, no error
    }

    void writeMakesTheMissingFolder()
    {
        // Two levels, "no" and "such", are missing, so the whole chain has to be created and not
        // just the last folder.
        const QString path = dir.filePath(QStringLiteral("no/such/file.txt"));
        QVERIFY(FileHelper::write(path, QByteArrayLiteral("bytes")));
        QCOMPARE(FileHelper::read(path), QByteArrayLiteral("bytes"));
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("path");
        // /dev/full is a device file on Linux, so no folder can be made beneath it.
        QTest::newRow("a folder a file blocks") << QStringLiteral("/dev/full/file.txt");
        // Opening this device works but writing to it fails as if the disk were full, so write()
        // has to notice errors that come after a successful open.
        QTest::newRow("a full disk") << QStringLiteral("/dev/full");
        QTest::newRow("a folder") << dir.path();
    }

    void writeFailures()
    {
        QFETCH(QString, path);
        QVERIFY(!FileHelper::write(path, QByteArrayLiteral("bytes")));
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("path") << "/home/user/photo.jpg"
                              << "photo.jpg";
        QTest::newRow("bare name") << "photo.jpg"
                                   << "photo.jpg";
        // Nothing follows the last slash, so the name is empty and not "user".
        QTest::newRow("ending in a slash") << "/home/user/"
                                           << "";
    }

    void fileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(FileHelper::fileName(path), name);
    }

    void localPath_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("path");
        QTest::newRow("a save dialog's file") << QUrl(QStringLiteral("file:///tmp/fleet%20charts/May%20chart.pdf"))
                                              << "/tmp/fleet charts/May chart.pdf";
        // "%25" is decoded once to a percent sign; decoding the result a second time could damage
        // such names.
        QTest::newRow("a percent sign kept") << QUrl(QStringLiteral("file:///tmp/100%25.pdf")) << "/tmp/100%.pdf";
        // A URL that is not a local file gives an empty path, which callers can test for.
        QTest::newRow("a web address") << QUrl(QStringLiteral("https://example.com/chart.pdf")) << "";
        QTest::newRow("a resource") << QUrl(QStringLiteral("qrc:/res/html/chart.html")) << "";
    }

    void localPath()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, path);
        QCOMPARE(FileHelper::localPath(url), path);
    }

    // The rows build up one rule: keep what follows the last slash or backslash, drop leading dots
    // and control characters, and if nothing is left use "file-" plus the id, or just "file"
    // without one.
    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "a.pdf"
                               << "7"
                               << "a.pdf";
        QTest::newRow("up and out") << "../escape.txt"
                                    << "7"
                                    << "escape.txt";
        // Backslashes separate folders on every platform, since the name may come from a system
        // other than the one running.
        QTest::newRow("backslashes") << "..\\..\\boot.ini"
                                     << "7"
                                     << "boot.ini";
        QTest::newRow("mixed folders") << "C:\\Users/pat\\scan.png"
                                       << "7"
                                       << "scan.png";
        QTest::newRow("hidden file") << "...profile"
                                     << "7"
                                     << "profile";
        // The tab and the newline are removed, not replaced by another character.
        QTest::newRow("controls") << QStringLiteral("in\tvoice\n.pdf") << "7"
                                  << "invoice.pdf";
        QTest::newRow("inner dots stay") << "a..b.pdf"
                                         << "7"
                                         << "a..b.pdf";
        // The last part is "..", which loses both dots and leaves nothing, so the id 42 supplies
        // the name.
        QTest::newRow("nothing left") << "../.."
                                      << "42"
                                      << "file-42";
        QTest::newRow("ends in a slash") << "reports/"
                                         << "3"
                                         << "file-3";
        QTest::newRow("no id") << ""
                               << ""
                               << "file";
        // Both name and id are inserted as plain text, so "%2" and "%1" must not be taken as
        // placeholders.
        QTest::newRow("percent stays") << "%2 of %1.pdf"
                                       << "1"
                                       << "%2 of %1.pdf";
    }

    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QString, safe);
        QCOMPARE(FileHelper::safeFileName(name, id), safe);
    }

    void savePathsStayInTheFolder_data()
    {
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("name");
        QTest::newRow("up and out") << "../../escape.txt"
                                    << "escape.txt";
        QTest::newRow("backslashes") << "..\\boot.ini"
                                     << "boot.ini";
        QTest::newRow("taken, with %2 in it: the file chosen") << "100%2.pdf"
                                                              << "100%2.pdf";
    }

    void savePathsStayInTheFolder()
    {
        QFETCH(QString, proposed);
        QFETCH(QString, name);
        // Written again for each row, but only the last row proposes this name; there the existing
        // file's path comes back without a number added.
        QVERIFY(FileHelper::write(dir.filePath(QStringLiteral("100%2.pdf")), "taken"));
        // "../../escape.txt" would land two levels up; only its last part is joined to the folder.
        QCOMPARE(FileSaveDialog::getValidPath(dir.path(), proposed), dir.filePath(name));
    }

    void freePath()
    {
        const QString wanted = dir.filePath(QStringLiteral("invoice.pdf"));
        // A path that is free comes back unchanged.
        QCOMPARE(FileHelper::freePath(wanted), wanted);
        QVERIFY(FileHelper::write(wanted, "1"));
        // Each write takes the name just returned, so the steps must stay in this order to reach
        // the next candidate.
        QCOMPARE(FileHelper::freePath(wanted), dir.filePath(QStringLiteral("invoice - Copy.pdf")));
        QVERIFY(FileHelper::write(dir.filePath(QStringLiteral("invoice - Copy.pdf")), "2"));
        // The first copy carries no number, so counting starts at (2).
        QCOMPARE(FileHelper::freePath(wanted), dir.filePath(QStringLiteral("invoice - Copy (2).pdf")));
        const QString bare = dir.filePath(QStringLiteral("report"));
        QVERIFY(FileHelper::write(bare, "3"));
        // As in uniqName(), a name without a suffix gains a trailing dot.
        QCOMPARE(FileHelper::freePath(bare), dir.filePath(QStringLiteral("report - Copy.")));
    }

    void isValidFormat()
    {
        const QByteArray pdf = PdfFixtures::makePdf(1);
        // Only the bytes and the accepted types are passed, with no file name, so the content
        // decides the format.
        QVERIFY(FileHelper::isValidFormat(pdf, { QStringLiteral("application/pdf") }));
        QVERIFY(
            !FileHelper::isValidFormat(pdf, { QStringLiteral("image/png"), QStringLiteral("image/jpeg") }));
        const QByteArray png = PdfFixtures::encodeImage(PdfFixtures::solidImage(4, 4, Qt::red), "PNG");
        QVERIFY(FileHelper::isValidFormat(png, { QStringLiteral("image/png") }));
        // Type names are compared with case, so callers must list them in lower case.
        QVERIFY(!FileHelper::isValidFormat(png, { QStringLiteral("IMAGE/PNG") }));
    }

    void fileInfo()
    {
        const QString path = dir.filePath(QStringLiteral("info.txt"));
        QVERIFY(FileHelper::write(path, QByteArrayLiteral("12345")));
        QCOMPARE(FileHelper::fileInfo(path).size(), 5);
    }

    void qmlSingleton()
    {
        // The types must be registered before the engine resolves the ferrow.utils import below.
        Application::registerQmlTypes();
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.utils\nQtObject {\n"
            "  property string name: FileHelper.fileName(\"/a/b/c.pdf\")\n"
            "  property QtObject helper: FileHelper\n"
            "}",
            &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("name").toString(), QStringLiteral("c.pdf"));
        // QML has to see the very object that C++ gets from instance(), not a second one made by
        // the engine.
        QCOMPARE(object->property("helper").value<QObject *>(), FileHelper::instance());
    }
};

QTEST_MAIN(TestFileHelper)
#include "tst_filehelper.moc"

/*
 * Creates real TemporaryFolder objects and inspects the result on disk, from creation through
 * filePath() to removal.
 */
#include "tools/files/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

// The private folder of transient files: only its owner may enter it, a
// name never leads out of it, and it goes with its object, files and all.
class TestTemporaryFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownerOnlyAndRemovedWithItsObject()
    {
        auto folder = std::make_unique<TemporaryFolder>();
        const QString path = folder->path();
        QVERIFY(!path.isEmpty());
        QVERIFY(QFileInfo(path).isDir());
        // The mask keeps these three permission bits, and the comparison fails if even one is set.
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
            QFile::Permissions());
        QFile file(folder->filePath(QStringLiteral("IMG_0001.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("photo");
        // Closing flushes the photo to disk, so the folder is not empty when its object goes.
        file.close();
        // The path was copied earlier because the object can no longer be asked for it after this.
        folder.reset();
        QVERIFY(!QFileInfo::exists(path));
    }

    void namesStayInside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain name") << QStringLiteral("IMG_0001.JPG") << QStringLiteral("IMG_0001.JPG");
        QTest::newRow("parent folder") << QStringLiteral("../../etc/passwd") << QStringLiteral("passwd");
        QTest::newRow("absolute path") << QStringLiteral("/tmp/x.jpg") << QStringLiteral("x.jpg");
        QTest::newRow("backslashes") << QStringLiteral("..\\..\\x.jpg") << QStringLiteral("x.jpg");
        QTest::newRow("only dots") << QStringLiteral("..") << QStringLiteral("file");
    }
    void namesStayInside()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const TemporaryFolder folder;
        const QString path = folder.filePath(name);
        // Comparing the parent folder shows the file sits directly inside, not in a subfolder.
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder.path()).absolutePath());
        QCOMPARE(QFileInfo(path).fileName(), fileName);
    }

    void noNameNoPath()
    {
        const TemporaryFolder folder;
        // An empty name gives an empty path, unlike "..", which gets the name "file".
        QCOMPARE(folder.filePath(QString()), QString());
    }
};

QTEST_MAIN(TestTemporaryFolder)
#include "tst_temporaryfolder.moc"

/*
 * Checks Configuration against a real INI file from two sides: what the object answers and what a
 * separate QSettings reads back. Each test runs on its own path, removed beforehand, so tests
 * share only the environment directory. Ending a Configuration's scope and building another on the
 * same path stands for a restart. The bool given to the setters matters throughout: with false the
 * value is saved by that call, with true it changes memory and leaves the file alone.
 */
#include "common/TestEnvironment.h"
#include "tools/configuration/Configuration.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <memory>

#include <sys/stat.h>

class TestConfiguration : public QObject
{
    Q_OBJECT

private:
    // Created once for all tests; its root directory holds every INI file they write.
    std::unique_ptr<TestEnvironment> env;
    // Path of the current test's INI file. init() sets it before each test, and the helpers below
    // depend on it.
    QString file;

    // Opens the file as a start does, global values first and then those of the category. A null
    // category selects the group "settings".
    std::unique_ptr<Configuration> open(const QString &category = QString())
    {
        auto c = std::make_unique<Configuration>(file, category);
        c->readGlobalValues();
        c->readValues();
        return c;
    }

    // Reads through its own QSettings, so the answer is what is stored and not what a
    // Configuration holds in memory. An absent key gives an invalid QVariant, which toString()
    // turns into an empty string.
    QVariant onDisk(const QString &group, const QString &key)
    {
        QSettings s(file, QSettings::IniFormat);
        return s.value(group + QLatin1Char('/') + key);
    }

    // The file's inode: a rewrite of the file replaces it.
    ino_t fileNode() const
    {
        // The keyword struct is required: the function stat() hides the type of the same name.
        struct stat info = {};
        // 0 stands for a file that cannot be examined. A test has to rule it out before comparing,
        // or two failed calls would look like an unchanged file.
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : 0;
    }

    // Changes the file behind the back of a Configuration, which keeps its own values in memory.
    // Also used to prepare contents before one is built.
    void writeOnDisk(const QString &group, const QString &key, const QVariant &value)
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(group + QLatin1Char('/') + key, value);
        s.sync();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The application name doubles as the name of the group for global values. Its space is
        // what lets groupsOfTheFile() check the escaped header.
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        env = std::make_unique<TestEnvironment>();
    }

    void init()
    {
        // The rows of a data-driven test share one function name and so one path; removing the
        // file gives each row an empty start. On the first run there is nothing to remove, and the
        // result is ignored.
        file = env->root() + QStringLiteral("/%1.ini").arg(QTest::currentTestFunction());
        QFile::remove(file);
    }

    // Three writes end in three groups: A in "settings" for the null category, Profile in the
    // group named after the application, and B in "settings_Test", because the category was
    // switched before it was set.
    void groupsOfTheFile()
    {
        {
            Configuration c(file, QString());
            c.setValue({QStringLiteral("A"), 0}, QStringLiteral("1"), false);
            c.setGlobalValue({QStringLiteral("Profile"), 0}, QStringLiteral("Test"), false);
            c.setConfigurationCategory(QStringLiteral("settings_Test"));
            c.setValue({QStringLiteral("B"), 0}, QStringLiteral("2"), false);
        }
        Configuration c(file, QString());
        QCOMPARE(c.getGroups(),
                 (QStringList{QStringLiteral("Ferrow One"), QStringLiteral("settings"),
                              QStringLiteral("settings_Test")}));
        // QSettings escapes the space in a section header as %20, while getGroups() returns the
        // readable name. The raw bytes are the only place where the escaping shows.
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(raw.readAll().contains("[Ferrow%20One]"));
        QCOMPARE(onDisk(QStringLiteral("settings"), QStringLiteral("A")).toString(), QStringLiteral("1"));
        QCOMPARE(onDisk(QStringLiteral("settings_Test"), QStringLiteral("B")).toString(), QStringLiteral("2"));
        QCOMPARE(onDisk(QStringLiteral("Ferrow One"), QStringLiteral("Profile")).toString(), QStringLiteral("Test"));
    }

    // Company 0 is stored under the bare key and any other company with its number appended: {X,
    // 0} as "X", {X, 5} as "X_5". After a restart 5 must get "five" back, while 6, with no value
    // of its own, gets "all".
    void companyValueSurvivesRestart()
    {
        {
            Configuration c(file, QString());
            c.setValue({QStringLiteral("X"), 0}, QStringLiteral("all"), false);
            c.setValue({QStringLiteral("X"), 5}, QStringLiteral("five"), false);
        }
        QCOMPARE(onDisk(QStringLiteral("settings"), QStringLiteral("X_5")).toString(), QStringLiteral("five"));
        {
            auto c = open();
            QCOMPARE(c->getValue({QStringLiteral("X"), 5}).toString(), QStringLiteral("five"));
            QCOMPARE(c->getValue({QStringLiteral("X"), 6}).toString(), QStringLiteral("all"));
            QVERIFY(c->hasConfig(QStringLiteral("X"), 5));
            // A change after the restart must not be undone by the value read
            // back under X_5 when the group is saved.
            c->setValue({QStringLiteral("X"), 5}, QStringLiteral("changed"), false);
            QCOMPARE(c->getValue({QStringLiteral("X"), 5}).toString(), QStringLiteral("changed"));
        }
        QCOMPARE(onDisk(QStringLiteral("settings"), QStringLiteral("X_5")).toString(), QStringLiteral("changed"));
        // A second restart shows that the changed value was stored under the key the next read
        // uses.
        auto c = open();
        QCOMPARE(c->getValue({QStringLiteral("X"), 5}).toString(), QStringLiteral("changed"));
    }

    void lookupFallsBackToCompanyZero()
    {
        Configuration c(file, QString());
        c.setValue({QStringLiteral("X"), 0}, QStringLiteral("zero"), true);
        QCOMPARE(c.getValue({QStringLiteral("X"), 7}).toString(), QStringLiteral("zero"));
        // hasConfig() asks for the company's own value, so the one borrowed from company 0 does
        // not count.
        QVERIFY(!c.hasConfig(QStringLiteral("X"), 7));
        c.setValue({QStringLiteral("X"), 7}, QStringLiteral("seven"), true);
        QCOMPARE(c.getValue({QStringLiteral("X"), 7}).toString(), QStringLiteral("seven"));
        // Neither company 7 nor company 0 has Y, so the fallback ends in an invalid QVariant.
        QVERIFY(!c.getValue({QStringLiteral("Y"), 7}).isValid());
        QCOMPARE(c.getStringValue(QStringLiteral("Y"), 0), QString());
    }

    void equalValueOfSameTypeIsNotWrittenAgain_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("next");
        QTest::addColumn<bool>("written");
        QTest::newRow("same text") << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("a")) << false;
        QTest::newRow("other text") << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("b")) << true;
        // Both hold 1, yet the types differ, so this must count as a change. A comparison by value
        // alone would skip the save.
        QTest::newRow("int over int64") << QVariant(qlonglong(1)) << QVariant(int(1)) << true;
        QTest::newRow("same int") << QVariant(int(1)) << QVariant(int(1)) << false;
    }

    // The text "outside" is planted between two calls of setValue() as a marker. For "other text"
    // the file goes from a to outside to b, so the marker is gone and written is true; for "same
    // text" the second call saves nothing and the marker stays.
    void equalValueOfSameTypeIsNotWrittenAgain()
    {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, next);
        QFETCH(bool, written);
        Configuration c(file, QString());
        c.setValue({QStringLiteral("K"), 0}, stored, false);
        // Somebody else changes the file: only a real save overwrites it.
        writeOnDisk(QStringLiteral("settings"), QStringLiteral("K"), QStringLiteral("outside"));
        c.setValue({QStringLiteral("K"), 0}, next, false);
        QCOMPARE(onDisk(QStringLiteral("settings"), QStringLiteral("K")) != QVariant(QStringLiteral("outside")),
                 written);
    }

    // A start sets its defaults, reads the file over them and saves: the
    // file stays as it is until a value changes, and then holds every value
    // of the group.
    void saveWithoutChangeLeavesTheFile()
    {
        {
            Configuration c(file, QString());
            // Stored as an empty string and set below as a null one: that difference must not
            // cause a rewrite.
            c.setValue({QStringLiteral("Empty"), 0}, QStringLiteral(""), false);
            c.setValue({QStringLiteral("A"), 0}, QStringLiteral("1"), false);
        }
        const ino_t before = fileNode();
        QVERIFY(before != 0);
        Configuration c(file, QString());
        c.setValue({QStringLiteral("Empty"), 0}, QString(), true);
        // This default lives in memory only. readValues() has to replace it with the stored "1",
        // or the save would find a difference and write "0".
        c.setValue({QStringLiteral("A"), 0}, QStringLiteral("0"), true);
        QVERIFY(c.readValues());
        QVERIFY(c.saveValues());
        QCOMPARE(fileNode(), before);
        // Shows that a save writes the whole group: setting B also puts the "1" held in memory for
        // A back over "outside".
        writeOnDisk(QStringLiteral("settings"), QStringLiteral("A"), QStringLiteral("outside"));
        c.setValue({QStringLiteral("B"), 0}, QStringLiteral("2"), false);
        QCOMPARE(onDisk(QStringLiteral("settings"), QStringLiteral("A")).toString(), QStringLiteral("1"));
        QCOMPARE(onDisk(QStringLiteral("settings"), QStringLiteral("B")).toString(), QStringLiteral("2"));
        QCOMPARE(onDisk(QStringLiteral("settings"), QStringLiteral("Empty")).toString(), QString());
    }

    // One key passes through three setters, and each takes it over from the one before: local,
    // then session, then global. Were the session entry left behind, getTemporaryValue() would
    // still answer after setGlobalValue().
    void keyLivesInOneMapOnly()
    {
        Configuration c(file, QString());
        const Configuration::ConfigKey key{QStringLiteral("K"), 3};
        c.setValue(key, QStringLiteral("local"), false);
        c.setTemporaryValue(key, QStringLiteral("session"));
        QCOMPARE(c.getValue(key).toString(), QStringLiteral("session"));
        QCOMPARE(c.getTemporaryValue(QStringLiteral("K"), 3).toString(), QStringLiteral("session"));
        // Passing true keeps this value out of the file, so the last check still finds the local
        // one under K_3.
        c.setGlobalValue(key, QStringLiteral("global"), true);
        QVERIFY(!c.getTemporaryValue(QStringLiteral("K"), 3).isValid());
        QCOMPARE(c.getValue(key).toString(), QStringLiteral("global"));
        // The file still holds the local value, which the next read brings back.
        QCOMPARE(onDisk(QStringLiteral("settings"), QStringLiteral("K_3")).toString(), QStringLiteral("local"));
    }

    // Two saves follow the session value, one of the local group and one of the global group, so a
    // leak through either would show in the text.
    void sessionValuesNeverReachTheFile()
    {
        {
            Configuration c(file, QString());
            c.setTemporaryValue({QStringLiteral("Token"), 0}, QStringLiteral("secret"));
            c.setValue({QStringLiteral("Other"), 0}, QStringLiteral("x"), false);
            c.setGlobalValue({QStringLiteral("G"), 0}, QStringLiteral("y"), false);
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(!text.contains("Token"));
        QVERIFY(!text.contains("secret"));
        // Proves that the file was really written; without it, an empty file would pass the two
        // checks above.
        QVERIFY(text.contains("Other"));
    }

    // Begins in "settings_Test" and ends in "settings". Host is copied over, Old, which was there
    // before, survives the merge, and the source group keeps its own copy.
    void resetFoldsLocalValuesIntoSettings()
    {
        writeOnDisk(QStringLiteral("settings"), QStringLiteral("Old"), QStringLiteral("kept"));
        Configuration c(file, QStringLiteral("settings_Test"));
        c.setValue({QStringLiteral("Host"), 0}, QStringLiteral("test-host"), false);
        c.resetValues();
        QCOMPARE(c.getConfigurationCategory(), QStringLiteral("settings"));
        QCOMPARE(onDisk(QStringLiteral("settings"), QStringLiteral("Host")).toString(), QStringLiteral("test-host"));
        QCOMPARE(onDisk(QStringLiteral("settings"), QStringLiteral("Old")).toString(), QStringLiteral("kept"));
        QCOMPARE(onDisk(QStringLiteral("settings_Test"), QStringLiteral("Host")).toString(), QStringLiteral("test-host"));
    }

    void removeGroupAndMissingFile()
    {
        auto c = open();
        QCOMPARE(c->getGroups(), QStringList());
        QVERIFY(!c->getValue({QStringLiteral("A"), 0}).isValid());
        c->setValue({QStringLiteral("A"), 0}, QStringLiteral("1"), false);
        // An unknown name and an empty one must both leave the existing group alone.
        c->removeGroup(QStringLiteral("nothing"));
        c->removeGroup(QString());
        QCOMPARE(c->getGroups(), QStringList{QStringLiteral("settings")});
        // Removing a group affects the file and not memory: A still answers "1" until
        // clearConfiguration() drops it.
        c->removeGroup(QStringLiteral("settings"));
        QCOMPARE(c->getGroups(), QStringList());
        QCOMPARE(c->getValue({QStringLiteral("A"), 0}).toString(), QStringLiteral("1"));
        c->clearConfiguration();
        QVERIFY(!c->getValue({QStringLiteral("A"), 0}).isValid());
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The include after it is needed because a
// class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"

/*
 * Checks what ProgramStartup::prepareEnvironment does to environment variables and application
 * attributes for a given command line and start folder. Both are process-wide, so init() puts them
 * back to a known state before each test and each data row. A test then builds an argv, calls
 * prepareEnvironment and reads the state back with qgetenv and testAttribute.
 */
#include "application/ProgramStartup.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {
// argv as main() receives it: the program path, then the arguments.
class Arguments
{
public:
    explicit Arguments(const QStringList &args)
    {
        // The first entry stands for the program path, so the arguments begin at argv[1].
        m_storage.push_back("ferrow-one");
        for (const QString &a : args)
            m_storage.push_back(a.toLocal8Bit());
        // The loop takes non-const references because argv has to point at writable characters.
        for (QByteArray &b : m_storage)
            m_pointers.push_back(b.data());
        // argv[argc] has to be null. With one argument, m_storage holds two entries and m_pointers
        // three, so argc() counts m_storage.
        m_pointers.push_back(nullptr);
    }
    int argc() const { return int(m_storage.size()); }
    char **argv() { return m_pointers.data(); }

private:
    // Owns the characters m_pointers points at, so this object must outlive the use of argv().
    std::vector<QByteArray> m_storage;
    std::vector<char *> m_pointers;
};

// Differs from the "opengl" that the rows expect, so finding it afterwards shows that the variable
// was left alone.
const char *const inheritedBackend = "inherited-backend";
} // namespace

class TestProgramStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Unset here, so that its presence after the call can only come from the call.
        qunsetenv("QSG_RHI_PREFER_SOFTWARE_RENDERER");
        qputenv("QSG_RHI_BACKEND", inheritedBackend);
        qunsetenv("QT_OPENGL_BUGLIST");
        // This value and the flags below differ from the expected ones, so a call that left them
        // in place would fail.
        qputenv("QT_LOGGING_RULES", "*.debug=true");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--enable-gpu");
        // The safemode-opengl-sw row turns this on, and the rows after it expect it off.
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, false);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
    }

    void renderingSwitches_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("softwareRenderer");
        QTest::addColumn<QByteArray>("backend");
        QTest::addColumn<bool>("softwareOpenGl");

        const QByteArray inherited(inheritedBackend);
        QTest::newRow("none") << QStringList() << QByteArray() << inherited << false;
        QTest::newRow("safemode") << QStringList{"safemode"} << QByteArray("1") << inherited << false;
        QTest::newRow("safemode-opengl") << QStringList{"safemode-opengl"} << QByteArray() << QByteArray("opengl")
                                         << false;
        QTest::newRow("safemode-opengl-sw") << QStringList{"safemode-opengl-sw"} << QByteArray()
                                            << QByteArray("opengl") << true;
        // The word has to match exactly: neither another letter case nor a trailing blank counts
        // as safemode.
        QTest::newRow("letter case") << QStringList{"SafeMode"} << QByteArray() << inherited << false;
        QTest::newRow("trailing blank") << QStringList{"safemode "} << QByteArray() << inherited << false;
        QTest::newRow("second argument") << QStringList{"--verbose", "safemode"} << QByteArray() << inherited
                                         << false;
        // Had the second argument counted too, the software renderer would be "1" here.
        QTest::newRow("only the first counts") << QStringList{"safemode-opengl", "safemode"} << QByteArray()
                                               << QByteArray("opengl") << false;
    }

    void renderingSwitches()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, softwareRenderer);
        QFETCH(QByteArray, backend);
        QFETCH(bool, softwareOpenGl);

        Arguments arguments(args);
        QTemporaryDir start;
        ProgramStartup::prepareEnvironment(arguments.argc(), arguments.argv(), start.path());

        QCOMPARE(qgetenv("QSG_RHI_PREFER_SOFTWARE_RENDERER"), softwareRenderer);
        // qgetenv gives an empty array both for an unset variable and for an empty one; this tells
        // them apart.
        QCOMPARE(qEnvironmentVariableIsSet("QSG_RHI_PREFER_SOFTWARE_RENDERER"), !softwareRenderer.isEmpty());
        QCOMPARE(qgetenv("QSG_RHI_BACKEND"), backend);
        QCOMPARE(QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL), softwareOpenGl);
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    }

    void inheritedVariablesAreReplaced()
    {
        Arguments arguments({});
        QTemporaryDir start;
        ProgramStartup::prepareEnvironment(arguments.argc(), arguments.argv(), start.path());
        // Compares the whole value, so adding to the inherited text instead of replacing it would
        // fail.
        QCOMPARE(qgetenv("QT_LOGGING_RULES"), QByteArray("qml=false"));
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QByteArray("--webEngineArgs --disable-gpu"));
    }

    void gpuBugListFromTheStartFolder()
    {
        QTemporaryDir start;
        Arguments arguments({});
        ProgramStartup::prepareEnvironment(arguments.argc(), arguments.argv(), start.path());
        // The start folder is still empty, so there is no list to point at.
        QVERIFY(!qEnvironmentVariableIsSet("QT_OPENGL_BUGLIST"));

        const QString file = start.filePath(QStringLiteral("gpu_blacklist.json"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{}");
        // Closing writes the buffered text out before the second call looks at the folder.
        f.close();
        ProgramStartup::prepareEnvironment(arguments.argc(), arguments.argv(), start.path());
        QCOMPARE(qgetenv("QT_OPENGL_BUGLIST"), file.toUtf8());
    }
};

QTEST_APPLESS_MAIN(TestProgramStartup)
#include "tst_programstartup.moc"

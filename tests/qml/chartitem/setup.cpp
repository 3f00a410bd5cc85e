/*
 * Runs the chart item's Qt Quick tests without a signed-in session, giving them a temporary folder
 * to print into and ways to inspect the files written there. Setup creates the environment and the
 * helper once the application exists, then registers the helper with the QML engine.
 */
#include "common/QuickTestSetup.h"
#include "common/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// ChartTest (module ferrow.testing): a folder for the printed files and
// what a file begins with.
class ChartTest : public QObject
{
    Q_OBJECT

public:
    // A folder whose name holds spaces.
    Q_INVOKABLE QString folder() const { return m_folder.filePath(QStringLiteral("chart prints")); }
    // Latin-1 turns each byte into one character, so the start of a binary file compares as text.
    // A file that cannot be opened gives an empty string, a short one fewer characters than asked
    // for.
    Q_INVOKABLE QString head(const QString &path, int length) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(length)) : QString();
    }
    Q_INVOKABLE qint64 size(const QString &path) const { return QFile(path).size(); }

private:
    // Deletes the folder and the prints in it when ChartTest is destroyed.
    QTemporaryDir m_folder;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        environment = std::make_unique<TestEnvironment>();
        QuickTestSetup::useProgramLook(0.1);
        chartTest = std::make_unique<ChartTest>();
        // QTemporaryDir creates only its own folder, so the one inside it has to be made here.
        QDir().mkpath(chartTest->folder());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "ChartTest", chartTest.get());
    }

private:
    // Declared first and so destroyed last, after the helper.
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<ChartTest> chartTest;
};

QUICK_TEST_MAIN_WITH_SETUP(chartitem, Setup)
#include "setup.moc"

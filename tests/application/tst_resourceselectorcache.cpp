/*
 * Checks that an engine with a ResourceSelectorCache answers addresses just as Qt's own file
 * selector does. selectingEngine() makes engines that are set up alike; the comparison installs
 * the cache in one and asks both the same address. The addresses lie in the test's resources and
 * in a temporary folder that initTestCase() fills. A last test checks that install() refuses an
 * engine with another interceptor and changes nothing in it.
 */
#include "application/ResourceSelectorCache.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlFileSelector>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// Lets the enum be a column of a test table; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QQmlAbstractUrlInterceptor::DataType)

namespace {
// A file selector looks for this name with a plus sign before it, so the variants lie in folders
// named +ferrowtest.
const QString extraSelector = QStringLiteral("ferrowtest");

// An application engine with its file selector made, and the extra
// selector that the test's resources and folders have a folder of.
std::unique_ptr<QQmlApplicationEngine> selectingEngine()
{
    // A QQmlApplicationEngine brings its own file selector, so get() below has one to return.
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // QQmlFileSelector::get() is marked deprecated; the warning is silenced for this call alone.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QQmlFileSelector::get(engine.get())->setExtraSelectors({ extraSelector });
    QT_WARNING_POP
    return engine;
}

// Lets every address through as it is.
class PassThrough : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType) override { return url; }
};
} // namespace

class TestResourceSelectorCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The folder comes first, because opening a file for writing does not create missing
        // folders.
        QVERIFY(QDir(m_folder.path()).mkpath(QLatin1Char('+') + extraSelector));
        for (const QString &name : { QStringLiteral("page.txt"), QLatin1Char('+') + extraSelector + QStringLiteral("/page.txt") }) {
            QFile file(m_folder.filePath(name));
            // Empty files will do: selection depends on whether a file exists, not on its content.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // The resources' folder with a selector folder picks the selected file,
    // so that the table below holds a selection.
    void theTableHoldsASelection()
    {
        auto engine = selectingEngine();
        QCOMPARE(engine->interceptUrl(QUrl(QStringLiteral("qrc:/selectortest/page.txt")),
                     QQmlAbstractUrlInterceptor::QmlFile),
            QUrl(QStringLiteral("qrc:/selectortest/+ferrowtest/page.txt")));
    }

    void answersAsTheFileSelector_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QQmlAbstractUrlInterceptor::DataType>("type");
        const auto qml = QQmlAbstractUrlInterceptor::QmlFile;
        const auto qrc = [](const char *address) { return QUrl(QString::fromLatin1(address)); };
        QTest::newRow("selected in a folder with a selector folder") << qrc("qrc:/selectortest/page.txt") << qml;
        // The same address as the row above with another type, since an interceptor is told the
        // type and may answer by it.
        QTest::newRow("image in a folder with a selector folder")
            << qrc("qrc:/selectortest/page.txt") << QQmlAbstractUrlInterceptor::UrlString;
        QTest::newRow("three slashes") << qrc("qrc:///selectortest/page.txt") << qml;
        QTest::newRow("query and fragment") << qrc("qrc:/selectortest/page.txt?a=1#b") << qml;
        QTest::newRow("folder without selector folders") << qrc("qrc:/selectortest/plain/page.txt") << qml;
        QTest::newRow("file missing from a folder without") << qrc("qrc:/selectortest/plain/missing.txt") << qml;
        QTest::newRow("folder that is not there") << qrc("qrc:/selectortest/missing/page.txt") << qml;
        QTest::newRow("the root, with the style's selector folders") << qrc("qrc:/page.txt") << qml;
        // The path names plain, which has no selector folder, but leads to the page in
        // selectortest, which has one.
        QTest::newRow("path with a step back") << qrc("qrc:/selectortest/plain/../page.txt") << qml;
        QTest::newRow("path with a blank") << qrc("qrc:/selectortest/plain/a%20page.txt") << qml;
        QTest::newRow("qmldir") << qrc("qrc:/selectortest/page.txt") << QQmlAbstractUrlInterceptor::QmldirFile;
        QTest::newRow("javascript") << qrc("qrc:/selectortest/page.txt") << QQmlAbstractUrlInterceptor::JavaScriptFile;
        QTest::newRow("empty") << QUrl() << qml;
        QTest::newRow("remote") << qrc("https://example.invalid/selectortest/page.txt") << qml;
        // Not a resource, yet the file selector has a +ferrowtest variant to pick here, and the
        // cached engine must pick it too.
        QTest::newRow("file with a selector folder")
            << QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("page.txt"))) << qml;
    }
    // The same answer as the file selector's, on the first address of a
    // folder and on a later one.
    void answersAsTheFileSelector()
    {
        QFETCH(QUrl, url);
        QFETCH(QQmlAbstractUrlInterceptor::DataType, type);
        // Two separate engines, so that the expected answer comes from one the cache has never
        // touched.
        auto plain = selectingEngine();
        auto cached = selectingEngine();
        ResourceSelectorCache cache;
        // Without this check, a refused installation would leave two plain engines that agree on
        // every row.
        QVERIFY(cache.install(*cached));
        const QUrl expected = plain->interceptUrl(url, type);
        QCOMPARE(cached->interceptUrl(url, type), expected);
        QCOMPARE(cached->interceptUrl(url, type), expected);
    }

    // An engine with an interceptor of its own keeps its interceptors.
    void leavesOtherInterceptorsAlone()
    {
        auto engine = selectingEngine();
        PassThrough own;
        engine->addUrlInterceptor(&own);
        // Holds the file selector's interceptor as well as the one just added; the comparison
        // below covers both and their order.
        const QList<QQmlAbstractUrlInterceptor *> before = engine->urlInterceptors();
        ResourceSelectorCache cache;
        QVERIFY(!cache.install(*engine));
        QCOMPARE(engine->urlInterceptors(), before);
        // The interceptor is declared after the engine and so destroyed before it; the engine must
        // not keep a pointer to it.
        engine->removeUrlInterceptor(&own);
    }

private:
    // Made with the test object, so its path is known before the table is built, and deleted with
    // it.
    QTemporaryDir m_folder;
};

// A core application is enough, so the test needs no display.
QTEST_GUILESS_MAIN(TestResourceSelectorCache)
#include "tst_resourceselectorcache.moc"

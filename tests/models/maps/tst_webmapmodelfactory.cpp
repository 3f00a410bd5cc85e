/*
 * Checks how the factory turns configuration values into a map model owned by the view it is made
 * for. Each test first writes the configuration through configure(), then asks the factory for
 * models and compares their type, parent and options. The configuration is one shared instance
 * whose values outlast a test, so a test must set them itself before calling the factory. Models
 * already made go on following company-wide changes.
 */
#include "common/TestEnvironment.h"
#include "models/maps/GoogleWebMapModel.h"
#include "models/maps/TrimbleWebMapModel.h"
#include "models/maps/WebMapModelFactory.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QTest>

// The configured provider picks the model; the routing options come from
// the configuration, read when the model is made.
class TestWebMapModelFactory : public QObject
{
    Q_OBJECT

private:
    // Kept as a member so that it outlives the single test slots, which all work on the
    // configuration.
    std::unique_ptr<TestEnvironment> environment;

    // The last argument of setTemporaryValue() is the company, 0 meaning all of them. The routing
    // type is written as the text "2", while the model holds it as a number.
    static void configure(const QString &provider, bool closeBorders)
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(ConfigurationManager::MapProvider, provider, 0);
        config->setTemporaryValue(ConfigurationManager::MapKey, QStringLiteral("demo-map-key"), 0);
        config->setTemporaryValue(ConfigurationManager::MapRoutingType, QStringLiteral("2"), 0);
        config->setTemporaryValue(ConfigurationManager::MapAvoidTolls, true, 0);
        config->setTemporaryValue(ConfigurationManager::MapHighwayOnly, true, 0);
        config->setTemporaryValue(ConfigurationManager::MapAvoidHighways, false, 0);
        config->setTemporaryValue(ConfigurationManager::MapCloseBorders, closeBorders, 0);
    }

private Q_SLOTS:
    void initTestCase() { environment = std::make_unique<TestEnvironment>(); }

    void providers_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("model"); // class name; empty: none
        QTest::newRow("google") << "google"
                                << "GoogleWebMapModel";
        QTest::newRow("trimble") << "trimble"
                                 << "TrimbleWebMapModel";
        // Names are matched exactly, capitals included, and an unknown one gives no model instead
        // of falling back to a default provider.
        QTest::newRow("capital T") << "Trimble"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("unknown") << "osm"
                                 << "";
    }

    void providers()
    {
        QFETCH(QString, provider);
        QFETCH(QString, model);
        // The default of closeBorders is true, so false tells the two apart: Trimble must take it
        // over and Google must still show true.
        configure(provider, false);
        // Owns the model as its parent and deletes it at the end of the slot; the test must not
        // delete it too.
        QObject view;
        WebMapModelFactory factory;
        WebMapModel *made = factory.model(&view);
        QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), model);
        if (!made)
            return;
        QCOMPARE(made->parent(), &view);
        QCOMPARE(made->mapKey, QStringLiteral("demo-map-key"));
        QVERIFY(made->avoidTolls);
        QVERIFY(made->highwayOnly);
        const bool trimble = provider == QLatin1String("trimble");
        // Google keeps the Trimble-only options at their defaults.
        QCOMPARE(made->closeBorders, !trimble);
        QCOMPARE(made->routingType, trimble ? 2u : 0u);
        QCOMPARE(made->showTollInfo, trimble);
        QCOMPARE(made->getShowTollInfo(), trimble);
        // Only the beginning is compared, since the host that follows depends on the environment.
        QVERIFY(made->getPageUrl().startsWith(trimble
                ? QStringLiteral("qrc:/res/html/maps/trimble_maps.html?host=")
                : QStringLiteral("qrc:/res/html/maps/google_maps.html?host=")));
    }

    void twoViewsGetTwoModels()
    {
        configure(QStringLiteral("google"), true);
        QObject first, second;
        WebMapModelFactory factory;
        WebMapModel *a = factory.model(&first);
        WebMapModel *b = factory.model(&second);
        QVERIFY(a && b && a != b);
        QCOMPARE(a->parent(), &first);
        QCOMPARE(b->parent(), &second);
        // The company's later change reaches the open maps and later ones alike.
        QVERIFY(a->avoidTolls && b->avoidTolls);
        // The open models must follow at once: the checks come straight after, with no event loop
        // run.
        ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::MapAvoidTolls, false, 0);
        QVERIFY(!a->avoidTolls);
        QVERIFY(!b->avoidTolls);
        // Made after the change, so this one reads the new value from the configuration itself.
        QVERIFY(!factory.model(&first)->avoidTolls);
        // A value of one company only is no company-wide change.
        ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::MapAvoidTolls, true, 7);
        QVERIFY(!a->avoidTolls);
    }
};

QTEST_GUILESS_MAIN(TestWebMapModelFactory)
#include "tst_webmapmodelfactory.moc"

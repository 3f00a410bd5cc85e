/*
 * Drives one shared ConfigurationManager against a local HTTP service and checks three ways in
 * which values reach it: a JSON list of names and values, the map settings fetched over HTTP, and
 * numbered events delivered through the session. The data-driven tests set any starting values,
 * record the configChanged signals and compare them as lines of text, so order, value type and
 * company id are all part of the check. The configuration object lives on between rows and tests:
 * a value left by one is still there for the next, and some rows depend on it.
 */
#include "common/SessionFixture.h"
#include "models/edit/EditFieldsHelper.h"
#include "models/edit/EditTabsHelper.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/crypto/PacketCrypter.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
using Name = ConfigurationManager::ConfigurationName;
using Change = std::tuple<int, QVariant, uint>; // name, value, company id
using Changes = QList<Change>;

ConfigurationManager *config()
{
    return ConfigurationManager::getInstance();
}

// Text that does not parse, or whose top level is not an array, gives an empty array and no error.
// A typo in a row's JSON therefore shows up as missing changes, not as a parse failure.
QJsonArray array(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

// "MapAvoidTolls = bool true @ 0": name, value with its type, company id.
QString describe(int name, const QVariant &value, uint companyId)
{
    // valueToKey() returns null for a number without an enumerator. The number itself is then
    // printed, so an unknown name gives "-1 = QString x @ 0".
    const char *key = QMetaEnum::fromType<Name>().valueToKey(name);
    // The type name is part of the text so that a bool true and the string "true" do not compare
    // as equal.
    return QStringLiteral("%1 = %2 %3 @ %4")
        .arg(key ? QString::fromLatin1(key) : QString::number(name), QString::fromLatin1(value.typeName()),
            value.toString())
        .arg(companyId);
}

// Keeps the order of the list, one line for each change, so the result can be compared directly
// with changes().
QStringList describe(const Changes &changes)
{
    QStringList texts;
    for (const auto &[name, value, companyId] : changes)
        texts.append(describe(name, value, companyId));
    return texts;
}

// Gives recorded signals the same text form as the expected rows. The arguments are read by
// position: name, value, company id. QSignalSpy stores a QVariant argument as it is, without
// wrapping it in another, so the value keeps its own type for describe().
QStringList changes(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts.append(describe(arguments.at(0).toInt(), arguments.at(1), arguments.at(2).toUInt()));
    return texts;
}

// A secret as the service sends it: a packet of the deployment's key, as
// Base64 text.
QString packet(const QByteArray &secret)
{
    return QString::fromLatin1(PacketCrypter::encrypt(secret).toBase64());
}
} // namespace

// The service's configuration: the sign-in list, the map settings and the
// configuration events, against the local service.
class TestServerConfiguration : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase() and then shared by the test functions that use the service, so
    // stored settings and the request log carry over from one to the next.
    std::unique_ptr<SessionFixture> session;

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // When initTestCase() fails, Qt Test skips the test functions. A service that did not
        // start is thus reported once, with the fixture's own message.
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    // Stores map, field and tab settings on the service, reads the configuration as at sign-in,
    // and checks the outcome in two stages: the list must be applied when the call returns, while
    // the fetched settings are polled for.
    void readConfigurationAppliesTheListAndTheMapSettings()
    {
        // What the company keeps on the service.
        HttpRequest maps;
        // Differs from the list read below in its provider ("trimble" against "google"), so the
        // final value tells which source won.
        maps.put(QStringLiteral("service-providers/maps"),
            HttpParams { { "provider", "trimble" }, { "avoidTolls", true }, { "avoidHighways", false },
                { "highwayOnly", true }, { "password", "map-key-7Q" }, { "closeBorders", true },
                { "routingType", "Fastest" } });
        // Each request is waited for, so that the setting is on the service before
        // readConfiguration() asks for it.
        QVERIFY(HttpTestSupport::waitForResult(maps).isSuccess());
        HttpRequest field;
        field.post(QStringLiteral("table-fields"),
            HttpParams { { "tableName", "trucks" }, { "fieldName", "Model" }, { "hidden", true },
                { "required", true } });
        QVERIFY(HttpTestSupport::waitForResult(field).isSuccess());
        HttpRequest tab;
        tab.post(QStringLiteral("table-tabs"),
            HttpParams { { "tableName", "trucks" }, { "tabName", "Files" }, { "hidden", true } });
        QVERIFY(HttpTestSupport::waitForResult(tab).isSuccess());
        // The service announced the new map settings (event 1004); what the
        // sign-in reads must come from its own request.
        QTRY_COMPARE(config()->getValue(ConfigurationManager::MapKey).toString(), "map-key-7Q");
        // Overwrites what the event brought. Without this the checks after the read would pass on
        // the old values even if no request was made: "Fastest" is expected as "2", so the "0" set
        // here has to be replaced.
        config()->setTemporaryValue(ConfigurationManager::MapKey, QStringLiteral("stale"), 0);
        config()->setTemporaryValue(ConfigurationManager::MapRoutingType, QStringLiteral("0"), 0);
        // Drops the PUT from the log. The count of one request for the map settings further down
        // then covers only the read.
        session->server().clearRequestLog();

        config()->readConfiguration(array(R"([
            {"name": "TimeZone", "value": "America/Denver"},
            {"name": "MapProvider", "value": "google"},
            {"name": "CompanyName", "value": "Northwind West", "companyId": 12}])"));

        // At once: the date formats and the list.
        QCOMPARE(config()->getValue(ConfigurationManager::DateTimeFormat).toString(), "M/d/yyyy h:mm");
        QCOMPARE(config()->getValue(ConfigurationManager::DateFormat).toString(), "M/d/yyyy");
        QCOMPARE(config()->getValue(ConfigurationManager::TimeZone).toString(), "America/Denver");
        // The entry carried companyId 12, so the name belongs to that company alone. Company 0
        // must have no session value, which reads as an invalid QVariant.
        QCOMPARE(config()->getValue(ConfigurationManager::CompanyName, 12).toString(), "Northwind West");
        QCOMPARE(config()->getTemporaryValue(ConfigurationManager::CompanyName, 0), QVariant());

        // Later: the map settings override the list; the key is decrypted.
        QTRY_COMPARE(config()->getValue(ConfigurationManager::MapProvider).toString(), "trimble");
        // Compared without polling: once the provider has changed, the other map settings of the
        // same reply must be in place as well.
        QCOMPARE(config()->getValue(ConfigurationManager::MapKey).toString(), "map-key-7Q");
        QCOMPARE(config()->getValue(ConfigurationManager::MapAvoidTolls), QVariant(true));
        QCOMPARE(config()->getValue(ConfigurationManager::MapAvoidHighways), QVariant(false));
        QCOMPARE(config()->getValue(ConfigurationManager::MapHighwayOnly), QVariant(true));
        QCOMPARE(config()->getValue(ConfigurationManager::MapCloseBorders), QVariant(true));
        // The service's word is kept as a number in text form. "Fastest" gives "2" here; in the
        // event rows "Shortest" gives "1" and an unknown word "-1".
        QCOMPARE(config()->getValue(ConfigurationManager::MapRoutingType).toString(), "2");

        // The field and tab settings of edit forms were asked for, and came.
        QTRY_VERIFY(!EditFieldsHelper::instance()->isVisible("trucks", "Model", true, false));
        // No polling is needed here, as the field settings arrive together and the line above has
        // already waited for them.
        QVERIFY(EditFieldsHelper::instance()->isRequired("trucks", "Model", true, false));
        QVERIFY(EditFieldsHelper::instance()->isRequired("trucks", "Owner", true, false)); // the demo's
        QVERIFY(!EditFieldsHelper::instance()->isRequired("trucks", "Vin", true, false));  // no setting
        QVERIFY(EditFieldsHelper::instance()->isVisible("trucks", "Vin", true, false));
        // Polls again because the tab settings come from a request of their own, which may be
        // answered after the one for the fields.
        QTRY_VERIFY(!EditTabsHelper::instance()->isVisible("trucks", "Files"));
        QVERIFY(!EditTabsHelper::instance()->isVisible("trucks", "Inventory")); // the demo's
        QVERIFY(EditTabsHelper::instance()->isVisible("trucks", "Comments"));
        QCOMPARE(session->server().requestLog("service-providers/maps").size(), 1);
        const QVariantList fields = session->server().requestLog("table-fields/list");
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields.at(0).toMap().value("method").toString(), "GET");
        // The column list is compared as one string, so adding, dropping or reordering a requested
        // column fails here.
        QCOMPARE(fields.at(0).toMap().value("params").toMap().value("fields").toString(),
            "id,tableName,fieldName,hidden,required");
        const QVariantList tabs = session->server().requestLog("table-tabs/list");
        QCOMPARE(tabs.size(), 1);
        QCOMPARE(tabs.at(0).toMap().value("params").toMap().value("fields").toString(),
            "id,tableName,tabName,hidden");
    }

    void mapKeyThatCannotBeDecryptedIsEmpty()
    {
        // A key other than the empty one must be there first, or the check below would pass before
        // the reply is handled.
        config()->setTemporaryValue(ConfigurationManager::MapKey, QStringLiteral("old"), 0);
        // The prepared reply has status 200, so the request itself succeeds and only the password
        // in it is unusable. It also leaves out the flags and the routing type for the checks at
        // the end.
        session->server().armFault("service-providers/maps", 200, 1,
            { { "body", QVariantMap { { "provider", "google" }, { "password", "bm93APYlzUGlq4T7" } } } });
        config()->readMapsServiceConfig();
        QTRY_COMPARE(config()->getValue(ConfigurationManager::MapKey).toString(), QString());
        // Fields the reply leaves out read as empty or false.
        QCOMPARE(config()->getValue(ConfigurationManager::MapAvoidTolls), QVariant(false));
        // A missing routing type is treated like an unknown word and gives "-1", not an empty
        // text.
        QCOMPARE(config()->getValue(ConfigurationManager::MapRoutingType).toString(), "-1");
    }

    // The rows run in this order on the same configuration object, and a signal is expected only
    // where a value differs from the stored one. Moving a row, or running it alone, can change
    // what it sees.
    void parseConfig_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<Changes>("expected");
        QTest::newRow("a zone") << QByteArray(R"([{"name": "TimeZone", "value": "America/Phoenix"}])")
                                << Changes { { int(ConfigurationManager::TimeZone), "America/Phoenix", 0u } };
        // Relies on the row above having stored this zone: the second, equal value must not be
        // signalled.
        QTest::newRow("the same zone again")
            << QByteArray(R"([{"name": "TimeZone", "value": "America/Phoenix"}])") << Changes {};
        QTest::newRow("a company's value")
            << QByteArray(R"([{"name": "ShopTaxRate", "value": "8.25", "companyId": 7}])")
            << Changes { { int(ConfigurationManager::ShopTaxRate), "8.25", 7u } };
        // A JSON null is accepted like a missing companyId and means company 0.
        QTest::newRow("null company is company 0")
            << QByteArray(R"([{"name": "ShopMargin", "value": "12", "companyId": null}])")
            << Changes { { int(ConfigurationManager::ShopMargin), "12", 0u } };
        // The number 1 is not turned into "1". The entry still counts as a change, to an empty
        // string.
        QTest::newRow("a value that is no text reads as empty")
            << QByteArray(R"([{"name": "HideShop", "value": 1}])")
            << Changes { { int(ConfigurationManager::HideShop), "", 0u } };
        // An unknown name is not dropped: its value is signalled under -1.
        QTest::newRow("a name that is no enumerator")
            << QByteArray(R"([{"name": "NoSuchSetting", "value": "x"}])") << Changes { { -1, "x", 0u } };
        // Two entries for one name give two signals, not just one for the last value. Here "1" and
        // then "0" are both seen.
        QTest::newRow("in order") << QByteArray(R"([{"name": "UseWireCodes", "value": "1"},
                                                     {"name": "UseWireCodes", "value": "0"}])")
                                  << Changes { { int(ConfigurationManager::UseWireCodes), "1", 0u },
                                         { int(ConfigurationManager::UseWireCodes), "0", 0u } };
        // The lower-case spelling matches no enumerator, so it takes the path of an unknown name
        // and TimeZone sends no signal.
        QTest::newRow("names are case-sensitive")
            << QByteArray(R"([{"name": "timezone", "value": "UTC"}])") << Changes { { -1, "UTC", 0u } };
    }

    // The spy is attached before the call and read right after it without waiting, so
    // parseConfig() has to send its signals before it returns.
    void parseConfig()
    {
        QFETCH(QByteArray, list);
        QFETCH(Changes, expected);
        QSignalSpy changed(config(), &ConfigurationManager::configChanged);
        config()->parseConfig(array(list));
        QCOMPARE(changes(changed), describe(expected));
    }

    // Each row is an event code with its data, the values to set beforehand, the changes that must
    // be signalled in that order, and the number of reload signals. Starting values are chosen to
    // differ from the outcome where a change is expected, since an equal value would send no
    // signal.
    void events_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<Changes>("before"); // session values set first
        QTest::addColumn<Changes>("expected");
        // Expected count of serverConfigReloaded: 1 in the rows for code 1001, even with empty
        // data, and 0 in all the others.
        QTest::addColumn<int>("reloaded");

        const int provider = ConfigurationManager::MapProvider;
        const int key = ConfigurationManager::MapKey;
        // Builds the data of a map settings event. Only the settings placed in "distinct" are part
        // of the event, so a row can change one of them and leave the rest out.
        const auto maps = [](const QVariantMap &distinct) {
            return QVariantMap { { "type", 2 }, { "entity", QVariantMap { { "distinct", distinct } } } };
        };
        // The same shape with a free type: the rows below use 7 for Fourkites, 9 for Macropoint
        // and 3 for a provider the configuration ignores.
        const auto tracking = [](int type, const QVariantMap &distinct) {
            return QVariantMap { { "type", type }, { "entity", QVariantMap { { "distinct", distinct } } } };
        };

        QTest::newRow("1001 empty") << 1001 << QVariantMap() << Changes {} << Changes {} << 1;
        // The second entry has no companyId and is expected under company 0.
        QTest::newRow("1001 changed")
            << 1001
            << QVariantMap { { "changed",
                   QVariantList {
                       QVariantMap { { "name", "CompanyName" }, { "value", "Acme" }, { "companyId", 3 } },
                       QVariantMap { { "name", "OrderTargetCostPercent" }, { "value", "15" } } } } }
            << Changes {}
            << Changes { { int(ConfigurationManager::CompanyName), "Acme", 3u },
                   { int(ConfigurationManager::OrderTargetCostPercent), "15", 0u } }
            << 1;
        // Settings left out of the event stay as they are. This differs from
        // readMapsServiceConfig(), where a flag missing from the reply becomes false.
        QTest::newRow("1004 maps, only avoidTolls")
            << 1004 << maps({ { "avoidTolls", true } })
            << Changes { { int(ConfigurationManager::MapAvoidTolls), false, 0u } }
            << Changes { { int(ConfigurationManager::MapAvoidTolls), true, 0u } } << 0;
        // With no provider set, a key on its own is ignored: "old" stays and nothing is signalled.
        QTest::newRow("1004 maps, key without any provider")
            << 1004 << maps({ { "password", packet("new-key") } })
            << Changes { { provider, "", 0u }, { key, "old", 0u } } << Changes {} << 0;
        // The same event as above, but now "google" is the provider, so the decrypted key replaces
        // "old".
        QTest::newRow("1004 maps, key of the current provider")
            << 1004 << maps({ { "password", packet("new-key") } })
            << Changes { { provider, "google", 0u }, { key, "old", 0u } }
            << Changes { { key, "new-key", 0u } } << 0;
        // The provider is empty beforehand, yet the key is accepted because the event brings a
        // provider too. The expected order shows the provider applied before the key.
        QTest::newRow("1004 maps, provider and key")
            << 1004 << maps({ { "provider", "trimble" }, { "password", packet("trimble-key") } })
            << Changes { { provider, "", 0u }, { key, "old", 0u } }
            << Changes { { provider, "trimble", 0u }, { key, "trimble-key", 0u } } << 0;
        // All seven starting values differ from the event's, so all seven settings must signal. A
        // QVariantMap is sorted by key, which would put avoidHighways before avoidTolls; the order
        // expected here is instead a fixed one of the event's handling.
        QTest::newRow("1004 maps, every field")
            << 1004
            << maps({ { "provider", "google" }, { "avoidTolls", true }, { "avoidHighways", true },
                   { "highwayOnly", true }, { "password", packet("k") }, { "closeBorders", true },
                   { "routingType", "Shortest" } })
            << Changes { { provider, "trimble", 0u }, { key, "old", 0u },
                   { int(ConfigurationManager::MapAvoidTolls), false, 0u },
                   { int(ConfigurationManager::MapAvoidHighways), false, 0u },
                   { int(ConfigurationManager::MapHighwayOnly), false, 0u },
                   { int(ConfigurationManager::MapCloseBorders), false, 0u },
                   { int(ConfigurationManager::MapRoutingType), "0", 0u } }
            << Changes { { provider, "google", 0u }, { int(ConfigurationManager::MapAvoidTolls), true, 0u },
                   { int(ConfigurationManager::MapAvoidHighways), true, 0u },
                   { int(ConfigurationManager::MapHighwayOnly), true, 0u }, { key, "k", 0u },
                   { int(ConfigurationManager::MapCloseBorders), true, 0u },
                   { int(ConfigurationManager::MapRoutingType), "1", 0u } }
            << 0;
        // An unknown word overwrites the old routing type with "-1" and does not leave "2" in
        // place.
        QTest::newRow("1004 maps, unknown routing type")
            << 1004 << maps({ { "routingType", "Scenic" } })
            << Changes { { int(ConfigurationManager::MapRoutingType), "2", 0u } }
            << Changes { { int(ConfigurationManager::MapRoutingType), "-1", 0u } } << 0;
        QTest::newRow("1004 Fourkites on")
            << 1004 << tracking(7, { { "active", true } })
            << Changes { { int(ConfigurationManager::FourkitesEnabled), false, 0u } }
            << Changes { { int(ConfigurationManager::FourkitesEnabled), true, 0u } } << 0;
        // Unlike a map flag, a missing "active" means off, so the setting goes from true to false.
        QTest::newRow("1004 Fourkites without active")
            << 1004 << tracking(7, {})
            << Changes { { int(ConfigurationManager::FourkitesEnabled), true, 0u } }
            << Changes { { int(ConfigurationManager::FourkitesEnabled), false, 0u } } << 0;
        QTest::newRow("1004 Macropoint on")
            << 1004 << tracking(9, { { "active", true } })
            << Changes { { int(ConfigurationManager::MacropointEnabled), false, 0u } }
            << Changes { { int(ConfigurationManager::MacropointEnabled), true, 0u } } << 0;
        // The type decides first: neither "active" nor "provider" may have an effect when the type
        // is an ignored one.
        QTest::newRow("1004 another provider")
            << 1004 << tracking(3, { { "active", true }, { "provider", "x" } }) << Changes {} << Changes {}
            << 0;
        QTest::newRow("1004 empty") << 1004 << QVariantMap() << Changes {} << Changes {} << 0;
        QTest::newRow("1005 Wex created")
            << 1005 << QVariantMap { { "action", "create" }, { "provider", 14 } }
            << Changes { { int(ConfigurationManager::WexEnabled), false, 0u } }
            << Changes { { int(ConfigurationManager::WexEnabled), true, 0u } } << 0;
        // An update says nothing new about whether the provider exists, so the setting stays true
        // without a signal.
        QTest::newRow("1005 Wex updated")
            << 1005 << QVariantMap { { "action", "update" }, { "provider", 14 } }
            << Changes { { int(ConfigurationManager::WexEnabled), true, 0u } } << Changes {} << 0;
        QTest::newRow("1005 Wex deleted")
            << 1005 << QVariantMap { { "action", "delete" }, { "provider", 14 } }
            << Changes { { int(ConfigurationManager::WexEnabled), true, 0u } }
            << Changes { { int(ConfigurationManager::WexEnabled), false, 0u } } << 0;
        // Only the provider number differs from the row "1005 Wex created", which shows that the
        // action alone does not switch Wex on.
        QTest::newRow("1005 another provider")
            << 1005 << QVariantMap { { "action", "create" }, { "provider", 3 } }
            << Changes { { int(ConfigurationManager::WexEnabled), false, 0u } } << Changes {} << 0;
        QTest::newRow("1005 empty") << 1005 << QVariantMap() << Changes {} << Changes {} << 0;
        // This setting holds the count of active providers as an unsigned number, not a bool. The
        // compared text contains the type, so a signed 2 would not match 2u.
        QTest::newRow("1006 two active")
            << 1006 << QVariantMap { { "activeCount", 2 }, { "provider", 4 }, { "action", "update" } }
            << Changes { { int(ConfigurationManager::EldEnabled), 0u, 0u } }
            << Changes { { int(ConfigurationManager::EldEnabled), 2u, 0u } } << 0;
        // Data without the count reads as 0 and replaces the 5, whereas entirely empty data, as in
        // the next row, leaves the 5 alone.
        QTest::newRow("1006 without activeCount")
            << 1006 << QVariantMap { { "provider", 4 }, { "action", "delete" } }
            << Changes { { int(ConfigurationManager::EldEnabled), 5u, 0u } }
            << Changes { { int(ConfigurationManager::EldEnabled), 0u, 0u } } << 0;
        QTest::newRow("1006 empty") << 1006 << QVariantMap()
                                    << Changes { { int(ConfigurationManager::EldEnabled), 5u, 0u } }
                                    << Changes {} << 0;
        // A code that does not concern the configuration must cause neither a change nor a reload.
        QTest::newRow("another code")
            << 1150 << QVariantMap { { "orderId", 5 } } << Changes {} << Changes {} << 0;
    }

    void events()
    {
        QFETCH(int, action);
        QFETCH(QVariantMap, data);
        QFETCH(Changes, before);
        QFETCH(Changes, expected);
        QFETCH(int, reloaded);
        // Done before the spies exist, so that the signals caused by these starting values are not
        // counted.
        for (const auto &[name, value, companyId] : before)
            config()->setTemporaryValue(Name(name), value, companyId);
        QSignalSpy changed(config(), &ConfigurationManager::configChanged);
        QSignalSpy reloads(config(), &ConfigurationManager::serverConfigReloaded);

        // The checks that follow do not wait, so the event must be fully handled by the time
        // deliver() returns.
        QVERIFY(session->deliver(action, data));
        QCOMPARE(changes(changed), describe(expected));
        QCOMPARE(reloads.count(), reloaded);
        // Reads the values back as well, so that a signal sent without the value being stored
        // would be noticed.
        for (const auto &[name, value, companyId] : expected)
            QCOMPARE(config()->getValue(Name(name), companyId), value);
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include below is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestServerConfiguration)
#include "tst_serverconfiguration.moc"

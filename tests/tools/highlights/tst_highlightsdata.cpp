/*
 * Checks how the highlight rules behave in memory, on managers that each test builds for itself.
 * Rules enter as a list of maps through setConfiguration or singly through the setters, and are
 * read back by HighlightName, which serverName turns into the text key of the map that allData
 * returns. parseData fills in what a sent rule leaves out, while a record made by a setter gets no
 * such filling. Table-driven tests pair a _data method with the test of the same name, so column
 * names and types must match the QFETCH calls.
 */
#include "tools/highlights/HighligtsManager.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {
using H = HighligtsManager;

// Gives each test a manager of its own with an empty rule map, apart from getInstance(), so rules
// set in one test cannot change the result of another.
class FreshManager : public HighligtsManager
{
public:
    FreshManager() = default;
};

// The rules as the sign-in reply carries them.
QVariantList rules(const QByteArray &json)
{
    // Text that does not parse gives an empty list and no error, so a typo in a test's JSON shows
    // up as rules that are missing.
    return QJsonDocument::fromJson(json).toVariant().toList();
}
} // namespace

// The rules in memory: parsing, defaults, lookups by kind and merging.
class TestHighlightsData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serverNames_data()
    {
        QTest::addColumn<int>("name");
        QTest::addColumn<QString>("serverName");
        // The order matters: entry i stands for enum value i + 1, so TruckAiDays at index 7 is
        // checked as value 8. A new kind has to be added at the position its enum value asks for.
        const char *names[] = { "TrailerServiceDueYears", "TrailerReeferUnitPMServiceHours", "TrailerAiDays",
            "TrailerPmiDays", "TrailerQiDays", "TrailerExpirationDays", "TrailerFileExpirationDays",
            "TruckAiDays", "TruckAiOdometer", "TruckPmiDays", "TruckPmiOdometer", "TruckQiDays",
            "TruckTreadWearOdometer", "TruckTax2290Days", "TruckExpirationDays", "TruckLiabilityOffDateDays",
            "TruckFileExpirationDays", "DriverLicenseExpirationDays", "DriverMedicalCardExpirationDays",
            "DriverDateReviewDays", "DriverDateMvrDays", "DriverDateCQDays", "DriverFileExpirationDays",
            "CustomerFileExpirationDays", "CustomerBalanceExpiration", "CarrierFileExpirationDays",
            "ShopPartsQuantity", "VendorFileExpirationDays", "CompanyFileExpirationDays", "TicketCourtDays" };
        // The bound is written out and has to equal the array's length: too low leaves names
        // untested, too high reads past the end.
        for (int i = 0; i < 30; ++i)
            QTest::newRow(names[i]) << i + 1 << QString::fromLatin1(names[i]);
        // The values just below and just above the table, 0 and 31, have no server name and must
        // give an empty text.
        QTest::newRow("no value 0") << 0 << QString();
        QTest::newRow("beyond the table") << 31 << QString();
    }

    void serverNames()
    {
        QFETCH(int, name);
        QFETCH(QString, serverName);
        FreshManager m;
        QCOMPARE(m.serverName(H::HighlightName(name)), serverName);
        // A value without a server name has no key of its own, so the round trip below makes sense
        // only for the 30 real kinds.
        if (serverName.isEmpty())
            return;
        // A rule sent under the server name is found by its kind.
        m.setConfiguration({ QVariantMap { { "name", serverName }, { "warnValue", "7" } } });
        QCOMPARE(m.getValue(H::HighlightName(name)), QStringLiteral("7"));
    }

    // A kind without a record reads as active but not enabled: the active flag falls back to true,
    // while highlightEnabled also wants a threshold, and both thresholds are empty here.
    void beforeAnyMergeEveryRuleIsActiveAndOff()
    {
        FreshManager m;
        for (int i = 1; i <= 30; ++i) {
            const auto name = H::HighlightName(i);
            QVERIFY(m.getActive(name));
            QCOMPARE(m.getValue(name), QString());
            QCOMPARE(m.getEarlyValue(name), QString());
            QCOMPARE(m.getColor(name, true), QString());
            QCOMPARE(m.getColor(name, false), QString());
            QCOMPARE(m.getEarlyColor(name, false), QString());
            QVERIFY(!m.highlightEnabled(name));
        }
        QVERIFY(m.allData().isEmpty()); // readers never insert
    }

    void parseData_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("texts"); // name, warn, early, notify, warnColor, earlyColor, failColor
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("notification");
        // The colours and the active flag have defaults of their own; the thresholds and the user
        // types just stay empty.
        QTest::newRow("defaults") << QByteArray(R"({"name": "TruckAiDays"})")
                                  << QStringList { "TruckAiDays", "", "", "", "#eb5858", "#ff9933",
                                         "#eb5858" }
                                  << true << false;
        QTest::newRow("numbers become text")
            << QByteArray(R"({"name": "TruckAiDays", "warnValue": 30, "earlyWarnValue": 45.5})")
            << QStringList { "TruckAiDays", "30", "45.5", "", "#eb5858", "#ff9933", "#eb5858" } << true
            << false;
        // An explicit null counts as a missing key, so active becomes true here and not the false
        // that a plain conversion of null would give.
        QTest::newRow("nulls take the defaults")
            << QByteArray(R"({"name": "A", "warnColor": null, "earlyWarnColor": null, "failColor": null,
                             "warnValue": null, "active": null, "notification": null})")
            << QStringList { "A", "", "", "", "#eb5858", "#ff9933", "#eb5858" } << true << false;
        // A colour sent as an empty text is a given value and is kept, unlike null, which brings
        // the default back.
        QTest::newRow("empty strings stay empty")
            << QByteArray(R"({"name": "A", "warnColor": "", "earlyWarnColor": "", "failColor": ""})")
            << QStringList { "A", "", "", "", "", "", "" } << true << false;
        QTest::newRow("everything given")
            << QByteArray(
                   R"({"name": "DriverDateMvrDays", "warnValue": "10", "earlyWarnValue": "20",)"
                   R"("notifyUserTypes": "1,4", "active": false, "notification": true,)"
                   "\"warnColor\": \"#111111\", \"earlyWarnColor\": \"#222222\", \"failColor\": \"#333333\"}")
            << QStringList { "DriverDateMvrDays", "10", "20", "1,4", "#111111", "#222222", "#333333" }
            << false << true;
        QTest::newRow("no name") << QByteArray(R"({"warnValue": "3"})")
                                 << QStringList { "", "3", "", "", "#eb5858", "#ff9933", "#eb5858" } << true
                                 << false;
    }

    void parseData()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, texts);
        QFETCH(bool, active);
        QFETCH(bool, notification);
        const H::HighlightData rule = H::parseData(QJsonDocument::fromJson(json).toVariant().toMap());
        // All seven texts are compared as one list, so their order here must be the one named
        // beside the texts column.
        QCOMPARE(QStringList({ rule.name, rule.warnValue, rule.earlyWarnValue, rule.notifyUserTypes,
                     rule.warnColor, rule.earlyWarnColor, rule.failColor }),
            texts);
        QCOMPARE(rule.active, active);
        QCOMPARE(rule.notification, notification);
    }

    void coloursFollowTheActiveFlag_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("colorOnlyActive");
        QTest::addColumn<QString>("colorAny");
        QTest::addColumn<QString>("earlyOnlyActive");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("active with a threshold")
            << QByteArray(R"([{"name": "TruckAiDays", "warnValue": 30}])") << "#eb5858"
            << "#eb5858"
            << "#ff9933" << true;
        // The flag passed to getColor decides: true hides the colour of an inactive rule, false
        // returns it all the same.
        QTest::newRow("inactive") << QByteArray(
            R"([{"name": "TruckAiDays", "warnValue": 30, "active": false}])")
                                  << ""
                                  << "#eb5858"
                                  << "" << false;
        // Either threshold is enough to enable a rule, so an early value of 5 with no warnValue
        // counts.
        QTest::newRow("early threshold only")
            << QByteArray(R"([{"name": "TruckAiDays", "earlyWarnValue": "5"}])") << "#eb5858"
            << "#eb5858"
            << "#ff9933" << true;
        // Colours come back even when no threshold is set, so a colour alone does not tell that
        // the highlight is on.
        QTest::newRow("no threshold") << QByteArray(R"([{"name": "TruckAiDays"}])") << "#eb5858"
                                      << "#eb5858"
                                      << "#ff9933" << false;
    }

    void coloursFollowTheActiveFlag()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, colorOnlyActive);
        QFETCH(QString, colorAny);
        QFETCH(QString, earlyOnlyActive);
        QFETCH(bool, enabled);
        FreshManager m;
        m.setConfiguration(rules(json));
        QCOMPARE(m.getColor(H::TruckAiDays, true), colorOnlyActive);
        QCOMPARE(m.getColor(H::TruckAiDays, false), colorAny);
        QCOMPARE(m.getEarlyColor(H::TruckAiDays, true), earlyOnlyActive);
        QCOMPARE(m.highlightEnabled(H::TruckAiDays), enabled);
    }

    void mergesAddAndReplaceButNeverRemove()
    {
        FreshManager m;
        QSignalSpy loaded(&m, &HighligtsManager::loaded);
        m.setConfiguration(rules(R"([{"name": "TruckAiDays", "warnValue": "1"},
                                     {"name": "TicketCourtDays", "warnValue": "2"},
                                     {"name": "TruckAiDays", "warnValue": "3"},
                                     {"name": "SomethingNew", "warnValue": "4"},
                                     "not a rule"])"));
        // The signal comes once for each call and not for each rule: five elements, one emission.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(m.getValue(H::TruckAiDays), QStringLiteral("3")); // the later one wins
        QCOMPARE(m.getValue(H::TicketCourtDays), QStringLiteral("2"));
        // An unknown name is kept, though no kind reaches it; a non-map
        // element becomes a default rule under the empty name.
        QCOMPARE(m.allData().value(QStringLiteral("SomethingNew")).warnValue, QStringLiteral("4"));
        QVERIFY(m.allData().contains(QString()));
        // Five elements leave four records, since the two TruckAiDays entries share one key.
        QCOMPARE(m.allData().size(), 4);

        // An empty list still emits loaded but leaves the held rules alone, as the unchanged value
        // 3 below shows.
        m.setConfiguration({});
        QCOMPARE(loaded.count(), 2);
        m.setConfiguration(rules(R"([{"name": "TicketCourtDays", "warnValue": "9"}])"));
        QCOMPARE(m.getValue(H::TruckAiDays), QStringLiteral("3"));
        QCOMPARE(m.getValue(H::TicketCourtDays), QStringLiteral("9"));
    }

    void writersCreateMissingRecordsQuietly()
    {
        FreshManager m;
        QSignalSpy loaded(&m, &HighligtsManager::loaded);
        // Setting one field of a kind that has no record yet creates the record under its server
        // name.
        m.setActive(H::TrailerQiDays, false);
        const H::HighlightData rule = m.getData(H::TrailerQiDays);
        QVERIFY(!rule.active);
        // Such a record is blank, its name included: the default colours come from parseData,
        // which the setters do not go through.
        QVERIFY(rule.name.isEmpty() && rule.warnValue.isEmpty() && rule.warnColor.isEmpty()
            && rule.earlyWarnColor.isEmpty() && rule.failColor.isEmpty());
        QVERIFY(m.allData().contains(QStringLiteral("TrailerQiDays")));

        m.setValue(H::TruckQiDays, QStringLiteral("12"));
        m.setEarlyValue(H::TruckQiDays, QStringLiteral("20"));
        m.setColor(H::TruckQiDays, QStringLiteral("#000001"));
        m.setEarlyColor(H::TruckQiDays, QStringLiteral("#000002"));
        QCOMPARE(m.getValue(H::TruckQiDays), QStringLiteral("12"));
        QCOMPARE(m.getEarlyValue(H::TruckQiDays), QStringLiteral("20"));
        QCOMPARE(m.getColor(H::TruckQiDays, true), QStringLiteral("#000001"));
        QCOMPARE(m.getEarlyColor(H::TruckQiDays, true), QStringLiteral("#000002"));

        // setData takes all nine fields, the name unchanged from the record.
        H::HighlightData other = H::parseData({ { "name", "Elsewhere" }, { "failColor", "#abcdef" } });
        // The record stays under the key of TruckQiDays although its name now says Elsewhere, so
        // key and name field can differ.
        m.setData(H::TruckQiDays, other);
        QCOMPARE(m.getData(H::TruckQiDays).name, QStringLiteral("Elsewhere"));
        QCOMPARE(m.getData(H::TruckQiDays).failColor, QStringLiteral("#abcdef"));
        // The earlier 12 is gone because setData replaces the whole record and does not merge into
        // it.
        QCOMPARE(m.getValue(H::TruckQiDays), QString(""));
        // Setters and setData stay silent; a listener to loaded hears of merges through
        // setConfiguration but not of these edits.
        QCOMPARE(loaded.count(), 0);
    }
};

// No test here needs a GUI, so a core application is enough. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestHighlightsData)
#include "tst_highlightsdata.moc"

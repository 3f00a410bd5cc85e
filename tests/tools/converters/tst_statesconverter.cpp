/*
 * Checks the lookups between codes and names of US states and Canadian provinces, the test for a
 * known code, and the joining of codes into a quoted list. Letter case does not matter in either
 * direction, but otherwise the spelling must match. A lookup that finds nothing answers with an
 * empty text and reports no error, so a caller has to check for that. The last test walks the
 * whole USA map to show that names lead back to their codes.
 */
#include "tools/converters/StatesConverter.h"

#include <QTest>

class TestStatesConverter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");

        QTest::newRow("lower-case code") << "tx"
                                         << "Texas";
        QTest::newRow("upper-case code") << "WY"
                                         << "Wyoming";
        QTest::newRow("territory") << "VI"
                                   << "U.S. Virgin Islands";
        QTest::newRow("province") << "qc"
                                  << "Quebec";
        QTest::newRow("code of no table") << "ZZ"
                                          << "";
        // PW and the military code AE are in use as postal codes, yet they count as unknown here,
        // just like ZZ.
        QTest::newRow("freely associated state") << "PW"
                                                 << "";
        QTest::newRow("military code") << "AE"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void longName()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(StatesConverter::getLongStateName(code), name);
    }

    void shortName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");

        QTest::newRow("lower case") << "new york"
                                    << "NY";
        QTest::newRow("upper case") << "NEW YORK"
                                    << "NY";
        QTest::newRow("province") << "Quebec"
                                  << "QC";
        QTest::newRow("district") << "district of columbia"
                                  << "DC";
        // The name is not trimmed before the lookup, so one extra blank is enough to miss. Nor are
        // accents folded: the row after this one misses although plain "Quebec" is found.
        QTest::newRow("trailing space") << "New York "
                                        << "";
        QTest::newRow("accented spelling") << "Québec"
                                           << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void shortName()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(StatesConverter::getShortStateName(name), code);
    }

    void exists_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("exists");

        QTest::newRow("district") << "dc" << true;
        QTest::newRow("puerto rico") << "pr" << true;
        QTest::newRow("ontario") << "on" << true;
        QTest::newRow("palau") << "PW" << false;
        QTest::newRow("empty") << "" << false;
    }
    void exists()
    {
        QFETCH(QString, code);
        QFETCH(bool, exists);
        QCOMPARE(StatesConverter::stateExist(code), exists);
    }

    void statesToString_data()
    {
        QTest::addColumn<QVariantList>("states");
        QTest::addColumn<QString>("text");

        QTest::newRow("three codes") << QVariantList { "TX", "OK", "NM" } << "'TX','OK','NM'";
        // Elements are turned to text, quoted and joined with commas as they come: an unknown code
        // keeps its lower case and the number 5 becomes '5'. A caller that needs real codes must
        // check them first.
        QTest::newRow("not looked up") << QVariantList { "xx", 5 } << "'xx','5'";
        // An empty list gives an empty text, without even a pair of quotes.
        QTest::newRow("empty list") << QVariantList {} << "";
    }
    void statesToString()
    {
        QFETCH(QVariantList, states);
        QFETCH(QString, text);
        QCOMPARE(StatesConverter::statesToString(states), text);
    }

    void usaTable()
    {
        // One local map serves the whole test, so cbegin() and cend() in the loop below belong to
        // the same container.
        const QMap<QString, QString> usa = StatesConverter::getUsaStatesMap();
        QCOMPARE(usa.size(), 56);
        // These are the codes of Canada's thirteen provinces and territories. The lookups above
        // know some of them, but this map must stay free of them; on a failure the message is the
        // offending code.
        for (const char *province :
            { "ON", "QC", "NS", "NB", "MB", "BC", "PE", "SK", "AB", "NL", "NT", "YT", "NU" })
            QVERIFY2(!usa.contains(QLatin1String(province)), province);
        QCOMPARE(usa.value("MP"), QStringLiteral("Northern Mariana Islands"));
        // Every name of either country answers with its own code.
        for (auto it = usa.cbegin(); it != usa.cend(); ++it)
            QCOMPARE(StatesConverter::getShortStateName(it.value()), it.key());
    }
};

QTEST_GUILESS_MAIN(TestStatesConverter)
#include "tst_statesconverter.moc"

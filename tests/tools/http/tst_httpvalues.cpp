/*
 * Checks what ends up in an HTTP request: values in the JSON body, relations and query items,
 * service and redirect addresses, the user agent and quoted header parameters. Slots ending in
 * _data fill a table, and Qt Test then runs the slot of the same name once for each row, which
 * reads its columns with QFETCH. initTestCase runs first and fixes the time zones and type
 * registrations that the expected texts depend on. The host name lives in the shared HttpManager
 * instance and stays set after a test, so a test whose result depends on it sets it first.
 */
#include "application/Application.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/HttpDateTime.h"
#include "tools/http/HttpBodyBuilder.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/TestZones.h"
#include <QJsonArray>

#include <QJsonDocument>
#include <QJsonValue>
#include <QTest>

#include <memory>

namespace {
// The wire text of a formatted value, as the JSON body carries it.
QByteArray wire(const QVariant &value)
{
    // A JSON document holds an array or an object at its top, so the single value is wrapped in an
    // array. That is why the expected texts have brackets: an invalid QVariant becomes a JSON null
    // and reads as [null].
    return QJsonDocument(QJsonArray { QJsonValue::fromVariant(value) }).toJson(QJsonDocument::Compact);
}
} // namespace

class TestHttpValues : public QObject
{
    Q_OBJECT

private:
    // Filled in initTestCase and kept until the test object is destroyed, so one environment
    // serves all the tests.
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        // The date-time rows hold fixed offsets, which only come out the same everywhere when the
        // computer's zone is fixed. A failure here makes Qt Test skip the remaining tests instead
        // of reporting misleading differences.
        QVERIFY(TestZones::computerZonePinned);
        env = std::make_unique<TestEnvironment>();
        // The expected offsets come from this zone: -06:00 for the March row and -05:00 for the
        // July row, so both sides of the daylight saving change are covered.
        TestZones::setCompanyZone();
        DB::ForeignKey::registerMetaType();
        Application::registerTypeConverters();
    }

    void wireForms_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("json");

        // A key is made from text but travels as a JSON number: "15" gives 15 without quotes.
        QTest::newRow("key") << QVariant::fromValue(DB::ForeignKey(QStringLiteral("15")))
                             << QByteArray("[15]");
        // Zero counts as no key, just like the default-built key further down, and both are sent
        // as null.
        QTest::newRow("key zero") << QVariant::fromValue(DB::ForeignKey(QStringLiteral("0")))
                                  << QByteArray("[null]");
        QTest::newRow("empty key") << QVariant::fromValue(DB::ForeignKey()) << QByteArray("[null]");
        // Text that is no number gives 0, not null. Only the text "0" and an empty key give null
        // in these rows.
        QTest::newRow("key not a number")
            << QVariant::fromValue(DB::ForeignKey(QStringLiteral("abc"))) << QByteArray("[0]");
        // Plain text in the shape of a date and time is recognised and rewritten. The clock
        // reading stays 14:30, and milliseconds and the offset are added to it.
        QTest::newRow("date-time text relabelled") << QVariant(QStringLiteral("2024-03-05T14:30:00"))
                                                   << QByteArray(R"(["2024-03-05T14:30:00.000-06:00"])");
        // Relabelled means the clock reading is kept and not converted between zones: 08:00 goes
        // in without a zone and 08:00 comes out, now with the offset for July.
        QTest::newRow("date-time relabelled") << QVariant(QDateTime(QDate(2024, 7, 1), QTime(8, 0)))
                                              << QByteArray(R"(["2024-07-01T08:00:00.000-05:00"])");
        QTest::newRow("invalid date-time") << QVariant(QDateTime()) << QByteArray("[null]");
        QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << QByteArray(R"(["2024-03-05"])");
        QTest::newRow("invalid date") << QVariant(QDate()) << QByteArray("[null]");
        // Text with a date alone gains neither a time nor an offset, so a calendar day can't
        // shift.
        QTest::newRow("date text") << QVariant(QStringLiteral("2024-03-05"))
                                   << QByteArray(R"(["2024-03-05"])");
        QTest::newRow("text") << QVariant(QStringLiteral("Acme")) << QByteArray(R"(["Acme"])");
        QTest::newRow("number") << QVariant(2.5) << QByteArray("[2.5]");
        QTest::newRow("bool") << QVariant(true) << QByteArray("[true]");
        // A value already passed through toHttpDateTime keeps its text as it is. The same text
        // given as a plain string gains milliseconds and an offset, as the relabelled row shows.
        QTest::newRow("date-time text value")
            << QVariant::fromValue(HttpDateTime::toHttpDateTime(QStringLiteral("2024-03-05T14:30:00")))
            << QByteArray(R"(["2024-03-05T14:30:00"])");
    }

    void wireForms()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, json);
        HttpRequest request;
        QCOMPARE(wire(request.formatValue(value)), json);
    }

    // Formatting has to go down through a map inside a list inside a map, since a key left
    // unformatted at a deeper level would not reach the body as a number.
    void nestedValuesAreFormattedAtEveryLevel()
    {
        HttpRequest request;
        const QVariantMap inner { { "driver", QVariant::fromValue(DB::ForeignKey(QStringLiteral("3"))) },
            { "empty", QVariant::fromValue(DB::ForeignKey()) } };
        const QVariantMap data { { "list", QVariantList { inner, QDate() } }, { "name", "x" } };
        const QVariantMap formatted = request.formatData(data);
        // A value without content keeps its name in the map. Dropping it would make "send null"
        // look the same as "not given".
        QCOMPARE(formatted.keys(), data.keys());
        const QVariantList list = formatted.value("list").toList();
        QCOMPARE(list.at(0).toMap().value("driver"), QVariant(3u));
        // An invalid QVariant is the in-memory form of JSON null, so the empty key and the invalid
        // date both have to end up as one.
        QVERIFY(!list.at(0).toMap().value("empty").isValid());
        QVERIFY(!list.at(1).isValid());
    }

    void variantListAsJson()
    {
        HttpRequest request;
        // An empty list gives empty text and not "[]", so a caller can tell from the result alone
        // that there is nothing to send.
        QVERIFY(request.convertVariantList({}).isEmpty());
        QCOMPARE(
            request.convertVariantList({ 1, QVariant::fromValue(DB::ForeignKey(QStringLiteral("9"))), "a" }),
            QByteArray(R"([1,9,"a"])"));
    }

    // Each bindRelations call adds two items, relations and mergeRelations, after those already
    // there. With the first "fields" item that makes 1 + 2 + 2 = 5, and the second call leaves the
    // pair from the first in place.
    void relationsAreAppended()
    {
        QUrlQuery query;
        query.addQueryItem("fields", "id");
        const QJsonObject relations { { "account", true }, { "users", true } };
        HttpRequest::bindRelations(query, relations, false);
        HttpRequest::bindRelations(query, QJsonObject { { "openHours", true } }, true);
        // Fully decoded items let the JSON be compared as readable text instead of percent codes.
        const auto items = query.queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 5);
        QCOMPARE(items.at(1),
            qMakePair(QStringLiteral("relations"), QStringLiteral(R"({"account":true,"users":true})")));
        QCOMPARE(items.at(2), qMakePair(QStringLiteral("mergeRelations"), QStringLiteral("false")));
        QCOMPARE(items.at(4), qMakePair(QStringLiteral("mergeRelations"), QStringLiteral("true")));
    }

    void baseUrl_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("url");
        QTest::newRow("bare host") << "app.example.com"
                                   << "https://app.example.com/api/app/";
        QTest::newRow("https") << "https://app.example.com"
                               << "https://app.example.com/api/app/";
        QTest::newRow("http with port") << "http://127.0.0.1:8080"
                                        << "http://127.0.0.1:8080/api/app/";
        // The host text is joined as it stands, so its own slash remains in front of the one that
        // starts the API path.
        QTest::newRow("trailing slash kept") << "https://h.example/"
                                             << "https://h.example//api/app/";
        QTest::newRow("capital scheme") << "HTTPS://h.example"
                                        << "https://HTTPS://h.example/api/app/";
        QTest::newRow("empty") << ""
                               << "https:///api/app/";
    }

    void baseUrl()
    {
        QFETCH(QString, host);
        QFETCH(QString, url);
        // This changes the instance that the whole program shares, and the value is still there
        // when the next row or test starts.
        HttpManager::instance()->setHostName(host);
        QCOMPARE(HttpManager::instance()->getUrl(), url);
    }

    // Token and tenant go only to the service's own scheme, host and port.
    void serviceAddresses_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("service");
        // A relative path names no other host, so it counts as an address of the service.
        QTest::newRow("relative path") << "app.example.com"
                                       << "orders/5" << true;
        QTest::newRow("same host") << "app.example.com"
                                   << "https://app.example.com/api/app/orders" << true;
        // Host names don't depend on letter case, so capitals must not make the service's own
        // address look foreign.
        QTest::newRow("host in capitals") << "app.example.com"
                                          << "https://APP.example.com/x" << true;
        // 443 is the default port of https, so writing it out has to compare equal to leaving it
        // out.
        QTest::newRow("explicit default port") << "app.example.com"
                                               << "https://app.example.com:443/x" << true;
        // The configured host is only the beginning of this one. A comparison by leading text
        // would accept it and send the token to another server.
        QTest::newRow("look-alike host") << "app.example.com"
                                         << "https://app.example.com.evil.net/x" << false;
        // The opposite case: the configured host is the end of this one, so a comparison by
        // trailing text would be wrong too.
        QTest::newRow("host containing it") << "example.com"
                                            << "https://notexample.com/x" << false;
        // Same host but plain http: accepting it would let the token travel unencrypted.
        QTest::newRow("other scheme") << "app.example.com"
                                      << "http://app.example.com/x" << false;
        QTest::newRow("other port") << "http://127.0.0.1:8080"
                                    << "http://127.0.0.1:8081/x" << false;
        QTest::newRow("same port") << "http://127.0.0.1:8080"
                                   << "http://127.0.0.1:8080/x" << true;
        QTest::newRow("other host") << "app.example.com"
                                    << "https://files.example.org/a.pdf" << false;
    }

    void serviceAddresses()
    {
        QFETCH(QString, host);
        QFETCH(QString, url);
        QFETCH(bool, service);
        // isServiceUrl receives only the address to judge, so the host to compare with has to be
        // in the shared manager before the call.
        HttpManager::instance()->setHostName(host);
        QCOMPARE(HttpRequest::isServiceUrl(QUrl(url, QUrl::TolerantMode)), service);
    }

    // An empty target means that the redirect is refused. A location without a host is resolved
    // against the address it came from, and https may lead to another https host but not down to a
    // different scheme.
    void redirectTargets_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("target");
        QTest::newRow("relative") << "https://h.example/api/app/a"
                                  << "/api/app/b"
                                  << "https://h.example/api/app/b";
        QTest::newRow("other https host") << "https://h.example/x"
                                          << "https://cdn.example/f"
                                          << "https://cdn.example/f";
        QTest::newRow("down to http") << "https://h.example/x"
                                      << "http://h.example/x"
                                      << "";
        QTest::newRow("down to another scheme") << "https://h.example/x"
                                                << "ftp://h.example/x"
                                                << "";
        // Plain http may go on to plain http, even on another port, because no encryption is lost
        // on the way.
        QTest::newRow("plain to plain") << "http://127.0.0.1:8080/x"
                                        << "http://127.0.0.1:9090/y"
                                        << "http://127.0.0.1:9090/y";
    }

    void redirectTargets()
    {
        QFETCH(QString, from);
        QFETCH(QString, location);
        QFETCH(QString, target);
        QCOMPARE(HttpRequest::redirectTarget(QUrl(from), location).toString(), target);
    }

    // Values are given raw and have to come out with each reserved character encoded. An "&" or
    // "=" left as it is would split the value into further items, and many servers read a bare "+"
    // as a space.
    void queryValuesAreEncodedInFull()
    {
        HttpManager::instance()->setHostName(QStringLiteral("h.example"));
        HttpRequest request;
        request.setUrlQueryItems(
            { { "q", "a b+c&d=e/f:g" }, { "search", "{\"name\":{\"$eq\":\"O'Brien\"}}" } });
        // The first value traced: the space becomes %20, "+" %2B, "&" %26, "=" %3D, "/" %2F and
        // ":" %3A. toEncoded gives the bytes as sent, where a readable form could hide a missing
        // code.
        QCOMPARE(request.initUrl(QStringLiteral("orders/list")).toEncoded(),
            QByteArray("https://h.example/api/app/orders/list?q=a%20b%2Bc%26d%3De%2Ff%3Ag&search="
                       "%7B%22name%22%3A%7B%22%24eq%22%3A%22O%27Brien%22%7D%7D"));
        // The request's items replace a query written into the path.
        QCOMPARE(request.initUrl(QStringLiteral("orders/bulk?x=1")).query(QUrl::FullyEncoded),
            QStringLiteral(
                "q=a%20b%2Bc%26d%3De%2Ff%3Ag&search=%7B%22name%22%3A%7B%22%24eq%22%3A%22O%27Brien%22%7D%7D"));
    }

    // Both names of the 64-bit ARM processor share one label, and a processor without a label of
    // its own keeps its name unchanged.
    void architectureLabels_data()
    {
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("label");
        QTest::newRow("intel") << "x86_64"
                               << "Intel";
        QTest::newRow("arm64") << "arm64"
                               << "arm64";
        QTest::newRow("aarch64") << "aarch64"
                                 << "arm64";
        QTest::newRow("other") << "riscv64"
                               << "riscv64";
    }

    void architectureLabels()
    {
        QFETCH(QString, cpu);
        QFETCH(QString, label);
        QCOMPARE(HttpRequest::architectureLabel(cpu), label);
    }

    void userAgentNamesTheProgram()
    {
        // The agent text is built from these process-wide values, so they have to be set before
        // the call. They stay changed for tests that run later.
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        QCoreApplication::setApplicationVersion(QStringLiteral("10.26.4"));
        const QString agent = HttpRequest::buildUserAgent();
        QVERIFY2(agent.startsWith(QStringLiteral("Ferrow One/10.26.4 (")), qPrintable(agent));
        // What stands between the brackets differs from computer to computer, so only its frame is
        // checked.
        QVERIFY(agent.endsWith(u')'));
    }

    // Values such as file names end up inside quotes in a header, so a character that could end
    // the quotes or the line is replaced by its percent code.
    void headerParametersCannotBreakOut_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("quoted");
        QTest::newRow("plain") << "invoice.pdf" << QByteArray(R"("invoice.pdf")");
        QTest::newRow("quote") << "a\"b.pdf" << QByteArray(R"("a%22b.pdf")");
        // Left as they are, CR and LF would end the header line and the rest of the name would be
        // read as a header of its own. As %0D%0A the text stays inside the quotes.
        QTest::newRow("line break") << "a.pdf\r\nX-Injected: 1"
                                    << QByteArray(R"("a.pdf%0D%0AX-Injected: 1")");
        // Letters outside ASCII are kept as UTF-8 bytes and not percent-encoded. The expected
        // literal is split after \xbc because the following "be" are hex digits too and would be
        // taken into the escape.
        QTest::newRow("unicode") << QString::fromUtf8("Liefer\u00fcbersicht.pdf")
                                 << QByteArray("\"Liefer\xc3\xbc"
                                               "bersicht.pdf\"");
    }

    void headerParametersCannotBreakOut()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, quoted);
        QCOMPARE(HttpBodyBuilder::quotedParameter(value), quoted);
    }
};

// No test here needs a window, so a core application is enough. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestHttpValues)
#include "tst_httpvalues.moc"

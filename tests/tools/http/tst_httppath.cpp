/*
 * Checks the two ways of building request paths: of() joins a resource and its values with
 * slashes, and format() puts values into the numbered placeholders of a pattern. Both encode each
 * value so that it cannot add a segment, start a query or climb to a parent, while the pattern's
 * own text is left alone. The tests are tables of inputs and exact results, work on strings only
 * and share no state.
 */
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"

#include <QTest>

// Paths built from a resource and the values that go into it: each value is
// one segment, whatever it holds.
class TestHttpPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesBecomeOneSegment_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("path");
        QTest::newRow("an id") << "12"
                               << "api-keys/12";
        // The slashes become %2F, so the dots between them are no longer segments of their own and
        // can stay as they are.
        QTest::newRow("a slash and dot segments") << "1/../../users"
                                                  << "api-keys/1%2F..%2F..%2Fusers";
        QTest::newRow("a query and a fragment") << "5?active=true#top"
                                                << "api-keys/5%3Factive%3Dtrue%23top";
        // Encoded twice: the dots become %2E, and the percent signs of that become %25. Encoding
        // once would not be enough, because URL handling treats %2E as a plain dot and would still
        // see a parent segment.
        QTest::newRow("a dot segment alone") << ".."
                                             << "api-keys/%252E%252E";
        QTest::newRow("one dot alone") << "."
                                       << "api-keys/%252E";
        // Only the exact values "." and ".." have a special meaning in a path, so longer runs of
        // dots are left alone.
        QTest::newRow("three dots are a name") << "..."
                                               << "api-keys/...";
        // A percent sign in a value is plain text: "%20" becomes "%2520" and is decoded back to
        // "%20", not to a blank.
        QTest::newRow("blanks and a percent sign") << "a b%20"
                                                   << "api-keys/a%20b%2520";
        // Encoded by UTF-8 bytes, two for this letter.
        QTest::newRow("non-Latin letters") << QString::fromUtf8("Zoë") << "api-keys/Zo%C3%AB";
        // An empty value still takes its place, so the path ends in a slash.
        QTest::newRow("empty") << ""
                               << "api-keys/";
    }
    void valuesBecomeOneSegment()
    {
        QFETCH(QString, value);
        QFETCH(QString, path);
        QCOMPARE(HttpPath::of(QStringLiteral("api-keys"), value), path);
    }

    // A pattern's placeholders each take one segment; the pattern's own
    // slashes and query stay as they are.
    void patternsTakeOneSegmentEach_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("path");
        QTest::newRow("ordinary ids are sent as they are") << "orders/%1/stops/%2"
                                                           << "12"
                                                           << "7"
                                                           << "orders/12/stops/7";
        // Letters, digits, dash, dot, underscore and tilde need no encoding in a URL, so such keys
        // pass unchanged.
        QTest::newRow("keys with letters and dashes too") << "scheduled-jobs/%1/remove-item/%2"
                                                          << "a-1_b.c~d"
                                                          << "x"
                                                          << "scheduled-jobs/a-1_b.c~d/remove-item/x";
        QTest::newRow("a slash") << "orders/%1/stops/%2"
                                 << "5/files"
                                 << "7"
                                 << "orders/5%2Ffiles/stops/7";
        QTest::newRow("a query and a fragment") << "orders/%1/stops/%2"
                                                << "5"
                                                << "7?all=1#top"
                                                << "orders/5/stops/7%3Fall%3D1%23top";
        // Values that look like placeholders must come out as text. Inserted text is not searched
        // again, and its percent sign is encoded: "%2" becomes "%252", and the second value does
        // not land inside the first.
        QTest::newRow("a percent sign that reads as a placeholder") << "orders/%1/stops/%2"
                                                                    << "%2"
                                                                    << "%1"
                                                                    << "orders/%252/stops/%251";
        QTest::newRow("blanks") << "orders/%1/stops/%2"
                                << "1 2"
                                << " "
                                << "orders/1%202/stops/%20";
        QTest::newRow("dot segments") << "orders/%1/stops/%2"
                                      << ".."
                                      << "."
                                      << "orders/%252E%252E/stops/%252E";
        // The question mark, equals sign and ampersand of the pattern keep their meaning, while
        // the ampersand inside the second value becomes %26 and cannot start another parameter.
        QTest::newRow("before the pattern's query") << "users/%1?extraData=true&tab=%2"
                                                    << "3/../4"
                                                    << "a&b"
                                                    << "users/3%2F..%2F4?extraData=true&tab=a%26b";
        // Placeholders are matched by number and not by position: "b/c" belongs to %1 although %2
        // stands before it.
        QTest::newRow("the second first") << "%2/%1"
                                          << "b/c"
                                          << "a"
                                          << "a/b%2Fc";
        // No digit follows the first percent sign, so it is not a placeholder and stays as
        // written. The pattern has no %2, so the second value is ignored.
        QTest::newRow("a percent sign of the pattern") << "reports/100%/%1"
                                                       << "x"
                                                       << ""
                                                       << "reports/100%/x";
    }
    void patternsTakeOneSegmentEach()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, path);
        QCOMPARE(HttpPath::format(pattern, first, second), path);
    }

    // Keys, numbers and variants become the same segment as their text.
    void valuesOfEveryType()
    {
        const QString expected = QStringLiteral("trucks/4%2F5/notes/9");
        // Strings, variants, keys and numbers are mixed on purpose; the slash inside "4/5" has to
        // be encoded whichever type carries it.
        QCOMPARE(HttpPath::format(u"trucks/%1/notes/%2", QVariant(QStringLiteral("4/5")), 9u), expected);
        QCOMPARE(HttpPath::format(u"trucks/%1/notes/%2", DB::ForeignKey(QStringLiteral("4/5")), QVariant(9)),
            expected);
        QCOMPARE(HttpPath::of(QStringLiteral("trucks"), QLatin1String("4/5"), "notes", qint64(9)), expected);
        // A default-constructed key has empty text and behaves like the empty value above: the
        // slash before it remains.
        QCOMPARE(HttpPath::format(u"trucks/%1", DB::ForeignKey()), QStringLiteral("trucks/"));
    }

    void severalValuesAndNumbers()
    {
        // Fixed words between the values go through the same encoding, which leaves
        // "recurring-charges" unchanged.
        QCOMPARE(HttpPath::of(QStringLiteral("drivers"), 7, QStringLiteral("recurring-charges"), qint64(12)),
            QStringLiteral("drivers/7/recurring-charges/12"));
        QCOMPARE(HttpPath::of(QStringLiteral("orders"), QStringLiteral("5/files")),
            QStringLiteral("orders/5%2Ffiles"));
    }
};

// Needs no application object, as no event loop or network is involved.
QTEST_APPLESS_MAIN(TestHttpPath)
#include "tst_httppath.moc"

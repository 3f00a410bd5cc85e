/*
 * Runs HTML fragments through `HtmlSanitizer::withoutRemoteResources` and compares the result with
 * the expected text, character for character. The data method supplies named pairs of input and
 * output, and the test of the same name runs once per pair. A new case therefore needs a row and
 * no further code.
 */
#include "tools/converters/HtmlSanitizer.h"

#include <QTest>

// Texts of the service shown as rich text lose whatever would load by itself.
class TestHtmlSanitizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutRemoteResources_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        QTest::newRow("markup and links stay") << "<b>NW-1003</b> <a href=\"/orders/3\">open</a>"
                                               << "<b>NW-1003</b> <a href=\"/orders/3\">open</a>";
        // The tag goes without a replacement, so the blanks on both sides stay and the result has
        // two in a row.
        QTest::newRow("image") << "Rates <img src=\"http://127.0.0.1/x.png\"> online"
                               << "Rates  online";
        QTest::newRow("image in capitals, self-closed") << "a<IMG SRC='x.png'/>b" << "ab";
        QTest::newRow("background picture") << "<table background=\"http://h/x.png\"><tr><td>t</td></tr></table>"
                                            << "<table><tr><td>t</td></tr></table>";
        QTest::newRow("style with an address") << "<p style=\"background-image: url(http://h/x.png)\">p</p>"
                                              << "<p>p</p>";
        QTest::newRow("style sheet") << "<style>body { background: url(x.png) }</style>text" << "text";
        QTest::newRow("linked sheet") << "<link rel=\"stylesheet\" href=\"http://h/s.css\">text" << "text";
        QTest::newRow("plain text") << "5 < 6 and 7 > 2" << "5 < 6 and 7 > 2";
        // Taking one tag or attribute out must not leave another behind.
        QTest::newRow("sheet joined around a removed tag")
            << "<li<link>nk rel=\"stylesheet\" href=\"http://h/s.css\">text" << "text";
        // Cutting out ` style="a"` alone would close `s` and `rc` up into a `src` attribute, so a
        // single pass over the attributes is not enough.
        QTest::newRow("address joined around a removed attribute")
            << "<p s style=\"a\"rc=\"http://h/x.png\">p</p>" << "<p>p</p>";
        // Without ` style=""` the opening part reads `<style>`. Both tags go, but the x between
        // them stays as text, unlike the content of the ordinary style sheet above.
        QTest::newRow("sheet made by a removed attribute") << "< style=\"\"style>x</style>text" << "xtext";
        QTest::newRow("image made by a removed attribute")
            << "a< src=\"\"img src=\"http://h/x.png\">b" << "ab";
        QTest::newRow("image left open at the end") << "Rates <img c=sr src=\"http://h/x.png\"" << "Rates ";
        // The unfinished image goes up to the end of the text, while the unfinished `<p` before it
        // stays.
        QTest::newRow("image inside a tag left open") << "a<p<img src=\"http://h/x.png\"" << "a<p";
    }

    void withoutRemoteResources()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        QCOMPARE(HtmlSanitizer::withoutRemoteResources(html), shown);
    }
};

QTEST_GUILESS_MAIN(TestHtmlSanitizer)
#include "tst_htmlsanitizer.moc"

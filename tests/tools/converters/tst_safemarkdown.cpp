/*
 * Passes Markdown through SafeMarkdown::sanitize, renders the result with QTextDocument as a page
 * would, and checks the visible text and the absence of images. Judging the rendered document
 * instead of the sanitized string leaves sanitize free to choose how it escapes. A second pair of
 * tests checks which link targets isWebLink accepts.
 */
#include "tools/converters/SafeMarkdown.h"

#include <QTest>
#include <QTextDocument>

// The service's Markdown as the pages show it: no raw HTML, no image to
// load, and only web links to open.
class TestSafeMarkdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sanitize_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("shown"); // the rendered document's plain text
        QTest::addColumn<bool>("hasImage");
        QTest::newRow("a table stays") << "| A | B |\n| --- | --- |\n| 1 | 2 |" << "A\nB\n1\n2" << false;
        QTest::newRow("raw HTML shows as text") << "<b>A</b> <img src=\"file:///etc/x.png\">" << "<b>A</b> <img src=\"file:///etc/x.png\">" << false;
        // The exclamation mark stays as plain text in front of the link, whose text is "chart".
        QTest::newRow("an image becomes a link") << "![chart](https://example.com/c.png)" << "!chart" << false;
        QTest::newRow("a comment shows") << "<!-- hidden -->text" << "<!-- hidden -->text" << false;
        // A span opened by two backticks can hold a single one, so the inner backtick must not end
        // it.
        QTest::newRow("code spans show as written") << "Use `a < b` and ``x<`y>``" << "Use a < b and x<`y>" << false;
        QTest::newRow("an image in a code span stays code") << "`![c](https://example.com/c.png)`"
                                                           << "![c](https://example.com/c.png)" << false;
        QTest::newRow("a fenced block shows as written") << "```cpp\nif (a < b && !c)\n  <img src=\"x\">\n```\nafter <i>x</i>"
                                                         << "if (a < b && !c)\n  <img src=\"x\">\nafter <i>x</i>" << false;
        QTest::newRow("an unclosed backtick is text") << "a ` <img src=\"http://127.0.0.1/p.png\"> b"
                                                      << "a ` <img src=\"http://127.0.0.1/p.png\"> b" << false;
        // The blank line ends the paragraph, so the two backticks do not pair up and the tags
        // between them are ordinary text, not code. The plain text joins paragraphs with a single
        // line break.
        QTest::newRow("a span does not cross a blank line") << "a `x\n\n<b>y</b>` z" << "a `x\n<b>y</b>` z" << false;
        QTest::newRow("a span does not run into the next list item")
            << "- a `x\n- ![c](https://example.com/c.png) <img src=\"y\"> `z`"
            << "a `x\n!c <img src=\"y\"> z" << false;
        QTest::newRow("an unclosed fence keeps code to the end") << "~~~\n<b>x</b>" << "<b>x</b>" << false;
    }

    void sanitize()
    {
        QFETCH(QString, markdown);
        QTextDocument document;
        document.setMarkdown(SafeMarkdown::sanitize(markdown));
        QTEST(document.toPlainText().trimmed(), "shown");
        // Escaped markup appears in toHtml() as &lt;img, so a literal <img can only come from a
        // real image element.
        QTEST(document.toHtml().contains(QStringLiteral("<img")), "hasImage");
    }

    void webLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.com/report" << true;
        // Schemes are matched without regard to letter case.
        QTest::newRow("http") << "HTTP://example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("mailto") << "mailto:a@example.com" << false;
        QTest::newRow("relative") << "report.pdf" << false;
        // With three slashes the host part is empty, so a correct scheme alone is not enough.
        QTest::newRow("no host") << "https:///x" << false;
    }

    void webLinks()
    {
        QFETCH(QString, link);
        QTEST(SafeMarkdown::isWebLink(link), "opens");
    }
};

// QTextDocument works with fonts, which need a GUI application, so the guiless main would not do
// here.
QTEST_MAIN(TestSafeMarkdown)
#include "tst_safemarkdown.moc"

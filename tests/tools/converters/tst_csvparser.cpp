/*
 * Checks how CSVParser::parse() splits a text into rows of fields, with tables that pair each text
 * with the rows expected from it. Qt Test fills a table from the slot ending in _data, then runs
 * the slot of the same name once for each row. Closed texts go through parse() and texts with a
 * quote left open through unclosedQuote(); both call the parser with and without the line pointer.
 */
#include "tools/converters/CSVParser.h"

#include <QTest>

using Rows = QList<QStringList>;

class TestCSVParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");

        QTest::newRow("empty text") << QString() << Rows {};
        // A line feed ends a row even when nothing stands before it, so this gives one row with
        // one empty field, while the empty text gives no row.
        QTest::newRow("one line feed") << "\n" << Rows { { "" } };
        QTest::newRow("fields and rows") << "a,b\nc,d\n" << Rows { { "a", "b" }, { "c", "d" } };
        QTest::newRow("no final line feed") << "a,b\nc" << Rows { { "a", "b" }, { "c" } };
        QTest::newRow("trailing comma") << "a,\n" << Rows { { "a", "" } };
        QTest::newRow("blank line") << "a\n\nb\n" << Rows { { "a" }, { "" }, { "b" } };
        QTest::newRow("windows line ends") << "a,b\r\nc\r\n" << Rows { { "a", "b" }, { "c" } };
        QTest::newRow("a lone carriage return stays") << "a\rb\n" << Rows { { "a\rb" } };
        // Inside quotes the CR LF pair also becomes a single line feed, here in the middle of the
        // value.
        QTest::newRow("quoted comma and line break") << "\"x, y\",\"line\r\nbreak\"\n"
                                                     << Rows { { "x, y", "line\nbreak" } };
        QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\",z\n" << Rows { { "say \"hi\"", "z" } };
        QTest::newRow("text after the closing quote") << "\"ab\"c,d\n" << Rows { { "abc", "d" } };
        QTest::newRow("a quote inside an unquoted field") << "ab\"c\",d\n" << Rows { { "ab\"c\"", "d" } };
        QTest::newRow("empty quoted field") << "\"\",a\n" << Rows { { "", "a" } };
        // In a field that starts with a dollar sign, commas belong to the amount until its decimal
        // point: the one after 1 stays, the one after .56 splits.
        QTest::newRow("amount with cents") << "$1,234.56,x\n" << Rows { { "$1,234.56", "x" } };
        QTest::newRow("amount without a point takes commas") << "$12,abc\n" << Rows { { "$12,abc" } };
        QTest::newRow("amount ends the row") << "$5.00\nb\n" << Rows { { "$5.00" }, { "b" } };
        QTest::newRow("dollar inside a field") << "US$1,2\n" << Rows { { "US$1", "2" } };
        QTest::newRow("digits without a dollar split") << "1,234.56\n" << Rows { { "1", "234.56" } };
        QTest::newRow("spaces stay") << " a , b \n" << Rows { { " a ", " b " } };
        QTest::newRow("non-ASCII text") << "Zürich,Montréal\n" << Rows { { "Zürich", "Montréal" } };
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        QCOMPARE(CSVParser::parse(text), rows);
        // Starting at -1 shows that the parser itself writes 0 when every quote is closed.
        int unclosedLine = -1;
        QCOMPARE(CSVParser::parse(text, &unclosedLine), rows);
        QCOMPARE(unclosedLine, 0);
    }

    // A quote that never closes takes in the rest of the text: that row is
    // left out and the line the quote opened on is told.
    void unclosedQuote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("line");

        QTest::newRow("open on the first line") << "a,\"b\nc,d\n" << Rows {} << 1;
        QTest::newRow("open on a later line") << "a,b\nc,\"d,e\nf\ng" << Rows { { "a", "b" } } << 2;
        QTest::newRow("windows line ends") << "x\r\ny\r\n\"z\r\nw\r\n" << Rows { { "x" }, { "y" } } << 3;
        QTest::newRow("a lone quote") << "\"" << Rows {} << 1;
        QTest::newRow("after a closed quoted field") << "\"a\"\"b\",\"c\n" << Rows {} << 1;
        QTest::newRow("line breaks inside a closed field count") << "\"1\n2\",x\n\"open\n"
                                                                 << Rows { { "1\n2", "x" } } << 3;
    }

    void unclosedQuote()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        QFETCH(int, line);
        int unclosedLine = -1;
        QCOMPARE(CSVParser::parse(text, &unclosedLine), rows);
        QCOMPARE(unclosedLine, line);
        QCOMPARE(CSVParser::parse(text), rows);
    }
};

QTEST_GUILESS_MAIN(TestCSVParser)
#include "tst_csvparser.moc"

/*
 * Checks how an HttpResult goes from a raw answer to readable rows, and what keeps its parser
 * alive. The parsing slots fill in a body, an error or a file, call parseResult() and then read
 * rows through the parser pointer. The ownership slots watch that parser with a QPointer while
 * results are copied, destroyed or given another parser.
 */
#include "common/TestEnvironment.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestHttpResult : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void newResultIsAnEmptySuccessWithAGenericParser()
    {
        HttpResult result;
        QVERIFY(result.isSuccess());
        QVERIFY(result.parser);
        QCOMPARE(result.parser->metaObject(), &HttpResultParser::staticMetaObject);
        QVERIFY(QMetaType::fromName("HttpResult").isValid());
    }

    // The document is filled and jsonBody ends up empty. first() puts the cursor on row 0, next()
    // on row 1, and past the end an empty map comes back.
    void jsonBodyIsParsedIntoRows()
    {
        HttpResult result;
        result.jsonBody = R"([{"id":1},{"id":2}])";
        result.parseResult();
        QVERIFY(result.isSuccess());
        QVERIFY(result.document.isArray());
        QVERIFY(result.jsonBody.isEmpty());
        QCOMPARE(result.parser->first().value("id").toInt(), 1);
        QCOMPARE(result.parser->next().value("id").toInt(), 2);
        QVERIFY(result.parser->next().isEmpty());
    }

    void bodyThatIsNoJsonMakesAnError()
    {
        HttpResult result;
        result.jsonBody = R"({"items":[{"id":1},)"; // cut short
        result.parseResult();
        QVERIFY(!result.isSuccess());
        QVERIFY(!result.errorText.isEmpty());
        QVERIFY(result.parser->rows.isEmpty());
    }

    void failuresAreNotParsed_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("status") << 404 << "Not found";
        QTest::newRow("text only") << 0 << "Maximum redirects reached! Unable to perform request!";
    }

    void failuresAreNotParsed()
    {
        QFETCH(int, status);
        QFETCH(QString, error);
        HttpResult result;
        result.status = status;
        result.errorText = error;
        // The document already holds a row that would parse, so an empty first() shows that
        // parseResult() skipped it because of the status or the text.
        result.document = QJsonDocument::fromJson(R"([{"message":"x"}])");
        result.parseResult();
        QVERIFY(result.parser->first().isEmpty());
        QCOMPARE(result.status, status);
        QCOMPARE(result.errorText, error);
    }

    void fileResultHasNoRows()
    {
        HttpResult result;
        result.file = HttpResultFile { "%PDF-1.4", "a.pdf", 8 };
        result.parseResult();
        QVERIFY(result.parser->rows.isEmpty());
        QCOMPARE(result.file.fileName, QStringLiteral("a.pdf"));
    }

    // Copies read the same rows; the parser lives until the last one goes.
    void copiesShareTheParser()
    {
        // Heap objects let the test end the lifetimes in a chosen order: the source of the copies
        // goes first, then one copy, and second alone must still hold the parser.
        auto original = std::make_unique<HttpResult>();
        original->jsonBody = R"({"id":5})";
        original->parseResult();
        QPointer<HttpResultParser> parser = original->parser;

        auto first = std::make_unique<HttpResult>(*original);
        HttpResult second;
        second = *original;
        QCOMPARE(first->parser, parser.data());
        QCOMPARE(second.parser, parser.data());
        QCOMPARE(first->document, original->document);

        original.reset();
        first.reset();
        QVERIFY(parser);
        QCOMPARE(second.parser->first().value("id").toInt(), 5);
    }

    void lastCopyDeletesTheParser()
    {
        QPointer<HttpResultParser> parser;
        {
            HttpResult original;
            parser = original.parser;
            HttpResult copy(original);
        }
        // No event loop runs between the closing brace and this check, so the parser has to be
        // deleted at once; a deleteLater() would leave the QPointer set.
        QVERIFY(!parser);
    }

    void setParserKeepsTheSameParserAndReleasesAnother()
    {
        HttpResult result;
        QPointer<HttpResultParser> first = result.parser;
        // Handing in the parser already held must not release it first, or the result would be
        // left with a dangling pointer.
        result.setParser(result.parser);
        QVERIFY(first);
        QCOMPARE(result.parser, first.data());

        auto *replacement = new HttpResultParser;
        result.setParser(replacement);
        QVERIFY(!first);
        QCOMPARE(result.parser, replacement);
    }
};

QTEST_GUILESS_MAIN(TestHttpResult)
#include "tst_httpresult.moc"

/*
 * Pins the JSON filter texts that the formatter builds from a column, an operation and up to two
 * values, and how several such texts are joined with and/or. Operations arrive as enum values or
 * as operator texts such as ">=", and values as plain variants, lists or JavaScript arrays. An
 * input that gives no filter yields an empty text, which formatCondition in turn skips, so the two
 * calls can be chained without checks in between. The last test makes the same calls from QML, on
 * the one formatter object of the process.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "tools/http/filters/HttpFilterFormatter.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QPointer>
#include <QQmlEngine>
#include <QTest>

#include <memory>

using F = HttpFilterFormatter;

namespace {
// Expected JSON texts, written with ` for " to keep them readable.
QString J(const char *text)
{
    // Every backtick is turned into a double quote, so an expected text cannot itself contain a
    // backtick. Markers such as %1 pass through untouched and can be filled with arg() afterwards.
    return QString::fromUtf8(text).replace(QLatin1Char('`'), QLatin1Char('"'));
}
} // namespace

// The tests share one formatter and pass everything it needs in each call, so they do not build on
// each other's results; only initTestCase has to come first.
class TestHttpFilterFormatter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    // Borrowed from F::instance() and not owned, so it must not be deleted here.
    F *formatter = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // The import of ferrow.utils in fromQml can only resolve once the types have been
        // registered.
        Application::registerQmlTypes();
        formatter = F::instance();
        QCOMPARE(F::instance(), formatter);
    }

    // Operations are stored as int and not as the enum, so that the last rows can pass numbers
    // outside its range.
    void everyOperation_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<QString>("filter");

        // An invalid variant stands for a value that was not given.
        const QVariant none;
        QTest::newRow("None") << int(F::None) << QVariant(1) << none << "";
        QTest::newRow("Equal, number") << int(F::Equal) << QVariant(3) << none << J("{`c`:{`$eq`:3}}");
        QTest::newRow("Equal, text") << int(F::Equal) << QVariant("O'Brien") << none
                                     << J("{`c`:{`$eq`:`O'Brien`}}");
        // A missing value is written as JSON null, while the empty text in the next row stays a
        // text. The two must not be confused, since they ask for different things.
        QTest::newRow("Equal, no value") << int(F::Equal) << none << none << J("{`c`:{`$eq`:null}}");
        QTest::newRow("Equal, empty text")
            << int(F::Equal) << QVariant(QString()) << none << J("{`c`:{`$eq`:``}}");
        QTest::newRow("NotEqual, boolean")
            << int(F::NotEqual) << QVariant(true) << none << J("{`c`:{`$ne`:true}}");
        QTest::newRow("GreaterThan") << int(F::GreaterThan) << QVariant(1.5) << none
                                     << J("{`c`:{`$gt`:1.5}}");
        QTest::newRow("LowerThan") << int(F::LowerThan) << QVariant(-2) << none << J("{`c`:{`$lt`:-2}}");
        QTest::newRow("GreaterThanOrEqual")
            << int(F::GreaterThanOrEqual) << QVariant(7) << none << J("{`c`:{`$gte`:7}}");
        QTest::newRow("LowerThanOrEqual")
            << int(F::LowerThanOrEqual) << QVariant(7) << none << J("{`c`:{`$lte`:7}}");
        QTest::newRow("StartsWith") << int(F::StartsWith) << QVariant("ab") << none
                                    << J("{`c`:{`$starts`:`ab`}}");
        QTest::newRow("EndsWith") << int(F::EndsWith) << QVariant("yz") << none << J("{`c`:{`$ends`:`yz`}}");
        QTest::newRow("Contains") << int(F::Contains) << QVariant("mid") << none
                                  << J("{`c`:{`$cont`:`mid`}}");
        QTest::newRow("NotContains") << int(F::NotContains) << QVariant("mid") << none
                                     << J("{`c`:{`$excl`:`mid`}}");
        // A text is not split at its commas: 1,2 becomes one element of the $in array, not two.
        QTest::newRow("In, one text stays one text")
            << int(F::In) << QVariant("1,2") << none << J("{`c`:{`$in`:[`1,2`]}}");
        QTest::newRow("In, number") << int(F::In) << QVariant(4) << none << J("{`c`:{`$in`:[4]}}");
        // A list goes in as one element that is itself an array, hence the double brackets, and
        // its texts are wrapped in SQL quotes. A single value, as in the rows above, gets neither.
        QTest::newRow("In, string list") << int(F::In) << QVariant(QStringList { "TX", "CA" }) << none
                                         << J("{`c`:{`$in`:[[`'TX'`,`'CA'`]]}}");
        // Three rules meet in one list: a quote inside a text is doubled, the words IS NULL stay
        // bare, and the number 5 becomes the quoted text '5'.
        QTest::newRow("NotIn, variant list")
            << int(F::NotIn) << QVariant(QVariantList { "O'Brien", "IS NULL", 5 }) << none
            << J("{`c`:{`$notin`:[[`'O''Brien'`,`IS NULL`,`'5'`]]}}");
        // An empty list still gives a filter, with an empty inner array, and is not dropped as if
        // no filter were wanted.
        QTest::newRow("In, empty list")
            << int(F::In) << QVariant(QVariantList {}) << none << J("{`c`:{`$in`:[[]]}}");
        QTest::newRow("IsNull ignores values")
            << int(F::IsNull) << QVariant(1) << QVariant(2) << J("{`c`:{`$isnull`:true}}");
        QTest::newRow("IsNotNull") << int(F::IsNotNull) << none << none << J("{`c`:{`$notnull`:true}}");
        // Both ends belong to the range: 1 and 5 become $gte 1 and $lte 5, joined by $and.
        QTest::newRow("Between") << int(F::Between) << QVariant(1) << QVariant(5)
                                 << J("{`$and`:[{`c`:{`$gte`:1}},{`c`:{`$lte`:5}}]}");
        // The shape does not change when the second value is missing; the upper bound is then
        // written as null.
        QTest::newRow("Between, one value")
            << int(F::Between) << QVariant(1) << none << J("{`$and`:[{`c`:{`$gte`:1}},{`c`:{`$lte`:null}}]}");
        // The exact opposite of Between: strict comparisons joined by $or, so the ends 1 and 5
        // themselves do not match.
        QTest::newRow("NotBetween") << int(F::NotBetween) << QVariant(1) << QVariant(5)
                                    << J("{`$or`:[{`c`:{`$lt`:1}},{`c`:{`$gt`:5}}]}");
        // Having no data means null or an empty text, so one operation becomes two conditions on
        // the same column. The given value plays no part.
        QTest::newRow("NoData") << int(F::NoData) << QVariant("ignored") << none
                                << J("{`$or`:[{`c`:{`$isnull`:true}},{`c`:{`$eq`:``}}]}");
        // The negation of NoData: both conditions are turned round and $or becomes $and.
        QTest::newRow("NotEmpty") << int(F::NotEmpty) << none << none
                                  << J("{`$and`:[{`c`:{`$notnull`:true}},{`c`:{`$ne`:``}}]}");
        // The date-only operations differ from the plain ones by the D at the end of the operator;
        // the date text itself is passed on as given.
        const QVariant day("2024-07-01");
        QTest::newRow("EqualDateOnly")
            << int(F::EqualDateOnly) << day << none << J("{`c`:{`$eqD`:`2024-07-01`}}");
        QTest::newRow("NotEqualDateOnly")
            << int(F::NotEqualDateOnly) << day << none << J("{`c`:{`$neD`:`2024-07-01`}}");
        QTest::newRow("GreaterThanDateOnly")
            << int(F::GreaterThanDateOnly) << day << none << J("{`c`:{`$gtD`:`2024-07-01`}}");
        QTest::newRow("LowerThanDateOnly")
            << int(F::LowerThanDateOnly) << day << none << J("{`c`:{`$ltD`:`2024-07-01`}}");
        QTest::newRow("GreaterThanOrEqualDateOnly")
            << int(F::GreaterThanOrEqualDateOnly) << day << none << J("{`c`:{`$gteD`:`2024-07-01`}}");
        QTest::newRow("LowerThanOrEqualDateOnly")
            << int(F::LowerThanOrEqualDateOnly) << day << none << J("{`c`:{`$lteD`:`2024-07-01`}}");
        // The statement is passed on as one text, without the brackets and SQL quotes that In puts
        // around a list.
        const QVariant sql("SELECT id FROM drivers WHERE active = 1");
        QTest::newRow("InSql") << int(F::InSql) << sql << none
                               << J("{`c`:{`$insql`:`SELECT id FROM drivers WHERE active = 1`}}");
        QTest::newRow("NotInSql") << int(F::NotInSql) << sql << none
                                  << J("{`c`:{`$notinsql`:`SELECT id FROM drivers WHERE active = 1`}}");
        // A list given to SqlReplace is quoted and nested just as for In.
        QTest::newRow("SqlReplace") << int(F::SqlReplace) << QVariant(QStringList { "a", "b" }) << none
                                    << J("{`c`:{`$sqlreplace`:[[`'a'`,`'b'`]]}}");
        // The operators ending in SD carry now() as plain text; the formatter does not put a date
        // in its place.
        const QVariant now("now()");
        QTest::newRow("EqualDateOnServer")
            << int(F::EqualDateOnServer) << now << none << J("{`c`:{`$eqSD`:`now()`}}");
        QTest::newRow("NotEqualDateOnServer")
            << int(F::NotEqualDateOnServer) << now << none << J("{`c`:{`$neSD`:`now()`}}");
        QTest::newRow("GreaterThanDateOnServer")
            << int(F::GreaterThanDateOnServer) << now << none << J("{`c`:{`$gtSD`:`now()`}}");
        QTest::newRow("LowerThanDateOnServer")
            << int(F::LowerThanDateOnServer) << now << none << J("{`c`:{`$ltSD`:`now()`}}");
        QTest::newRow("GreaterThanOrEqualDateOnServer")
            << int(F::GreaterThanOrEqualDateOnServer) << now << none << J("{`c`:{`$gteSD`:`now()`}}");
        QTest::newRow("LowerThanOrEqualDateOnServer")
            << int(F::LowerThanOrEqualDateOnServer) << now << none << J("{`c`:{`$lteSD`:`now()`}}");
        QTest::newRow("ContainsFrom") << int(F::ContainsFrom) << QVariant(QStringList { "x" }) << none
                                      << J("{`c`:{`$containsfrom`:[[`'x'`]]}}");
        // Numbers on either side of the known operations give an empty text, the same answer as
        // None.
        QTest::newRow("beyond the last") << 35 << QVariant(1) << none << "";
        QTest::newRow("negative") << -1 << QVariant(1) << none << "";
    }

    void everyOperation()
    {
        QFETCH(int, operation);
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(QString, filter);
        const QString text
            = formatter->formatColumnFilter(QStringLiteral("c"), F::Operation(operation), first, second);
        QCOMPARE(text, filter);
        // An empty text means no filter and is not valid JSON, so only the other results are
        // checked for being parseable.
        if (!text.isEmpty())
            QVERIFY(F::isValidJSONString(text));
    }

    // Here the operation is a text. The rows pin which operator each text leads to, and how a
    // date(...) around the column changes that choice.
    void operatorTexts_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QString>("filter");

        QTest::newRow("=") << "status"
                           << "=" << QVariant(3) << J("{`status`:{`$eq`:3}}");
        QTest::newRow("<>") << "status"
                            << "<>" << QVariant(3) << J("{`status`:{`$ne`:3}}");
        // Blanks around an operator do not matter here, so this row gives the same filter as the
        // one before it.
        QTest::newRow("<> with blanks") << "status"
                                        << " <> " << QVariant(3) << J("{`status`:{`$ne`:3}}");
        QTest::newRow("!= as given") << "status"
                                     << "!=" << QVariant(3) << J("{`status`:{`$ne`:3}}");
        QTest::newRow("!= with blanks") << "status"
                                        << " != " << QVariant(3) << "";
        QTest::newRow(">") << "n"
                           << ">" << QVariant(1) << J("{`n`:{`$gt`:1}}");
        QTest::newRow("<") << "n"
                           << "<" << QVariant(1) << J("{`n`:{`$lt`:1}}");
        QTest::newRow(">=") << "n"
                            << ">=" << QVariant(1) << J("{`n`:{`$gte`:1}}");
        QTest::newRow("<=") << "n"
                            << "<=" << QVariant(1) << J("{`n`:{`$lte`:1}}");
        QTest::newRow("in") << "state"
                            << "in" << QVariant("TX") << J("{`state`:{`$in`:[`TX`]}}");
        // Runs of blanks inside a two-word operator count as one, so this text is read as "not
        // in".
        QTest::newRow("not in, lower case, blanks")
            << "state"
            << "  not   in " << QVariant("TX") << J("{`state`:{`$notin`:[`TX`]}}");
        QTest::newRow("insql") << "id"
                               << "insql" << QVariant("SELECT 1") << J("{`id`:{`$insql`:`SELECT 1`}}");
        // Letter case plays no part in recognising the operator, as SQLREPLACE further down shows
        // too.
        QTest::newRow("not insql") << "id"
                                   << "Not InSql" << QVariant("SELECT 1")
                                   << J("{`id`:{`$notinsql`:`SELECT 1`}}");
        QTest::newRow("is null") << "note"
                                 << "is null" << QVariant() << J("{`note`:{`$isnull`:true}}");
        // A single text goes in with one pair of brackets and no SQL quotes, unlike the list in
        // the SqlReplace row of everyOperation.
        QTest::newRow("sqlreplace") << "x"
                                    << "SQLREPLACE" << QVariant("v") << J("{`x`:{`$sqlreplace`:[`v`]}}");
        // An operator that is not known gives an empty text, and so does an empty one; no error is
        // raised.
        QTest::newRow("unknown") << "x"
                                 << "LIKE" << QVariant("v") << "";
        QTest::newRow("empty") << "x"
                               << "" << QVariant("v") << "";
        // now() has a special meaning only together with date(...) around the column. Without the
        // cast it is an ordinary text under the plain $eq.
        QTest::newRow("now() on a plain column")
            << "createdAt"
            << "=" << QVariant("now()") << J("{`createdAt`:{`$eq`:`now()`}}");

        // With a cast the column loses its date(...) and the value picks the family: a date leads
        // to the D operators, now() in either letter case to the SD ones. So date(d) with ">"
        // gives $gtD for 2024-07-01 and $gtSD for NOW().
        const QVariant day("2024-07-01");
        const QVariant now("NOW()");
        QTest::newRow("date =") << "date(createdAt)"
                                << "=" << day << J("{`createdAt`:{`$eqD`:`2024-07-01`}}");
        QTest::newRow("date = now()") << "date(createdAt)"
                                      << "=" << now << J("{`createdAt`:{`$eqSD`:`NOW()`}}");
        // The cast is recognised in any letter case, and a table prefix such as "o." stays part of
        // the column.
        QTest::newRow("DATE <>") << "DATE(o.created_at)"
                                 << "<>" << day << J("{`o.created_at`:{`$neD`:`2024-07-01`}}");
        QTest::newRow("Date != now()") << "Date(createdAt)"
                                       << "!=" << now << J("{`createdAt`:{`$neSD`:`NOW()`}}");
        QTest::newRow("date >") << "date(d)"
                                << ">" << day << J("{`d`:{`$gtD`:`2024-07-01`}}");
        QTest::newRow("date > now()") << "date(d)"
                                      << ">" << now << J("{`d`:{`$gtSD`:`NOW()`}}");
        QTest::newRow("date <") << "date(d)"
                                << "<" << day << J("{`d`:{`$ltD`:`2024-07-01`}}");
        QTest::newRow("date < now()") << "date(d)"
                                      << "<" << now << J("{`d`:{`$ltSD`:`NOW()`}}");
        QTest::newRow("date >=") << "date(d)"
                                 << ">=" << day << J("{`d`:{`$gteD`:`2024-07-01`}}");
        QTest::newRow("date >= now()") << "date(d)"
                                       << ">=" << now << J("{`d`:{`$gteSD`:`NOW()`}}");
        QTest::newRow("date <=") << "date(d)"
                                 << "<=" << day << J("{`d`:{`$lteD`:`2024-07-01`}}");
        QTest::newRow("date <= now()") << "date(d)"
                                       << "<=" << now << J("{`d`:{`$lteSD`:`NOW()`}}");
        // For an operator without a date form the cast is still removed, but the plain operator is
        // used, even when the value is now().
        QTest::newRow("date in") << "date(d)"
                                 << "IN" << now << J("{`d`:{`$in`:[`NOW()`]}}");
        QTest::newRow("date is null") << "date(d)"
                                      << "IS NULL" << QVariant() << J("{`d`:{`$isnull`:true}}");
    }

    void operatorTexts()
    {
        QFETCH(QString, column);
        QFETCH(QString, operation);
        QFETCH(QVariant, first);
        QFETCH(QString, filter);
        // The second value is left out, which this overload allows.
        QCOMPARE(formatter->formatColumnFilter(column, operation, first), filter);
    }

    // A JavaScript array as QML hands it over (a script value) and as Qt 6.4
    // may convert it (a QVariantList) give the same list of SQL literals.
    void scriptArrays_data()
    {
        QTest::addColumn<QString>("array");
        QTest::addColumn<QString>("value");

        QTest::newRow("texts") << "['TX', 'CA']" << J("[[`'TX'`,`'CA'`]]");
        // Each single quote is doubled, including those already doubled in the input: it''s has
        // two and comes out with four.
        QTest::newRow("quote doubled") << J("[`O'Brien`, `it''s`]") << J("[[`'O''Brien'`,`'it''''s'`]]");
        // The null words are matched in any letter case but only as the whole text. The leading
        // blank makes ' NULL' an ordinary text, which is therefore quoted.
        QTest::newRow("null words stay")
            << "['IS NULL', 'null', 'Is Null', ' NULL']" << J("[[`IS NULL`,`null`,`Is Null`,`' NULL'`]]");
        QTest::newRow("joins stay") << "['LEFT JOIN trucks t ON t.id = d.truck', 'adjoining']"
                                    << J("[[`LEFT JOIN trucks t ON t.id = d.truck`,`adjoining`]]");
        QTest::newRow("nested array joined by commas") << "[['a', 'b'], 'c']" << J("[[`a,b`,`'c'`]]");
        // Elements that are not texts are turned into text first and then quoted, so 1.5 becomes
        // '1.5' and true becomes 'true'.
        QTest::newRow("numbers and booleans quoted") << "[5, 1.5, true]" << J("[[`'5'`,`'1.5'`,`'true'`]]");
        QTest::newRow("empty text") << "['']" << J("[[`''`]]");
        // A null element becomes the bare word null, while the empty text above becomes a pair of
        // SQL quotes, so the two stay distinct in the list.
        QTest::newRow("null element") << "[null]" << J("[[`null`]]");
        QTest::newRow("empty array") << "[]"
                                     << "[[]]";
    }

    void scriptArrays()
    {
        QFETCH(QString, array);
        QFETCH(QString, value);
        QJSEngine engine;
        // The value belongs to the engine, which is declared first so that it is destroyed last.
        const QJSValue script = engine.evaluate(array);
        // A mistake in a row's script would give an error object instead of an array, and this
        // check stops the test there.
        QVERIFY(script.isArray());

        // QJsonArray is written out in compact form, so the expected texts must not contain blanks
        // between elements.
        const auto asText = [](const QJsonArray &a) {
            return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
        };
        // The same array is passed twice, as the script value itself and as the list it converts
        // to, since a caller may hand over either.
        QCOMPARE(asText(formatter->getArrayObject(QVariant::fromValue(script))), value);
        QCOMPARE(asText(formatter->getArrayObject(script.toVariant())), value);
        // The expected value already has both pairs of brackets, so it is placed straight after
        // $in.
        QCOMPARE(formatter->formatColumnFilter(QStringLiteral("c"), F::In, QVariant::fromValue(script)),
            J("{`c`:{`$in`:%1}}").arg(value));
    }

    // Being a script value is not enough to be treated as a list: a JavaScript text ends up as one
    // unsplit element, just like a plain text.
    void scriptValueThatIsNoArray()
    {
        QJSEngine engine;
        const QJSValue text = engine.evaluate(QStringLiteral("'1,2'"));
        QCOMPARE(formatter->formatColumnFilter(QStringLiteral("c"), F::In, QVariant::fromValue(text)),
            J("{`c`:{`$in`:[`1,2`]}}"));
    }

    // Each list mixes usable and unusable texts. How many usable ones remain decides the result:
    // none gives an empty text, one is returned as it is, and two or more are wrapped in $and or
    // $or.
    void conditions_data()
    {
        QTest::addColumn<int>("condition");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filter");

        const QString a = J("{`a`:{`$eq`:1}}");
        const QString b = J("{`b`:{`$ne`:`x`}}");
        QTest::newRow("none") << int(F::And) << QStringList {} << "";
        QTest::newRow("only an empty text") << int(F::And) << QStringList { "" } << "";
        QTest::newRow("only a broken text") << int(F::Or) << QStringList { "{\"a\":" } << "";
        QTest::newRow("one, unchanged") << int(F::And) << QStringList { a } << a;
        // Three kinds of unusable text are skipped: empty, not JSON at all, and the number 3,
        // which is JSON but neither an object nor an array.
        QTest::newRow("one among unusable") << int(F::Or) << QStringList { "", a, "nope", "3" } << a;
        QTest::newRow("and") << int(F::And) << QStringList { a, b } << J("{`$and`:[%1,%2]}").arg(a, b);
        // The usable texts keep the order they were given in, with no gap where the empty one
        // stood.
        QTest::newRow("or, order kept")
            << int(F::Or) << QStringList { b, "", a } << J("{`$or`:[%1,%2]}").arg(b, a);
        // A joined filter can itself be joined again. arg() fills every %1, so the first filter
        // appears both inside the $or and after it.
        QTest::newRow("nested") << int(F::And) << QStringList { J("{`$or`:[%1,%2]}").arg(a, b), a }
                                << J("{`$and`:[{`$or`:[%1,%2]},%1]}").arg(a, b);
        // The array passes the validity check, but each text is put in as an object, so nothing of
        // its content is left.
        QTest::newRow("a JSON array counts as an empty object")
            << int(F::And) << QStringList { "[1]", a } << J("{`$and`:[{},%1]}").arg(a);
        // The condition is only looked at when there is something to join: with two texts an
        // unknown one gives an empty result, with a single text it does not matter.
        QTest::newRow("unknown condition, two") << 3 << QStringList { a, b } << "";
        QTest::newRow("unknown condition, one") << 0 << QStringList { a } << a;
    }

    void conditions()
    {
        QFETCH(int, condition);
        QFETCH(QStringList, values);
        QFETCH(QString, filter);
        QCOMPARE(formatter->formatCondition(F::Condition(condition), values), filter);
        // The values may come as a string list, as a variant holding one, or as a variant list,
        // and all three must give the same text.
        QCOMPARE(formatter->formatCondition(F::Condition(condition), QVariant(values)), filter);
        QVariantList list;
        for (const QString &value : values)
            list.append(value);
        QCOMPARE(formatter->formatCondition(F::Condition(condition), QVariant(list)), filter);
    }

    // Valid means one complete object or array at the top level. Numbers, texts and null are
    // refused although they are JSON values.
    void validJson_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("object") << J("{`a`:1}") << true;
        QTest::newRow("empty object") << "{}" << true;
        QTest::newRow("array") << "[1,2]" << true;
        QTest::newRow("blanks around") << " {} " << true;
        QTest::newRow("number") << "3" << false;
        QTest::newRow("text") << J("`a`") << false;
        QTest::newRow("null") << "null" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("cut off") << J("{`a`:") << false;
        // Anything but blanks after the first complete value makes the text invalid.
        QTest::newRow("two objects") << "{}{}" << false;
    }

    void validJson()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(F::isValidJSONString(text), valid);
    }

    // The rewritten column is what the variable holds after the call; it differs from the input
    // only where a cast was found.
    void dateCast_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("cast");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("lower case") << "date(createdAt)" << true << "createdAt";
        QTest::newRow("upper case, dotted") << "DATE(o.created_at)" << true << "o.created_at";
        // An empty cast still counts as one and leaves an empty column name behind.
        QTest::newRow("empty cast") << "DATE()" << true << "";
        QTest::newRow("plain") << "createdAt" << false << "createdAt";
        // The word date alone is not a cast, so a column of that name keeps its meaning; the
        // parentheses are needed.
        QTest::newRow("no parentheses") << "date createdAt" << false << "date createdAt";
        QTest::newRow("column named date") << "date" << false << "date";
    }

    void dateCast()
    {
        QFETCH(QString, column);
        QFETCH(bool, cast);
        QFETCH(QString, rewritten);
        // The call changes its argument: it takes the column by reference and strips the cast. The
        // comparison below therefore has to come after it, and a caller that still needs the
        // original text must copy it first.
        QCOMPARE(F::hasCastToDate(column), cast);
        QCOMPARE(column, rewritten);
    }

    // Covers what the C++ tests cannot: the enum values, the overloads and the array conversion as
    // the QML engine sees them.
    void fromQml()
    {
        // A QPointer turns null when its object is deleted, so the check at the end would notice
        // if the engine had taken the formatter along.
        QPointer<F> process = F::instance();
        {
            // The object is declared after its engine and so goes first when this block ends.
            QQmlEngine engine;
            // The joined property reads byEnum and list, and its binding is evaluated again when
            // they change, so the result does not depend on the order in which the engine sets
            // them.
            auto object = createQmlObject(engine,
                "import QtQml\nimport ferrow.utils\nQtObject {\n"
                "  property var self: HttpFilterFormatter\n"
                "  property int equal: HttpFilterFormatter.Equal\n"
                "  property int or: HttpFilterFormatter.Or\n"
                "  property string byEnum: HttpFilterFormatter.formatColumnFilter(\"status\", "
                "HttpFilterFormatter.Equal, 3)\n"
                "  property string byText: HttpFilterFormatter.formatColumnFilter(\"date(d)\", \">=\", "
                "\"now()\")\n"
                "  property string list: HttpFilterFormatter.formatColumnFilter(\"state\", "
                "HttpFilterFormatter.In, "
                "[\"TX\", \"O'Brien\"])\n"
                "  property string between: HttpFilterFormatter.formatColumnFilter(\"n\", "
                "HttpFilterFormatter.Between, 1, 5)\n"
                "  property string joined: HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, "
                "[byEnum, \"\", list])\n"
                "  property bool valid: HttpFilterFormatter.isValidJSONString(\"{}\")\n}\n");
            QVERIFY(object);
            // QML must see the same object as C++ and not a second one made for the engine.
            QCOMPARE(object->property("self").value<QObject *>(), process.data());
            QCOMPARE(object->property("equal").toInt(), 1);
            QCOMPARE(object->property("or").toInt(), 2);
            QCOMPARE(object->property("byEnum").toString(), J("{`status`:{`$eq`:3}}"));
            // The text overload was chosen from a string argument: ">=" with a cast column and
            // now() leads to $gteSD.
            QCOMPARE(object->property("byText").toString(), J("{`d`:{`$gteSD`:`now()`}}"));
            // The array from QML follows the quoting rules of scriptArrays, so O'Brien gets its
            // quote doubled.
            const QString list = J("{`state`:{`$in`:[[`'TX'`,`'O''Brien'`]]}}");
            QCOMPARE(object->property("list").toString(), list);
            QCOMPARE(
                object->property("between").toString(), J("{`$and`:[{`n`:{`$gte`:1}},{`n`:{`$lte`:5}}]}"));
            // The empty text between the two filters is dropped, which leaves two conditions under
            // $and.
            QCOMPARE(
                object->property("joined").toString(), J("{`$and`:[{`status`:{`$eq`:3}},%1]}").arg(list));
            QVERIFY(object->property("valid").toBool());
        }
        // The engine is gone; the process-wide object is not.
        QVERIFY(process);
        QCOMPARE(F::instance(), process.data());
    }
};

// The application object is created here and not in the tests; its class depends on the Qt modules
// the test is linked with. The moc file is included below because the class is defined in this
// source file.
QTEST_MAIN(TestHttpFilterFormatter)
#include "tst_httpfilterformatter.moc"

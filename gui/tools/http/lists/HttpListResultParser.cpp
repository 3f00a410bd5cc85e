#include "HttpListResultParser.h"

#include "ListReplyReader.h"

#include <cmath>
#include <limits>

namespace {
qint32 wholeNumber(const QJsonValue &value, qint32 fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return fallback;
    return qint32(number);
}

QString httpListResultParserTextOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

QMap<QString, QString> cellTexts(const QJsonValue &columns)
{
    QMap<QString, QString> cells;
    const QJsonObject object = columns.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        cells.insert(it.key(), httpListResultParserTextOf(it.value()));
    return cells;
}

// The rules of "toolTips" or "colors" by row: the row's text under
// `rowKey`, the cells' under "columns"; a later rule for a row replaces
// the earlier one.
template<typename Rule>
QMap<qint32, Rule> rulesOf(const QJsonArray &array, QLatin1String rowKey, QString Rule::*rowText)
{
    QMap<qint32, Rule> rules;
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        Rule rule;
        rule.*rowText = httpListResultParserTextOf(object.value(rowKey));
        rule.columns = cellTexts(object.value(QLatin1String("columns")));
        rules.insert(wholeNumber(object.value(QLatin1String("index")), 0), rule);
    }
    return rules;
}
} // namespace

HttpListResultParser::HttpListResultParser(QObject *parent)
    : HttpResultParser(parent)
{ }

void HttpListResultParser::parseDocument(const QJsonDocument &document)
{
    const QJsonObject object = document.object();
    HttpResultParser::parseDocument(QJsonDocument(object.value(QLatin1String("items")).toArray()));
    parseListMembers(object);
}

bool HttpListResultParser::parseBody(const QByteArray &body, QJsonDocument &document, QString *error)
{
    ListReplyReader reader(fields, dates());
    QJsonObject members;
    if (reader.read(body, rows, members) != ListReplyReader::Outcome::Read) {
        // Not an object, broken, or a form only Qt's lenient reading takes:
        // the generic road reads it or tells what is wrong. The items are
        // then held as rows only, as on the direct road.
        if (!HttpResultParser::parseBody(body, document, error))
            return false;
        if (document.isObject()) {
            QJsonObject object = document.object();
            object.remove(QLatin1String("items"));
            document = QJsonDocument(object);
        }
        return true;
    }
    document = QJsonDocument(members);
    parseListMembers(members);
    return true;
}

void HttpListResultParser::parseListMembers(const QJsonObject &object)
{
    total = wholeNumber(object.value(QLatin1String("total")), -1);
    parseToolTips(object.value(QLatin1String("toolTips")).toArray());
    parseColors(object.value(QLatin1String("colors")).toArray());
}

void HttpListResultParser::parseToolTips(const QJsonArray &array)
{
    if (!array.isEmpty())
        toolTips = rulesOf(array, QLatin1String("toolTip"), &ToolTipRule::toolTip);
}

void HttpListResultParser::parseColors(const QJsonArray &array)
{
    if (!array.isEmpty())
        colors = rulesOf(array, QLatin1String("color"), &ColorRule::color);
}

#include "moc_HttpListResultParser.cpp"

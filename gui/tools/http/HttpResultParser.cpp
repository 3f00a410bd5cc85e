#include "HttpResultParser.h"

#include "tools/logging/Logging.h"

#include <QSet>

namespace {
constexpr int maximumObjectDepth = 100;

void appendKeysOf(const QJsonObject &object, QStringList &names, QSet<QString> &seen)
{
    auto add = [&](const QString &name) {
        if (!seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    };
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().isObject()) {
            const QJsonObject nested = it.value().toObject();
            const QString prefix = it.key() + u'.';
            for (auto inner = nested.constBegin(); inner != nested.constEnd(); ++inner)
                add(prefix + inner.key());
        } else {
            add(it.key());
        }
    }
}
} // namespace

HttpResultParser::HttpResultParser(QObject *parent)
    : QObject(parent)
{ }

HttpResultParser::HttpResultParser(const QStringList &fields, QObject *parent)
    : QObject(parent)
{
    setFields(fields);
}

void HttpResultParser::setFields(const QStringList &newFields)
{
    if (!newFields.isEmpty())
        fields = newFields;
}

void HttpResultParser::appendFieldName(const QString &name)
{
    fields.append(name);
}

void HttpResultParser::append(const QVariantList &row)
{
    rows.append(row);
}

QVariantMap HttpResultParser::first() const
{
    currentRow = 0;
    return resultMap(0);
}

QVariantMap HttpResultParser::next() const
{
    ++currentRow;
    return resultMap(currentRow);
}

QVariantMap HttpResultParser::resultMap() const
{
    return resultMap(currentRow);
}

QVariantMap HttpResultParser::resultMap(int index) const
{
    QVariantMap map;
    if (index < 0 || index >= rows.size())
        return map;
    const QVariantList row = rows.at(index);
    for (int i = 0; i < row.size(); ++i)
        map.insert(i < fields.size() ? fields.at(i) : QStringLiteral("data%1").arg(i), row.at(i));
    return map;
}

bool HttpResultParser::parseBody(const QByteArray &body, QJsonDocument &document, QString *error)
{
    QJsonParseError parseError;
    document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        document = QJsonDocument();
        if (error)
            *error = parseError.errorString();
        return false;
    }
    parseDocument(document);
    return true;
}

const DisplayTimeConverter &HttpResultParser::dates() const
{
    if (!m_dates)
        m_dates.emplace();
    return *m_dates;
}

void HttpResultParser::parseDocument(const QJsonDocument &document)
{
    m_dates.emplace(); // the company's zone as it is now
    if (fields.isEmpty())
        setFields(keys(document));
    if (document.isArray()) {
        const QJsonArray array = document.array();
        rows.reserve(rows.size() + array.size());
        for (const QJsonValue &element : array)
            rows.append(parseObject(element.toObject()));
    } else if (document.isObject()) {
        rows.append(parseObject(document.object()));
    }
}

QStringList HttpResultParser::keys(const QJsonDocument &document)
{
    QStringList names;
    QSet<QString> seen;
    if (document.isObject()) {
        appendKeysOf(document.object(), names, seen);
    } else if (document.isArray()) {
        const QJsonArray array = document.array();
        for (const QJsonValue &element : array)
            appendKeysOf(element.toObject(), names, seen);
    }
    return names;
}

const QList<QStringList> &HttpResultParser::fieldPaths() const
{
    if (m_pathsFor != fields || m_fieldPaths.size() != fields.size()) {
        m_pathsFor = fields;
        m_fieldPaths.clear();
        m_fieldPaths.reserve(fields.size());
        for (const QString &name : fields)
            m_fieldPaths.append(name.split(u'.'));
    }
    return m_fieldPaths;
}

QVariantList HttpResultParser::parseObject(const QJsonObject &object) const
{
    QVariantList row;
    const QList<QStringList> &paths = fieldPaths();
    row.reserve(paths.size());
    for (const QStringList &path : paths) {
        QJsonValue value = object.value(path.first());
        for (qsizetype i = 1; i < path.size(); ++i)
            value = value.toObject().value(path.at(i));
        row.append(formatData(value, dates()).toVariant());
    }
    return row;
}

QJsonValue HttpResultParser::formatData(const QJsonValue &value)
{
    return formatData(value, DisplayTimeConverter());
}

QJsonValue HttpResultParser::formatObject(const QJsonObject &object, int depth)
{
    return formatObject(object, depth, DisplayTimeConverter());
}

QJsonValue HttpResultParser::formatValue(const QJsonValue &value)
{
    if (!value.isString())
        return value;
    return DisplayTimeConverter().convert(value.toString());
}

QJsonValue HttpResultParser::formatData(const QJsonValue &value, const DisplayTimeConverter &dates)
{
    if (value.isObject())
        return formatObject(value.toObject(), 1, dates);
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (array.at(i).isObject())
                array.replace(i, formatObject(array.at(i).toObject(), 1, dates));
        }
        return array;
    }
    if (value.isString())
        return dates.convert(value.toString());
    return value;
}

QJsonValue HttpResultParser::formatObject(
    const QJsonObject &object, int depth, const DisplayTimeConverter &dates)
{
    if (depth > maximumObjectDepth) {
        qCWarning(lcHttp) << "Maximum recursion depth exceeded!";
        return object;
    }
    QJsonObject formatted = object;
    for (auto it = formatted.begin(); it != formatted.end(); ++it) {
        const QJsonValue value = it.value();
        if (value.isObject())
            it.value() = formatObject(value.toObject(), depth + 1, dates);
        else if (value.isString())
            it.value() = dates.convert(value.toString());
    }
    return formatted;
}

#include "moc_HttpResultParser.cpp"

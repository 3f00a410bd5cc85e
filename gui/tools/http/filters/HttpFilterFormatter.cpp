/*
 * Builds JSON filter texts from column conditions and joins them. An operator given as text is
 * first mapped to an Operation, from which columnFilterObject() makes the JSON object, and
 * formatColumnFilter() writes it as compact text. formatCondition() parses such texts back and
 * combines them, so its results can be nested in further conditions. Values may come from C++ as
 * plain variants or from QML as QJSValue, and the helpers at the top treat both alike.
 */
#include "HttpFilterFormatter.h"

#include <QJSValue>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QQmlEngine>
#include <QRegularExpression>

namespace {
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool isScriptValue(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QJSValue>();
}

bool isList(const QVariant &value)
{
    // Compares exact types, because asking for convertibility would also let in values that merely
    // convert to a list.
    const QMetaType type = value.metaType();
    return type == QMetaType::fromType<QVariantList>() || type == QMetaType::fromType<QStringList>();
}

QJsonValue jsonValue(const QVariant &value)
{
    // A script value is unwrapped to a plain variant first, so that numbers, booleans and maps
    // reach the JSON with their own types.
    if (isScriptValue(value))
        return QJsonValue::fromVariant(value.value<QJSValue>().toVariant());
    return QJsonValue::fromVariant(value);
}

QString text(const QVariant &value)
{
    if (isScriptValue(value))
        return value.value<QJSValue>().toString();
    // Joins nested lists with commas as JavaScript's toString() does: [1, [2, 3]] gives "1,2,3".
    // Both kinds of list thus read the same.
    if (isList(value)) {
        QStringList parts;
        for (const QVariant &element : value.toList())
            parts.append(text(element));
        return parts.join(QLatin1Char(','));
    }
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    return value.toString();
}

// One element of a list value: an SQL string literal, unless the service
// takes it as written.
QString listElement(const QString &elementText, bool elementIsList)
{
    const QString upper = elementText.toUpper();
    if (elementIsList || upper == QLatin1String("IS NULL") || upper == QLatin1String("NULL")
        || upper.contains(QLatin1String("JOIN")))
        return elementText;
    // Inner quotes are doubled before the outer ones are added; the other way round the outer
    // quotes would be doubled too.
    QString literal = elementText;
    literal.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + literal + QLatin1Char('\'');
}

QJsonObject joined(HttpFilterFormatter::Condition condition, const QJsonArray &objects)
{
    // No objects give an empty object, which callers take as "no filter". A single one goes out
    // without a wrapper, and two or more become {"$and": [...]} or {"$or": [...]}.
    if (objects.isEmpty())
        return {};
    if (objects.size() == 1)
        return objects.first().toObject();
    switch (condition) {
    case HttpFilterFormatter::And:
        return { { QStringLiteral("$and"), objects } };
    case HttpFilterFormatter::Or:
        return { { QStringLiteral("$or"), objects } };
    }
    // Reached when the number passed as the condition is neither And nor Or.
    return {};
}

// The operator word of the operations that compare with the first value.
QString operatorWord(HttpFilterFormatter::Operation operation)
{
    using F = HttpFilterFormatter;
    switch (operation) {
    case F::Equal:
        return QStringLiteral("$eq");
    case F::NotEqual:
        return QStringLiteral("$ne");
    case F::GreaterThan:
        return QStringLiteral("$gt");
    case F::LowerThan:
        return QStringLiteral("$lt");
    case F::GreaterThanOrEqual:
        return QStringLiteral("$gte");
    case F::LowerThanOrEqual:
        return QStringLiteral("$lte");
    case F::StartsWith:
        return QStringLiteral("$starts");
    case F::EndsWith:
        return QStringLiteral("$ends");
    case F::Contains:
        return QStringLiteral("$cont");
    case F::NotContains:
        return QStringLiteral("$excl");
    case F::In:
        return QStringLiteral("$in");
    case F::NotIn:
        return QStringLiteral("$notin");
    case F::IsNull:
        return QStringLiteral("$isnull");
    case F::IsNotNull:
        return QStringLiteral("$notnull");
    case F::EqualDateOnly:
        return QStringLiteral("$eqD");
    case F::NotEqualDateOnly:
        return QStringLiteral("$neD");
    case F::GreaterThanDateOnly:
        return QStringLiteral("$gtD");
    case F::LowerThanDateOnly:
        return QStringLiteral("$ltD");
    case F::GreaterThanOrEqualDateOnly:
        return QStringLiteral("$gteD");
    case F::LowerThanOrEqualDateOnly:
        return QStringLiteral("$lteD");
    case F::InSql:
        return QStringLiteral("$insql");
    case F::NotInSql:
        return QStringLiteral("$notinsql");
    case F::SqlReplace:
        return QStringLiteral("$sqlreplace");
    case F::EqualDateOnServer:
        return QStringLiteral("$eqSD");
    case F::NotEqualDateOnServer:
        return QStringLiteral("$neSD");
    case F::GreaterThanDateOnServer:
        return QStringLiteral("$gtSD");
    case F::LowerThanDateOnServer:
        return QStringLiteral("$ltSD");
    case F::GreaterThanOrEqualDateOnServer:
        return QStringLiteral("$gteSD");
    case F::LowerThanOrEqualDateOnServer:
        return QStringLiteral("$lteSD");
    case F::ContainsFrom:
        return QStringLiteral("$containsfrom");
    // None, the composite operations (Between, NotBetween, NoData, NotEmpty) and unknown numbers
    // have no word of their own. columnFilterObject() resolves the composites before it asks for a
    // word and takes an empty one as "no filter".
    default:
        return {};
    }
}

// One operator text with the operations it can stand for: for a plain column, for DATE(column),
// and for DATE(column) compared with now(). Operators without date variants repeat the same
// operation, so the lookup needs no special case for them.
struct OperatorText
{
    // Upper case with single blanks, since it is compared with the simplified, upper-cased input.
    // An entry written otherwise would not match.
    const char *text;
    HttpFilterFormatter::Operation plain;
    HttpFilterFormatter::Operation dateOnly;
    HttpFilterFormatter::Operation dateOnServer;
};

// "!=" is handled apart: it counts only exactly as given.
constexpr OperatorText operatorTexts[] = {
    { "=", HttpFilterFormatter::Equal, HttpFilterFormatter::EqualDateOnly,
        HttpFilterFormatter::EqualDateOnServer },
    { "<>", HttpFilterFormatter::NotEqual, HttpFilterFormatter::NotEqualDateOnly,
        HttpFilterFormatter::NotEqualDateOnServer },
    { ">", HttpFilterFormatter::GreaterThan, HttpFilterFormatter::GreaterThanDateOnly,
        HttpFilterFormatter::GreaterThanDateOnServer },
    { "<", HttpFilterFormatter::LowerThan, HttpFilterFormatter::LowerThanDateOnly,
        HttpFilterFormatter::LowerThanDateOnServer },
    { ">=", HttpFilterFormatter::GreaterThanOrEqual, HttpFilterFormatter::GreaterThanOrEqualDateOnly,
        HttpFilterFormatter::GreaterThanOrEqualDateOnServer },
    { "<=", HttpFilterFormatter::LowerThanOrEqual, HttpFilterFormatter::LowerThanOrEqualDateOnly,
        HttpFilterFormatter::LowerThanOrEqualDateOnServer },
    { "IN", HttpFilterFormatter::In, HttpFilterFormatter::In, HttpFilterFormatter::In },
    { "NOT IN", HttpFilterFormatter::NotIn, HttpFilterFormatter::NotIn, HttpFilterFormatter::NotIn },
    { "INSQL", HttpFilterFormatter::InSql, HttpFilterFormatter::InSql, HttpFilterFormatter::InSql },
    { "NOT INSQL", HttpFilterFormatter::NotInSql, HttpFilterFormatter::NotInSql,
        HttpFilterFormatter::NotInSql },
    { "IS NULL", HttpFilterFormatter::IsNull, HttpFilterFormatter::IsNull, HttpFilterFormatter::IsNull },
    { "SQLREPLACE", HttpFilterFormatter::SqlReplace, HttpFilterFormatter::SqlReplace,
        HttpFilterFormatter::SqlReplace },
};

// Parses a filter text: an object, or an empty object for an array. False
// for a text that is no JSON object or array.
bool parseFilter(const QString &json, QJsonObject *object)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !(document.isObject() || document.isArray()))
        return false;
    // The caller may pass null when it wants just the check, as isValidJSONString() does. For an
    // array, document.object() is empty.
    if (object)
        *object = document.object();
    return true;
}
} // namespace

HttpFilterFormatter *HttpFilterFormatter::instance()
{
    // Made on the first call and not deleted, so pointers handed out stay valid until the process
    // ends.
    static HttpFilterFormatter *instance = new HttpFilterFormatter;
    return instance;
}

HttpFilterFormatter *HttpFilterFormatter::qmlInstance(QQmlEngine *, QJSEngine *)
{
    HttpFilterFormatter *formatter = instance();
    // The process owns it: the engine must not delete what instance() hands out.
    QQmlEngine::setObjectOwnership(formatter, QQmlEngine::CppOwnership);
    return formatter;
}

QJsonObject HttpFilterFormatter::columnFilterObject(const QString &columnName, Operation operation,
    const QVariant &firstValue, const QVariant &secondValue) const
{
    // Builds a composite from two simple conditions on the same column. Between with 5 and 10 on
    // "miles" gives {"$and": [{"miles": {"$gte": 5}}, {"miles": {"$lte": 10}}]}.
    const auto both = [&](Condition condition, Operation a, const QVariant &aValue, Operation b,
                          const QVariant &bValue) {
        return joined(condition,
            { columnFilterObject(columnName, a, aValue, {}), columnFilterObject(columnName, b, bValue, {}) });
    };
    const auto single = [&](const QJsonValue &value) {
        return QJsonObject { { columnName, QJsonObject { { operatorWord(operation), value } } } };
    };

    switch (operation) {
    case Between:
        return both(And, GreaterThanOrEqual, firstValue, LowerThanOrEqual, secondValue);
    case NotBetween:
        return both(Or, LowerThan, firstValue, GreaterThan, secondValue);
    // The caller's values are not used here. The null test needs none, and the other half compares
    // with an empty string, which becomes "" in JSON and not null.
    case NoData:
        return both(Or, IsNull, {}, Equal, QString());
    case NotEmpty:
        return both(And, IsNotNull, {}, NotEqual, QString());
    case IsNull:
    case IsNotNull:
        // These operators have no operand; true fills the place of the value, and whatever the
        // caller passed is ignored.
        return single(true);
    case In:
    case NotIn:
    case SqlReplace:
    case ContainsFrom:
        // The list sits inside a one-element array: In with TX and OK on "state" gives {"state":
        // {"$in": [["'TX'", "'OK'"]]}}.
        return single(getArrayObject(firstValue));
    default:
        // Without this check an operation that has no word would produce a condition under an
        // empty operator name.
        if (operatorWord(operation).isEmpty())
            return {};
        return single(jsonValue(firstValue));
    }
}

QString HttpFilterFormatter::formatColumnFilter(const QString &columnName, Operation operation,
    const QVariant &firstValue, const QVariant &secondValue) const
{
    const QJsonObject filter = columnFilterObject(columnName, operation, firstValue, secondValue);
    // An empty object must become empty text. Written as "{}" it would parse as JSON, and
    // formatCondition() would keep it as a condition.
    return filter.isEmpty() ? QString() : compact(filter);
}

QString HttpFilterFormatter::formatColumnFilter(const QString &columnName, const QString &operation,
    const QVariant &firstValue, const QVariant &secondValue) const
{
    const QString word = operation.simplified().toUpper();
    QString column = columnName;
    // Besides answering, this call strips the cast from the local copy: DATE(created) becomes
    // created. The copy, not columnName, must go into the filter.
    const bool dateCondition = hasCastToDate(column);
    // Read through text(), so a script value holding "now()" in any case counts as well.
    const bool now = text(firstValue).toLower() == QLatin1String("now()");

    Operation chosen = None;
    if (operation == QLatin1String("!=")) {
        chosen = dateCondition ? (now ? NotEqualDateOnServer : NotEqualDateOnly) : NotEqual;
    } else {
        // For DATE(created), "<=" and "now()" the entry's dateOnServer is chosen, giving
        // {"created": {"$lteSD": "now()"}}; with another value it is dateOnly and "$lteD". A text
        // that matches no entry leaves None, which ends as empty text.
        for (const OperatorText &entry : operatorTexts) {
            if (word == QLatin1String(entry.text)) {
                chosen = dateCondition ? (now ? entry.dateOnServer : entry.dateOnly) : entry.plain;
                break;
            }
        }
    }
    return formatColumnFilter(column, chosen, firstValue, secondValue);
}

QString HttpFilterFormatter::formatCondition(Condition condition, const QVariant &values) const
{
    // An array from QML can arrive wrapped in a QJSValue and is unwrapped before its elements are
    // read as texts.
    if (isScriptValue(values))
        return formatCondition(condition, values.value<QJSValue>().toVariant().toStringList());
    return formatCondition(condition, values.toStringList());
}

QString HttpFilterFormatter::formatCondition(Condition condition, const QStringList &values) const
{
    const QJsonObject filter = getConditionObject(condition, values);
    return filter.isEmpty() ? QString() : compact(filter);
}

bool HttpFilterFormatter::isValidJSONString(const QString &json)
{
    return parseFilter(json, nullptr);
}

QJsonObject HttpFilterFormatter::getConditionObject(Condition condition, const QStringList &values) const
{
    // Usable filters keep their order. Dropped texts do not count towards the join, so one usable
    // text among several empty ones comes back without "$and" or "$or".
    QJsonArray kept;
    for (const QString &value : values) {
        QJsonObject filter;
        if (parseFilter(value, &filter))
            kept.append(filter);
    }
    return joined(condition, kept);
}

QJsonArray HttpFilterFormatter::getArrayObject(const QVariant &value) const
{
    // Always one element: the list of literals, or the value itself.
    QJsonArray array;
    // Script values that are not arrays, such as numbers or strings, must fall through to the last
    // branch, which unwraps them.
    if (isScriptValue(value) && value.value<QJSValue>().isArray()) {
        const QJSValue script = value.value<QJSValue>();
        QJsonArray literals;
        const int length = script.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < length; ++i) {
            // The quint32 cast selects the property() overload that takes an array index rather
            // than a name.
            const QJSValue element = script.property(quint32(i));
            literals.append(listElement(element.toString(), element.isArray()));
        }
        // Appended as one nested element. An empty script array therefore gives [[]], not [].
        array.append(literals);
    } else if (isList(value)) {
        // What Qt 6.4 may hand over for a JavaScript array, and what C++
        // callers pass.
        QJsonArray literals;
        for (const QVariant &element : value.toList())
            literals.append(listElement(text(element), isList(element)));
        array.append(literals);
    } else {
        // A single value gets no SQL quotes, unlike a list element: the text TX gives ["TX"],
        // while a list holding TX gives [["'TX'"]].
        array.append(jsonValue(value));
    }
    return array;
}

bool HttpFilterFormatter::hasCastToDate(QString &columnName)
{
    // Static, so the pattern is built once. The group is greedy and runs to the last closing
    // parenthesis, which keeps nested calls whole: DATE(COALESCE(a, b)) yields COALESCE(a, b).
    static const QRegularExpression cast(
        QStringLiteral(R"(DATE\((.*)\))"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = cast.match(columnName);
    // Without a cast the name is left untouched, so callers can go on using it whatever the
    // answer.
    if (!match.hasMatch())
        return false;
    columnName = match.captured(1);
    return true;
}

#include "moc_HttpFilterFormatter.cpp"

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QQmlEngine;
class QJSEngine;

// Builds the filter texts of list requests: compact JSON with one object per
// column condition, {"column": {"$operator": value}}, and conditions joined
// under "$and" or "$or". The service interprets the operators; this class
// only writes them. An unusable condition gives the empty text, which
// formatCondition() leaves out, so it drops out of a filter instead of
// breaking it.
//
// One process-wide object (instance()), which is also the QML singleton.
class HttpFilterFormatter : public QObject
{
    Q_OBJECT

public:
    enum Operation {
        None = 0,
        Equal = 1,                           // $eq
        NotEqual = 2,                        // $ne
        GreaterThan = 3,                     // $gt
        LowerThan = 4,                       // $lt
        GreaterThanOrEqual = 5,              // $gte
        LowerThanOrEqual = 6,                // $lte
        StartsWith = 7,                      // $starts
        EndsWith = 8,                        // $ends
        Contains = 9,                        // $cont
        NotContains = 10,                    // $excl
        In = 11,                             // $in, list value
        NotIn = 12,                          // $notin, list value
        IsNull = 13,                         // $isnull: true
        IsNotNull = 14,                      // $notnull: true
        Between = 15,                        // >= first and <= second
        NotBetween = 16,                     // < first or > second
        NoData = 17,                         // null or ""
        NotEmpty = 18,                       // not null and not ""
        EqualDateOnly = 19,                  // $eqD: dates only
        NotEqualDateOnly = 20,               // $neD
        GreaterThanDateOnly = 21,            // $gtD
        LowerThanDateOnly = 22,              // $ltD
        GreaterThanOrEqualDateOnly = 23,     // $gteD
        LowerThanOrEqualDateOnly = 24,       // $lteD
        InSql = 25,                          // $insql
        NotInSql = 26,                       // $notinsql
        SqlReplace = 27,                     // $sqlreplace, list value
        EqualDateOnServer = 28,              // $eqSD: the date taken on the service's side
        NotEqualDateOnServer = 29,           // $neSD
        GreaterThanDateOnServer = 30,        // $gtSD
        LowerThanDateOnServer = 31,          // $ltSD
        GreaterThanOrEqualDateOnServer = 32, // $gteSD
        LowerThanOrEqualDateOnServer = 33,   // $lteSD
        ContainsFrom = 34,                   // $containsfrom, list value
    };
    Q_ENUM(Operation)

    enum Condition {
        And = 1, // $and
        Or = 2,  // $or
    };
    Q_ENUM(Condition)

    static HttpFilterFormatter *instance();
    static HttpFilterFormatter *qmlInstance(QQmlEngine *, QJSEngine *);

    // One column condition; the values become JSON as QJsonValue::fromVariant
    // makes them (an invalid value is null). Empty for None or an unknown
    // operation.
    Q_INVOKABLE QString formatColumnFilter(const QString &columnName,
        HttpFilterFormatter::Operation operation, const QVariant &firstValue = QVariant(),
        const QVariant &secondValue = QVariant()) const;

    // The same with an SQL-like operator text: "=", "<>", "!=", ">", "<",
    // ">=", "<=", "IN", "NOT IN", "INSQL", "NOT INSQL", "IS NULL",
    // "SQLREPLACE" (any case, blanks simplified; "!=" only as given). A
    // column written DATE(column) compares dates, on the service's side
    // when the value is "now()".
    Q_INVOKABLE QString formatColumnFilter(const QString &columnName, const QString &operation,
        const QVariant &firstValue = QVariant(), const QVariant &secondValue = QVariant()) const;

    // Joins filter texts; texts that are empty or no JSON are left out, a
    // single one is returned as it is.
    Q_INVOKABLE QString formatCondition(
        HttpFilterFormatter::Condition condition, const QVariant &values) const;
    Q_INVOKABLE QString formatCondition(
        HttpFilterFormatter::Condition condition, const QStringList &values) const;

    // Whether the text is a JSON object or array.
    Q_INVOKABLE static bool isValidJSONString(const QString &json);

    QJsonObject getConditionObject(HttpFilterFormatter::Condition condition, const QStringList &values) const;

    // The value of the list operators: an array holding one element. A list
    // (a JavaScript array, a QVariantList or a QStringList) becomes an array
    // of SQL string literals ('TX', 'O''Brien'); elements reading IS NULL or
    // NULL, containing JOIN, or themselves lists stay as written. Any other
    // value is that one element.
    QJsonArray getArrayObject(const QVariant &value) const;

    // When the column is written DATE(column), takes the column out of the
    // cast and returns true.
    static bool hasCastToDate(QString &columnName);

private:
    HttpFilterFormatter() = default;

    QJsonObject columnFilterObject(const QString &columnName, Operation operation, const QVariant &firstValue,
        const QVariant &secondValue) const;
};

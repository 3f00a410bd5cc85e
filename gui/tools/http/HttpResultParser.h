#pragma once

#include "DisplayTimeConverter.h"
#include "HttpRows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Turns the JSON document of a successful reply into a table: field names
// and one row of values per JSON object, date-time texts already converted
// from the company's zone into display time. Field names come from the
// request (dotted names reach into nested objects: "customer.name") or,
// when it gives none, from the document.
//
// The parse runs once per result, on a pool thread; first(), next() and
// resultMap() are read on the GUI thread afterwards. Consumers loop:
//     for (auto row = parser->first(); !row.isEmpty(); row = parser->next()) ...
class HttpResultParser : public QObject
{
    Q_OBJECT

public:
    explicit HttpResultParser(QObject *parent = nullptr);
    explicit HttpResultParser(const QStringList &fields, QObject *parent = nullptr);

    // An empty list leaves the field list unchanged.
    void setFields(const QStringList &fields);
    void appendFieldName(const QString &name);
    void append(const QVariantList &row);

    QVariantMap first() const;
    QVariantMap next() const;
    QVariantMap resultMap() const;
    QVariantMap resultMap(int index) const;

    // Fills the field list when it is empty and appends one row per object.
    virtual void parseDocument(const QJsonDocument &document);

    // Parses a JSON reply body and then the document; false with a reason
    // when the body is no JSON. The document is left to the caller. Bodies
    // come with bodyPadding spare bytes allocated past their end when the
    // result can give them (parsers that read ahead then need no copy).
    static constexpr qsizetype bodyPadding = 64;
    virtual bool parseBody(const QByteArray &body, QJsonDocument &document, QString *error);

    static QStringList keys(const QJsonDocument &document);
    QVariantList parseObject(const QJsonObject &object) const;

    static QJsonValue formatData(const QJsonValue &value);
    static QJsonValue formatObject(const QJsonObject &object, int depth);
    static QJsonValue formatValue(const QJsonValue &value);
    // The same with the converter of a running parse.
    static QJsonValue formatData(const QJsonValue &value, const DisplayTimeConverter &dates);
    static QJsonValue formatObject(const QJsonObject &object, int depth, const DisplayTimeConverter &dates);

    // Read like a QList<QVariantList>; rows come by value (a list reply's
    // are made when read).
    HttpRows rows;
    QStringList fields;

protected:
    // The field names split at ".", kept in step with fields.
    const QList<QStringList> &fieldPaths() const;
    // The converter of this parse (made on first use).
    const DisplayTimeConverter &dates() const;

    mutable int currentRow = -1;

private:
    mutable QList<QStringList> m_fieldPaths;
    mutable QStringList m_pathsFor;
    mutable std::optional<DisplayTimeConverter> m_dates;
};

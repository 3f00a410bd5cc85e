#pragma once

#include "HttpListRules.h"
#include "tools/http/HttpResultParser.h"

#include <QMap>

// The parser of list replies {"items": [...], "total": n, "toolTips": [...],
// "colors": [...]}: one row per item, and beside the rows the number of
// records in the whole list and the service's tool tips and colours of rows
// and cells.
class HttpListResultParser : public HttpResultParser
{
    Q_OBJECT

public:
    explicit HttpListResultParser(QObject *parent = nullptr);

    void parseDocument(const QJsonDocument &document) override;
    // The items are read straight into rows and the document keeps only the
    // members beside them ("total", "toolTips", "colors"): a page of
    // thousands of rows is never held twice.
    bool parseBody(const QByteArray &body, QJsonDocument &document, QString *error) override;
    void parseToolTips(const QJsonArray &toolTips);
    void parseColors(const QJsonArray &colors);

    // The reply's "total"; -1 when it has none (the table keeps its count).
    qint32 total = 0;
    QMap<qint32, ToolTipRule> toolTips;
    QMap<qint32, ColorRule> colors;

protected:
    // The reply's members other than the items.
    void parseListMembers(const QJsonObject &object);
};

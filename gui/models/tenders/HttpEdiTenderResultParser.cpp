/*
 * Reads a tender reply in two passes: the base parser takes the fields, then the warnings are
 * gathered here.
 */
#include "HttpEdiTenderResultParser.h"

HttpEdiTenderResultParser::HttpEdiTenderResultParser(QObject *parent)
    : HttpResultParser(parent)
{ }

void HttpEdiTenderResultParser::parseDocument(const QJsonDocument &document)
{
    // A document that is no object becomes an empty one, giving no warnings.
    const QJsonObject object = document.object();
    HttpResultParser::parseDocument(QJsonDocument(object));
    const QJsonArray texts = object.value(QLatin1String("warnings")).toArray();
    // An entry that is no string still adds an empty text, so the count matches the array.
    for (const QJsonValue &text : texts)
        warnings.append(text.isString() ? text.toString() : QString());
}

#include "moc_HttpEdiTenderResultParser.cpp"

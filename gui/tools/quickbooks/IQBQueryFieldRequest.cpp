/*
 * Builds list queries, either as a qbXML document or as the URL query of an Online GET. A concrete
 * query supplies xmlData() and queryData(), for which filterXml() and filterStatement() provide
 * the narrowing by identifier or name. Paging is added by toQuery() alone, behind the filter, so
 * queryData() must not bring its own.
 */
#include "IQBQueryFieldRequest.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

QString element(const QString &name, const QString &value)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + value + QLatin1String("</") + name + QLatin1Char('>');
}

} // namespace

IQBQueryFieldRequest::IQBQueryFieldRequest(QObject *parent)
    : IQBFieldRequest(parent)
{ }

IQBQueryFieldRequest::IQBQueryFieldRequest(int startPosition, int maxResults, QObject *parent)
    : IQBFieldRequest(parent)
    , startPosition(startPosition)
    , maxResults(maxResults)
{ }

QString IQBQueryFieldRequest::toXml() const
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><?qbxml version=\"13.0\" ?><QBXML>"
                          "<QBXMLMsgsRq onError=\"stopOnError\"><%1QueryRq>")
               .arg(entityName)
        + xmlData() + QStringLiteral("</%1QueryRq></QBXMLMsgsRq></QBXML>").arg(entityName);
}

QString IQBQueryFieldRequest::toJson() const
{
    return {};
}

QString IQBQueryFieldRequest::toQuery() const
{
    // The numbers are filled into the paging text alone, so a "%1" inside the statement stays
    // untouched.
    const QString statement
        = queryData() + QStringLiteral(" STARTPOSITION %1 MAXRESULTS %2").arg(startPosition).arg(maxResults);
    // A name may hold "%", "+", "#" and "&": each goes out encoded, or the
    // peer would read "+" as a blank and cut the statement at "#" or "&".
    QString escaped = statement;
    // The percent sign goes first, or those of the later replacements would be encoded again:
    // "A+B" has to become "A%2BB", not "A%252BB".
    escaped.replace(QLatin1Char('%'), QLatin1String("%25"));
    escaped.replace(QLatin1Char('+'), QLatin1String("%2B"));
    escaped.replace(QLatin1Char('#'), QLatin1String("%23"));
    escaped.replace(QLatin1Char('&'), QLatin1String("%26"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("query"), escaped);
    return QStringLiteral("query?") + query.toString(QUrl::EncodeDelimiters);
}

QString IQBQueryFieldRequest::encodeJsonValue(const QString &value) const
{
    QString text = value;
    // "O'Neil" becomes "O\'Neil", so the apostrophe does not end the literal.
    return text.replace(QLatin1Char('\''), QLatin1String("\\'"));
}

QString IQBQueryFieldRequest::filterXml(
    const QString &idElement, const QString &nameElement, const QString &name) const
{
    // The identifier names one record, so the name is ignored once it is set. It goes in
    // unescaped, unlike the name below.
    if (!id.isEmpty())
        return element(idElement, id);
    if (!name.isEmpty() && !nameElement.isEmpty())
        return element(nameElement, encodeXmlValue(name));
    return {};
}

QString IQBQueryFieldRequest::filterStatement(
    const QString &statement, const QString &nameCondition, const QString &name) const
{
    if (!id.isEmpty())
        return statement + QStringLiteral(" WHERE Id='%1'").arg(id);
    // The condition is appended directly and must bring its own leading blank and keyword: " WHERE
    // Name='%1'" with the name Smith adds " WHERE Name='Smith'".
    if (!name.isEmpty() && !nameCondition.isEmpty())
        return statement + nameCondition.arg(encodeJsonValue(name));
    return statement;
}

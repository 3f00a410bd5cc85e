/*
 * Turns C++ values into text that can be placed in a script as literals. text() and json() rely on
 * QJsonDocument for the quoting, while htmlText() produces markup that still has to pass through
 * text() before it goes into a script.
 */
#include "MapScript.h"

#include <QGeoCoordinate>

#include <QJsonDocument>
#include <QJsonObject>

namespace MapScript {

QString text(const QString &value)
{
    // A one-element array, brackets dropped: the JSON form of the string.
    const QByteArray array = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    // ["a"] loses its first and last byte, which leaves "a" with its quotes.
    QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    // Line and paragraph separators are line breaks to older script engines.
    literal.replace(QChar(0x2028), QLatin1String("\\u2028"));
    literal.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return literal;
}

QString json(const QJsonArray &value)
{
    return QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact));
}

QString json(const QJsonObject &value)
{
    return QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact));
}

QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString number(double value)
{
    // 41.878113 becomes 41.8781.
    return QString::number(value, 'g', 6);
}

QString htmlText(const QString &value)
{
    QString html = value.toHtmlEscaped(); // &, <, >, "
    // Runs after toHtmlEscaped(), which would otherwise escape the ampersand of this entity again.
    html.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    html.replace(QLatin1String("\r\n"), QLatin1String("<br/>"));
    return html;
}

QJsonArray coordinateLegs(const QList<QGeoLocation> &locations)
{
    QJsonArray legs;
    for (qsizetype i = 1; i < locations.size(); ++i) {
        const QGeoCoordinate a = locations.at(i - 1).coordinate();
        const QGeoCoordinate b = locations.at(i).coordinate();
        // Three locations give two entries; an empty one keeps the later legs at their own index.
        if (a.isValid() && b.isValid())
            legs.append(QJsonArray {
                QJsonArray { a.latitude(), a.longitude() }, QJsonArray { b.latitude(), b.longitude() } });
        else
            legs.append(QJsonArray());
    }
    return legs;
}

} // namespace MapScript

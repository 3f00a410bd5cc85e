/*
 * Helpers for reading QuickBooks answers, both Online JSON and qbXML.
 */
#include "QBListParsing.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace QBListParsing {

QString digitsOnly(const QString &text)
{
    // Static, so the pattern is built once. "12-345 x6" becomes "123456".
    static const QRegularExpression nonDigits(QStringLiteral("[^0-9]"));
    QString digits = text;
    return digits.remove(nonDigits);
}

QJsonArray onlineRecords(const QBResponseShared &response, const QString &entity)
{
    if (!response)
        return {};
    const QJsonObject answer = QJsonDocument::fromJson(response->getResponseText().toUtf8()).object();
    return answer.value(QLatin1String("QueryResponse")).toObject().value(entity).toArray();
}

void readChild(QXmlStreamReader &reader, QLatin1String name, const std::function<void()> &child)
{
    // child() must consume its element to the end tag; otherwise the next readNextStartElement()
    // would continue inside that element and the loop would end too early.
    while (reader.readNextStartElement()) {
        if (reader.name() == name)
            child();
        else
            reader.skipCurrentElement();
    }
}

} // namespace QBListParsing

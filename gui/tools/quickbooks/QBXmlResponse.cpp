#include "QBXmlResponse.h"

#include <QDomDocument>
#include <QDomElement>

namespace {

// The first element below `from`, in document order, whose name ends in
// `suffix`; the message set (QBXMLMsgsRs) is not one of them.
QDomElement firstEndingIn(const QDomElement &from, const QString &suffix)
{
    for (QDomElement child = from.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName().endsWith(suffix) && child.tagName() != QLatin1String("QBXMLMsgsRs"))
            return child;
        const QDomElement inner = firstEndingIn(child, suffix);
        if (!inner.isNull())
            return inner;
    }
    return {};
}

QDomElement root(const QString &text)
{
    QDomDocument document;
    if (!document.setContent(text))
        return {};
    return document.documentElement();
}

QDomElement record(const QString &text)
{
    return firstEndingIn(root(text), QStringLiteral("Ret"));
}

// The element's own text; an aggregate reads as nothing.
QString qbXmlResponseTextOf(const QDomElement &element)
{
    if (element.isNull() || !element.firstChildElement().isNull())
        return {};
    return element.text();
}

} // namespace

QBXmlResponse::QBXmlResponse(const QString &text)
    : QBResponse(text)
{ }

QString QBXmlResponse::getResponseText() const
{
    return responseText;
}

QString QBXmlResponse::getStatusCode() const
{
    const QDomElement response = firstEndingIn(root(responseText), QStringLiteral("Rs"));
    return response.attribute(QStringLiteral("statusCode"));
}

QString QBXmlResponse::getId() const
{
    const QDomElement ret = record(responseText);
    for (QDomElement child = ret.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (child.tagName() == QLatin1String("ListID") || child.tagName() == QLatin1String("TxnID"))
            return qbXmlResponseTextOf(child);
    return {};
}

QString QBXmlResponse::getElement(const QString &name) const
{
    return qbXmlResponseTextOf(record(responseText).firstChildElement(name));
}

QString QBXmlResponse::getElement(const QStringList &path, int index) const
{
    QDomElement element = record(responseText);
    for (qsizetype i = 0; i < path.size() && !element.isNull(); ++i) {
        QDomElement chosen = element.firstChildElement(path.at(i));
        if (i < path.size() - 1) {
            // The index-th of the elements of this name, the first when there are fewer.
            QDomElement nth = chosen;
            for (int n = 1; n < index && !nth.isNull(); ++n)
                nth = nth.nextSiblingElement(path.at(i));
            chosen = index < 1 ? QDomElement() : (nth.isNull() ? chosen : nth);
        }
        element = chosen;
    }
    return path.isEmpty() ? QString() : qbXmlResponseTextOf(element);
}

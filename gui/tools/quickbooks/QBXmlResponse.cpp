/*
 * Parses responseText anew for each status, id or element asked for and keeps no tree between
 * calls, so reading ten elements costs ten parses. The lookups share one depth-first search by
 * name ending, then read the record's children or follow a path down from it. An element that
 * isn't found reads as empty text.
 */
#include "QBXmlResponse.h"

#include "tools/converters/XmlElement.h"

#include <QXmlStreamReader>

namespace {

// The first element below `from`, in document order, whose name ends in
// `suffix`; the message set (QBXMLMsgsRs) is not one of them.
XmlElement firstEndingIn(const XmlElement &from, const QString &suffix)
{
    for (XmlElement child = from.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // An element is tested before its children, so an InvoiceRet is found ahead of the
        // InvoiceLineRet inside it.
        if (child.tagName().endsWith(suffix) && child.tagName() != QLatin1String("QBXMLMsgsRs"))
            return child;
        // QBXMLMsgsRs is passed over as a match but still searched, which is how a VendorQueryRs
        // inside it is reached.
        const XmlElement inner = firstEndingIn(child, suffix);
        if (!inner.isNull())
            return inner;
    }
    return {};
}

XmlElement root(const QString &text)
{
    QXmlStreamReader reader(text);
    return XmlElement::readDocument(reader);
}

XmlElement record(const QString &text)
{
    return firstEndingIn(root(text), QStringLiteral("Ret"));
}

// The element's own text; an aggregate reads as nothing.
QString qbXmlResponseTextOf(const XmlElement &element)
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
    const XmlElement response = firstEndingIn(root(responseText), QStringLiteral("Rs"));
    return response.attribute(QStringLiteral("statusCode"));
}

QString QBXmlResponse::getId() const
{
    const XmlElement ret = record(responseText);
    // Only direct children count, so the ListID inside a reference such as CustomerRef isn't taken
    // for the record's own.
    for (XmlElement child = ret.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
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
    XmlElement element = record(responseText);
    // index applies to each step but the last, which takes the first element of its name. With the
    // path "InvoiceLineRet", "Amount" and index 2 this reads the Amount of the second line; with
    // index 0 it finds nothing.
    for (qsizetype i = 0; i < path.size() && !element.isNull(); ++i) {
        XmlElement chosen = element.firstChildElement(path.at(i));
        if (i < path.size() - 1) {
            // The index-th of the elements of this name, the first when there are fewer.
            XmlElement nth = chosen;
            for (int n = 1; n < index && !nth.isNull(); ++n)
                nth = nth.nextSiblingElement(path.at(i));
            chosen = index < 1 ? XmlElement() : (nth.isNull() ? chosen : nth);
        }
        element = chosen;
    }
    return path.isEmpty() ? QString() : qbXmlResponseTextOf(element);
}

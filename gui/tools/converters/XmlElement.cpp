/*
 * Turns the tokens of a QXmlStreamReader into one tree kept in two flat buffers: a list of nodes
 * and a single string with the kept text. readDocument fills both in one pass over the tokens. An
 * XmlElement is then a shared pointer to that tree plus the index of its node, and moving to a
 * child or sibling follows the indexes stored in the nodes. An element's text is a range of the
 * shared string, so reading it needs no walk through the descendants.
 */
#include "XmlElement.h"

#include <QList>
#include <QXmlStreamReader>

struct XmlElement::Tree
{
    struct Node
    {
        QString name;
        QXmlStreamAttributes attributes;
        // The element's texts, its descendants' included: a range of `text`.
        qsizetype textBegin = 0;
        // Set at the end tag.
        qsizetype textEnd = 0;
        // Links are positions in `nodes`, not pointers, because the list may move its nodes while
        // it grows; -1 means there is none.
        int firstChild = -1;
        int nextSibling = -1;
    };
    // The elements in document order; the first is the document element.
    QList<Node> nodes;
    // The kept texts of the document, one after the other.
    QString text;
};

XmlElement::XmlElement(std::shared_ptr<const Tree> tree, int index)
    : m_tree(std::move(tree))
    , m_index(index)
{ }

XmlElement XmlElement::readDocument(QXmlStreamReader &reader, QString *error, int *line)
{
    // Set before the first token is read, so that a prefix without a declaration is no error.
    reader.setNamespaceProcessing(false);
    auto tree = std::make_shared<Tree>();
    bool failed = false;
    const auto fail = [&](const QString &message) {
        failed = true;
        if (error)
            *error = message;
        if (line)
            *line = int(reader.lineNumber());
    };

    // The prolog, up to its first token that is none of these.
    bool inProlog = true;
    bool sawDtd = false;
    // The token that ends this loop stays the reader's current one; the body loop handles it
    // before it reads on.
    while (inProlog && !reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            fail(reader.errorString());
            return {};
        }
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        case QXmlStreamReader::DTD:
            if (sawDtd) {
                fail(QStringLiteral("Multiple DTD sections are not allowed"));
                return {};
            }
            sawDtd = true;
            break;
        default:
            inProlog = false;
        }
    }

    // The body, from the token that ended the prolog.
    QList<int> open; // innermost last
    // Grows and shrinks together with `open`.
    QList<int> lastChild; // of each open element; -1 before its first
    while (!failed && !reader.atEnd() && !reader.hasError()) {
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement: {
            const int index = int(tree->nodes.size());
            Tree::Node node;
            node.name = reader.qualifiedName().toString();
            node.attributes = reader.attributes();
            node.textBegin = tree->text.size();
            tree->nodes.append(std::move(node));
            // For <a><b/><c/></a> the nodes are a=0, b=1, c=2. b finds -1 and becomes the
            // firstChild of 0; c finds 1 and becomes the nextSibling of 1.
            if (!open.isEmpty()) {
                int &previous = lastChild.last();
                (previous < 0 ? tree->nodes[open.last()].firstChild : tree->nodes[previous].nextSibling)
                    = index;
                previous = index;
            }
            open.append(index);
            lastChild.append(-1);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (open.isEmpty()) {
                fail(QStringLiteral("Unexpected end element '%1'").arg(reader.name()));
                break;
            }
            // In <a>x<b>y</b>z</a> the text is "xyz": b ends with the range 1 to 2, a with 0 to 3.
            tree->nodes[open.last()].textEnd = tree->text.size();
            open.removeLast();
            lastChild.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // Tested before the check for an open element, so line breaks after the document
            // element are no error. trimmed() also counts Unicode spaces such as a no-break space
            // as blank.
            if (!reader.isCDATA() && (reader.isWhitespace() || reader.text().trimmed().isEmpty()))
                break;
            if (open.isEmpty())
                fail(QStringLiteral("Error occurred while processing the element content"));
            else
                tree->text += reader.text();
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            break;
        default:
            fail(QStringLiteral("Unexpected token"));
        }
        if (!failed)
            reader.readNext();
    }
    // The first failure keeps its message; a reader error goes before elements left open, which it
    // may have caused.
    if (!failed && reader.hasError())
        fail(reader.errorString());
    else if (!failed && !open.isEmpty())
        fail(QStringLiteral("Tag mismatch"));
    if (failed || tree->nodes.isEmpty())
        return {};
    return XmlElement(std::move(tree), 0);
}

QString XmlElement::tagName() const
{
    return m_tree ? m_tree->nodes.at(m_index).name : QString();
}

QString XmlElement::attribute(const QString &name) const
{
    if (!m_tree)
        return {};
    // A name given twice keeps its last value.
    const QXmlStreamAttributes &attributes = m_tree->nodes.at(m_index).attributes;
    for (auto it = attributes.crbegin(); it != attributes.crend(); ++it) {
        if (it->qualifiedName() == name)
            return it->value().toString();
    }
    return {};
}

QString XmlElement::text() const
{
    if (!m_tree)
        return {};
    const Tree::Node &node = m_tree->nodes.at(m_index);
    return m_tree->text.mid(node.textBegin, node.textEnd - node.textBegin);
}

XmlElement XmlElement::firstChildElement(const QString &tagName) const
{
    return m_tree ? sibling(m_tree->nodes.at(m_index).firstChild, tagName) : XmlElement();
}

XmlElement XmlElement::nextSiblingElement(const QString &tagName) const
{
    return m_tree ? sibling(m_tree->nodes.at(m_index).nextSibling, tagName) : XmlElement();
}

// The node at `index` is itself a candidate, and an empty tagName accepts it at once. An index of
// -1 skips the loop and gives a null element. Callers check m_tree first, as the loop reads it
// unchecked.
XmlElement XmlElement::sibling(int index, const QString &tagName) const
{
    while (index >= 0 && !tagName.isEmpty() && m_tree->nodes.at(index).name != tagName)
        index = m_tree->nodes.at(index).nextSibling;
    return index < 0 ? XmlElement() : XmlElement(m_tree, index);
}

#pragma once

#include <QString>

#include <memory>

class QXmlStreamReader;

// An element of an XML document read whole into memory, for the small
// documents read by name (update feeds, package files, qbXML answers). It
// reads as a DOM without namespace processing does: names are the qualified
// names as written, a text of only white space is dropped (not in CDATA),
// comments, processing instructions and unresolved entity references add no
// text. A default-constructed element and the element of a failed read are
// null, and every question to a null element has an empty answer. Copies
// share the document.
class XmlElement
{
public:
    XmlElement() = default;

    // The document element of the reader's document; on failure a null
    // element, the reason in `error` and its line in `line` (both left alone
    // on success). The reader must stand before the document's first token;
    // it is switched to read without namespace processing.
    static XmlElement readDocument(QXmlStreamReader &reader, QString *error = nullptr, int *line = nullptr);

    bool isNull() const { return !m_tree; }
    QString tagName() const;
    // The value of the attribute of this qualified name; empty if none.
    QString attribute(const QString &name) const;
    // The texts of the element and of all elements inside it, in document order.
    QString text() const;
    // The first child element, or the first one named `tagName`.
    XmlElement firstChildElement(const QString &tagName = QString()) const;
    // The next sibling element, or the next one named `tagName`.
    XmlElement nextSiblingElement(const QString &tagName = QString()) const;

private:
    struct Tree;
    XmlElement(std::shared_ptr<const Tree> tree, int index);
    // The first element from `index` on along the siblings named `tagName`.
    XmlElement sibling(int index, const QString &tagName) const;

    std::shared_ptr<const Tree> m_tree;
    int m_index = -1;
};

#pragma once

#include "tools/http/DisplayTimeConverter.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Reads a list reply {"items": [...], ...} straight from its bytes into the
// rows of the given fields, without building a JSON document of the items:
// a page of ten thousand rows costs about what the JSON parse alone would,
// and memory holds the rows only. Values come out as the generic parser
// makes them (numbers as Qt's JSON reading gives them, date-times in display
// time, nested objects and arrays formatted the same way). The members
// beside "items" come back as a JSON object.
//
// Invalid JSON anywhere in the reply is an error; a reply whose top level is
// not an object is left to the generic parser (notAnObject()).
class ListReplyReader
{
public:
    ListReplyReader(const QStringList &fields, const DisplayTimeConverter &dates);
    ~ListReplyReader();

    bool read(const QByteArray &body, QList<QVariantList> &rows, QJsonObject &members);
    QString errorString() const { return m_error; }
    bool notAnObject() const { return m_notAnObject; }

private:
    struct Node;

    bool fail(const char *what);
    void skipSpace();
    // After an opening bracket: true when `close` follows at once.
    bool opensEmpty(char close);
    bool nameSeparator();
    // After a member or element: a comma goes on, `close` ends (done).
    bool afterItem(char close, bool &done);
    bool skipLiteral(std::string_view literal);
    bool readKey(std::string_view &key, std::string &scratch);
    bool readString(QString &text);
    bool skipString();
    bool readNumber(QVariant &value);
    bool skipValue(int depth);
    bool readItems(QList<QVariantList> &rows);
    bool readObjectInto(const Node &node, QVariantList &row, int depth);
    bool readMember(const Node &child, QVariantList &row, int depth);
    bool readFieldValue(QVariant &value, int field, int depth);
    QVariant readComposite(const char *start, const char *end);
    void clearFields(const Node &node, QVariantList &row);
    QString shared(int field, QString &&text);

    // Texts repeat down a column (statuses, names, dates): equal texts of a
    // field share one copy, until the field shows too many distinct ones.
    struct Column
    {
        QSet<QString> texts;
        bool distinct = false;
    };
    std::vector<Column> m_columns;

    const DisplayTimeConverter &m_dates;
    std::unique_ptr<Node> m_root;
    int m_fieldCount = 0;
    const char *m_begin = nullptr;
    const char *m_p = nullptr;
    const char *m_end = nullptr;
    QString m_error;
    bool m_notAnObject = false;
};

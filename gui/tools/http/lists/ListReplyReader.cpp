#include "ListReplyReader.h"

#include "tools/http/HttpResultParser.h"

#include <QJsonDocument>

#include <charconv>
#include <cmath>
#include <limits>

namespace {
// As deep as Qt's own JSON reading goes.
constexpr int maximumDepth = 1024;
// Distinct texts a column may show before its texts are no longer shared.
constexpr qsizetype sharedTextsPerColumn = 256;
constexpr qsizetype sharedTextMaximumLength = 64;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// One level of the field names: "customer.name" is the child "name" of the
// child "customer" of the root.
struct ListReplyReader::Node
{
    int field = -1;                    // the field this key names whole, if any
    std::vector<int> descendantFields; // fields below this key
    std::vector<std::unique_ptr<std::string>> keys;
    std::unordered_map<std::string_view, std::unique_ptr<Node>> children;

    Node &child(const std::string &key)
    {
        const auto found = children.find(key);
        if (found != children.end())
            return *found->second;
        keys.push_back(std::make_unique<std::string>(key));
        auto &slot = children[*keys.back()];
        slot = std::make_unique<Node>();
        return *slot;
    }

    const Node *find(std::string_view key) const
    {
        const auto found = children.find(key);
        return found == children.end() ? nullptr : found->second.get();
    }
};

ListReplyReader::ListReplyReader(const QStringList &fields, const DisplayTimeConverter &dates)
    : m_dates(dates)
    , m_root(std::make_unique<Node>())
    , m_fieldCount(int(fields.size()))
{
    m_columns.resize(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        Node *node = m_root.get();
        for (const QString &part : fields.at(i).split(u'.')) {
            node = &node->child(part.toStdString());
            node->descendantFields.push_back(i);
        }
        node->field = i;
    }
}

ListReplyReader::~ListReplyReader() = default;

bool ListReplyReader::fail(const char *what)
{
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1 at offset %2").arg(QLatin1String(what)).arg(m_p - m_begin);
    return false;
}

void ListReplyReader::skipSpace()
{
    while (m_p < m_end && isSpace(*m_p))
        ++m_p;
}

bool ListReplyReader::opensEmpty(char close)
{
    ++m_p; // the opening bracket
    skipSpace();
    if (m_p < m_end && *m_p == close) {
        ++m_p;
        return true;
    }
    return false;
}

bool ListReplyReader::nameSeparator()
{
    skipSpace();
    if (m_p == m_end || *m_p != ':')
        return fail("missing name separator");
    ++m_p;
    skipSpace();
    return true;
}

bool ListReplyReader::afterItem(char close, bool &done)
{
    skipSpace();
    if (m_p < m_end && (*m_p == ',' || *m_p == close)) {
        done = *m_p++ == close;
        return true;
    }
    return fail(close == '}' ? "unterminated object" : "unterminated array");
}

bool ListReplyReader::skipLiteral(std::string_view literal)
{
    if (m_end - m_p < qsizetype(literal.size()) || std::string_view(m_p, literal.size()) != literal)
        return fail("illegal value");
    m_p += literal.size();
    return true;
}

bool ListReplyReader::read(const QByteArray &body, QList<QVariantList> &rows, QJsonObject &members)
{
    m_begin = body.constData();
    m_p = m_begin;
    m_end = m_begin + body.size();
    skipSpace();
    if (m_p == m_end || *m_p != '{') {
        m_notAnObject = true;
        return false;
    }
    // The members beside "items" are few and small: they are collected as
    // text and read with Qt's own parser.
    QByteArray others = "{";
    QList<QVariantList> items;
    bool first = true;
    for (bool done = opensEmpty('}'); !done;) {
        skipSpace();
        const char *keyStart = m_p;
        std::string_view key;
        std::string scratch;
        if (!readKey(key, scratch))
            return false;
        const char *keyEnd = m_p;
        if (!nameSeparator())
            return false;
        if (key == "items") {
            items.clear(); // a repeated member: the last one counts
            if (m_p < m_end && *m_p == '[' ? !readItems(items) : !skipValue(1))
                return false;
        } else {
            const char *valueStart = m_p;
            if (!skipValue(1))
                return false;
            if (!first)
                others += ',';
            others.append(keyStart, keyEnd - keyStart).append(':').append(valueStart, m_p - valueStart);
            first = false;
        }
        if (!afterItem('}', done))
            return false;
    }
    skipSpace();
    if (m_p != m_end)
        return fail("garbage at the end of the document");

    others += '}';
    QJsonParseError error;
    members = QJsonDocument::fromJson(others, &error).object();
    if (error.error != QJsonParseError::NoError) {
        m_error = error.errorString();
        return false;
    }
    rows.append(std::move(items));
    return true;
}

bool ListReplyReader::readKey(std::string_view &key, std::string &scratch)
{
    if (m_p == m_end || *m_p != '"')
        return fail("missing object member name");
    const char *start = ++m_p;
    while (m_p < m_end && *m_p != '"' && *m_p != '\\')
        ++m_p;
    if (m_p < m_end && *m_p == '"') {
        key = std::string_view(start, m_p - start);
        ++m_p;
        return true;
    }
    // A name with escapes: read it as text.
    m_p = start - 1;
    QString text;
    if (!readString(text))
        return false;
    scratch = text.toStdString();
    key = scratch;
    return true;
}

bool ListReplyReader::readString(QString &text)
{
    if (m_p == m_end || *m_p != '"')
        return fail("missing string");
    const char *start = ++m_p;
    bool ascii = true;
    while (m_p < m_end && *m_p != '"' && *m_p != '\\') {
        ascii &= static_cast<unsigned char>(*m_p) < 0x80;
        ++m_p;
    }
    if (m_p == m_end)
        return fail("unterminated string");
    if (*m_p == '"') {
        const QByteArrayView bytes(start, m_p - start);
        if (!ascii && !bytes.isValidUtf8())
            return fail("invalid UTF8 string");
        text = QString::fromUtf8(bytes);
        ++m_p;
        return true;
    }
    // Escapes: decode piece by piece.
    text = QString::fromUtf8(QByteArrayView(start, m_p - start));
    if (!ascii && !QByteArrayView(start, m_p - start).isValidUtf8())
        return fail("invalid UTF8 string");
    while (true) {
        if (m_p == m_end)
            return fail("unterminated string");
        if (*m_p == '"') {
            ++m_p;
            return true;
        }
        if (*m_p == '\\') {
            if (++m_p == m_end)
                return fail("unterminated string");
            switch (*m_p++) {
            case '"':
                text += u'"';
                break;
            case '\\':
                text += u'\\';
                break;
            case '/':
                text += u'/';
                break;
            case 'b':
                text += u'\b';
                break;
            case 'f':
                text += u'\f';
                break;
            case 'n':
                text += u'\n';
                break;
            case 'r':
                text += u'\r';
                break;
            case 't':
                text += u'\t';
                break;
            case 'u': {
                if (m_end - m_p < 4)
                    return fail("invalid escape sequence");
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = hexValue(m_p[i]);
                    if (digit < 0)
                        return fail("invalid escape sequence");
                    code = code * 16 + digit;
                }
                m_p += 4;
                text += QChar(char16_t(code));
                break;
            }
            default:
                // As Qt's reading does: an unknown escape stands for its character.
                text += QChar(uchar(m_p[-1]));
                break;
            }
            continue;
        }
        const char *run = m_p;
        bool runAscii = true;
        while (m_p < m_end && *m_p != '"' && *m_p != '\\') {
            runAscii &= static_cast<unsigned char>(*m_p) < 0x80;
            ++m_p;
        }
        const QByteArrayView bytes(run, m_p - run);
        if (!runAscii && !bytes.isValidUtf8())
            return fail("invalid UTF8 string");
        text += QString::fromUtf8(bytes);
    }
}

bool ListReplyReader::skipString()
{
    ++m_p; // the opening quote
    bool ascii = true;
    const char *start = m_p;
    while (m_p < m_end) {
        const char c = *m_p;
        if (c == '"') {
            if (!ascii && !QByteArrayView(start, m_p - start).isValidUtf8())
                return fail("invalid UTF8 string");
            ++m_p;
            return true;
        }
        if (c == '\\') {
            if (m_end - m_p < 2)
                break;
            const char e = m_p[1];
            if (e == 'u') {
                if (m_end - m_p < 6)
                    return fail("invalid escape sequence");
                for (int i = 2; i < 6; ++i) {
                    if (hexValue(m_p[i]) < 0)
                        return fail("invalid escape sequence");
                }
                m_p += 6;
                continue;
            }
            m_p += 2;
            continue;
        }
        ascii &= static_cast<unsigned char>(c) < 0x80;
        ++m_p;
    }
    return fail("unterminated string");
}

bool ListReplyReader::readNumber(QVariant &value)
{
    // The grammar Qt's JSON reading accepts: an optional minus, digits
    // without a leading zero, optional fraction digits, optional exponent.
    const char *start = m_p;
    if (m_p < m_end && *m_p == '-')
        ++m_p;
    if (m_p == m_end || !isDigit(*m_p))
        return fail("illegal number");
    if (*m_p == '0')
        ++m_p;
    else
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    bool isInt = true;
    if (m_p < m_end && *m_p == '.') {
        isInt = false;
        ++m_p;
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    }
    if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
        isInt = false;
        ++m_p;
        if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
            ++m_p;
        if (m_p == m_end || !isDigit(*m_p))
            return fail("illegal number");
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    }
    if (isInt) {
        qint64 whole = 0;
        const auto [end, error] = std::from_chars(start, m_p, whole);
        if (error == std::errc() && end == m_p) {
            value = QVariant(qlonglong(whole));
            return true;
        }
    }
    double number = 0;
    const auto [end, error] = std::from_chars(start, m_p, number);
    if (error != std::errc() || end != m_p || !std::isfinite(number))
        return fail("illegal number");
    // Qt keeps a whole number that fits as an integer.
    if (number == std::floor(number) && number >= -9223372036854775808.0 && number < 9223372036854775808.0)
        value = QVariant(qlonglong(number));
    else
        value = QVariant(number);
    return true;
}

bool ListReplyReader::skipValue(int depth)
{
    if (depth > maximumDepth)
        return fail("too deeply nested document");
    skipSpace();
    if (m_p == m_end)
        return fail("illegal value");
    switch (*m_p) {
    case '"':
        return skipString();
    case '{':
        for (bool done = opensEmpty('}'); !done;) {
            skipSpace();
            if (m_p == m_end || *m_p != '"')
                return fail("missing object member name");
            if (!skipString() || !nameSeparator() || !skipValue(depth + 1) || !afterItem('}', done))
                return false;
        }
        return true;
    case '[':
        for (bool done = opensEmpty(']'); !done;) {
            if (!skipValue(depth + 1) || !afterItem(']', done))
                return false;
        }
        return true;
    case 't':
        return skipLiteral("true");
    case 'f':
        return skipLiteral("false");
    case 'n':
        return skipLiteral("null");
    default: {
        QVariant ignored;
        return readNumber(ignored);
    }
    }
}

bool ListReplyReader::readItems(QList<QVariantList> &rows)
{
    for (bool done = opensEmpty(']'); !done;) {
        skipSpace();
        QVariantList row(m_fieldCount);
        // An item that is no object reads as an empty one.
        if (m_p < m_end && *m_p == '{' ? !readObjectInto(*m_root, row, 2) : !skipValue(2))
            return false;
        rows.append(std::move(row));
        if (!afterItem(']', done))
            return false;
    }
    return true;
}

void ListReplyReader::clearFields(const Node &node, QVariantList &row)
{
    for (int field : node.descendantFields)
        row[field] = QVariant();
}

bool ListReplyReader::readObjectInto(const Node &node, QVariantList &row, int depth)
{
    if (depth > maximumDepth)
        return fail("too deeply nested document");
    std::string scratch;
    for (bool done = opensEmpty('}'); !done;) {
        skipSpace();
        std::string_view key;
        if (!readKey(key, scratch) || !nameSeparator())
            return false;
        const Node *child = node.find(key);
        if (!child) {
            if (!skipValue(depth + 1))
                return false;
        } else if (!readMember(*child, row, depth)) {
            return false;
        }
        if (!afterItem('}', done))
            return false;
    }
    return true;
}

bool ListReplyReader::readMember(const Node &child, QVariantList &row, int depth)
{
    // A repeated name: its last value counts, as in Qt's reading.
    if (!child.children.empty())
        clearFields(child, row);
    const char *valueStart = m_p;
    if (child.field >= 0 && !readFieldValue(row[child.field], child.field, depth + 1))
        return false;
    if (child.children.empty())
        return true;
    if (m_p > valueStart) {
        // The value was read whole as well: read it again for the names
        // below it.
        if (*valueStart != '{')
            return true;
        const char *after = m_p;
        m_p = valueStart;
        if (!readObjectInto(child, row, depth + 1))
            return false;
        m_p = after;
        return true;
    }
    return m_p < m_end && *m_p == '{' ? readObjectInto(child, row, depth + 1) : skipValue(depth + 1);
}

QString ListReplyReader::shared(int field, QString &&text)
{
    Column &column = m_columns[field];
    if (column.distinct || text.size() > sharedTextMaximumLength)
        return std::move(text);
    const auto found = column.texts.constFind(text);
    if (found != column.texts.constEnd())
        return *found;
    if (column.texts.size() >= sharedTextsPerColumn) {
        column.distinct = true;
        column.texts = QSet<QString>();
    } else {
        column.texts.insert(text);
    }
    return std::move(text);
}

bool ListReplyReader::readFieldValue(QVariant &value, int field, int depth)
{
    if (m_p == m_end)
        return fail("illegal value");
    switch (*m_p) {
    case '"': {
        QString text;
        if (!readString(text))
            return false;
        if (DisplayTimeConverter::mayBeDateTime(text.constData(), text.size())) {
            const QJsonValue shown = m_dates.convert(text);
            if (!shown.isString()) {
                value = QVariant::fromValue(nullptr);
                return true;
            }
            text = shown.toString();
        }
        value = shared(field, std::move(text));
        return true;
    }
    case '{':
    case '[': {
        const char *start = m_p;
        if (!skipValue(depth))
            return false;
        value = readComposite(start, m_p);
        return true;
    }
    case 't':
    case 'f':
    case 'n': {
        const char c = *m_p;
        if (!skipValue(depth))
            return false;
        value = c == 'n' ? QVariant::fromValue(nullptr) : QVariant(c == 't');
        return true;
    }
    default:
        return readNumber(value);
    }
}

QVariant ListReplyReader::readComposite(const char *start, const char *end)
{
    // Objects and arrays as field values are rare in lists: the generic
    // parser's formatting gives them their exact form.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(start, end - start));
    const QJsonValue value
        = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    return HttpResultParser::formatData(value, m_dates).toVariant();
}

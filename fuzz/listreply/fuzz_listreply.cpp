// The reader of list replies against the generic parser: for any body the
// fast reader accepts, the rows, field names and members beside "items" are
// those the generic parser makes of the same document.
#include "tools/http/HttpResultParser.h"
#include "tools/http/HttpRows.h"
#include "tools/http/lists/ListReplyReader.h"

#include <QJsonDocument>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The same value, numbers within the last bits of a double: the fast reader
// rounds a long decimal correctly, Qt's reader may round it one step off.
bool same(const QVariant &a, const QVariant &b)
{
    const auto number = [](const QVariant &v) {
        return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
    };
    if (number(a) && number(b)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x == y || std::fabs(x - y) <= 1e-12 * std::max(std::fabs(x), std::fabs(y));
    }
    if (a.typeId() == QMetaType::QVariantMap && b.typeId() == QMetaType::QVariantMap) {
        const QVariantMap m = a.toMap();
        const QVariantMap n = b.toMap();
        if (m.keys() != n.keys())
            return false;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            if (!same(it.value(), n.value(it.key())))
                return false;
        return true;
    }
    if (a.typeId() == QMetaType::QVariantList && b.typeId() == QMetaType::QVariantList) {
        const QVariantList l = a.toList();
        const QVariantList k = b.toList();
        if (l.size() != k.size())
            return false;
        for (qsizetype i = 0; i < l.size(); ++i)
            if (!same(l.at(i), k.at(i)))
                return false;
        return true;
    }
    return a == b;
}

// Says what differs, so that a red run shows the fault and not only the input.
[[noreturn]] void differ(const char *what, const QVariant &generic, const QVariant &fast)
{
    const QByteArray a = QJsonDocument::fromVariant(QVariantList{generic}).toJson(QJsonDocument::Compact);
    const QByteArray b = QJsonDocument::fromVariant(QVariantList{fast}).toJson(QJsonDocument::Compact);
    std::fprintf(stderr, "%s differ:\n  generic: %s\n  fast:    %s\n", what, a.constData(), b.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Bodies come with spare bytes past their end, as the network replies give them.
    QByteArray body;
    body.reserve(qsizetype(size) + ListReplyReader::padding);
    body.append(reinterpret_cast<const char *>(data), qsizetype(size));

    static const DisplayTimeConverter dates;
    QStringList fields;
    HttpRows rows;
    QJsonObject members;
    ListReplyReader reader(fields, dates);
    if (reader.read(body, rows, members) != ListReplyReader::Outcome::Read)
        return 0;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        std::abort(); // the fast reader read what Qt's reader refuses
    QJsonObject expectedMembers = document.object();
    const QJsonArray items = expectedMembers.take(QLatin1String("items")).toArray();
    HttpResultParser generic;
    generic.parseDocument(QJsonDocument(items));
    if (generic.fields != fields)
        differ("fields", generic.fields, fields);
    if (generic.rows.size() != rows.size())
        differ("row counts", generic.rows.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (!same(QVariant(generic.rows.at(i)), QVariant(rows.at(i))))
            differ("rows", generic.rows.at(i), rows.at(i));
    if (!same(expectedMembers.toVariantMap(), members.toVariantMap()))
        differ("members", expectedMembers.toVariantMap(), members.toVariantMap());
    return 0;
}

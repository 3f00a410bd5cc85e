// The reader of list replies against the generic parser: for any body the
// fast reader accepts, the rows, field names and members beside "items" are
// those the generic parser makes of the same document.
#include "tools/http/HttpResultParser.h"
#include "tools/http/HttpRows.h"
#include "tools/http/lists/ListReplyReader.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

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
    if (generic.fields != fields || generic.rows.size() != rows.size())
        std::abort();
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (generic.rows.at(i) != rows.at(i))
            std::abort();
    if (expectedMembers != members)
        std::abort();
    return 0;
}

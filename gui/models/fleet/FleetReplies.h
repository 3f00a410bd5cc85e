#pragma once

#include "models/tables/TableModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QString>
#include <QVariantMap>

#include <utility>
#include <vector>

// Small pieces the fleet record models share: a one-shot request, the first
// row of a reply and the tab counters.
namespace fleet {

// A request without parent that deletes itself once it has reported.
inline HttpRequest *newRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

inline QVariantMap firstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

// The tables of a record's tabs with the key of each one's count in the
// record's "counters" answer.
using CounterTables = std::vector<std::pair<TableModel *, const char *>>;

// Asks `countersPath` and sets each table's total count from its key; a
// failed answer changes nothing. The answer is dropped once `owner` (whose
// children the tables are) is gone.
inline void loadCounters(QObject *owner, const QString &countersPath, CounterTables tables)
{
    HttpRequest *request = newRequest();
    QObject::connect(
        request, &HttpRequest::finished, owner,
        [tables = std::move(tables)](const HttpResult &result) {
            if (!result.isSuccess())
                return;
            const QVariantMap counts = firstRow(result);
            for (const auto &[table, key] : tables)
                table->setTotalCount(counts.value(QString::fromLatin1(key)).toInt());
        },
        Qt::QueuedConnection);
    request->get(countersPath);
}

} // namespace fleet

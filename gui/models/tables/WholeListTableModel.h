#pragma once

#include "models/tables/TableModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <utility>

class HttpResult;

// A table whose rows come whole in one answer (a JSON array), not page by
// page. The rows are replaced inside one model reset when the answer of the
// latest load comes: views keep reading the old rows for the round trip, and
// an older answer arriving last changes nothing. A failed load reports its
// text through `error` and keeps the rows. The total count is the number of
// rows.
class WholeListTableModel : public TableModel
{
    Q_OBJECT

public:
    using TableModel::TableModel;

protected:
    // GETs `path` with the query items; the answer decides the rows.
    void load(const QString &path, const QList<std::pair<QString, QString>> &query = {});

    // One answer object as a row: by default the values of `rowFields()` in
    // order.
    virtual QList<QVariant> rowFrom(const QVariantMap &item) const;
    virtual QStringList rowFields() const { return {}; }

private:
    void handleResult(quint64 serial, const HttpResult &result);

    quint64 lastSerial = 0;
};

#pragma once

#include "common/LocalServer.h"
#include "common/RequestLog.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/http/HttpRequest.h"

#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QUrlQuery>

// Helpers of the service list tests: columns as the table catalogue makes
// them, a page load waited for, and the queries the service received.
namespace ServiceListFixture {

// Shown columns first, then hidden ones (present in the column model).
inline ColumnsModel *columns(const QStringList &shown, const QStringList &hidden = {},
    SqlTableColumn::Type type = SqlTableColumn::None)
{
    auto *model = new ColumnsModel(nullptr);
    for (const QString &key : shown)
        model->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, key, key, 100,
            SqlTableColumn::Attributes(9), Qt::AlignLeft, type, 2, QString(), Qt::AscendingOrder));
    for (const QString &key : hidden)
        model->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, key, key, 100,
            SqlTableColumn::Attributes(1), Qt::AlignLeft, type, 2, QString(), Qt::AscendingOrder));
    return model;
}

// select() and its rowsLoaded.
inline bool loaded(HttpTableModel &model)
{
    QSignalSpy spy(&model, &HttpTableModel::rowsLoaded);
    model.select();
    return spy.wait(10000);
}

using RequestLog::queries;

inline QList<QPair<QString, QString>> items(const QUrlQuery &query)
{
    QList<QPair<QString, QString>> out;
    for (const auto &item : query.queryItems(QUrl::FullyDecoded))
        out.append({ item.first, item.second });
    return out;
}

using RequestLog::names;

inline QJsonDocument json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8());
}

// The column values of a loaded model, row by row.
inline QStringList column(const HttpTableModel &model, int visualColumn)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.rows().at(row).value(visualColumn).toString());
    return out;
}

} // namespace ServiceListFixture

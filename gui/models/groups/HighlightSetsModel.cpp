/*
 * Fills a combo box list from the service. The constructor puts in "Default" and calls reload();
 * handleReply() later swaps the rows or, on failure, reports and touches nothing.
 */
#include "HighlightSetsModel.h"

#include "models/lists/ServiceListRequest.h"
#include "tools/http/HttpResult.h"

namespace {
const QString highlightSetsModelPath = QStringLiteral("highlight-sets");
}

HighlightSetsModel::HighlightSetsModel(QObject *parent)
    : ComboBoxListModel(parent)
{
    insertItem(0, tr("Default"), QString(QLatin1String("")));
    reload();
}

void HighlightSetsModel::reload()
{
    ServiceListRequest::send(highlightSetsModelPath, this, ServiceListRequest::Delivery::Queued,
        [this](const HttpResult &result) { handleReply(result); });
}

void HighlightSetsModel::handleReply(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return;
    }
    // Rows are taken as they come: two presets of one name stay two.
    beginResetModel();
    // Clearing drops "Default" too, so it goes back in first on each reply, or a reload would lose
    // it.
    items().clear();
    items().append({ tr("Default"), QString(QLatin1String("")), QString(), QVariant() });
    ServiceListRequest::forEachRow(highlightSetsModelPath, result, [this](const QVariantMap &row) {
        items().append({ row.value(QStringLiteral("name")).toString(),
            row.value(QStringLiteral("id")).toString(), QString(), QVariant() });
    });
    endResetModel();
    // Emitted after the reset has ended, so listeners find the new rows in place.
    Q_EMIT loaded();
}

#include "moc_HighlightSetsModel.cpp"

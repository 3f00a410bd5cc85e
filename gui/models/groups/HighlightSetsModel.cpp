#include "HighlightSetsModel.h"

#include "models/lists/ServiceListRequest.h"
#include "tools/http/HttpResult.h"

namespace {
const QString path = QStringLiteral("highlight-sets");
}

HighlightSetsModel::HighlightSetsModel(QObject *parent)
    : ComboBoxListModel(parent)
{
    insertItem(0, tr("Default"), QString(QLatin1String("")));
    ServiceListRequest::send(path, this, ServiceListRequest::Delivery::Queued,
        [this](const HttpResult &result) { handleReply(result); });
}

void HighlightSetsModel::handleReply(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT failed(result.errorText);
        return;
    }
    ServiceListRequest::forEachRow(path, result, [this](const QVariantMap &row) {
        addItem(row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("id")).toString());
    });
}

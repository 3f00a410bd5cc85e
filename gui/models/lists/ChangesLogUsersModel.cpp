#include "ChangesLogUsersModel.h"

#include "ServiceListRequest.h"

namespace {
const QString path = QStringLiteral("changes-logs/users");
}

ChangesLogUsersModel::ChangesLogUsersModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    ServiceListRequest::send(path, this, ServiceListRequest::Delivery::Direct,
        [this](const HttpResult &result) { handleReply(result); });
}

void ChangesLogUsersModel::handleReply(const HttpResult &result)
{
    ServiceListRequest::forEachRow(path, result, [this](const QVariantMap &row) {
        const uint id = row.value(QStringLiteral("UserID")).toUInt();
        const QString email = row.value(QStringLiteral("Email")).toString();
        add(email.isEmpty() ? QString::number(id) : email, QVariant(id), false);
    });
}

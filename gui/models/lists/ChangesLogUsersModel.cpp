/*
 * Asks for the list while the model is constructed; handleReply() later turns each row of the
 * reply into one entry with a readable label.
 */
#include "ChangesLogUsersModel.h"

#include "ServiceListRequest.h"

namespace {
const QString changesLogUsersModelPath = QStringLiteral("changes-logs/users");
}

ChangesLogUsersModel::ChangesLogUsersModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    ServiceListRequest::send(changesLogUsersModelPath, this, ServiceListRequest::Delivery::Direct,
        [this](const HttpResult &result) { handleReply(result); });
}

void ChangesLogUsersModel::handleReply(const HttpResult &result)
{
    ServiceListRequest::forEachRow(changesLogUsersModelPath, result, [this](const QVariantMap &row) {
        const uint id = row.value(QStringLiteral("UserID")).toUInt();
        const QString email = row.value(QStringLiteral("Email")).toString();
        // A user with id 7 and no e-mail is listed as "7". A missing or non-numeric UserID has
        // already become 0 through toUInt().
        add(email.isEmpty() ? QString::number(id) : email, QVariant(id), false);
    });
}

#include "moc_ChangesLogUsersModel.cpp"

#include "CustomerModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

CustomerModel::CustomerModel(QObject *parent)
    : EditModel(QString::fromLatin1(viewSourceUrl), parent)
{
    setTableName(QStringLiteral("customers"));
}

void CustomerModel::setText(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void CustomerModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("name"), m_name);
    params.insert(QStringLiteral("mcNumber"), m_mcNumber);
    params.insert(QStringLiteral("dotNumber"), m_dotNumber);
    params.insert(QStringLiteral("email"), m_email);
    params.insert(QStringLiteral("phone"), m_phoneNumber);
    params.insert(QStringLiteral("address"), m_address);
    params.insert(QStringLiteral("city"), m_city);
    params.insert(QStringLiteral("state"), m_state);
    params.insert(QStringLiteral("country"), m_country);
    params.insert(QStringLiteral("zip"), m_zip);
    const bool creating = isNew();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, creating](const HttpResult &result) {
            m_errorText = result.errorText;
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            if (result.isSuccess() && creating)
                setId(row.value(QStringLiteral("id")).toString());
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    if (creating)
        request->post(QStringLiteral("customers"), params, 0);
    else
        request->put(QStringLiteral("customers/%1").arg(itemId()), params);
}

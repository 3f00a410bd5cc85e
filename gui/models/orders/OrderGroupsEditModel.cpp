#include "OrderGroupsEditModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

OrderGroupsEditModel::OrderGroupsEditModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/OrderGroupsPage.qml"), parent)
{ }

void OrderGroupsEditModel::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT dataChanged();
}

void OrderGroupsEditModel::setColor(const QString &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT dataChanged();
}

void OrderGroupsEditModel::reset()
{
    m_name.clear();
    m_color.clear();
    Q_EMIT dataChanged();
}

void OrderGroupsEditModel::clear()
{
    EditModel::clear();
    reset();
}

void OrderGroupsEditModel::loadNew()
{
    reset();
    Q_EMIT loaded(false);
}

void OrderGroupsEditModel::loadExisting()
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    const int load = loadNumber();
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        if (!isLatestLoad(load))
            return;
        recordValues = result.parser ? result.parser->first() : QVariantMap();
        if (result.isSuccess() && !recordValues.isEmpty()) {
            m_name = recordValues.value(QStringLiteral("name")).toString();
            m_color = recordValues.value(QStringLiteral("color")).toString();
            Q_EMIT dataChanged();
        } else {
            m_errorText = result.errorText;
            if (m_errorText.isEmpty())
                m_errorText = tr("Not found!");
        }
        Q_EMIT loaded(false);
    });
    request->get(QStringLiteral("order-groups/%1").arg(itemId()));
}

void OrderGroupsEditModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("name"), m_name);
    params.insert(QStringLiteral("color"), m_color.isNull() ? QString(QLatin1String("")) : m_color);
    const bool isNewGroup = isNew();
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, isNewGroup](const HttpResult &result) {
        if (isNewGroup && result.isSuccess()) {
            const QString id
                = result.parser ? result.parser->first().value(QStringLiteral("id")).toString() : QString();
            if (!id.isEmpty())
                setId(id);
        }
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (isNewGroup)
        request->post(QStringLiteral("order-groups"), params);
    else
        request->put(QStringLiteral("order-groups/%1").arg(itemId()), params);
}

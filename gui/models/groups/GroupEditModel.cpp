#include "GroupEditModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

GroupEditModel::GroupEditModel(const QString &path, const QString &viewSource, QObject *parent)
    : EditModel(viewSource, parent)
    , m_path(path)
{ }

void GroupEditModel::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT dataChanged();
}

void GroupEditModel::setColor(const QString &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT dataChanged();
}

void GroupEditModel::reset()
{
    m_name.clear();
    m_color.clear();
    resetRecord();
    Q_EMIT dataChanged();
}

void GroupEditModel::clear()
{
    EditModel::clear();
    reset();
}

void GroupEditModel::loadNew()
{
    reset();
    Q_EMIT loaded(false);
}

void GroupEditModel::loadExisting()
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
            readRecord(recordValues);
            Q_EMIT dataChanged();
        } else {
            m_errorText = result.errorText;
            if (m_errorText.isEmpty())
                m_errorText = tr("Not found!");
        }
        Q_EMIT loaded(false);
    });
    request->get(QStringLiteral("%1/%2").arg(m_path, itemId()));
}

void GroupEditModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("name"), m_name);
    params.insert(QStringLiteral("color"), m_color.isNull() ? QString(QLatin1String("")) : m_color);
    writeRecord(params);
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
        request->post(m_path, params);
    else
        request->put(QStringLiteral("%1/%2").arg(m_path, itemId()), params);
}

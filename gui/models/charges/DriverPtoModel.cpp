/*
 * Edits one time-off period over HTTP. The setters signal dataChanged only when the value differs.
 * loadNew blanks the period without a request, while loadExisting and saveModel need a valid
 * m_driverId, which is part of the address, and refuse without one. Replies arrive in lambdas that
 * pass them on to helpers of the base class.
 */
#include "DriverPtoModel.h"

#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

DriverPtoModel::DriverPtoModel(QObject *parent)
    : ChargeEditModel(QStringLiteral("qrc:///qml/pages/edit/DriverPtoPage.qml"), parent)
{ }

void DriverPtoModel::setComments(const QString &comments)
{
    if (m_comments == comments)
        return;
    m_comments = comments;
    Q_EMIT dataChanged();
}

void DriverPtoModel::setDriverId(const QString &id)
{
    if (DB::assignKey(m_driverId, id))
        Q_EMIT dataChanged();
}

void DriverPtoModel::setFrom(const QDate &date)
{
    if (m_from == date)
        return;
    m_from = date;
    Q_EMIT dataChanged();
}

void DriverPtoModel::setTo(const QDate &date)
{
    if (m_to == date)
        return;
    m_to = date;
    Q_EMIT dataChanged();
}

void DriverPtoModel::loadNew()
{
    // m_driverId stays as it is, so the new period belongs to the driver set before.
    m_from = QDate();
    m_to = QDate();
    m_comments.clear();
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
}

void DriverPtoModel::loadExisting()
{
    if (!m_driverId.isValid()) {
        refuseLoad(noDriverText());
        return;
    }
    const int number = loadNumber();
    HttpRequest *request = newRequest();
    // With this as context object, Qt drops the connection once the model is destroyed. A reply
    // overtaken by a newer load changes nothing and emits no loaded.
    connect(request, &HttpRequest::finished, this, [this, number](const HttpResult &result) {
        if (!isLatestLoad(number))
            return;
        if (acceptLoad(result)) {
            m_from = recordValues.value(QStringLiteral("dateFrom")).toDate();
            m_to = recordValues.value(QStringLiteral("dateTo")).toDate();
            m_comments = recordValues.value(QStringLiteral("comments")).toString();
            Q_EMIT dataChanged();
        }
        // Sent after a rejected reply too, so a listener learns that the load has ended.
        Q_EMIT loaded(false);
    });
    request->get(HttpPath::format(u"drivers/%1/pto/%2", driverId(), itemId()));
}

void DriverPtoModel::saveModel()
{
    if (!m_driverId.isValid()) {
        refuseSave(noDriverText());
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("dateFrom"), m_from);
    params.insert(QStringLiteral("dateTo"), m_to);
    params.insert(QStringLiteral("comments"), m_comments);
    params.insert(QStringLiteral("driverId"), m_driverId);
    // Read once, so that the verb chosen below and finishSave agree on whether this was a
    // creation.
    const bool wasNew = isNew();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this,
        [this, wasNew](const HttpResult &result) { finishSave(result, wasNew); });
    if (wasNew)
        request->post(HttpPath::format(u"drivers/%1/pto", driverId()), params);
    else
        request->put(HttpPath::format(u"drivers/%1/pto/%2", driverId(), itemId()), params);
}

#include "moc_DriverPtoModel.cpp"

#include "TendersListModel.h"

TendersListModel::TendersListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("edi_tenders"), parent)
{ }

void TendersListModel::setTendersFilter(int filter)
{
    if (m_tendersFilter == filter)
        return;
    m_tendersFilter = filter;
    Q_EMIT tendersFilterChanged();
}

QUrlQuery TendersListModel::extraQueryParameters() const
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("status"), QString::number(m_tendersFilter));
    return query;
}

QStringList TendersListModel::extraFields() const
{
    return { QStringLiteral("status"), QStringLiteral("accepted"), QStringLiteral("rejected"),
        QStringLiteral("loadNumber") };
}

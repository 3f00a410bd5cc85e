#include "TenderStopsModel.h"

#include "models/suggestions/AddressFormat.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

TenderStopsModel::TenderStopsModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void TenderStopsModel::setTenderId(const QString &id)
{
    const QString key = DB::ForeignKey(id).toString();
    if (key == m_tenderId)
        return;
    m_tenderId = key;
    Q_EMIT tenderIdChanged();
}

int TenderStopsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(stops.size());
}

QVariant TenderStopsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= stops.size())
        return {};
    const Stop &stop = stops.at(index.row());
    switch (role) {
    case StopIdRole:
        return stop.id;
    case TypeRole:
        return stop.type;
    case NameRole:
        return stop.name;
    case AddressRole:
        return stop.address;
    case DateFromRole:
        return stop.dateFrom;
    case DateToRole:
        return stop.dateTo;
    default:
        return {};
    }
}

QHash<int, QByteArray> TenderStopsModel::roleNames() const
{
    return { { StopIdRole, "stopId" }, { TypeRole, "type" }, { NameRole, "name" }, { AddressRole, "address" },
        { DateFromRole, "dateFrom" }, { DateToRole, "dateTo" } };
}

void TenderStopsModel::loadModel()
{
    beginResetModel();
    stops.clear();
    endResetModel();
    // An answer to an earlier tender or an earlier read no longer counts.
    if (request)
        request->disconnect(this);
    if (m_tenderId.isEmpty())
        return;
    request = new HttpRequest(this);
    request->setAutoDelete(true);
    connect(request.data(), &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        QList<Stop> read;
        if (result.parser) {
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                const auto text
                    = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
                read.append({ text("id"), text("type"), text("name"),
                    formatFullAddress(
                        text("address"), text("city"), text("state"), text("zip"), QString(), QString()),
                    row.value(QStringLiteral("dateFrom")).toDateTime(),
                    row.value(QStringLiteral("dateTo")).toDateTime() });
            }
        }
        beginResetModel();
        stops = read;
        endResetModel();
        Q_EMIT loaded();
    });
    request->get(QStringLiteral("edi-tenders/%1/stops").arg(m_tenderId));
}

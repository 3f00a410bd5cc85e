/*
 * Turns the chosen tender state into list conditions and a request item, and keeps a side table of
 * button cells in step with the rows of the list. A new state emits tendersFilterChanged, which
 * the constructor ties to onFilterChanged; that installs a fresh set of conditions and queues a
 * read of the list. The reply comes through handleResult, where the side table is rebuilt before
 * the base class takes the rows. updateData puts a retrieve request in front of that same read,
 * and the read follows whether or not the retrieval succeeded.
 */
#include "TendersListModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QTimer>

TendersListModel::TendersListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("edi_tenders"), parent)
    , m_buttonsModel(new TableModel(this))
{
    auto *columns = new ColumnsModel;
    columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QString(), QString(), 150,
        QFlags<SqlTableColumn::Attribute>::fromInt(8), Qt::AlignHCenter | Qt::AlignVCenter,
        SqlTableColumn::AcceptReject, 2));
    m_buttonsModel->setColumns(columns, QString(), true);
    connect(this, &TendersListModel::tendersFilterChanged, this, &TendersListModel::onFilterChanged);
    // The side table's header stands as high as the list's, totals included.
    connect(this, &TableModel::headerHeightChanged, this,
        [this] { m_buttonsModel->setBaseHeaderHeight(headerHeight()); });
}

void TendersListModel::setTendersFilter(int filter)
{
    // The state starts at -1, so choosing Available (0) for the first time still gets past this
    // test and loads the list.
    if (m_tendersFilter == filter)
        return;
    m_tendersFilter = filter;
    Q_EMIT tendersFilterChanged();
}

TableFilterModel *TendersListModel::stateFilterModel() const
{
    const QString status = QStringLiteral("status");
    const QString accepted = QStringLiteral("accepted");
    const QString rejected = QStringLiteral("rejected");
    const QString expiration = QStringLiteral("DATE(offerExpiration)");
    const QString now = QStringLiteral("NOW()");
    const QString isNot = QStringLiteral("<>");
    const QString is = QStringLiteral("=");
    auto *model = new TableFilterModel;
    const auto add = [model](const QString &name, const QVariant &value, const QString &operation,
                         const QString &condition = QStringLiteral("AND"), bool groupOr = false) {
        model->add(new TableFilterColumn(name, value, operation, condition, groupOr));
    };
    // Offer open: it expires today or later, or it names no expiration.
    const auto offerOpen = [&] {
        add(expiration, now, QStringLiteral(">="));
        add(expiration, now, QStringLiteral(" IS NULL "), QStringLiteral("OR"), true);
    };
    switch (m_tendersFilter) {
    case Available:
        // Status 1 is Canceled: the default branch compares the same column with the enum's
        // number.
        add(status, 1, isNot);
        add(accepted, true, isNot);
        add(rejected, true, isNot);
        offerOpen();
        break;
    case Accepted:
        add(accepted, true, is);
        add(status, 1, isNot);
        break;
    case Rejected:
        add(rejected, true, is);
        add(status, 1, isNot);
        break;
    case Expired:
        add(expiration, now, QStringLiteral("<"));
        add(accepted, true, isNot);
        add(rejected, true, isNot);
        break;
    // Canceled, Updated and the initial -1 end here, their number taken as the status itself:
    // Updated asks for status = 4 and an open offer.
    default:
        add(status, m_tendersFilter, is);
        offerOpen();
        break;
    }
    return model;
}

void TendersListModel::onFilterChanged()
{
    setFilterModel(stateFilterModel());
    // Queued so that the read starts after the handlers of tendersFilterChanged have returned; it
    // uses the state in force by then.
    QTimer::singleShot(0, this, [this] { select(); });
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

void TendersListModel::handleResult(const HttpResult &result)
{
    if (result.isSuccess()) {
        // A failed reply skips this block, so the cells of the last good reply stay.
        m_buttonsModel->clear();
        const bool enabled = m_tendersFilter == Available;
        // Without a parser the table stays empty. Each row read adds one cell: three tenders under
        // Accepted give three rows holding false.
        if (result.parser)
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                m_buttonsModel->appendRow({ enabled });
        m_buttonsModel->select();
    }
    HttpTableListModel::handleResult(result);
}

void TendersListModel::updateData()
{
    QTimer::singleShot(0, this, [this] { Q_EMIT startUpdating(); });
    auto *request = new HttpRequest(this);
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess())
            Q_EMIT error(tr("Can not update Tenders list. %1").arg(result.errorText));
        // The list is read after a failure too; the read is queued, so finishUpdating goes out
        // first.
        QTimer::singleShot(0, this, [this] { select(); });
        Q_EMIT finishUpdating();
    });
    request->post(QStringLiteral("edi-tenders/retrieve"), HttpParams(), 0);
}

#include "moc_TendersListModel.cpp"

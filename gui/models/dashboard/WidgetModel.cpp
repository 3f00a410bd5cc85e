#include "WidgetModel.h"

#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/timing/Timing.h"

#include <QTimer>

namespace {
// Pause between a request's answer and the send that waited for it.
constexpr int waitingSendDelayMs = 1;
} // namespace

WidgetModel::WidgetModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_filtersModel(new WidgetFiltersModel(this))
{
    connect(this, &WidgetModel::filterChanged, this, &WidgetModel::load);
    // The figures are the company's orders: a change the program makes to
    // one (a dispatch, a status, a tender accepted into its order) is read
    // again once the widget has shown them.
    connect(HttpManager::instance(), &HttpManager::written, this, [this](const QString &path) {
        const QString records = path.section(QLatin1Char('/'), 0, 0).section(QLatin1Char('?'), 0, 0);
        if (!m_request || m_reloadPending
            || (records != QLatin1String("orders") && records != QLatin1String("edi-tenders")))
            return;
        m_reloadPending = true;
        QTimer::singleShot(0, this, [this] {
            m_reloadPending = false;
            load();
        });
    });
}

WidgetModel::~WidgetModel()
{
    if (m_request) {
        m_request->disconnect();
        m_request->deleteLater();
    }
}

void WidgetModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void WidgetModel::setFiltersVisible(bool visible)
{
    if (m_filtersVisible == visible)
        return;
    m_filtersVisible = visible;
    Q_EMIT filtersVisibleChanged();
}

QUrlQuery WidgetModel::extraQueryParameters() const
{
    return {};
}

QUrl WidgetModel::getWidgetUrl(const QString &path) const
{
    QUrl url(path, QUrl::TolerantMode);
    const QUrlQuery extra = extraQueryParameters();
    const auto items = extra.queryItems(QUrl::FullyDecoded);
    if (items.isEmpty())
        return url;
    QUrlQuery query;
    for (const auto &[key, value] : items)
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return url;
}

void WidgetModel::initRequest()
{
    if (m_request) {
        m_request->disconnect();
        m_request->deleteLater();
    }
    m_request = new HttpRequest();
}

void WidgetModel::sendWidgetRequest(const QString &path, const ReplyHandler &handler)
{
    if (m_request && m_request->isInProgress()) {
        connect(
            m_request.data(), &HttpRequest::finished, this,
            [this, path, handler] {
                QTimer::singleShot(Timing::ms(waitingSendDelayMs), this,
                    [this, path, handler] { sendWidgetRequest(path, handler); });
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        return;
    }
    const QUrl url = getWidgetUrl(path);
    initRequest();
    connect(m_request.data(), &HttpRequest::finished, this, [this, handler](const HttpResult &result) {
        if (!result.isSuccess()) {
            // Keep what the widget shows, but let the next reload run and
            // the busy indicator stop.
            setLoading(false);
            return;
        }
        handler(result);
    });
    m_request->get(url.toString());
}

#include "moc_WidgetModel.cpp"

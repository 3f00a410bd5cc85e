#pragma once

#include "WidgetFiltersModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class HttpRequest;
class HttpResult;

// What every dashboard widget shares: the loading flag its delegate shows,
// the filters of its header, and one request at a time to its resource
// under "widgets/". The concrete widget builds its query, sends through
// sendWidgetRequest() and lays out the answers that carry no error.
class WidgetModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(WidgetFiltersModel *filtersModel READ filtersModel CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool filtersVisible READ filtersVisible WRITE setFiltersVisible NOTIFY filtersVisibleChanged)

public:
    using ReplyHandler = std::function<void(const HttpResult &)>;

    explicit WidgetModel(QObject *parent = nullptr);
    ~WidgetModel() override;

    WidgetFiltersModel *filtersModel() const { return m_filtersModel; }
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    bool filtersVisible() const { return m_filtersVisible; }
    void setFiltersVisible(bool visible);

    // The path with the widget's query, every value percent-encoded.
    QUrl getWidgetUrl(const QString &path) const;

    Q_INVOKABLE virtual void load() = 0;
    virtual QUrlQuery extraQueryParameters() const;

Q_SIGNALS:
    void loadingChanged();
    void filterChanged();
    void filtersVisibleChanged();
    void clear();
    void dateChanged();

protected:
    // Drops the current request (and what it has still to report) and
    // makes a new one.
    void initRequest();
    // Sends GET on the path and hands each good answer to the handler. A
    // send while a request is under way waits for that one to report. A
    // failed answer keeps what the widget shows and ends its loading.
    void sendWidgetRequest(const QString &path, const ReplyHandler &handler);

private:
    WidgetFiltersModel *m_filtersModel = nullptr;
    bool m_loading = false;
    bool m_filtersVisible = false;
    bool m_reloadPending = false;
    QPointer<HttpRequest> m_request;
};

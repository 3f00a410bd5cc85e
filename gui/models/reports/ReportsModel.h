#pragma once

#include "models/lists/ListMenuItemsModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "tools/http/HttpRequest.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <utility>

class HttpParams;
class HttpResult;
class QTemporaryFile;

// The base of every report model: the list of items the report is about,
// one report request at a time to "reports/<name>" run as a job of the
// service (progress, Cancel), export of what the page shows as PDF or XLSX,
// and the smart summary of a computed report. Subclasses build the query,
// fill their tables in handleResponse() and write their PDF and XLSX forms.
class ReportsModel : public ListMenuItemsModel
{
    Q_OBJECT
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool summarizing READ summarizing NOTIFY summarizingChanged BINDABLE bindableSummarizing)
    Q_PROPERTY(
        bool summaryEnabled READ summaryEnabled NOTIFY summaryEnabledChanged BINDABLE bindableSummaryEnabled)
    Q_PROPERTY(bool exportEnabled READ exportEnabled NOTIFY exportEnabledChanged BINDABLE
            bindableExportEnabled FINAL)
    Q_PROPERTY(
        QString smartSummary READ smartSummary NOTIFY smartSummaryChanged BINDABLE bindableSmartSummary)

public:
    // Up to this many ids travel as query items of a GET; more go as the
    // "ids" array of a POST body.
    static constexpr int maxQueryIds = 500;

    explicit ReportsModel(QObject *parent = nullptr);
    ~ReportsModel() override;

    int progress() const { return m_progress; }
    bool summarizing() const { return m_summarizing; }
    bool summaryEnabled() const { return m_summaryEnabled; }
    bool exportEnabled() const { return m_exportEnabled; }
    QString smartSummary() const { return m_smartSummary; }
    QBindable<bool> bindableSummarizing() { return &m_summarizing; }
    QBindable<bool> bindableSummaryEnabled() { return &m_summaryEnabled; }
    QBindable<bool> bindableExportEnabled() { return &m_exportEnabled; }
    QBindable<QString> bindableSmartSummary() { return &m_smartSummary; }

    // The ids of all list items, in list order.
    QStringList items() const;

    Q_INVOKABLE void summarizeReport();
    // Writes the report as the type its file's name ends in (pdf, xlsx) or,
    // given, as `format`, whatever the name the user chose ends in.
    Q_INVOKABLE void exportToFile(const QUrl &fileUrl);
    Q_INVOKABLE void exportToFile(const QUrl &fileUrl, const QString &format);
    Q_INVOKABLE QObject *reportBuilder() const;
    void cancelJob();

public Q_SLOTS:
    virtual void cancel();

Q_SIGNALS:
    void progressChanged();
    void smartSummaryChanged();
    void summarizingChanged();
    void summaryEnabledChanged();
    void startPdfPrinting();
    void exportEnabledChanged();

protected:
    virtual void handleResponse(const HttpResult &result) = 0;
    // Writes the report as a PDF and calls `done` with the outcome;
    // `completeReport` asks for every section, whatever the page shows.
    virtual void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport);
    virtual QByteArray reportToXlsx();
    // Empties the subclass's tables and figures (part of resetReport()).
    virtual void clearReport() { }

    void setProgress(int value);
    void setSummaryEnabled(bool enabled) { m_summaryEnabled = enabled; }
    void setExportEnabled(bool enabled) { m_exportEnabled = enabled; }

    // Lists every row of a short list (GET `path` with the query, {"id",
    // "name"} rows) as the report's items; `each` may add to an item from its
    // row and runs once the item is in the list. A newer call drops the
    // answer of one still running; a failure is reported through error().
    void listAllItems(const QString &path, const QList<std::pair<QString, QString>> &query,
        std::function<void(Item &item, const QVariantMap &row)> each = {});

    void fetch(const QString &reportPath, QList<std::pair<QString, QString>> &queryItems);
    // The answer's one object; empty when the report failed (error() has
    // then been emitted) or answered nothing.
    QVariantMap reportObject(const HttpResult &result);
    void fetchMultipart(const QString &reportPath, const QString &filePath,
        QList<std::pair<QString, QString>> &queryItems, const QString &fieldName);
    void prepareRequest(QList<std::pair<QString, QString>> &queryItems, HttpParams &params, bool idsAsText);
    void initHtmlReportBuilder(std::function<void(bool)> done);
    HtmlReportBuilder *builder() const { return m_builder; }
    // The request of the last fetch while it lives.
    HttpRequest *request() const { return m_request; }
    // Makes a request of the subclass's own the one that cancel() stops.
    void adoptRequest(HttpRequest *request) { m_request = request; }

    // The inputs changed: the shown result, its export and summary go, a
    // running job is cancelled and a running summary dropped.
    void resetReport();

    bool sendItemIds = true;

private:
    QPointer<HttpRequest> m_shortList;
    void endSummary(const QString &errorText);
    void removeSummaryFile();
    void exportPdf(const QUrl &fileUrl);
    void exportXlsx(const QUrl &fileUrl);

    int m_progress = -1;
    QPointer<HttpRequest> m_request;
    QPointer<HtmlReportBuilder> m_builder;
    QPointer<QTemporaryFile> m_summaryFile;
    QString m_summaryPath; // once the file is closed
    // Bumped when a summary starts or is dropped: callbacks of an older one
    // find another number and do nothing.
    quint64 m_summaryRun = 0;
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        ReportsModel, bool, m_summaryEnabled, false, &ReportsModel::summaryEnabledChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        ReportsModel, bool, m_exportEnabled, false, &ReportsModel::exportEnabledChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ReportsModel, QString, m_smartSummary, &ReportsModel::smartSummaryChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        ReportsModel, bool, m_summarizing, false, &ReportsModel::summarizingChanged)
};

#pragma once

#include "HtmlToPdfJob.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QQmlEngine;
class QTemporaryFile;

// The process's one HTML-to-PDF renderer: a hidden web page in a QML engine
// of its own renders one document at a time, strictly in arrival order.
// Results (PDF bytes, or true/false for a file target; empty text or false
// on failure) go to each job's callback on the GUI thread, never before
// htmlToPdf returns and never to a receiver that is gone.
class HtmlToPdfPrinter : public QObject
{
    Q_OBJECT

public:
    // HTML of more bytes than this reaches the page through a temporary file.
    static constexpr qsizetype inlineHtmlLimit = 500000;
    // A rendering still running after this ends with its failure value.
    static constexpr std::chrono::milliseconds renderTimeout { 120000 };
    static inline const QString pageUrl = QStringLiteral("qrc:///qml/libs/htmltopdfprinter.qml");

    static HtmlToPdfPrinter *instance();
    // A renderer of its own on the given page; instance() is the one to use.
    explicit HtmlToPdfPrinter(const QUrl &page, QObject *parent = nullptr);
    ~HtmlToPdfPrinter() override;

    void htmlToPdf(const QByteArray &html, QObject *receiver, std::function<void(const QVariant &)> callback,
        QPageLayout::Orientation orientation, const QUrl &fileUrl);

    bool isBusy() const { return m_running.has_value(); }
    qsizetype waitingJobs() const { return m_queue.size(); }

Q_SIGNALS:
    // Repeats each result of the page.
    void finished(const QVariant &result);

private Q_SLOTS:
    void onPageFinished(const QVariant &result);

private:
    void createPage();
    void scheduleNext();
    void startNext();
    void start(HtmlToPdfJob job);
    void endJob(const QVariant &result);
    void onTimeout();
    static QVariant failureValue(const QUrl &fileUrl);
    // The document with a policy that keeps the page from fetching anything
    // from the network (images, style sheets, fonts, scripts, frames): what
    // is printed is what the program handed over, with its local and
    // inline resources.
    static QByteArray withoutRemoteContent(const QByteArray &html);

    QUrl m_pageUrl;
    QQmlEngine *m_engine = nullptr;
    QObject *m_page = nullptr;
    QList<HtmlToPdfJob> m_queue;
    std::optional<HtmlToPdfJob> m_running;
    std::unique_ptr<QTemporaryFile> m_temporaryFile;
    bool m_startScheduled = false;
    QTimer m_timeout;
};

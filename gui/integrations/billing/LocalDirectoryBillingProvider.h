#pragma once

#include "IBillingProvider.h"

#include <QByteArray>
#include <QMultiMap>
#include <QString>
#include <QVariantMap>

#include <functional>

class HttpResult;

// Puts the billing documents of orders into a folder, one PDF per order
// named after the order ("17.pdf"). Each order's files are listed and
// downloaded from the service, images are turned into PDF and everything is
// merged with the invoice first, then the rate confirmation, the bill of
// lading, the proof of delivery and the rest. Orders run one after another;
// an order whose files cannot all be fetched gets no file and its errors.
class LocalDirectoryBillingProvider : public IBillingProvider
{
    Q_OBJECT

public:
    // The delay before an empty run reports.
    static constexpr int emptyRunDelayMs = 100;

    explicit LocalDirectoryBillingProvider(QObject *parent = nullptr);

    void setDirectoryPath(const QString &path) { directoryPath = path; }
    QString getDirectoryPath() const { return directoryPath; }
    // Stops the run at once; answers still under way are dropped.
    void cancel();

public Q_SLOTS:
    void process(QList<uint> orderIds) override;

private Q_SLOTS:
    void sendFiles();
    void finish();

private:
    using Ready = std::function<void(const QByteArray &pdf)>;
    // Gathers one order's document and calls `ready` once: with the PDF, or
    // empty when the order has nothing to write or was given up.
    void prepareOrderFiles(uint orderId, const Ready &ready);
    void listed(uint orderId, quint64 order, const QList<QVariantMap> &files, const Ready &ready);
    void fileArrived(
        uint orderId, quint64 order, const QVariantMap &file, const HttpResult &result, const Ready &ready);
    static QString fileNameOf(const QVariantMap &file);
    // One stored document of the order in progress and the file it came from.
    struct Document
    {
        QByteArray pdf;
        QString fileName;
    };

    void store(uint orderId, quint64 order, int priority, const Document &document, const Ready &ready);
    void fileAnswered(quint64 order, const Ready &ready);
    void complete(uint orderId, const Ready &ready);
    void writeOrder(uint orderId, const QByteArray &pdf);
    bool isCurrent(quint64 order) const { return !canceled && order == currentOrder; }

    QString directoryPath;
    QList<uint> orderIds;
    QMultiMap<int, Document> orderFiles;
    unsigned filesToStore = 0;
    bool canceled = false;
    // Numbers each order started, so that answers for an order that has
    // ended (given up, written or cancelled) change nothing.
    quint64 currentOrder = 0;
};

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QUrl>
#include <QVariant>

#include <functional>

// One rendering waiting for HtmlToPdfPrinter. The receiver is watched: a job
// whose receiver is gone never runs and never calls back.
struct HtmlToPdfJob
{
    QByteArray html;
    QPointer<QObject> receiver;
    std::function<void(const QVariant &)> callback;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QUrl fileUrl; // empty: the PDF comes back as bytes
};

#pragma once

#include "IUpdateSource.h"

#include <QUrl>

#include <memory>

class QNetworkAccessManager;

// A feed in a folder (a path or a file: URL) or on an https server. A plain
// http feed is refused: its index carries the digests that vouch for the
// packages, so it must not be open to tampering on the way.
class FeedUpdateSource : public IUpdateSource
{
public:
    explicit FeedUpdateSource(const QString &feed);
    ~FeedUpdateSource() override;

    bool isConfigured() const override { return !m_feed.isEmpty(); }
    void fetch(const QString &path, const QString &destination, QObject *context,
        std::function<void(const QString &error)> done) override;

    QUrl baseUrl() const { return m_base; }
    QString errorString() const { return m_error; }

private:
    QString m_feed;
    QUrl m_base;
    QString m_error;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

#pragma once

#include <QString>

#include <functional>

class QObject;

// Where updates come from: the files of one feed, by their path relative to
// the feed. Tests give a feed folder of their own.
class IUpdateSource
{
public:
    virtual ~IUpdateSource() = default;

    // False when the installation names no feed: no update is ever found.
    virtual bool isConfigured() const = 0;

    // Copies one file of the feed to `destination` and then calls `done`
    // once, with an empty text on success or the reason of the failure. The
    // call is dropped when `context` is destroyed first.
    virtual void fetch(const QString &path, const QString &destination, QObject *context,
        std::function<void(const QString &error)> done)
        = 0;
};

#pragma once

#include <QObject>
#include <QString>

// A search or an installation. run() starts it; it reports progress and at
// most one error, and ends with finished() exactly once.
class UpdateTask : public QObject
{
    Q_OBJECT

public:
    enum ErrorCode {
        NoError = 0,
        FeedUnavailable = 1, // the feed's index could not be fetched
        FeedInvalid = 2,     // the index is damaged or names unsafe paths
        DownloadFailed = 3,  // a package file could not be fetched
        DigestMismatch = 4,  // a package file does not match its digest
        InstallFailed = 5,   // a file could not be put in place
    };
    Q_ENUM(ErrorCode)

    explicit UpdateTask(QObject *parent = nullptr);

    void run();
    bool isRunning() const { return m_running; }
    int errorCode() const { return m_errorCode; }
    QString errorString() const { return m_errorString; }

Q_SIGNALS:
    void progressValue(int value);
    void progressText(const QString &text);
    void error(int code, const QString &errorString);
    void finished();

protected:
    virtual void doRun() = 0;

    void reportProgress(int value, const QString &text);
    // Reports the error, then ends the task.
    void reportError(int code, const QString &text);
    void reportDone();

private:
    bool m_running = false;
    int m_errorCode = NoError;
    QString m_errorString;
};

#pragma once

#include "models/tables/HttpTableListModel.h"

#include <QStringList>

// The stored settlements (the settlements history), and the download of
// the PDF of every settlement of the page now shown into one folder: one
// file after another, with progress, cancelling and one line per file that
// could not be had or written.
class SettlementsListModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(int progressValue READ progressValue WRITE setProgressValue NOTIFY progressValueChanged)
    Q_PROPERTY(
        int progressMaximum READ progressMaximum WRITE setProgressMaximum NOTIFY progressMaximumChanged)

public:
    explicit SettlementsListModel(QObject *parent = nullptr);

    int progressValue() const { return m_progressValue; }
    int progressMaximum() const { return m_progressMaximum; }
    void setProgressValue(int value);
    // Starts the progress over: the value back to 0, then the maximum.
    void setProgressMaximum(int maximum);

    // Saves "Settlement_<id>.pdf" of every row now loaded into the local
    // folder `path`; finished() tells the end.
    Q_INVOKABLE void initDownload(const QString &path);
    // Stops the run: the file in flight is not written, nothing is reported.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void progressValueChanged();
    void progressMaximumChanged();
    // The run is over; one line per failed file, empty when none failed.
    void finished(const QString &errors);

private:
    void downloadFiles(int run, const QString &path, int row);
    // Writes the file whole or not at all; the reason it could not, else empty.
    QString saveFile(const QString &fileName, const QByteArray &data) const;

    // Each run has its number: a reply of an earlier (cancelled) run is dropped.
    int m_run = 0;
    bool m_cancelled = false;
    QStringList m_errors;
    int m_progressValue = 0;
    int m_progressMaximum = 0;
};

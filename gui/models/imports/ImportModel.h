#pragma once

#include <QObject>
#include <QString>

// One import of records into the service, from a file the user picked or
// from an outside provider's list. The import window drives it: load() or
// loadFromProvider() fills what the window previews, save() sends it; the
// outcome comes back as loaded(), saved(), success() or error(). A source a
// subclass does not take ends at once with loaded() and nothing parsed.
class ImportModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QString viewSource READ viewSource CONSTANT)

public:
    explicit ImportModel(QObject *parent = nullptr);
    ImportModel(const QString &viewSource, QObject *parent);

    Q_INVOKABLE int progress() const { return m_progress; }
    Q_INVOKABLE void setProgress(int value);
    QString viewSource() const { return m_viewSource; }
    bool isTerminateRequested() const { return terminateRequested; }

    // Stops a running save after the request in flight.
    Q_INVOKABLE void terminate();
    // A path whose lower-cased form ends in ".csv" goes to parseCSV, any
    // other to parseXLSX; the path itself goes on unchanged.
    Q_INVOKABLE void load(const QString &fileSource);
    Q_INVOKABLE void loadFromProvider(uint providerId);

Q_SIGNALS:
    void terminated();
    void saved();
    void loaded();
    void progressChanged();
    // A failure or the summary of a save with failures, as rich text: what
    // the service or the file said is escaped.
    void error(QString error);
    void success(QString tableName = QString());

public Q_SLOTS:
    virtual void save();
    virtual void parseCSV(const QString &path);
    virtual void parseXLSX(const QString &path);
    virtual void parseFromProvider(const uint &providerId);

protected:
    bool terminateRequested = false;

private:
    int m_progress = -1;
    QString m_viewSource;
};

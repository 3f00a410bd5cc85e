#pragma once

#include "models/tables/HttpTableListModel.h"
#include "tools/http/HttpParams.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class ColumnsModel;

// The files attached to one record ("<owner path>/<id>/files"): paged like
// every list, plus upload (a local file or bytes), delete, download to a
// chosen path, a folder export of every file of the record with progress and
// cancel, printing of one file's bytes and the name, address and size of one
// file for the e-mail page. The owner supplies the columns ("name" and
// "date" among them). Operations other than the reload need the record to be
// saved first; without it they send nothing and report so.
class FilesListHttpModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(bool printerAvailable READ printerAvailable CONSTANT)
    Q_PROPERTY(bool cameraFeature READ cameraFeature CONSTANT)
    Q_PROPERTY(bool viewEnabled READ viewEnabled WRITE setViewEnabled NOTIFY viewEnabledChanged)
    Q_PROPERTY(bool printEnabled READ printEnabled WRITE setPrintEnabled NOTIFY printEnabledChanged)
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int progressMaximum READ progressMaximum NOTIFY progressMaximumChanged)
    Q_PROPERTY(bool waitForFile READ waitForFile WRITE setWaitForFile NOTIFY waitForFileChanged)

public:
    explicit FilesListHttpModel(const QString &tableName, QObject *parent = nullptr);
    ~FilesListHttpModel() override;

    bool printerAvailable() const { return m_printerAvailable; }
    bool cameraFeature() const { return m_cameraFeature; }
    bool viewEnabled() const { return m_viewEnabled; }
    void setViewEnabled(bool enabled);
    bool printEnabled() const { return m_printEnabled; }
    void setPrintEnabled(bool enabled);
    int progressValue() const { return m_progressValue; }
    int progressMaximum() const { return m_progressMaximum; }
    bool waitForFile() const { return m_waitForFile; }
    void setWaitForFile(bool wait);

    // The owner's columns under the table name; newest first ("date"), 25 rows a page.
    void initColumns(ColumnsModel *columns);
    void setForeignKeys(const QString &table, const QString &id) override;

    Q_INVOKABLE void addLocalFile(const QString &url);
    // Uploads the bytes under fileName (its folder left out) with one form part per parameter.
    void addFile(const QString &fileName, const QByteArray &data, const HttpParams &extraParams);
    Q_INVOKABLE void addFile(const QString &fileName, const QByteArray &data);
    Q_INVOKABLE void deleteFile(const QString &id);
    Q_INVOKABLE void saveFile(const QString &id, const QString &fileName);
    Q_INVOKABLE void printFile(const QByteArray &fileData);
    Q_INVOKABLE void sendFile(const QString &id);
    Q_INVOKABLE void exportFiles(const QString &dir);
    Q_INVOKABLE void cancel();

    static constexpr qint64 maximumUploadSize = 26214400;

Q_SIGNALS:
    void viewEnabledChanged();
    void printEnabledChanged();
    void progressValueChanged();
    void progressMaximumChanged();
    void waitForFileChanged();
    void addUrl(QString name, QString url, uint size);
    void fileUploadError(QString errString);
    void exportFilesError(QString errString);
    void finished();

protected:
    // False, with the error reported, while the record has no path yet.
    bool checkPath();
    // The path of the file `id`; empty, with the error reported, for an id
    // that names no file.
    QString fileAddress(const QString &id);

private:
    struct ExportEntry
    {
        QString name;
        QString target;
        QString id;
    };

    void setProgressValue(int value);
    void setProgressMaximum(int value);
    void handleExportList(const HttpResult &result, const QString &dir);
    void downloadNext();
    void handleExportDownload(quint64 generation, const ExportEntry &entry, const HttpResult &result);
    void finishExport();

    bool m_printerAvailable = false;
    bool m_cameraFeature = false;
    bool m_viewEnabled = true;
    bool m_printEnabled = true;
    bool m_waitForFile = false;
    int m_progressValue = 0;
    int m_progressMaximum = 0;

    QList<ExportEntry> m_queue;
    QStringList m_exportErrors;
    bool m_canceled = false;
    bool m_exporting = false;
    // Counts exports: answers of an earlier one are written but not counted.
    quint64 m_exportGeneration = 0;
};

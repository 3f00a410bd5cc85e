#pragma once

#include "ImportModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpResult.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QStringList>
#include <QUrlQuery>
#include <QVariantList>

#include <functional>
#include <utility>

class ColumnsModel;
class TableModel;

// An import that previews what it is about to send in a table and then sends
// it in bulk: the records go to "<resource>/bulk" 1000 at a time, each chunk
// after the reply to the previous one, and the counts the service answers
// (inserted, updated, skipped, failed) are summed into one summary at the
// end. Subclasses give the preview its columns, post the file (or name a
// provider) to the service's parser and fill the preview from its reply.
//
// Every preview row carries a stable number in a hidden last column, so the
// ticks of a checkable preview stay with their records when the user sorts.
class ImportTableModel : public ImportModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *tableModel READ tableModel CONSTANT)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged)
    Q_PROPERTY(bool checkable READ checkable CONSTANT)
    Q_PROPERTY(bool valuesChecked READ valuesChecked NOTIFY valuesCheckedChanged)

public:
    static constexpr int defaultChunkSize = 1000;
    static constexpr const char *tableViewSource = "qrc:///qml/pages/import/ImportTablePage.qml";

    struct BulkResponse
    {
        int errorCount = 0;
        int updatedCount = 0;
        int skippedCount = 0;
        int insertedCount = 0;
        QStringList errors;
        QStringList errorMessages;
        QStringList skippedMessages;

        void clear() { *this = BulkResponse(); }
    };

    explicit ImportTableModel(QObject *parent = nullptr);

    TableModel *tableModel() const;
    bool processing() const { return m_processing; }
    void setProcessing(bool processing);
    bool checkable() const;
    bool valuesChecked() const;

    QString displayName() const { return m_displayName; }
    QString resourcePath() const { return m_resourcePath; }
    const QVariantList &rowsToSave() const { return itemsToSave; }
    int chunkSize() const { return m_chunkSize; }
    void setChunkSize(int size) { m_chunkSize = size > 0 ? size : defaultChunkSize; }
    const BulkResponse &bulkResult() const { return bulkResponse; }

    void save() override;
    virtual QVariantList dataToSave() const;
    virtual QUrlQuery extraQueryParameters() const;
    virtual QList<std::pair<QString, QString>> extraQueryItems() const;

    // The records of chunk `index` of what the save sends.
    QVariantList getChunks(uint index) const;
    // The HTML summary of the save: our own markup around the service's
    // texts, which are escaped.
    QString errorText() const;
    // The service's sentence about a record of the chunk in flight, its
    // "Record N" the row of the preview that shows the record rather than
    // its place in the chunk (see m_sentNumbers); any other text unchanged.
    QString numberedAsShown(const QString &message) const;
    // A spreadsheet serial day as a date: 2 is 1900-01-01; the time of day
    // is dropped; below 2, or no number, an invalid date.
    QDate getXLSXDate(double serial) const;

    // The template workbook of the list, fetched once.
    Q_INVOKABLE void downloadSampleFile(const QString &tableName);
    // Writes the fetched template to a path or file URL.
    Q_INVOKABLE void saveSampleFile(const QString &fileName);

Q_SIGNALS:
    void processingChanged();
    void valuesCheckedChanged();
    void sampleFileLoaded(QString fileName);

public Q_SLOTS:
    void processBulkResult(const HttpResult &result);

protected:
    using ReplyHandler = std::function<void(const HttpResult &)>;

    // Gives the preview its columns, with the hidden row-number column
    // after them (added once per set).
    void setPreviewColumns(ColumnsModel *columns);
    // The cell of the row number: the first after the shown columns.
    int rowNumberCell() const { return m_rowNumberCell; }
    // Appends a preview row, its row number set; cells past the columns
    // (links the saved record needs) stay where the subclass put them.
    int appendPreviewRow(QList<QVariant> cells);
    // Previews each record of a parse's answer and keeps it, whole and as
    // parsed, to save: every record the service returned is shown and sent.
    void previewRows(
        const HttpResult &result, const std::function<QList<QVariant>(const QVariantMap &)> &cellsOf);

    // Starts a parse: a new list to send and a new parse number; replies of
    // earlier parses are dropped from here on.
    void beginParse();
    // Posts the file to "<resource>/parse" as the part "file" under the
    // file's own name, with the given fields. False, with "Unable to open
    // file!" reported and processing off, when the file cannot be read.
    bool postFile(
        const QString &resource, const QString &path, const HttpParams &fields, ReplyHandler handler);
    // Posts {"providerId"} to "<resource>/parse".
    void postProvider(const QString &resource, uint providerId, ReplyHandler handler);
    // False, with error() emitted, for a failed reply or one without rows.
    bool replyHasRows(const HttpResult &result, const QString &noRowsText);
    // Whether any row of the reply carries the field.
    static bool replyHasField(const HttpResult &result, const QString &field);

    void prepareSaveRequest();
    // Numbers the records the save sends as the user finds them (see
    // m_sentNumbers).
    void numberSentRecords();
    void processNextChunk();
    // Whether the last save met failed requests, failed or skipped records.
    bool saveFailed() const;
    // After the last chunk's reply: the summary through error(), or success().
    virtual void finishSave();

    QString m_displayName;
    QString m_resourcePath;
    QVariantList itemsToSave;
    BulkResponse bulkResponse;
    QByteArray sampleFileData;
    QString sampleFileName;
    int chunkCount = 0;
    int currentChunk = 0;

private:
    ReplyHandler current(ReplyHandler handler);

    TableModel *m_table = nullptr;
    ColumnsModel *m_columnsWithNumber = nullptr;
    bool m_processing = false;
    int m_chunkSize = defaultChunkSize;
    int m_rowNumberCell = -1;
    // The service numbers the records of each chunk from 1, so past the
    // first chunk, or where the preview sorts its rows or sends only those
    // ticked, its "Record N" is no row the user sees. Here, for each record
    // the save sends, the row of the preview (from 1, in the order shown
    // when the save began) that shows it. Empty when the records are
    // numbered in the order sent.
    QList<qint64> m_sentNumbers;
    qint64 m_nextRowNumber = 0;
    quint64 m_parseNumber = 0;
};

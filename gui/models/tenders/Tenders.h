#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>

class HttpResult;
class ProcessingTendersDialogModel;
class RejectTenderListModel;
class TendersListModel;

// What the EDI tenders window does with the tenders it lists: accepts,
// rejects (with a reason code each) or deletes one tender, or every checked
// one as a batch sent one after another, each tender's outcome kept in
// processingDialogModel and counted in progressValue, and the rest of a
// batch cancellable between two tenders. It also keeps the list's state
// filter (rows stay checkable under Available, and for the service
// operator, user id 0, under every state) and has the service send again
// the tenders of chosen EDI partnerships.
class Tenders : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *tenderModel READ tenderModel CONSTANT)
    Q_PROPERTY(QObject *rejectTenderModel READ rejectTenderModel CONSTANT)
    Q_PROPERTY(QObject *processingDialogModel READ processingDialogModel CONSTANT)
    Q_PROPERTY(uint filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(uint progressValue READ progressValue WRITE setProgressValue NOTIFY progressValueChanged)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged)

public:
    explicit Tenders(QObject *parent = nullptr);

    QObject *tenderModel() const;
    QObject *rejectTenderModel() const;
    QObject *processingDialogModel() const;
    TendersListModel *tenders() const { return m_tenderModel; }
    RejectTenderListModel *rejectQueue() const { return m_rejectTenderModel; }
    ProcessingTendersDialogModel *statusList() const { return m_processingDialogModel; }

    uint filter() const { return m_filter; }
    void setFilter(uint filter);
    uint progressValue() const { return m_progressValue; }
    void setProgressValue(uint value);
    bool processing() const { return m_processing; }
    void setProcessing(bool processing);

    // The checked tenders as a batch; nothing while one runs or none is checked.
    Q_INVOKABLE void accept();
    // One tender; 0 sends nothing.
    Q_INVOKABLE void accept(uint tenderId);
    // The tenders queued in rejectTenderModel, each with its reason.
    Q_INVOKABLE void reject();
    // One tender, with the reason of the queue's first row.
    Q_INVOKABLE void reject(uint tenderId);
    Q_INVOKABLE void deleteTenders();
    Q_INVOKABLE void deleteTender(uint tenderId);
    // The batch stops before its next tender.
    Q_INVOKABLE void cancelProcessing();
    // Has the service retrieve the tenders of these partnerships (record ids)
    // again; a failure is reported through error.
    Q_INVOKABLE void resetMarkRetrieved(const QVariantList &partnersipIds);

Q_SIGNALS:
    void filterChanged();
    void progressValueChanged();
    void processingChanged();
    void error(QString errorString);
    void warning(QString warningString);
    void openStatusBox();

private:
    enum class Step { Accept, Delete };

    void onFilterChanged();
    bool startBatch();
    void fillProcessingModel();
    void nextTender(Step step);
    void rejectNextTender();
    void breakProcessing();
    void finishBatch();
    void handleResult(const HttpResult &result);
    // An acceptance's answer: besides the partner's warnings, which order it made.
    void handleAcceptResult(const HttpResult &result);
    // The outcome of the batch's tender in status row `row`.
    void handleResult(int row, const HttpResult &result);
    static uint toTenderId(const QString &text, bool *ok = nullptr);

    TendersListModel *m_tenderModel = nullptr;
    RejectTenderListModel *m_rejectTenderModel = nullptr;
    ProcessingTendersDialogModel *m_processingDialogModel = nullptr;
    QStringList pendingIds;
    uint m_filter = 0;
    uint m_progressValue = 0;
    bool m_processing = false;
    bool cancelRequested = false;
};

#pragma once

#include "models/lists/ListMenuItemsModel.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QPointer>

class HttpResult;
class ScheduleSendModel;
class SettlementsInterface;

// The payees of one pay run (drivers, carriers or staff users with unpaid
// work up to the cutoff date for one invoicing company). An approved payee
// is a checked item, approved on the service first. A run queues the
// approved payees and hands them one after the other to their preparation
// models, attached to a scheduled-sending job when the user chose to send
// the settlements later; the job is found or made first, and removed again
// when the run made it and nothing uses it. Failures of a run are kept for
// errorText(); failures the user must see at once go through error().
class SettlementsItemsListModel : public ListMenuItemsModel
{
    Q_OBJECT
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int progressMaximum READ progressMaximum NOTIFY progressMaximumChanged)
    Q_PROPERTY(bool refreshEnabled READ refreshEnabled NOTIFY refreshEnabledChanged)
    Q_PROPERTY(QDate cutoffDate READ cutoffDate WRITE setCutoffDate)
    Q_PROPERTY(QDate settlementDate READ settlementDate WRITE setSettlementDate)
    Q_PROPERTY(
        QString invoicingCompanyId READ invoicingCompanyId WRITE setInvoicingCompanyId NOTIFY filterChanged)
    Q_PROPERTY(ScheduleSendModel *scheduledSendModel READ scheduledSendModel CONSTANT)
    // A run is on: from process() until its end, also after a cancel until
    // the payee in hand has its answer and the run's job is decided.
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    SettlementsItemsListModel(int settlementType, QObject *parent);
    ~SettlementsItemsListModel() override;

    int progressValue() const { return m_progressValue; }
    int progressMaximum() const { return m_progressMaximum; }
    bool refreshEnabled() const { return m_refreshEnabled; }
    void setRefreshEnabled(bool enabled);
    QDate cutoffDate() const { return m_cutoffDate; }
    void setCutoffDate(const QDate &date);
    QDate settlementDate() const { return m_settlementDate; }
    void setSettlementDate(const QDate &date);
    QString invoicingCompanyId() const { return m_invoicingCompanyId; }
    void setInvoicingCompanyId(const QString &id);
    ScheduleSendModel *scheduledSendModel() const { return m_scheduledSendModel; }
    int settlementType() const { return m_settlementType; }

    Q_INVOKABLE void cancel();
    Q_INVOKABLE QString errorText() const;
    // What the last run stored, a line a settlement (its number, payee and
    // total); empty when it stored nothing.
    Q_INVOKABLE QString postedText() const;
    // The listed name of a payee; empty for one not listed.
    QString nameOf(const QString &id) const;
    // Whether a run is between its start and its end (a cancelled run until
    // the payee in hand has its answer).
    bool isRunning() const { return m_running; }

    void approveOrUnapprove(const QList<QString> &ids, bool approve);
    void scheduleProcess();
    void removeCurrentScheduledJob();
    void changeCurrentItem(const QString &id);
    void initModelById(const QString &id);

public Q_SLOTS:
    void check(const QString &id) override;
    void uncheck(const QString &id) override;
    void checkAll() override;
    void uncheckAll() override;
    virtual void process(const QString &id = QString()) = 0;
    virtual void refresh(int currentIndex) = 0;
    // Posts the next queued payee's settlement: its model (made on first
    // need) is read afresh, then posted; an id no longer listed is passed
    // over. An empty queue ends the run.
    virtual void processNext();

Q_SIGNALS:
    void finished();
    void progressValueChanged();
    void progressMaximumChanged();
    void filterChanged();
    void approved(bool status);
    void changeCurrentIndex(int index);
    void refreshEnabledChanged();
    void runningChanged();

protected:
    // The common start of process(): false when a run is on, no company is
    // chosen or nothing could start; else the queue is filled and the
    // scheduling begins.
    bool startRun(const QString &id);
    // The end of a run (an empty queue): the job stays when a settlement
    // uses it; finished() unless the run was cancelled.
    void endRun();
    // A payee's settlement has its answer.
    void payeeFinished(const QString &id, bool success);
    // The queue has emptied, before the run ends (the lists with a run
    // total ask it again here).
    virtual void queueEmptied() { }
    // A payee's settlement is posted: what it paid is settled (the lists
    // whose payees keep a pay of their own drop it here).
    virtual void payeePosted(const QString &id) { Q_UNUSED(id) }
    // Takes the next queued id; empty when the queue is empty.
    QString takeNext();
    void setInHand(SettlementsInterface *model);
    bool sendImmediately() const;
    DB::ForeignKey currentScheduledJobId() const { return m_currentScheduledJobId; }
    int rowOf(const QString &id) const;
    bool cancelled() const { return m_cancelled; }

    QStringList m_errors;
    QStringList m_posted;

private:
    void continueWithJob(quint32 jobId, const QString &message);
    void deleteJob(const DB::ForeignKey &jobId);
    void setProgress(int value, int maximum);
    void setRunning(bool running);

    QDate m_cutoffDate;
    QDate m_settlementDate;
    QStringList m_processQueue;
    QString m_invoicingCompanyId;
    DB::ForeignKey m_currentScheduledJobId;
    const int m_settlementType;
    ScheduleSendModel *m_scheduledSendModel = nullptr;
    QPointer<SettlementsInterface> m_inHand;
    bool m_anySucceeded = false;
    bool m_cancelled = false;
    bool m_ownsScheduledJob = true;
    bool m_running = false;
    bool m_scheduling = false;
    int m_progressValue = 0;
    int m_progressMaximum = 0;
    bool m_refreshEnabled = true;
};

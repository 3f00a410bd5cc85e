#pragma once

#include "models/accounting/OrdersToSuspendModel.h"
#include "models/orders/OrderModel.h"
#include "models/scheduling/ScheduleSendModel.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class EditModel;
class HttpResult;
class IBillingProvider;
class LocalDirectoryBillingProvider;

// Bills the orders an accountant checked on the invoicing page. The checked
// orders come as the factoring batch and the direct batch; the driver sends
// the factoring batch and then the direct batch to the service, which passes
// them on to the invoicing company's factoring company or bills the
// customers, now or at the chosen send time. Or it puts one PDF per order
// into a folder. It looks up the company's provider, reports progress,
// collects the run's errors, lets the user resubmit the orders whose debtor
// TAFS did not match as the default debtor, and carries the values Saint
// John Capital needs. One run ends with one finished().
class BillingProviderHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint companyId READ companyId WRITE setCompanyId)
    Q_PROPERTY(QString path READ path WRITE setPath)
    Q_PROPERTY(bool hideSubmitted READ hideSubmitted WRITE setHideSubmitted NOTIFY hideSubmittedChanged)
    Q_PROPERTY(bool hideHold READ hideHold WRITE setHideHold NOTIFY hideHoldChanged)
    Q_PROPERTY(bool downloadingFiles READ downloadingFiles NOTIFY downloadingFilesChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY submitEnabledChanged)
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int progressMaximum READ progressMaximum NOTIFY progressMaximumChanged)
    Q_PROPERTY(int factoringProviderType READ factoringProviderType NOTIFY factoringProviderTypeChanged)
    Q_PROPERTY(bool factoringSupportApi READ factoringSupportApi NOTIFY factoringProviderTypeChanged)
    Q_PROPERTY(OrdersToSuspendModel *ordersToSuspendModel READ ordersToSuspendModel WRITE
            setOrdersToSuspendModel NOTIFY ordersToSuspendModelChanged)
    Q_PROPERTY(ScheduleSendModel *scheduledSendModel READ scheduledSendModel CONSTANT)

public:
    explicit BillingProviderHelper(QObject *parent = nullptr);
    ~BillingProviderHelper() override;

    uint companyId() const { return m_companyId; }
    void setCompanyId(uint id);
    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    bool hideSubmitted() const { return m_hideSubmitted; }
    void setHideSubmitted(bool hide);
    bool hideHold() const { return m_hideHold; }
    void setHideHold(bool hide);
    bool downloadingFiles() const { return m_downloadingFiles; }
    void setDownloadingFiles(bool downloading);
    bool submitEnabled() const { return m_factoringProviderType != 0; }
    int progressValue() const;
    int progressMaximum() const { return m_progressMaximum; }
    int factoringProviderType() const { return m_factoringProviderType; }
    bool factoringSupportApi() const { return m_factoringProviderType != 0; }
    OrdersToSuspendModel *ordersToSuspendModel() const { return m_ordersToSuspendModel; }
    void setOrdersToSuspendModel(OrdersToSuspendModel *model);
    ScheduleSendModel *scheduledSendModel() const { return m_scheduledSendModel; }
    LocalDirectoryBillingProvider *localDirectoryProvider() const { return m_localDirectoryProvider; }
    // The batch being sent, or none.
    HttpRequest *runningRequest() const
    {
        return m_factoringRequest ? m_factoringRequest.data() : m_directRequest.data();
    }

    Q_INVOKABLE void process(const QStringList &directOrders, const QStringList &factoringOrders,
        const QString &localDirectory = {});
    Q_INVOKABLE void cancel();
    // Ends the TAFS choice: resubmits the checked orders as default debtor.
    Q_INVOKABLE void suspendOrders();
    Q_INVOKABLE QString errorText() const;
    Q_INVOKABLE QString skippedMessage() const;
    Q_INVOKABLE QString successMessage() const;
    // The Saint John values for the factoring batch of the next run.
    Q_INVOKABLE void setParametersModel(EditModel *parametersModel);

Q_SIGNALS:
    void submitEnabledChanged();
    void progressValueChanged();
    void progressMaximumChanged();
    void hideSubmittedChanged();
    void downloadingFilesChanged();
    void hideHoldChanged();
    void finished(bool success = false);
    void suspendProcess();
    void error(QString errorString);
    void warning(QString warningString);
    void factoringProviderTypeChanged();
    void ordersToSuspendModelChanged();

private:
    void prepareProcess();
    void submitProcess(const QString &localDirectory);
    HttpRequest *prepareAndSentToFactoring(QList<uint> &orderIds, OrderModel::BillingType type);
    void createFactoringBillingProvider(uint companyId);
    void initProvider(IBillingProvider *provider);
    void batchFinished(const HttpResult &result);
    void withdrawScheduledJobs();
    void sortOutUnmatchedDebtors();
    void setProgress(double progress);
    bool sendsLater() const;

    QString m_path;
    uint m_companyId = 0;
    double m_factoringWeight = 1.0;
    double m_directWeight = 1.0;
    double m_progress = 0;
    double m_directProgressBase = 0;
    int m_progressMaximum = 0;
    int m_skippedCount = 0;
    bool m_hideSubmitted = false;
    bool m_hideHold = false;
    bool m_downloadingFiles = false;
    bool m_canceled = false;
    LocalDirectoryBillingProvider *m_localDirectoryProvider = nullptr;
    QList<uint> m_directOrderIds;
    QList<uint> m_factoringOrderIds;
    ScheduleSendModel *m_scheduledSendModel = nullptr;
    OrdersToSuspendModel *m_ordersToSuspendModel = nullptr;
    QStringList m_errorList;
    QPointer<HttpRequest> m_factoringRequest;
    QPointer<HttpRequest> m_directRequest;
    QPointer<HttpRequest> m_lookupRequest;
    // The service's jobs ("jobs/<queue>/<id>") that hold this run's batches
    // for a later send, so that Cancel withdraws them.
    QStringList m_scheduledJobs;
    int m_factoringProviderType = 0;
    HttpParams m_extraParams;
};

/*
 * Keeps the state a billing run starts from and finds out which factoring provider the chosen
 * company uses. A change of company starts a lookup, and so does the end of a run; its answer sets
 * m_factoringProviderType, on which submitEnabled depends. The two hide flags are read from the
 * configuration at construction and written back at destruction. The message methods read what a
 * run left in m_errorList and m_skippedCount, so their text fits the run only once it has
 * finished.
 */
#include "BillingProviderHelper.h"

#include "LocalDirectoryBillingProvider.h"
#include "models/accounting/OrdersToSuspendModel.h"
#include "models/providers/FactoringProvidersModel.h"
#include "models/providers/SaintJohnParametersModel.h"
#include "models/scheduling/ScheduleSendModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <cmath>

// The driver's state, its messages and the provider lookup; the run itself
// is in BillingProviderHelperRun.cpp.

BillingProviderHelper::BillingProviderHelper(QObject *parent)
    : QObject(parent)
    , m_localDirectoryProvider(new LocalDirectoryBillingProvider(this))
    , m_scheduledSendModel(new ScheduleSendModel(this, true))
{
    m_scheduledSendModel->setSend(true);
    ConfigurationManager *config = ConfigurationManager::getInstance();
    m_hideSubmitted = config->getValue(ConfigurationManager::AccountingHideSubmitted).toBool();
    m_hideHold = config->getValue(ConfigurationManager::AccountingHideHold).toBool();
    initProvider(m_localDirectoryProvider);
    // The provider may have been set up meanwhile: every run looks again.
    connect(this, &BillingProviderHelper::finished, this,
        [this] { createFactoringBillingProvider(m_companyId); });
}

BillingProviderHelper::~BillingProviderHelper()
{
    ConfigurationManager *config = ConfigurationManager::getInstance();
    config->setValue(ConfigurationManager::AccountingHideSubmitted, m_hideSubmitted);
    config->setValue(ConfigurationManager::AccountingHideHold, m_hideHold);
}

// The lookup uses m_path and setPath() starts none, so the path has to be set before the company.
// Setting the same id again does nothing.
void BillingProviderHelper::setCompanyId(uint id)
{
    if (m_companyId == id)
        return;
    m_companyId = id;
    createFactoringBillingProvider(id);
}

void BillingProviderHelper::setHideSubmitted(bool hide)
{
    if (m_hideSubmitted == hide)
        return;
    m_hideSubmitted = hide;
    Q_EMIT hideSubmittedChanged();
}

void BillingProviderHelper::setHideHold(bool hide)
{
    if (m_hideHold == hide)
        return;
    m_hideHold = hide;
    Q_EMIT hideHoldChanged();
}

void BillingProviderHelper::setDownloadingFiles(bool downloading)
{
    if (m_downloadingFiles == downloading)
        return;
    m_downloadingFiles = downloading;
    Q_EMIT downloadingFilesChanged();
}

// The stored progress keeps its fraction because a batch counts only by its weighted share: a
// batch of weight 1/3 at 50 has reached 16.67, shown as 17.
int BillingProviderHelper::progressValue() const
{
    return int(std::round(m_progress));
}

void BillingProviderHelper::setProgress(double progress)
{
    m_progress = progress;
    Q_EMIT progressValueChanged();
}

void BillingProviderHelper::setOrdersToSuspendModel(OrdersToSuspendModel *model)
{
    if (m_ordersToSuspendModel == model)
        return;
    m_ordersToSuspendModel = model;
    Q_EMIT ordersToSuspendModelChanged();
}

void BillingProviderHelper::createFactoringBillingProvider(uint companyId)
{
    // Reset before the request goes out, so that the previous company's provider does not apply
    // while the answer is pending. A failed lookup leaves it Empty.
    m_factoringProviderType = FactoringProvidersModel::Empty;
    Q_EMIT factoringProviderTypeChanged();
    // Only the latest lookup counts: an older answer would name the
    // provider of a company no longer chosen.
    if (m_lookupRequest) {
        // Disconnected first, because deleteLater() acts only once control is back in the event
        // loop, and the old answer could still arrive before that.
        m_lookupRequest->disconnect(this);
        m_lookupRequest->deleteLater();
    }
    auto *request = new HttpRequest(this);
    m_lookupRequest = request;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.status == 404) {
            Q_EMIT warning(result.errorText);
        } else if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
        } else {
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            m_factoringProviderType = int(enumFromKey<FactoringProvidersModel::BillingProvider>(
                row.value(QStringLiteral("provider")).toString()));
            Q_EMIT factoringProviderTypeChanged();
        }
        Q_EMIT submitEnabledChanged();
    });
    request->setUrlQueryItems({ { QStringLiteral("companyId"), QString::number(companyId) } });
    request->get(m_path);
}

// The values wait in m_extraParams until prepareAndSentToFactoring() has posted a batch and clears
// them, so they have to be set again for each run. Null or another kind of model changes nothing.
void BillingProviderHelper::setParametersModel(EditModel *parametersModel)
{
    const auto *saintJohn = qobject_cast<SaintJohnParametersModel *>(parametersModel);
    if (!saintJohn)
        return;
    m_extraParams.insert(QStringLiteral("deliveryType"), saintJohn->deliveryType());
    m_extraParams.insert(QStringLiteral("paymentType"), saintJohn->paymentType());
    m_extraParams.insert(QStringLiteral("paymentDate"), saintJohn->paymentDate());
}

bool BillingProviderHelper::sendsLater() const
{
    return m_scheduledSendModel->send() && m_scheduledSendModel->sendTime() != ScheduleSendModel::Immediately;
}

QString BillingProviderHelper::errorText() const
{
    return m_errorList.join(QLatin1Char('\n'));
}

// The leading line break lets the text follow another message, and with nothing skipped the result
// is empty. A count of 1 gives "1 order has been skipped", 3 gives "3 orders have been skipped".
QString BillingProviderHelper::skippedMessage() const
{
    if (m_skippedCount <= 0)
        return {};
    return tr("\n%1 %2 been skipped")
        .arg(m_skippedCount)
        .arg(m_skippedCount > 1 ? tr("orders have") : tr("order has"));
}

// Goes by the send time as it is set now, not as it was when the batches were posted.
QString BillingProviderHelper::successMessage() const
{
    if (!sendsLater())
        return tr("All files have been processed successfully");
    const QString format
        = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::DateTimeFormat);
    return tr("All files have been scheduled to be sent at %1 successfully")
        .arg(m_scheduledSendModel->scheduledDate().toString(format));
}

#include "moc_BillingProviderHelper.cpp"

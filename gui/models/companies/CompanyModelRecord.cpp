// Loading and saving of CompanyModel.

#include "CompanyModel.h"

#include "models/documents/DocumentsListModel.h"
#include "models/edit/RecordReply.h"
#include "models/files/FilesListHttpModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/ForeignKey.h"

std::vector<std::pair<const char *, QString *>> CompanyModel::textFields()
{
    return { { "companyName", &m_companyName }, { "firstName", &m_firstName }, { "lastName", &m_lastName },
        { "accountNumber", &m_accountNumber }, { "address", &m_address }, { "bankName", &m_bankName },
        { "bankNumber", &m_bankNumber }, { "originatorIdentifier", &m_originatorIdentifier },
        { "city", &m_city }, { "comments", &m_comments }, { "email", &m_email }, { "name", &m_name },
        { "phoneNumber", &m_phoneNumber }, { "routing", &m_routing }, { "state", &m_state },
        { "taxId", &m_taxID }, { "zip", &m_zip }, { "country", &m_country }, { "faxNumber", &m_faxNumber },
        { "mcNumber", &m_mcNumber }, { "usdot", &m_usdot }, { "usdotPin", &m_usdotPin },
        { "macropointId", &m_macropointCarrierId } };
}

void CompanyModel::loadExisting()
{
    const int load = loadNumber();
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            // A reply to an earlier load would overwrite the company shown now.
            if (!isLatestLoad(load))
                return;
            recordValues = firstRowOf(result);
            if (result.isSuccess() && !recordValues.isEmpty()) {
                for (const auto &[key, member] : textFields())
                    *member = recordValues.value(QString::fromLatin1(key)).toString();
                m_active = recordValues.value(QStringLiteral("active")).toBool();
                Q_EMIT zipChanged();
                Q_EMIT dataChanged();
                setBusinessType(enumFromKey<VendorModel::BusinessType>(
                    recordValues.value(QStringLiteral("businessType")).toString()));
            } else {
                m_errorText = result.errorText;
                if (m_errorText.isEmpty() && recordValues.isEmpty())
                    m_errorText = tr("Not found!");
            }
            Q_EMIT loaded(false);
        },
        Qt::QueuedConnection);
    request->get(QStringLiteral("companies/%1").arg(HttpRequest::percentEncoded(itemId())));
}

void CompanyModel::saveModel()
{
    if (!VendorModel::checkTaxID(m_taxID)) {
        m_errorText = VendorModel::taxIdFormatError();
        Q_EMIT saved(false);
        return;
    }
    QVariantMap body;
    for (const auto &[key, member] : textFields())
        body.insert(QString::fromLatin1(key), *member);
    body.insert(QStringLiteral("companyName"), m_companyName.isEmpty() ? m_name : m_companyName);
    body.insert(QStringLiteral("active"), m_active);
    // A business type this client does not know goes back as the service sent it.
    insertEnumParam(
        body, QStringLiteral("businessType"), m_businessType, recordValues, QStringLiteral("businessType"));

    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            m_errorText = result.errorText;
            if (!result.isSuccess()) {
                Q_EMIT saved(false);
                return;
            }
            // The new id binds the files and documents before the page hears of the save.
            if (isNew())
                setId(firstRowOf(result).value(QStringLiteral("id")).toString());
            Q_EMIT saved(true);
        },
        Qt::QueuedConnection);
    if (creating)
        request->post(QStringLiteral("companies"), body, 0);
    else
        request->put(QStringLiteral("companies/%1").arg(HttpRequest::percentEncoded(itemId())), body);
}

void CompanyModel::onIdChanged()
{
    const DB::ForeignKey key(itemId());
    m_filesModel->setForeignKeys(QStringLiteral("companies"), key.toString());
    m_documentsModel->setForeignKeys(QStringLiteral("companies"), key.toString());
    if (!key.isValid()) {
        m_filesModel->setForeignKey(QString());
        m_filesModel->setPath(QString());
    }
}

void CompanyModel::loadTabsCounters()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (result.isSuccess())
                m_filesModel->setTotalCount(firstRowOf(result).value(QStringLiteral("files")).toInt());
        },
        Qt::QueuedConnection);
    request->get(QStringLiteral("companies/%1/counters").arg(HttpRequest::percentEncoded(itemId())));
}

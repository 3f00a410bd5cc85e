// Loading and saving of CompanyModel.

#include "CompanyModel.h"

#include "models/documents/DocumentsListModel.h"
#include "models/edit/RecordReply.h"
#include "models/files/FilesListHttpModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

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
    readRecord(HttpPath::of(QStringLiteral("companies"), itemId()), [this] {
        for (const auto &[key, member] : textFields())
            *member = recordValues.value(QString::fromLatin1(key)).toString();
        m_active = recordValues.value(QStringLiteral("active")).toBool();
        Q_EMIT zipChanged();
        setBusinessType(enumFromKey<VendorModel::BusinessType>(
            recordValues.value(QStringLiteral("businessType")).toString()));
    });
}

void CompanyModel::saveModel()
{
    if (!VendorModel::checkTaxID(m_taxID)) {
        m_errorText = VendorModel::taxIdFormatError();
        Q_EMIT saved(false);
        return;
    }
    HttpParams body;
    for (const auto &[key, member] : textFields())
        body.insert(QString::fromLatin1(key), *member);
    body.insert(QStringLiteral("companyName"), m_companyName.isEmpty() ? m_name : m_companyName);
    body.insert(QStringLiteral("active"), m_active);
    // A business type this client does not know goes back as the service sent it.
    insertEnumParam(
        body, QStringLiteral("businessType"), m_businessType, recordValues, QStringLiteral("businessType"));
    // A new company's id binds its files and documents before the page hears of the save.
    writeRecord(isNew() ? QStringLiteral("companies")
                        : HttpPath::of(QStringLiteral("companies"), itemId()),
        body);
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
    askFilesCount(this, QStringLiteral("companies"), itemId(), m_filesModel);
}

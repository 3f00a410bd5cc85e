// Loading and saving of VendorModel.

#include "VendorModel.h"

#include "models/edit/RecordReply.h"
#include "models/files/FilesListHttpModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/rights/RightsChecker.h"

// Fills, clears and sends a vendor's record. loadNew() blanks the members through resetFields(),
// while loadExisting() lets readRecord() fetch the record and copies recordValues into them with
// readFields(). saveModel() checks the tax id, then writes what body() builds from the same
// members. recordValues outlives the load, because body() consults it again for the two enum
// values. The files tab follows the record's id through onIdChanged().
void VendorModel::resetFields()
{
    // A text member left out of this list keeps the previous vendor's value in a new record;
    // readFields() and body() have lists of their own to extend as well.
    for (QString *text :
        { &m_vendorName, &m_firstName, &m_lastName, &m_accountNumber, &m_address, &m_bankName, &m_bankNumber,
            &m_originatorIdentifier, &m_city, &m_comments, &m_email, &m_name, &m_phoneNumber, &m_routing,
            &m_state, &m_taxID, &m_zip, &m_country, &m_faxNumber, &m_mcNumber, &m_usdot })
        text->clear();
    m_active = true;
    m_f1099 = false;
}

void VendorModel::loadNew()
{
    // A model that showed another vendor starts afresh: its bank data and
    // tax id would otherwise be saved as the new vendor's.
    resetFields();
    // body() hands recordValues to insertEnumParam(), so entries of the vendor shown before must
    // not survive into a new one.
    recordValues.clear();
    // zip has a notify signal of its own, so dataChanged alone would leave its bindings showing
    // the old value.
    Q_EMIT zipChanged();
    Q_EMIT dataChanged();
    // resetFields() leaves both enum members alone, so they are reset here through their setters.
    setType(Type::NA);
    setBusinessType(BusinessType::None);
    Q_EMIT loaded(false);
}

void VendorModel::readFields(const QVariantMap &row)
{
    // A key missing from the row gives an invalid QVariant, which reads as empty text.
    const auto text = [&row](const char *key) { return row.value(QString::fromLatin1(key)).toString(); };
    const std::pair<QString *, const char *> texts[]
        = { { &m_vendorName, "vendorName" }, { &m_firstName, "firstName" }, { &m_lastName, "lastName" },
              { &m_accountNumber, "accountNumber" }, { &m_address, "address" }, { &m_bankName, "bankName" },
              { &m_bankNumber, "bankNumber" }, { &m_originatorIdentifier, "originatorIdentifier" },
              { &m_city, "city" }, { &m_comments, "comments" }, { &m_email, "email" }, { &m_name, "name" },
              { &m_phoneNumber, "phoneNumber" }, { &m_routing, "routing" }, { &m_state, "state" },
              { &m_taxID, "taxId" }, { &m_zip, "zip" }, { &m_country, "country" },
              { &m_faxNumber, "faxNumber" }, { &m_mcNumber, "mcNumber" }, { &m_usdot, "usdot" } };
    for (const auto &[member, key] : texts)
        *member = text(key);
    // A row without this key reads as false, unlike the true that resetFields() gives a new
    // vendor.
    m_active = row.value(QStringLiteral("active")).toBool();
    m_f1099 = row.value(QStringLiteral("f1099")).toBool();
}

void VendorModel::loadExisting()
{
    // The callback takes everything from recordValues, so it depends on the record being stored
    // there before it runs.
    readRecord(HttpPath::of(QStringLiteral("vendors"), itemId()), [this] {
        readFields(recordValues);
        Q_EMIT zipChanged();
        setType(enumFromKey<Type>(recordValues.value(QStringLiteral("type")).toString()));
        setBusinessType(
            enumFromKey<BusinessType>(recordValues.value(QStringLiteral("businessType")).toString()));
    });
}

QVariantMap VendorModel::body() const
{
    QVariantMap params;
    const std::pair<const char *, const QString *> texts[] = { { "name", &m_name }, { "address", &m_address },
        { "city", &m_city }, { "state", &m_state }, { "zip", &m_zip }, { "mcNumber", &m_mcNumber },
        { "bankName", &m_bankName }, { "originatorIdentifier", &m_originatorIdentifier },
        { "phoneNumber", &m_phoneNumber }, { "comments", &m_comments }, { "firstName", &m_firstName },
        { "lastName", &m_lastName }, { "country", &m_country }, { "faxNumber", &m_faxNumber },
        { "usdot", &m_usdot }, { "email", &m_email } };
    for (const auto &[key, member] : texts)
        params.insert(QString::fromLatin1(key), *member);
    params.insert(QStringLiteral("taxId"), m_taxID);
    // The bank numbers are read with "Vendors: View": a user without it does
    // not send them back (the service refuses a write of them whatever
    // their value), save a number he entered, which the service refuses
    // naming it.
    const bool readsBank = RightsChecker::getInstance()->hasRight(RightsChecker::VendorView);
    // With the right, an emptied number is still sent as empty text, so it can be cleared. Without
    // it, a typed routing and two empty numbers send routing alone.
    for (const auto &[key, member] : { std::pair { "bankNumber", &m_bankNumber }, { "accountNumber", &m_accountNumber },
             { "routing", &m_routing } })
        if (readsBank || !member->isEmpty())
            params.insert(QString::fromLatin1(key), *member);
    // An empty vendorName falls back to name: name "Acme" with no vendorName sends "Acme" for
    // both.
    params.insert(QStringLiteral("vendorName"), m_vendorName.isEmpty() ? m_name : m_vendorName);
    // A type this client does not know goes back as the service sent it.
    insertEnumParam(params, QStringLiteral("type"), m_type, recordValues, QStringLiteral("type"));
    insertEnumParam(
        params, QStringLiteral("businessType"), m_businessType, recordValues, QStringLiteral("businessType"));
    params.insert(QStringLiteral("active"), m_active);
    params.insert(QStringLiteral("f1099"), m_f1099);
    return params;
}

void VendorModel::saveModel()
{
    // A refused tax id ends the save before any request; the error text is set first so that
    // handlers of saved(false) can read it.
    if (!checkTaxID(m_taxID)) {
        m_errorText = taxIdFormatError();
        Q_EMIT saved(false);
        return;
    }
    // A new vendor's id binds its files before the page hears of the save.
    writeRecord(isNew() ? QStringLiteral("vendors")
                        : HttpPath::of(QStringLiteral("vendors"), itemId()),
        HttpParams(body()));
}

void VendorModel::onIdChanged()
{
    const DB::ForeignKey key(itemId());
    m_filesModel->setForeignKeys(QStringLiteral("vendors"), key.toString());
    // For an invalid id the blank key and path are set last, after setForeignKeys(), so they
    // replace what it was given.
    if (!key.isValid()) {
        m_filesModel->setForeignKey(QString());
        m_filesModel->setPath(QString());
    }
}

void VendorModel::loadTabsCounters()
{
    askFilesCount(this, QStringLiteral("vendors"), itemId(), m_filesModel);
}

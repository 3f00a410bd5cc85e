/*
 * Edits one charge of a carrier: the type list is filled once at construction, clear and loadNew
 * prepare a blank charge, and loadExisting fills the fields from the service's record. Whether the
 * form is read-only is worked out from the user's rights in clear, and from the rights and the
 * settlements holding the charge after a load. saveModel writes the fields back and falls back on
 * the loaded record for a type it cannot name.
 */
#include "CarrierChargeModel.h"

#include "CarrierSubRecord.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

CarrierChargeModel::CarrierChargeModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/CarrierChargePage.qml"), parent)
    , m_model(new ComboBoxListModel(this))
{
    // Each row carries its enum number as value, and None becomes a blank row.
    for (const Type type : { None, Deduction, Reimbursement, Earnings })
        m_model->addItem(getTypeName(type), int(type));
}

QString CarrierChargeModel::getTypeName(CarrierChargeModel::Type type)
{
    switch (type) {
    case None:
        return QStringLiteral(" ");
    case Deduction:
        return tr("Deduction");
    case Reimbursement:
        return tr("Reimbursement");
    case Earnings:
        return tr("Earnings");
    }
    // Reached only by a value outside the enum, for instance a number cast to Type.
    return QString();
}

bool CarrierChargeModel::hasEditRight() const
{
    // Either of the two rights is enough.
    const RightsChecker *rights = RightsChecker::getInstance();
    return rights->hasRight(RightsChecker::CarrierEdit) || rights->hasRight(RightsChecker::Settlements);
}

// Expands to a whole setter that returns early on an equal value, so a binding that writes back
// what it has just read raises no further signal.
#define CHARGE_SETTER(setter, type, member)                                                                  \
    void CarrierChargeModel::setter(type value)                                                              \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }

CHARGE_SETTER(setDescription, const QString &, m_description)
CHARGE_SETTER(setDate, const QDate &, m_date)
CHARGE_SETTER(setRate, double, m_rate)
CHARGE_SETTER(setType, uint, m_type)

#undef CHARGE_SETTER

void CarrierChargeModel::setInvoicingCompany(const QString &id)
{
    // The company has a signal of its own, so a view can react to it apart from the other fields.
    if (DB::assignKey(m_invoicingCompany, id))
        Q_EMIT invoicingCompanyChanged();
}

void CarrierChargeModel::setAccountId(const QString &id)
{
    if (DB::assignKey(m_accountId, id))
        Q_EMIT dataChanged();
}

void CarrierChargeModel::setCarrierId(const QString &id)
{
    if (DB::assignKey(m_carrierId, id))
        Q_EMIT dataChanged();
}

void CarrierChargeModel::clear()
{
    // Sets the read-only state afresh from the rights alone, which lifts the lock a settled charge
    // shown earlier may have left. The carrier and the invoicing company are not cleared here: the
    // caller supplies the first and loadNew the second.
    setReadOnly(!hasEditRight());
    m_rate = 0;
    m_type = None;
    m_description.clear();
    m_accountId = DB::ForeignKey();
    m_negativeSettlementId = DB::ForeignKey();
    m_date = DateHelper::currentServerDate();
    Q_EMIT dataChanged();
}

void CarrierChargeModel::loadNew()
{
    setInvoicingCompany(
        ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::CompanyID, 0));
    Q_EMIT loaded(false);
}

void CarrierChargeModel::loadExisting()
{
    const QString path = carriers::subPath(m_carrierId, "charges", itemId());
    QUrl url(path);
    // With an empty path the query is left off, so the URL stays empty instead of turning into one
    // that holds nothing but a query.
    if (!path.isEmpty()) {
        QUrlQuery query;
        // The account is requested along with the charge because the invoicing company is read
        // from "account.companyId" below.
        HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("account"), true } }, true);
        url.setQuery(query);
    }
    readRecord(url.toString(), [this] {
        m_rate = recordValues.value(QStringLiteral("rate")).toDouble();
        // Only the first ten characters count: "2024-03-05T22:00:00Z" becomes 2024-03-05, so no
        // time zone can shift the day. A missing date gives an invalid QDate.
        m_date
            = QDate::fromString(recordValues.value(QStringLiteral("date")).toString().left(10), Qt::ISODate);
        m_type = uint(enumFromKey<ChargesTypeComboBoxListModel::Type>(
            recordValues.value(QStringLiteral("type")).toString()));
        m_description = recordValues.value(QStringLiteral("description")).toString();
        setInvoicingCompany(
            HttpRecordPath::value(recordValues, QStringLiteral("account.companyId")).toString());
        m_accountId = DB::ForeignKey(recordValues.value(QStringLiteral("accountId")).toUInt());
        m_negativeSettlementId
            = DB::ForeignKey(recordValues.value(QStringLiteral("negativeSettlementId")).toUInt());
        // A missing or null id converts to 0, which means that no settlement holds the charge.
        const uint settlement = recordValues.value(QStringLiteral("settlementId")).toUInt();
        // Has to run after m_negativeSettlementId is set above, since any one of the three
        // conditions locks the charge.
        setReadOnly(m_negativeSettlementId.isValid() || !hasEditRight() || settlement != 0);
    });
}

void CarrierChargeModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("accountId"), m_accountId);
    // The company is read from the nested account but sent back as a plain companyId.
    params.insert(QStringLiteral("companyId"), m_invoicingCompany);
    params.insert(QStringLiteral("description"), m_description);
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("rate"), m_rate);
    // A type this client does not know goes back as the service sent it,
    // not as the number no type has.
    const bool known = m_type <= uint(Earnings);
    // A type of 2 is sent as 2. A number above 3 is replaced by the record's own "type" value, or
    // by 0 when the record has none.
    if (known || !recordValues.contains(QStringLiteral("type")))
        params.insert(QStringLiteral("type"), known ? m_type : 0u);
    else
        params.insert(QStringLiteral("type"), recordValues.value(QStringLiteral("type")));
    params.insert(QStringLiteral("carrierId"), m_carrierId);
    // A new charge goes to the carrier's collection, an existing one to its own path below it.
    writeRecord(isNew() ? carriers::subPath(m_carrierId, "charges")
                        : carriers::subPath(m_carrierId, "charges", itemId()),
        params);
}

#include "moc_CarrierChargeModel.cpp"

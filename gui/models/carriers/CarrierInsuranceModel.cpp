/*
 * Edits one insurance of a carrier. The constructor fills the type list, clear blanks the form,
 * and loadExisting turns the record's texts into a date, an enum value and an amount. saveModel
 * reverses this and takes special care of the type, which may be blank or unknown to this client.
 * Loading and saving both build their path from the carrier id, so that has to be set first.
 */
#include "CarrierInsuranceModel.h"

#include "CarrierSubRecord.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"

#include <QMetaEnum>

CarrierInsuranceModel::CarrierInsuranceModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/CarrierInsurancePage.qml"), parent)
    , m_typesModel(new ComboBoxListModel(this))
{
    // The blank row carries 0, the number saveModel takes to mean no type.
    m_typesModel->addItem(QStringLiteral(" "), 0);
    // A new type needs an entry here and a case in getTypeName; otherwise it is missing from the
    // list or shows an empty name.
    for (const Type type : { Cargo, Liability, CompanyWorkers })
        m_typesModel->addItem(getTypeName(type), int(type));
}

QString CarrierInsuranceModel::getTypeName(CarrierInsuranceModel::Type type)
{
    switch (type) {
    case Cargo:
        return tr("Cargo Insurance");
    case Liability:
        return tr("Liability Insurance");
    case CompanyWorkers:
        return tr("Company Workers Insurance");
    }
    // Reached for a value without a case above, such as the 0 of the blank row.
    return QString();
}

// Generates the setters that differ only in type and member. An equal value ends the call before
// the signal, so a two-way binding settles after one round.
#define INSURANCE_SETTER(setter, type, member)                                                               \
    void CarrierInsuranceModel::setter(type value)                                                           \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }

INSURANCE_SETTER(setPolicy, const QString &, m_policy)
INSURANCE_SETTER(setCompany, const QString &, m_company)
INSURANCE_SETTER(setAgentName, const QString &, m_agentName)
INSURANCE_SETTER(setAgentPhone, const QString &, m_agentPhone)
INSURANCE_SETTER(setAgentEmail, const QString &, m_agentEmail)
INSURANCE_SETTER(setDate, const QDate &, m_date)
INSURANCE_SETTER(setType, CarrierInsuranceModel::Type, m_type)
INSURANCE_SETTER(setAmount, double, m_amount)

#undef INSURANCE_SETTER

void CarrierInsuranceModel::setCarrierId(const QString &id)
{
    // The carrier key goes through assignKey, not the macro, because it arrives as text and is
    // stored as a key.
    if (DB::assignKey(m_carrierId, id))
        Q_EMIT dataChanged();
}

void CarrierInsuranceModel::clear()
{
    // Lists the addresses of the text members so that the loop empties the members themselves. The
    // carrier id is not among them and survives for the next load or save.
    for (QString *text : { &m_policy, &m_company, &m_agentName, &m_agentPhone, &m_agentEmail })
        text->clear();
    // A default QDate is null, so a cleared form has no date rather than today's.
    m_date = QDate();
    // A cleared form starts on cargo insurance, not on the blank row.
    m_type = Cargo;
    m_amount = 0;
    // A popup used before shows the blanks it now holds.
    Q_EMIT dataChanged();
}

void CarrierInsuranceModel::loadExisting()
{
    readRecord(carriers::subPath(m_carrierId, "insurance", itemId()), [this] {
        const auto text
            = [this](const char *key) { return recordValues.value(QString::fromLatin1(key)).toString(); };
        m_policy = text("policy");
        m_company = text("company");
        m_agentName = text("agentName");
        m_agentPhone = text("agentPhone");
        m_agentEmail = text("agentEmail");
        // Cuts a timestamp down to its day: "2025-01-31T00:00:00" is parsed as 2025-01-31. An
        // empty or malformed text gives an invalid date.
        m_date = QDate::fromString(text("date").left(10), Qt::ISODate);
        // The record names the type by its key text, which is turned into the enum here. The
        // original text stays in recordValues, where saveModel needs it.
        m_type = enumFromKey<Type>(text("type"));
        m_amount = recordValues.value(QStringLiteral("amount")).toDouble();
    });
}

void CarrierInsuranceModel::saveModel()
{
    HttpParams params;
    // The blank item sends no type; a type this client does not know goes
    // back as the service sent it.
    if (int(m_type) == 0)
        params.insert(QStringLiteral("type"), QString());
    else
        insertEnumParam(params, QStringLiteral("type"), m_type, recordValues, QStringLiteral("type"));
    // Runs after both branches: if they left no valid value under "type", an empty text is put
    // there, so the parameter is always part of the request.
    if (!params.value(QStringLiteral("type")).isValid())
        params.insert(QStringLiteral("type"), QString());
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("company"), m_company);
    params.insert(QStringLiteral("policy"), m_policy);
    params.insert(QStringLiteral("amount"), m_amount);
    params.insert(QStringLiteral("agentName"), m_agentName);
    params.insert(QStringLiteral("agentPhone"), m_agentPhone);
    params.insert(QStringLiteral("agentEmail"), m_agentEmail);
    // The carrier is sent in the body too, although the path already names it.
    params.insert(QStringLiteral("carrierId"), m_carrierId);
    // Without an item id in the path the record is created in the carrier's collection; with one,
    // the existing record is written.
    writeRecord(isNew() ? carriers::subPath(m_carrierId, "insurance")
                        : carriers::subPath(m_carrierId, "insurance", itemId()),
        params);
}

#include "moc_CarrierInsuranceModel.cpp"

/*
 * Sets up a carrier record and takes the edits made to it. The constructor creates the tab tables
 * and the rating choices as children of the model, gives four of the tables their columns, and
 * then follows the configuration for as long as the model lives. Edits arrive through setters
 * generated by one macro, which signal a change only when the value really differs. The zip code
 * has a setter of its own because it reports through a separate signal. The table getters are
 * defined here, where the concrete table classes are fully known.
 */
#include "CarrierModel.h"

#include "models/tables/TabTables.h"
#include "CarrierSettlementsListModel.h"
#include "models/edit/QBRecordProcessor.h"
#include "models/comments/CarrierCommentsListModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"

namespace {

using TabTables::Column;

using TabTables::left;
using TabTables::centre;

// The tables below pass their columns through here, so they share the "CarrierModel" context. The
// array behind the list lives only until the end of the calling statement, so a list must not be
// kept for later.
ColumnsModel *carrierModelColumnsOf(std::initializer_list<Column> list)
{
    return TabTables::columns("CarrierModel", list);
}

// Common setup of the contacts, insurance and charges tables. `name` serves both the columns and
// the table itself, so the two cannot drift apart; `sortKey` has to be the key of one of the
// columns, as "id" or "date" are below.
void carrierModelConfigure(
    HttpTableListModel *table, ColumnsModel *columns, const QString &name, const QString &sortKey)
{
    table->setColumns(columns, name, true);
    // Descending puts the highest id or the latest date at the top.
    table->setDefaultSort(sortKey, Qt::DescendingOrder);
    table->setTable(name);
    table->setLimitCount(25);
}

} // namespace

CarrierModel::CarrierModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/CarrierPage.qml"), parent)
    , m_filesModel(new FilesListHttpModel(QStringLiteral("carrier_files"), this))
    , m_commentsModel(new CarrierCommentsListModel(this))
    , m_chargesModel(new HttpTableListModel(QStringLiteral("carrier_charges"), this))
    , m_settlementsModel(new CarrierSettlementsListModel(this))
    , m_contactsModel(new HttpTableListModel(QStringLiteral("carrier_contacts"), this))
    , m_insuranceModel(new HttpTableListModel(QStringLiteral("carrier_insurance"), this))
    , m_safetyRatingModel(new ComboBoxListModel(this))
{
    // The flag is false when the setting has never been stored, since the fallback is 0. The
    // handler connected at the end of the constructor keeps it current afterwards.
    ConfigurationManager *config = ConfigurationManager::getInstance();
    m_macropointCarrierIdVisible = config->getValue(ConfigurationManager::MacropointEnabled, 0).toBool();
    // The QuickBooks actions are offered for a carrier as the service holds
    // it: once it has loaded or saved, not after a save it refused, and not
    // for a carrier not stored yet.
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);
    connect(this, &EditModel::saved, this, [this](bool success) { setQbEnabled(success); });
    // Each entry pairs the shown text with the enum's number, for example "Conditional" with 2.
    // The ratings are listed by hand, so a new one has to be added here and in getSafetyRating, or
    // the page cannot offer it.
    for (const SafetyRating rating : { None, Satisfactory, Conditional, Unsatisfactory })
        m_safetyRatingModel->addItem(getSafetyRating(rating), int(rating));
    // Needs the table objects from the initializer list, so it cannot run before them.
    makeTables();
    // With `this` as the context, the connection ends when the model is destroyed, and the handler
    // cannot run on a dead object. The signal's third argument is not used.
    connect(config, &ConfigurationManager::configChanged, this,
        [this](ConfigurationManager::ConfigurationName name, const QVariant &value, uint) {
            onConfigChanged(name, value);
        });
}

// Gives columns to the files, contacts, insurance and charges tables. Comments and settlements
// have model classes of their own and get no columns here. In each row the second text is the key
// of the value and the number after it the width in pixels; the last entry chooses how the value
// is shown.
void CarrierModel::makeTables()
{
    using T = SqlTableColumn;
    // The files table has its own initColumns and does not go through carrierModelConfigure, so
    // the sort order and the limit of 25 set there are not applied to it here.
    m_filesModel->initColumns(carrierModelColumnsOf({ { "ID", "id", 50, 13, left, T::None },
        { "Date", "date", 130, 9, centre, T::DateTime }, { "Name", "name", 250, 13, left, T::None },
        { "Expiration", "expiration", 110, 13, centre, T::Date },
        { "Comments", "comments", 500, 9, left, T::None } }));
    carrierModelConfigure(m_contactsModel,
        carrierModelColumnsOf({ { "ID", "id", 50, 13, left, T::None },
            { "Primary", "isPrimary", 100, 9, centre, T::YesNo }, { "Name", "name", 130, 9, left, T::None },
            { "Title", "title", 130, 9, left, T::None }, { "Phone", "phone", 150, 9, left, T::PhoneNumber },
            { "Fax", "fax", 130, 9, left, T::PhoneNumber }, { "Email", "email", 130, 9, left, T::None },
            { "Toll-Free Number", "tollFreeNumber", 150, 9, left, T::PhoneNumber },
            { "After Hours Number", "afterHoursNumber", 150, 9, left, T::PhoneNumber },
            { "Notes", "comments", 500, 9, left, T::None } }),
        QStringLiteral("carrier_contacts"), QStringLiteral("id"));
    carrierModelConfigure(m_insuranceModel,
        carrierModelColumnsOf({ { "ID", "id", 50, 13, left, T::None },
            { "Type", "type", 170, 9, centre, T::CarrierInsuranceType },
            { "Date", "date", 100, 9, centre, T::Date }, { "Company", "company", 160, 9, left, T::None },
            { "Policy", "policy", 130, 9, left, T::None },
            // Wide enough for the header's total of policies in the millions
            // ("Total: $10,000,000.00"), which 110 pixels cut.
            { "Amount", "amount", 140, 9, centre, T::Money },
            { "Agent Name", "agentName", 130, 9, left, T::None },
            { "Agent Phone", "agentPhone", 130, 9, left, T::PhoneNumber },
            { "Agent Email", "agentEmail", 130, 9, left, T::None } }),
        QStringLiteral("carrier_insurance"), QStringLiteral("id"));
    // Charges sort by date, unlike contacts and insurance, which sort by id.
    carrierModelConfigure(m_chargesModel,
        carrierModelColumnsOf(
            { { "ID", "id", 50, 13, left, T::None }, { "Date", "date", 100, 9, centre, T::Date },
                { "Type", "type", 110, 9, left, T::DriverRecurringChargeType },
                { "Invoicing Company", "invoicingCompany", 150, 9, left, T::None },
                { "Expense Account", "expenseAccount", 150, 9, left, T::None },
                { "Rate", "rate", 110, 9, left, T::Money },
                { "Description", "description", 500, 9, left, T::None } }),
        QStringLiteral("carrier_charges"), QStringLiteral("date"));
}

QString CarrierModel::getSafetyRating(CarrierModel::SafetyRating rating)
{
    // There is no default branch, so a compiler with switch warnings on can point out a rating
    // added to the enum but not handled here.
    switch (rating) {
    case None:
        return QStringLiteral(" ");
    case Satisfactory:
        return QStringLiteral("Satisfactory");
    case Conditional:
        return QStringLiteral("Conditional");
    case Unsatisfactory:
        return QStringLiteral("Unsatisfactory");
    }
    // Reached only by a number outside the enum, such as 7 cast to SafetyRating.
    return QString();
}

void CarrierModel::onConfigChanged(ConfigurationManager::ConfigurationName name, const QVariant &value)
{
    // The signal reports changes of other settings too, so the name is checked first. Assigning to
    // the bindable property emits its change signal by itself, and only if the value differs.
    if (name == ConfigurationManager::MacropointEnabled)
        m_macropointCarrierIdVisible = value.toBool();
}

TableModel *CarrierModel::filesModel() const
{
    return m_filesModel;
}

TableModel *CarrierModel::chargesModel() const
{
    return m_chargesModel;
}

TableModel *CarrierModel::settlementsModel() const
{
    return m_settlementsModel;
}

TableModel *CarrierModel::commentsModel() const
{
    return m_commentsModel;
}

TableModel *CarrierModel::contactsModel() const
{
    return m_contactsModel;
}

TableModel *CarrierModel::insuranceModel() const
{
    return m_insuranceModel;
}

// Generates a setter that leaves an equal value alone. Without that test, a page that writes back
// the value it has just read would raise another change signal and could loop. Setting daysToPay
// from 30 to 30 emits nothing, from 30 to 45 emits dataChanged once. The member is assigned before
// the signal goes out, so a listener that reads the property sees the new value.
#define CARRIER_SETTER(setter, type, member)                                                                 \
    void CarrierModel::setter(type value)                                                                    \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }

// Text and dates are passed by reference, numbers, flags and the rating by value. The type given
// here must match the setter's declaration in the header, otherwise the definition does not
// compile.
CARRIER_SETTER(setName, const QString &, m_name)
CARRIER_SETTER(setScac, const QString &, m_scac)
CARRIER_SETTER(setAddress, const QString &, m_address)
CARRIER_SETTER(setCity, const QString &, m_city)
CARRIER_SETTER(setState, const QString &, m_state)
CARRIER_SETTER(setCountry, const QString &, m_country)
CARRIER_SETTER(setUsdot, const QString &, m_usdot)
CARRIER_SETTER(setMcNumber, const QString &, m_mcNumber)
CARRIER_SETTER(setLegalName, const QString &, m_legalName)
CARRIER_SETTER(setPhoneNumber, const QString &, m_phoneNumber)
CARRIER_SETTER(setFaxNumber, const QString &, m_faxNumber)
CARRIER_SETTER(setEmail, const QString &, m_email)
CARRIER_SETTER(setTaxId, const QString &, m_taxId)
CARRIER_SETTER(setWebsite, const QString &, m_website)
CARRIER_SETTER(setEldProvider, const QString &, m_eldProvider)
CARRIER_SETTER(setFerrowProvider, const QString &, m_ferrowProvider)
CARRIER_SETTER(setFactoringCompany, const QString &, m_factoringCompany)
CARRIER_SETTER(setMacropointCarrierId, const QString &, m_macropointCarrierId)
CARRIER_SETTER(setContractDate, const QDate &, m_contractDate)
CARRIER_SETTER(setCreditCheckDate, const QDate &, m_creditCheckDate)
CARRIER_SETTER(setSafetyRatingDate, const QDate &, m_safetyRatingDate)
CARRIER_SETTER(setDaysToPay, uint, m_daysToPay)
CARRIER_SETTER(setSafetyRating, CarrierModel::SafetyRating, m_safetyRating)
CARRIER_SETTER(setActive, bool, m_active)
CARRIER_SETTER(setMonitor, bool, m_monitor)
CARRIER_SETTER(setCertInsOnFile, bool, m_certInsOnFile)
CARRIER_SETTER(setF1099, bool, m_f1099)
CARRIER_SETTER(setCreditApproved, bool, m_creditApproved)

#undef CARRIER_SETTER

void CarrierModel::setZip(const QString &value)
{
    // Same rule as the generated setters, but with zipChanged. A listener on dataChanged alone
    // does not hear of a new zip code.
    if (m_zip == value)
        return;
    m_zip = value;
    Q_EMIT zipChanged();
}

#include "moc_CarrierModel.cpp"

/*
 * Backs the driver edit page: it creates the child models with the page's choices, names the codes
 * and enumerations they hold, and keeps dependent values in step. The constructor creates the
 * models first, then fills the fixed lists and the deduction lists, and connects the signals last.
 * Changing the owner who is paid rebuilds the deduction lists and corrects choices that no longer
 * apply. The static functions need no driver loaded and turn pay methods, codes and table rows
 * into texts, amounts and flags.
 */
#include "DriverModel.h"

#include "models/comments/CommentsAllertPopupHelper.h"
#include "models/documents/DocumentsListModel.h"
#include "models/edit/QBRecordProcessor.h"
#include "models/eld/EldLogModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/orders/OrderStopModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpRequest.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Looks the text up at call time. The tables hold only marked source texts, and the context here
// must be the one given to QT_TRANSLATE_NOOP or the translation is not found.
QString translated(const char *text)
{
    return QCoreApplication::translate("DriverModel", text);
}

// A name by the value of an enumeration without gaps; empty out of range.
template<std::size_t N> QString nameAt(const char *const (&names)[N], int index)
{
    // A value read from data may lie outside the enumeration, so both ends are checked before the
    // array is indexed.
    if (index < 0 || index >= int(N))
        return {};
    return translated(names[index]);
}

// One row of a code table. The name is untranslated; codeName() translates it when asked.
struct Code
{
    char code;
    const char *name;
};

// The long text of a one-character code, any case; empty for anything else.
template<std::size_t N> QString codeName(const Code (&codes)[N], const QString &code)
{
    // Only a single character can match: "a" finds the entry for 'A', while an empty text or "AB"
    // gives an empty name.
    if (code.size() != 1)
        return {};
    const QChar c = code.at(0).toUpper();
    for (const Code &entry : codes)
        if (c == QLatin1Char(entry.code))
            return translated(entry.name);
    return {};
}

// The three code tables are kept apart because a letter differs in meaning between them: 'C' is a
// licence class here and a mechanical aid among the restrictions. The table order is also the
// order of the choices on the page.
constexpr Code cdlClasses[] = {
    { 'A', QT_TRANSLATE_NOOP("DriverModel", "Class A CDL") },
    { 'B', QT_TRANSLATE_NOOP("DriverModel", "Class B CDL") },
    { 'C', QT_TRANSLATE_NOOP("DriverModel", "Class C CDL") },
};

constexpr Code endorsements[] = {
    { 'F', QT_TRANSLATE_NOOP("DriverModel", "F - Taxi, Livery, Service Bus, Motor Bus or Motorcoach") },
    { 'A', QT_TRANSLATE_NOOP("DriverModel", "A - Activity Vehicle") },
    { 'V', QT_TRANSLATE_NOOP("DriverModel", "V - Student Transportation Vehicle") },
    { 'S', QT_TRANSLATE_NOOP("DriverModel", "S - School Bus") },
    { 'X', QT_TRANSLATE_NOOP("DriverModel", "X - Hazardous Material and Tank, Combined") },
    { 'H', QT_TRANSLATE_NOOP("DriverModel", "H - Hazardous Material") },
    { 'N', QT_TRANSLATE_NOOP("DriverModel", "N - Liquid Bulk/Tank Cargo") },
    { 'P', QT_TRANSLATE_NOOP("DriverModel", "P - Passenger/Transportation") },
    { 'T', QT_TRANSLATE_NOOP("DriverModel", "T - Double/Triples") },
};

// The digit 3 passes through the upper-casing in codeName() unchanged, so it is found like the
// letters.
constexpr Code restrictions[] = {
    { '3',
        QT_TRANSLATE_NOOP(
            "DriverModel", "3 - With \"M\" endorsement allows operation of a three-wheeled motorcycle") },
    { 'B', QT_TRANSLATE_NOOP("DriverModel", "B - Corrective lenses") },
    { 'C', QT_TRANSLATE_NOOP("DriverModel", "C - Mechanical Aid") },
    { 'D', QT_TRANSLATE_NOOP("DriverModel", "D - Prosthetic Aid") },
    { 'E', QT_TRANSLATE_NOOP("DriverModel", "E - Automatic Transmission only") },
    { 'F', QT_TRANSLATE_NOOP("DriverModel", "F - Duel Outside Mirror") },
    { 'G', QT_TRANSLATE_NOOP("DriverModel", "G - Daylight only operation") },
    { 'K', QT_TRANSLATE_NOOP("DriverModel", "K - CDL Intrastate only") },
    { 'L', QT_TRANSLATE_NOOP("DriverModel", "L - Vehicles without air brakes") },
    { 'M', QT_TRANSLATE_NOOP("DriverModel", "M - Group B or Group C passenger vehicles") },
    { 'N', QT_TRANSLATE_NOOP("DriverModel", "N - Group C passenger vehicles only") },
    { 'O', QT_TRANSLATE_NOOP("DriverModel", "O - No fifth wheel (Combination vehicles)") },
    { 'P',
        QT_TRANSLATE_NOOP("DriverModel",
            "P - Commercial Learner's Permit Only - No passengers other than the trainer, additional "
            "trainees or test examiner") },
    { 'U', QT_TRANSLATE_NOOP("DriverModel", "U - Hearing aide required") },
    { 'V', QT_TRANSLATE_NOOP("DriverModel", "V - Medical variance required") },
    { 'W', QT_TRANSLATE_NOOP("DriverModel", "W - Medical waiver required") },
    { 'X',
        QT_TRANSLATE_NOOP("DriverModel",
            "X - Commercial Learner's Permit Only - No cargo in tank vehicle and tank must be purged. "
            "Restricts \"N\" endorsement") },
    { 'Z', QT_TRANSLATE_NOOP("DriverModel", "Z - No full air brake equipped commercial motor vehicle") },
};

// `name` must look in the same table as `codes`; with another one the entries would get empty or
// wrong names. The code itself is added beside the name, so what is chosen does not depend on the
// language.
template<std::size_t N>
void fillCodes(MultiComboBoxModel *model, const Code (&codes)[N], QString (*name)(const QString &))
{
    for (const Code &entry : codes) {
        const QString code(QLatin1Char(entry.code));
        model->add(name(code), code, code, false);
    }
}

// The currency symbol comes from the application's default locale, not from the driver or the
// record.
QString money(double amount, int precision)
{
    return MoneyConverter::money2String(amount, QLocale().currencySymbol(), precision);
}

} // namespace

// In the date members the comma operator first calls getInstance() and drops its result, then
// passes on the number of days. This way the manager exists before its setting is used. The extra
// parentheses keep the pair a single argument.
DriverModel::DriverModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/DriverPage.qml"), parent)
    , m_request(new HttpRequest(this))
    , m_licenseExpDate((HighligtsManager::getInstance(), HighligtsManager::DriverLicenseExpirationDays), true)
    , m_medicalCardExpDate(
          (HighligtsManager::getInstance(), HighligtsManager::DriverMedicalCardExpirationDays), true)
    , m_reviewDate((HighligtsManager::getInstance(), HighligtsManager::DriverDateReviewDays), true)
    , m_lastCQDate((HighligtsManager::getInstance(), HighligtsManager::DriverDateCQDays), false)
    , m_lastMvrDate((HighligtsManager::getInstance(), HighligtsManager::DriverDateMvrDays), false)
{
    // Models made from here on get this object as parent, so they live as long as the driver model
    // and are not deleted by hand.
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);
    m_typeModel = new ComboBoxListModel(this);
    m_genderModel = new GenderComboBoxListModel(this);
    m_payMethodModel = new ComboBoxListModel(this);
    m_mainGroupModel = new ComboBoxListModel(this);
    m_deductFuelCardModel = new ComboBoxListModel(this);
    m_deductTollModel = new ComboBoxListModel(this);
    m_taxFormModel = new TaxFormComboBoxListModel(this);
    m_fuelDiscountTypesModel = new ComboBoxListModel(this);
    m_stopFeeTypeModel = new MultiComboBoxModel(this);
    m_groupModel = new MultiComboBoxModel(this);
    m_cdlClassificationModel = new MultiComboBoxModel(this);
    m_licenseTypeModel = new MultiComboBoxModel(this);
    m_licenseRestrictionsModel = new MultiComboBoxModel(this);
    m_fuelCardsModel = new SearchMultiComboBoxModel(QStringLiteral("fuel-cards"), QStringLiteral("driverId"),
        QStringLiteral("id"), { QStringLiteral("cardNumber"), QStringLiteral("rfid") }, this);
    // Built like the fuel cards above, but with one field in the last list where the cards have
    // two, number and RFID.
    m_transpondersModel = new SearchMultiComboBoxModel(QStringLiteral("transponders"),
        QStringLiteral("driverId"), QStringLiteral("id"), { QStringLiteral("transponderNumber") }, this);
    createTables();
    m_eldLogModel = new EldLogModel(this);
    m_documentsModel = new DocumentsListModel(QStringLiteral("driver-document-types"), this);
    m_alertHelper = new CommentsAllertPopupHelper(this);
    // The loader is handed the group model, so it has to be created after it.
    m_groupsLoader = new DriverGroupsLoader(m_groupModel, this);
    // The text is stored before the signal goes out, so a slot that reads the stored error sees
    // the new one.
    connect(m_groupsLoader, &DriverGroupsLoader::failed, this, [this](const QString &text) {
        m_errorText = text;
        Q_EMIT error(text, TextNormal);
    });

    fillChoiceLists();
    // Run once here so that both deduction lists have their entries before any owner is set; later
    // runs come from setPayToOwner().
    fillDeductModels(payToOwner());

    // Connected to the reset signal, so the charges are handled after a whole reload of the table
    // and not for single edited cells.
    connect(m_chargesModel, &QAbstractItemModel::modelReset, this, &DriverModel::afterChargesTableUpdate);
    connect(m_alertHelper, &CommentsAllertPopupHelper::allert, this, &DriverModel::commentAlert);
}

DriverModel::~DriverModel() = default;

// Needs the choice models to exist already. Each item carries the number or code of its value, so
// the order on the page can differ from that of the enumeration.
void DriverModel::fillChoiceLists()
{
    for (Type type : { None, Company, Owner, Lease })
        m_typeModel->addItem(getTypeName(type), int(type));
    // Movement flat rates are read and kept, not offered.
    for (PayMethod method : { PayMethod::None, PayMethod::Miles, PayMethod::LoadedMiles, PayMethod::Percent,
             PayMethod::FlatSalary, PayMethod::GuaranteedMiles })
        m_payMethodModel->addItem(getPayMethodName(method), int(method));
    // Walks the numeric values, so a type added between Empty and PerGallon appears by itself, but
    // it also needs its text at the same position in getFuelDiscountTypeName().
    for (int type = int(FuelDiscountTypes::Empty); type <= int(FuelDiscountTypes::PerGallon); ++type)
        m_fuelDiscountTypesModel->addItem(getFuelDiscountTypeName(FuelDiscountTypes(type)), type);
    using Stop = OrderStopModel::Type;
    // The names come from the stop model, so a stop type reads the same here as it does there.
    for (Stop stop : { Stop::Pickup, Stop::Delivery, Stop::LTLPickup, Stop::LTLDelivery, Stop::SplitDrop,
             Stop::SplitPickup, Stop::Stop })
        m_stopFeeTypeModel->add(OrderStopModel::getTypeName(stop), int(stop), false);
    fillCodes(m_cdlClassificationModel, cdlClasses, &DriverModel::getCdlClassificationDetailed);
    fillCodes(m_licenseTypeModel, endorsements, &DriverModel::getLicenseTypeDetailed);
    fillCodes(m_licenseRestrictionsModel, restrictions, &DriverModel::getLicenseRestrictionType);
}

// The position in the array is the value of the enumerator, so texts and enumerators must keep the
// same order. A blank is used for no type, which keeps it distinct from the empty result for an
// unknown value.
QString DriverModel::getTypeName(DriverModel::Type type)
{
    static constexpr const char *names[] = {
        QT_TRANSLATE_NOOP("DriverModel", " "),
        QT_TRANSLATE_NOOP("DriverModel", "Company Driver"),
        QT_TRANSLATE_NOOP("DriverModel", "Owner-Operator"),
        QT_TRANSLATE_NOOP("DriverModel", "Lease-Purchase"),
    };
    return nameAt(names, int(type));
}

// Includes the movement flat rate although the page does not offer it, since a stored driver may
// still have it and the later positions depend on it.
QString DriverModel::getPayMethodName(DriverModel::PayMethod method)
{
    static constexpr const char *names[] = {
        QT_TRANSLATE_NOOP("DriverModel", " "),
        QT_TRANSLATE_NOOP("DriverModel", "Total Miles"),
        QT_TRANSLATE_NOOP("DriverModel", "Percent"),
        QT_TRANSLATE_NOOP("DriverModel", "Flat Salary"),
        QT_TRANSLATE_NOOP("DriverModel", "Loaded Miles"),
        QT_TRANSLATE_NOOP("DriverModel", "Movement Flat Rate"),
        QT_TRANSLATE_NOOP("DriverModel", "Guaranteed Miles"),
    };
    return nameAt(names, int(method));
}

// Supplies the labels for both deduction lists, fuel cards and tolls.
QString DriverModel::getDeductName(DriverModel::Deduct deduct)
{
    static constexpr const char *names[] = {
        QT_TRANSLATE_NOOP("DriverModel", "Non-deductible"),
        QT_TRANSLATE_NOOP("DriverModel", "Driver"),
        QT_TRANSLATE_NOOP("DriverModel", "Owner"),
    };
    return nameAt(names, int(deduct));
}

// Position 0 is the blank entry for nothing chosen, and "None" after it is a choice of its own.
QString DriverModel::getFuelDiscountTypeName(DriverModel::FuelDiscountTypes type)
{
    static constexpr const char *names[] = {
        QT_TRANSLATE_NOOP("DriverModel", " "),
        QT_TRANSLATE_NOOP("DriverModel", "None"),
        QT_TRANSLATE_NOOP("DriverModel", "% of Total Transaction"),
        QT_TRANSLATE_NOOP("DriverModel", "% of Fuel Discount"),
        QT_TRANSLATE_NOOP("DriverModel", "$ per gallon"),
    };
    return nameAt(names, int(type));
}

QString DriverModel::getCdlClassificationDetailed(const QString &code)
{
    return codeName(cdlClasses, code);
}

QString DriverModel::getLicenseTypeDetailed(const QString &code)
{
    return codeName(endorsements, code);
}

QString DriverModel::getLicenseRestrictionType(const QString &code)
{
    return codeName(restrictions, code);
}

// The meaning of `value2` depends on the method: the rate per empty mile for loaded miles, the
// number of miles for guaranteed miles, and unused otherwise. No method or an unknown one gives an
// empty text.
QString DriverModel::getPayMethodValueName(
    DriverModel::PayMethod method, double value, double value2, int precision)
{
    switch (method) {
    case PayMethod::Miles:
        return tr("%1 mile").arg(money(value, precision));
    case PayMethod::Percent:
        // A percentage keeps two decimals whatever `precision` says: 25 is shown as "25.00
        // percent".
        return tr("%1 percent").arg(QString::number(value, 'f', 2));
    case PayMethod::FlatSalary:
        return tr("flat salary");
    case PayMethod::LoadedMiles:
        // The empty rate comes first in the text although it is the second value.
        return tr("%1 empty, %2 loaded").arg(money(value2, precision), money(value, precision));
    case PayMethod::MovementFlat:
        return tr("%1 movement flat rate").arg(money(value, precision));
    case PayMethod::GuaranteedMiles:
        // The miles are cut, not rounded: 2500.9 is shown as 2500.
        return tr("%1 mile, %2 guaranteed miles")
            .arg(money(value, precision), QString::number(qint64(std::trunc(value2))));
    default:
        return {};
    }
}

// Computes the pay for one set of miles and amounts. The guaranteed minimum is not applied here:
// that method pays rate times miles like plain miles. A flat salary falls to the default and gives
// 0, as it does not depend on miles or amount.
double DriverModel::getPaycheck(DriverModel::PayMethod method, double rate, double emptyRate,
    double emptyMiles, double loadedMiles, double miles, double amount)
{
    // Rounds to cents. It is applied to each part before adding or dividing, so the result can
    // differ from rounding once at the end.
    const auto r = [](double x) { return MoneyConverter::roundMoney(x, 2); };
    switch (method) {
    case PayMethod::Miles:
    case PayMethod::GuaranteedMiles:
        return r(rate * miles);
    case PayMethod::Percent:
        // The rate is in percent: 12.5 of 1000.10 is 12501.25, and divided by 100 and rounded it
        // gives 125.01.
        return r(r(rate * amount) / 100);
    case PayMethod::LoadedMiles:
        // 500 loaded miles at 0.60 and 100 empty ones at 0.50 give 300 + 50 = 350. Each leg is
        // rounded on its own.
        return r(rate * loadedMiles) + r(emptyRate * emptyMiles);
    case PayMethod::MovementFlat:
        return r(rate);
    default:
        return 0;
    }
}

// Accepts a row of the drivers as well as a row of another table that carries driver fields under
// the "driver." prefix. The plain key is tried first; a missing key reads as 0 or false, which
// leads on to the prefixed one.
bool DriverModel::getOwnerChangeEnabled(const QVariantMap &row)
{
    uint owner = row.value(QStringLiteral("payToOwnerId")).toUInt();
    if (owner == 0)
        owner = row.value(QStringLiteral("driver.payToOwnerId")).toUInt();
    bool hasOwner = row.value(QStringLiteral("extraData.hasOwner")).toBool();
    // The prefixed form holds the flag inside a nested map, while the plain form has it under a
    // flat key with a dot in its name.
    if (!hasOwner)
        hasOwner = row.value(QStringLiteral("driver.extraData"))
                       .toMap()
                       .value(QStringLiteral("hasOwner"))
                       .toBool();
    return owner != 0 || hasOwner;
}

// Rebuilds both deduction lists for the given owner. "Owner" is offered only when there is one, so
// the current choices have to be checked against the new lists.
void DriverModel::fillDeductModels(const QString &payToOwnerId)
{
    // Both choices are copied before the lists are cleared, so the values set again below are
    // those from before the rebuild, whatever the clearing sets off.
    const Deduct fuelCards = m_deductFuelCards;
    const Deduct tolls = m_deductTolls;
    m_deductFuelCardModel->clear();
    m_deductTollModel->clear();
    for (ComboBoxListModel *list : { m_deductFuelCardModel, m_deductTollModel })
        for (Deduct deduct : { Deduct::None, Deduct::Driver })
            list->addItem(getDeductName(deduct), int(deduct));
    // An empty text or one that is not a number leaves ok false and counts as no owner, the same
    // as 0.
    bool ok = false;
    const int owner = payToOwnerId.toInt(&ok, 10);
    if (ok && owner != 0) {
        m_deductFuelCardModel->addItem(getDeductName(Deduct::Owner), int(Deduct::Owner));
        m_deductTollModel->addItem(getDeductName(Deduct::Owner), int(Deduct::Owner));
        // Set after the entry for the owner is in, so a view reacting to the signal finds the
        // value in its list.
        setDeductFuelCards(fuelCards);
        setDeductTolls(tolls);
        return;
    }
    // Without an owner, a deduction from the owner falls back to the driver. With fuel cards on
    // Owner and tolls on None, clearing the owner gives Driver and None.
    setDeductFuelCards(fuelCards == Deduct::Owner ? Deduct::Driver : fuelCards);
    setDeductTolls(tolls == Deduct::Owner ? Deduct::Driver : tolls);
}

// Notifies even when the value is unchanged. fillDeductModels() relies on this: after the lists
// are refilled, the page has to select the entry again.
void DriverModel::setDeductFuelCards(DriverModel::Deduct deduct)
{
    m_deductFuelCards = deduct;
    Q_EMIT deductValuesChanged();
}

void DriverModel::setDeductTolls(DriverModel::Deduct deduct)
{
    m_deductTolls = deduct;
    Q_EMIT deductValuesChanged();
}

void DriverModel::setMainGroup(const QString &id)
{
    // The early return keeps a two-way binding from notifying again when the page writes back the
    // value it was just given.
    if (id == m_mainGroup.toString())
        return;
    m_mainGroup = DB::ForeignKey(id);
    Q_EMIT mainGroupChanged();
}

void DriverModel::setPayToOwner(const QString &id)
{
    if (id == m_payToOwner.toString())
        return;
    m_payToOwner = DB::ForeignKey(id);
    // The lists are rebuilt before payToOwnerChanged(), so slots of that signal already see the
    // choices for the new owner.
    fillDeductModels(m_payToOwner.toString());
    Q_EMIT payToOwnerChanged();
}

// Compares keys rather than texts, so texts that give equal keys count as no change. The company
// and dispatcher setters work the same way.
void DriverModel::setPayToDriver(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_payToDriver)
        return;
    m_payToDriver = key;
    Q_EMIT dataChanged();
}

void DriverModel::setCompanyId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_companyId)
        return;
    m_companyId = key;
    Q_EMIT dataChanged();
}

void DriverModel::setDispatcherId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_dispatcherId)
        return;
    m_dispatcherId = key;
    Q_EMIT dataChanged();
}

void DriverModel::setLastDrugTestDate(const QDate &date)
{
    if (date == m_lastDrugTestDate)
        return;
    m_lastDrugTestDate = date;
    Q_EMIT lastDrugTestDateChanged();
}

// True when at least one field of the settlement group is visible, so the group goes only when the
// last of its fields is hidden. Without a fields model nothing counts as visible.
bool DriverModel::isSettlementGroupPresented() const
{
    if (!fieldsModel())
        return false;
    // These are field names as the fields model knows them; a new field of the group must be added
    // here or it will not keep the group shown.
    for (const char *name :
        { "PayTo", "PayMethod", "PayToOwner", "FuelCard", "Transponders", "StopFee", "FuelDiscount" })
        if (fieldsModel()->isVisible(QLatin1String(name)))
            return true;
    return false;
}

// Reads whichever of the two stored numbers belongs to the current type; no discount, or nothing
// chosen, gives 0.
double DriverModel::fuelDiscount() const
{
    switch (m_fuelDiscountType) {
    case FuelDiscountTypes::TransactionAmount:
    case FuelDiscountTypes::FuelProviderDiscount:
        return m_fuelDiscountPercent;
    case FuelDiscountTypes::PerGallon:
        return m_fuelDiscountValue;
    default:
        return 0;
    }
}

// Counterpart of fuelDiscount(): puts a single number into the member that suits the type and
// zeroes the other. The type must be set first. With PerGallon, 0.05 goes to the value and the
// percentage becomes 0; with no discount type both become 0.
void DriverModel::initFuelDiscount(double discount)
{
    const bool percent = m_fuelDiscountType == FuelDiscountTypes::TransactionAmount
        || m_fuelDiscountType == FuelDiscountTypes::FuelProviderDiscount;
    m_fuelDiscountPercent = percent ? discount : 0;
    m_fuelDiscountValue = m_fuelDiscountType == FuelDiscountTypes::PerGallon ? discount : 0;
}

// The getters from here on hand out models that this object owns, so callers must not delete them.
QAbstractListModel *DriverModel::typeModel() const
{
    return m_typeModel;
}

QAbstractListModel *DriverModel::genderModel() const
{
    return m_genderModel;
}

QAbstractListModel *DriverModel::payMethodModel() const
{
    return m_payMethodModel;
}

QAbstractListModel *DriverModel::mainGroupModel() const
{
    return m_mainGroupModel;
}

// The entries change with the owner who is paid, so a row number kept from earlier may no longer
// fit; use the stored value instead.
QAbstractListModel *DriverModel::deductFuelCardModel() const
{
    return m_deductFuelCardModel;
}

QAbstractListModel *DriverModel::deductTollModel() const
{
    return m_deductTollModel;
}

QAbstractListModel *DriverModel::taxFormModel() const
{
    return m_taxFormModel;
}

QAbstractListModel *DriverModel::fuelDiscountTypesModel() const
{
    return m_fuelDiscountTypesModel;
}

QAbstractListModel *DriverModel::documentsModel() const
{
    return m_documentsModel;
}

QObject *DriverModel::eldLogModel() const
{
    return m_eldLogModel;
}

// The request has no parent and deletes itself, so the caller must not keep the pointer after it
// has finished.
HttpRequest *DriverModel::newRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

#include "moc_DriverModel.cpp"

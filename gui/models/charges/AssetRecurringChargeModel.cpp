/*
 * Loads, edits and saves a charge that repeats for an asset, and fills the choice list of its
 * intervals. Replies pass from loadExisting() to applyLoad(), and saves end in finishSave(); both
 * need a valid asset key. The interval travels in two forms: it is read from the service as a name
 * and sent as a number. recordValues keeps the raw row, from which a save takes back an interval
 * it cannot express. The weekday is sent only for weekly and biweekly charges.
 */
#include "AssetRecurringChargeModel.h"

#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/WeekDayComboBoxListModel.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// These must match the cases of recurringName(). The constructor counts from weekly to quarterly,
// so 3, monthly, is included without a constant of its own.
constexpr int weekly = 1;
constexpr int biweekly = 2;
constexpr int quarterly = 4;
} // namespace

AssetRecurringChargeModel::AssetRecurringChargeModel(
    const QString &viewSource, const Asset &asset, QObject *parent)
    : ChargeEditModel(viewSource, parent)
    , m_kind(asset)
    , m_dayModel(new WeekDayComboBoxListModel(this))
    , m_recurringModel(new ComboBoxListModel(this))
    , m_typeModel(new ChargesTypeComboBoxListModel(this))
{
    // The blank entry carries 0, the value clear() sets, so a new form shows no interval chosen.
    m_recurringModel->insertItem(0, QStringLiteral(" "), 0);
    for (int value = weekly; value <= quarterly; ++value)
        m_recurringModel->addItem(recurringName(value), value);
}

// An unknown value gives an empty name. The translation context is spelled out, so these texts are
// looked up under this class in whichever subclass the model runs.
QString AssetRecurringChargeModel::recurringName(int value)
{
    switch (value) {
    case 1:
        return QCoreApplication::translate("AssetRecurringChargeModel", "Weekly");
    case 2:
        return QCoreApplication::translate("AssetRecurringChargeModel", "Biweekly");
    case 3:
        return QCoreApplication::translate("AssetRecurringChargeModel", "Monthly");
    case 4:
        return QCoreApplication::translate("AssetRecurringChargeModel", "Quarterly");
    default:
        return QString();
    }
}

// Defines a setter that ignores an equal value and otherwise signals dataChanged. Setters with a
// different signal or a key comparison are written out below.
#define RECURRING_SETTER(name, Type, member)                                                                 \
    void AssetRecurringChargeModel::name(Type value)                                                         \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }
RECURRING_SETTER(setDescription, const QString &, m_description)
RECURRING_SETTER(setStartDate, const QDate &, m_startDate)
RECURRING_SETTER(setEndDate, const QDate &, m_endDate)
RECURRING_SETTER(setRate, double, m_rate)
RECURRING_SETTER(setChargeDay, uint, m_chargeDay)
RECURRING_SETTER(setType, uint, m_type)
#undef RECURRING_SETTER

void AssetRecurringChargeModel::setInvoicingCompany(const QString &id)
{
    if (DB::assignKey(m_invoicingCompany, id))
        Q_EMIT invoicingCompanyChanged();
}

void AssetRecurringChargeModel::setAccountId(const QString &id)
{
    // Text is compared as a key by assignKey(), and only a changed key signals.
    if (DB::assignKey(m_accountId, id))
        Q_EMIT dataChanged();
}

void AssetRecurringChargeModel::setVendorId(const QString &id)
{
    if (DB::assignKey(m_vendorId, id))
        Q_EMIT dataChanged();
}

void AssetRecurringChargeModel::setAssetKey(const QString &id)
{
    if (DB::assignKey(m_asset, id))
        Q_EMIT dataChanged();
}

// Kept apart from dataChanged, so that whatever depends on the interval can follow this signal
// alone.
void AssetRecurringChargeModel::setRecurring(uint recurring)
{
    if (m_recurring == recurring)
        return;
    m_recurring = recurring;
    Q_EMIT recurringChanged();
}

bool AssetRecurringChargeModel::hasEditRights() const
{
    return RightsChecker::getInstance()->hasRight(RightsChecker::Right(m_kind.editRight));
}

// Empties the form for a new charge but keeps the asset key, which the save path needs.
void AssetRecurringChargeModel::clear()
{
    setReadOnly(!hasEditRights());
    m_description.clear();
    m_warning.clear();
    m_startDate = QDate();
    m_endDate = QDate();
    m_rate = 0;
    m_chargeDay = 0;
    // Assigned directly, unlike in the one-time charge, because here the type has no signal of its
    // own and dataChanged below covers it.
    m_type = uint(ChargesTypeComboBoxListModel::Type::Deduction);
    m_vendorId = DB::ForeignKey();
    m_accountId = DB::ForeignKey();
    setRecurring(0);
    setInvoicingCompany(configuredCompany());
    Q_EMIT dataChanged();
}

void AssetRecurringChargeModel::loadExisting()
{
    if (!m_asset.isValid()) {
        refuseLoad(noAssetText());
        return;
    }
    // Captured with the request, so that applyLoad() can tell whether another load has started
    // since.
    const int number = loadNumber();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, number](const HttpResult &result) {
        if (!m_kind.queuedLoad) {
            applyLoad(result, number);
            return;
        }
        // Runs applyLoad() from the event loop, after the current handler has returned, with its
        // own copy of the result.
        QTimer::singleShot(0, this, [this, number, result] { applyLoad(result, number); });
    });
    request->get(HttpPath::of(QLatin1String(m_kind.collection), assetKey(), "recurring-charges", itemId()));
}

void AssetRecurringChargeModel::applyLoad(const HttpResult &result, int number)
{
    // An outdated reply ends here without a loaded signal; the newer load sends its own.
    if (!isLatestLoad(number))
        return;
    if (acceptLoad(result)) {
        const QVariantMap &row = recordValues;
        m_description = row.value(QStringLiteral("description")).toString();
        m_startDate = row.value(QStringLiteral("dateFrom")).toDate();
        m_endDate = row.value(QStringLiteral("dateTo")).toDate();
        m_rate = row.value(QStringLiteral("rate")).toDouble();
        m_chargeDay
            = enumValue<WeekDayComboBoxListModel::WeekDay>(row.value(QStringLiteral("recurringChargeDay")));
        m_type = enumValue<ChargesTypeComboBoxListModel::Type>(row.value(QStringLiteral("type")));
        // The record was read under its asset: a reply that does not name
        // the asset keeps it.
        if (const DB::ForeignKey asset(DB::keyText(row.value(QLatin1String(m_kind.key)))); asset.isValid())
            m_asset = asset;
        m_accountId = DB::ForeignKey(DB::keyText(row.value(QStringLiteral("accountId"))));
        m_vendorId = DB::ForeignKey(DB::keyText(row.value(QStringLiteral("vendorId"))));
        setInvoicingCompany(row.value(QStringLiteral("companyId")).toString());
        // The local byte array keeps the text alive while keyToValue() reads the pointer taken
        // from it.
        const QByteArray recurring = row.value(QStringLiteral("recurring")).toString().toUtf8();
        // keyToValue() gives -1 for a name the enum lacks, which is stored as the unsigned
        // 4294967295. saveModel() recognises that value as unknown.
        setRecurring(uint(m_kind.recurring.keyToValue(recurring.constData())));
        Q_EMIT dataChanged();
    }
    Q_EMIT loaded(false);
}

void AssetRecurringChargeModel::saveModel()
{
    if (!m_asset.isValid()) {
        refuseSave(noAssetText());
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("rate"), m_rate);
    params.insert(QStringLiteral("dateFrom"), m_startDate);
    params.insert(QStringLiteral("dateTo"), m_endDate);
    // The cast turns a stored 4294967295 back into -1, for which valueToKey() returns null. The
    // interval then goes back as the row held it, while a known one, or 0 for none, is sent as its
    // number.
    const bool knownRecurring = m_kind.recurring.valueToKey(int(m_recurring)) != nullptr;
    params.insert(QStringLiteral("recurring"),
        knownRecurring || m_recurring == 0 ? QVariant(m_recurring)
                                           : recordValues.value(QStringLiteral("recurring")));
    // Intervals 1 and 2 send the chosen day; 3 and 4 send 0 in its place. m_chargeDay itself is
    // not changed, so the form still has the day if the user switches back.
    const bool weekDays = m_recurring == uint(weekly) || m_recurring == uint(biweekly);
    // A charge that is not weekly has no day: one the record holds as
    // unknown stays so.
    params.insertKeepingNull(QStringLiteral("recurringChargeDay"),
        weekDays ? enumParam<WeekDayComboBoxListModel::WeekDay>(m_chargeDay, "recurringChargeDay")
                 : QVariant(0u),
        recordValues);
    params.insert(QStringLiteral("description"), m_description);
    params.insert(QStringLiteral("type"), enumParam<ChargesTypeComboBoxListModel::Type>(m_type, "type"));
    params.insert(QStringLiteral("vendorId"), m_vendorId);
    params.insert(QStringLiteral("companyId"), m_invoicingCompany);
    params.insert(QStringLiteral("accountId"), m_accountId);
    // applyLoad() may have replaced this key with the one named in the reply; the path below uses
    // the same key, so body and path agree.
    params.insert(QLatin1String(m_kind.key), m_asset);
    // Taken before the request is sent, because the reply handler runs later and the model may
    // have an id by then.
    const bool wasNew = isNew();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this,
        [this, wasNew](const HttpResult &result) { finishSave(result, wasNew); });
    // For truck 7 this gives "trucks/7/recurring-charges"; an existing charge adds its own id
    // behind that.
    const QString collection
        = HttpPath::of(QLatin1String(m_kind.collection), assetKey(), "recurring-charges");
    if (wasNew)
        request->post(collection, params);
    else
        request->put(HttpPath::of(collection, itemId()), params);
}

#include "moc_AssetRecurringChargeModel.cpp"

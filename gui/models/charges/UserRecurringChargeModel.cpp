/*
 * Loads, edits and saves one recurring charge of a user over HTTP, and keeps the linked fields of
 * the form consistent. Each linked field has a write function that stores the value, emits that
 * field's own signal and carries the change on to the fields depending on it; the public setters,
 * clear() and applyLoad() all go through these. The remaining fields are plain members announced
 * by dataChanged. Because one write can reset another field, the order of writes in applyLoad()
 * matters. A load needs no user id, but a save does.
 */
#include "UserRecurringChargeModel.h"

#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <QTimer>

namespace {

bool userRecurringChargeModelHolds(RightsChecker::Right right)
{
    return RightsChecker::getInstance()->hasRight(right);
}

// Decides whether a charge day makes sense for the period; 0, the value clear() writes, is meant
// to fall outside both cases.
bool offersDay(uint recurring)
{
    using R = RecurringComboBoxListModel::Recurring;
    return recurring == uint(R::Weekly) || recurring == uint(R::Biweekly);
}

} // namespace

UserRecurringChargeModel::UserRecurringChargeModel(QObject *parent)
    : ChargeEditModel(QStringLiteral("qrc:///qml/pages/edit/UserRecurringChargePage.qml"), parent)
    , m_typeModel(new ChargesTypeComboBoxListModel(this))
    , m_dayModel(new WeekDayComboBoxListModel(this))
    , m_recurringModel(new RecurringComboBoxListModel(this))
{ }

template<typename E> QString UserRecurringChargeModel::keyOf(uint value)
{
    // A value without a key gives a null pointer from valueToKey() and so a null string here. The
    // template is defined in this file, which is also where it is used.
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

void UserRecurringChargeModel::setType(uint type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT dataChanged();
}

void UserRecurringChargeModel::writeDeductionDay(uint day)
{
    if (m_deductionDay == day)
        return;
    m_deductionDay = day;
    Q_EMIT deductionDayChanged();
}

void UserRecurringChargeModel::setDeductionDay(uint day)
{
    // The check is repeated from writeDeductionDay(), which does not report whether it changed
    // anything; without it dataChanged would be emitted for an unchanged day.
    if (m_deductionDay == day)
        return;
    writeDeductionDay(day);
    Q_EMIT dataChanged();
}

void UserRecurringChargeModel::writeRecurring(uint recurring)
{
    if (m_recurring == recurring)
        return;
    m_recurring = recurring;
    Q_EMIT recurringChanged();
    const bool available = offersDay(recurring);
    // Only a change of availability resets the day. Going from weekly to biweekly keeps the chosen
    // day, while going from weekly to monthly sets it to 0.
    if (available == m_dayAvailable)
        return;
    m_dayAvailable = available;
    Q_EMIT isDeductionDayAvailableChanged();
    writeDeductionDay(0);
}

void UserRecurringChargeModel::setRecurring(uint recurring)
{
    if (m_recurring == recurring)
        return;
    writeRecurring(recurring);
    Q_EMIT dataChanged();
}

void UserRecurringChargeModel::writeRateLimit(double limit)
{
    if (m_rateLimit == limit)
        return;
    m_rateLimit = limit;
    Q_EMIT rateLimitChanged();
}

void UserRecurringChargeModel::setRateLimit(double limit)
{
    // Limits announce themselves by their own signals only; unlike setRecurring(), this emits no
    // dataChanged.
    writeRateLimit(limit);
}

void UserRecurringChargeModel::writeCountLimit(qulonglong limit)
{
    if (m_countLimit == limit)
        return;
    m_countLimit = limit;
    Q_EMIT countLimitChanged();
    // While the kind follows the count, a count of 12 makes the limit numeric and a count of 0
    // turns it back into an amount.
    if (m_numericFollowsCount)
        writeNumeric(limit != 0);
}

void UserRecurringChargeModel::setCountLimit(qulonglong limit)
{
    writeCountLimit(limit);
}

void UserRecurringChargeModel::writeNumeric(bool numeric)
{
    // This check also ends the mutual calls: turning numeric off writes a count of 0, which may
    // call back with false and stops here.
    if (m_numeric == numeric)
        return;
    m_numeric = numeric;
    Q_EMIT isNumericChargeLimitChanged();
    // Only one kind of limit holds at a time, so choosing a kind empties the other. With an amount
    // of 500 set, switching to numeric leaves 0.
    if (numeric)
        writeRateLimit(0);
    else
        writeCountLimit(0);
}

void UserRecurringChargeModel::setIsNumericChargeLimit(bool numeric)
{
    if (m_numeric == numeric)
        return;
    // A kind picked directly holds from now on.
    m_numericFollowsCount = false;
    writeNumeric(numeric);
}

void UserRecurringChargeModel::setAccountId(const QString &id)
{
    if (DB::assignKey(m_accountId, id))
        Q_EMIT dataChanged();
}

void UserRecurringChargeModel::setChargesCodeId(const QString &id)
{
    if (DB::assignKey(m_chargesCodeId, id))
        Q_EMIT dataChanged();
}

void UserRecurringChargeModel::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    Q_EMIT dataChanged();
}

void UserRecurringChargeModel::setUserId(const QString &id)
{
    if (DB::assignKey(m_userId, id))
        Q_EMIT dataChanged();
}

void UserRecurringChargeModel::setInvoicingCompanyId(const QString &id)
{
    if (DB::assignKey(m_invoicingCompanyId, id))
        Q_EMIT dataChanged();
}

void UserRecurringChargeModel::setRate(double rate)
{
    if (m_rate == rate)
        return;
    m_rate = rate;
    Q_EMIT dataChanged();
}

void UserRecurringChargeModel::setStartDate(const QDate &date)
{
    if (m_startDate == date)
        return;
    m_startDate = date;
    Q_EMIT dataChanged();
}

void UserRecurringChargeModel::setEndDate(const QDate &date)
{
    if (m_endDate == date)
        return;
    m_endDate = date;
    Q_EMIT dataChanged();
}

void UserRecurringChargeModel::clear()
{
    // A new charge needs the add right, an existing one the edit right checked in loadExisting().
    // The user id is left alone, so a user named beforehand survives.
    setReadOnly(!userRecurringChargeModelHolds(RightsChecker::UserChargesAdd));
    m_accountId = DB::ForeignKey();
    m_chargesCodeId = DB::ForeignKey();
    m_invoicingCompanyId = DB::ForeignKey();
    m_rate = 0;
    m_startDate = QDate();
    m_endDate = QDate();
    m_description.clear();
    // The linked fields go through their write functions, so the page hears of each one that
    // really changes and the kind of limit and the day's availability follow.
    writeCountLimit(0);
    writeRateLimit(0);
    writeRecurring(0);
    writeDeductionDay(0);
    Q_EMIT dataChanged();
}

void UserRecurringChargeModel::loadExisting()
{
    setReadOnly(!userRecurringChargeModelHolds(RightsChecker::UserChargesEdit));
    const int number = loadNumber();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, number](const HttpResult &result) {
        // Runs applyLoad() from the event loop once the finished signal has been handled; the
        // result is copied for that, and the call is dropped if the model is destroyed meanwhile.
        QTimer::singleShot(0, this, [this, number, result] { applyLoad(result, number); });
    });
    // The pay-run screen opens a charge by its id alone: the service finds
    // its user, and the reply names it.
    if (m_userId.isValid())
        request->get(HttpPath::format(u"users/%1/recurring-charges/%2", userId(), itemId()));
    else
        request->get(HttpPath::format(u"users/recurring-charges/%1", itemId()));
}

void UserRecurringChargeModel::applyLoad(const HttpResult &result, int number)
{
    // A reply overtaken by a newer load is dropped without emitting loaded().
    if (!isLatestLoad(number))
        return;
    if (acceptLoad(result)) {
        const QVariantMap &row = recordValues;
        // Replaces the user id even if one was set; this is what allows a charge opened by its id
        // alone to be saved, as saveModel() needs the user for its path.
        m_userId = DB::ForeignKey(row.value(QStringLiteral("userId")).toString());
        m_invoicingCompanyId = DB::ForeignKey(row.value(QStringLiteral("invoicingCompanyId")).toString());
        m_chargesCodeId = DB::ForeignKey(row.value(QStringLiteral("chargesCodeId")).toString());
        m_rate = row.value(QStringLiteral("rate")).toDouble();
        m_description = row.value(QStringLiteral("description")).toString();
        m_type = enumValue<ChargesTypeComboBoxListModel::Type>(row.value(QStringLiteral("type")));
        m_accountId = DB::ForeignKey(DB::keyText(row.value(QStringLiteral("accountId"))));
        // The amount goes before the count. If a record holds 500 and 12 and the form still stands
        // on an amount, the count then turns the limit numeric and empties the 500; the other way
        // round, both would remain.
        writeRateLimit(row.value(QStringLiteral("rateLimit")).toDouble());
        writeCountLimit(row.value(QStringLiteral("countLimit")).toUInt());
        m_startDate = row.value(QStringLiteral("dateFrom")).toDate();
        m_endDate = row.value(QStringLiteral("dateTo")).toDate();
        // The period goes before the day, because a change of availability resets the day to 0.
        // Written first, the stored day of a weekly charge would be lost on a form that offered
        // none before.
        writeRecurring(
            enumValue<RecurringComboBoxListModel::Recurring>(row.value(QStringLiteral("recurring"))));
        writeDeductionDay(
            enumValue<WeekDayComboBoxListModel::WeekDay>(row.value(QStringLiteral("deductionDay"))));
        Q_EMIT dataChanged();
    }
    Q_EMIT loaded(false);
}

void UserRecurringChargeModel::saveModel()
{
    if (!m_userId.isValid()) {
        refuseSave(tr("The recurring charge has no user."));
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("invoicingCompanyId"), m_invoicingCompanyId);
    params.insert(QStringLiteral("chargesCodeId"), m_chargesCodeId);
    params.insert(QStringLiteral("description"), m_description);
    params.insert(QStringLiteral("rate"), m_rate);
    params.insert(QStringLiteral("userId"), m_userId);
    params.insert(QStringLiteral("type"), keyOf<ChargesTypeComboBoxListModel::Type>(m_type));
    params.insert(QStringLiteral("accountId"), m_accountId);
    // An open start or end goes out as a null value.
    params.insert(QStringLiteral("dateFrom"), m_startDate.isValid() ? QVariant(m_startDate) : QVariant());
    params.insert(QStringLiteral("dateTo"), m_endDate.isValid() ? QVariant(m_endDate) : QVariant());
    params.insert(QStringLiteral("recurring"), keyOf<RecurringComboBoxListModel::Recurring>(m_recurring));
    params.insert(QStringLiteral("deductionDay"), keyOf<WeekDayComboBoxListModel::WeekDay>(m_deductionDay));
    // Both limits are sent whichever kind is chosen; the one emptied by writeNumeric() goes out as
    // 0.
    params.insert(QStringLiteral("countLimit"), m_countLimit);
    params.insert(QStringLiteral("rateLimit"), m_rateLimit);
    // Taken before sending, so that the request and finishSave() agree on whether the charge was
    // new.
    const bool wasNew = isNew();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this,
        [this, wasNew](const HttpResult &result) { finishSave(result, wasNew); });
    const QString collection = HttpPath::format(u"users/%1/recurring-charges", userId());
    if (wasNew)
        request->post(collection, params);
    else
        request->put(HttpPath::of(collection, itemId()), params);
}

#include "moc_UserRecurringChargeModel.cpp"

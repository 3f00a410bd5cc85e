/*
 * Loads, edits and saves one charge of a user over HTTP. The user id has to be set first: it is
 * part of the request path, and loading and saving both refuse to go on without it. A load runs
 * from loadExisting() through a numbered request to applyLoad(), which fills the fields and may
 * lock the form; saveModel() sends the fields and leaves the reply to finishSave(). The setters
 * emit dataChanged only for a real change, while clear() and applyLoad() write the members
 * directly and emit it once at the end.
 */
#include "UserChargeModel.h"

#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <QTimer>

namespace {

bool userChargeModelHolds(RightsChecker::Right right)
{
    return RightsChecker::getInstance()->hasRight(right);
}

} // namespace

UserChargeModel::UserChargeModel(QObject *parent)
    : ChargeEditModel(QStringLiteral("qrc:///qml/pages/edit/UserChargePage.qml"), parent)
    , m_typeModel(new ChargesTypeComboBoxListModel(this))
{ }

void UserChargeModel::setRate(double rate)
{
    if (m_rate == rate)
        return;
    m_rate = rate;
    Q_EMIT dataChanged();
}

void UserChargeModel::setDate(const QDate &date)
{
    if (m_date == date)
        return;
    m_date = date;
    Q_EMIT dataChanged();
}

void UserChargeModel::setAccountId(const QString &id)
{
    if (DB::assignKey(m_accountId, id))
        Q_EMIT dataChanged();
}

void UserChargeModel::setChargesCodeId(const QString &id)
{
    if (DB::assignKey(m_chargesCodeId, id))
        Q_EMIT dataChanged();
}

void UserChargeModel::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    Q_EMIT dataChanged();
}

void UserChargeModel::setUserId(const QString &id)
{
    if (DB::assignKey(m_userId, id))
        Q_EMIT dataChanged();
}

void UserChargeModel::setInvoicingCompanyId(const QString &id)
{
    if (DB::assignKey(m_invoicingCompanyId, id))
        Q_EMIT dataChanged();
}

void UserChargeModel::setType(uint type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT dataChanged();
}

QString UserChargeModel::typeKey(uint type)
{
    // valueToKey() returns a null pointer for a value without a key, which fromLatin1() turns into
    // a null string.
    return QString::fromLatin1(
        QMetaEnum::fromType<ChargesTypeComboBoxListModel::Type>().valueToKey(int(type)));
}

QString UserChargeModel::collection() const
{
    return HttpPath::format(u"users/%1/charges", userId());
}

void UserChargeModel::clear()
{
    // A new charge needs the add right, an existing one the edit right checked in loadExisting().
    // The user id is not reset below, so a user named beforehand is still there for the path of
    // the save.
    setReadOnly(!userChargeModelHolds(RightsChecker::UserChargesAdd));
    m_accountId = DB::ForeignKey();
    m_chargesCodeId = DB::ForeignKey();
    m_invoicingCompanyId = DB::ForeignKey();
    m_description.clear();
    m_negativeSettlementId = DB::ForeignKey();
    m_rate = 0;
    m_date = QDate();
    Q_EMIT dataChanged();
}

void UserChargeModel::loadExisting()
{
    setReadOnly(!userChargeModelHolds(RightsChecker::UserChargesEdit));
    if (!m_userId.isValid()) {
        refuseLoad(tr("The charge has no user."));
        return;
    }
    const int number = loadNumber();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, number](const HttpResult &result) {
        // The zero timer puts applyLoad() off until control is back in the event loop. The result
        // is therefore captured by copy, and with this as the context the call is dropped if the
        // model is destroyed first.
        QTimer::singleShot(0, this, [this, number, result] { applyLoad(result, number); });
    });
    request->get(HttpPath::of(collection(), itemId()));
}

void UserChargeModel::applyLoad(const HttpResult &result, int number)
{
    // A reply overtaken by a newer load ends here, without touching a field or emitting loaded().
    if (!isLatestLoad(number))
        return;
    if (acceptLoad(result)) {
        const QVariantMap &row = recordValues;
        m_invoicingCompanyId = DB::ForeignKey(row.value(QStringLiteral("invoicingCompanyId")).toString());
        m_chargesCodeId = DB::ForeignKey(row.value(QStringLiteral("chargesCodeId")).toString());
        m_rate = row.value(QStringLiteral("rate")).toDouble();
        m_date = row.value(QStringLiteral("date")).toDate();
        m_description = row.value(QStringLiteral("description")).toString();
        m_type = enumValue<ChargesTypeComboBoxListModel::Type>(row.value(QStringLiteral("type")));
        m_accountId = DB::ForeignKey(DB::keyText(row.value(QStringLiteral("accountId"))));
        m_negativeSettlementId
            = DB::ForeignKey(DB::keyText(row.value(QStringLiteral("negativeSettlementId"))));
        // A charge a settlement has paid stays as it was paid: the service
        // refuses to change it.
        const DB::ForeignKey settlement(DB::keyText(row.contains(QStringLiteral("settlementID"))
                ? row.value(QStringLiteral("settlementID"))
                : row.value(QStringLiteral("settlementId"))));
        // This can only add the lock, so a form made read-only in loadExisting() for want of the
        // right stays so.
        if (m_negativeSettlementId.isValid() || settlement.isValid())
            setReadOnly(true);
        Q_EMIT dataChanged();
    }
    // Emitted for a refused reply too; the fields assigned above then keep what they held.
    Q_EMIT loaded(false);
}

void UserChargeModel::saveModel()
{
    if (!m_userId.isValid()) {
        refuseSave(tr("The charge has no user."));
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("invoicingCompanyId"), m_invoicingCompanyId);
    params.insert(QStringLiteral("chargesCodeId"), m_chargesCodeId);
    params.insert(QStringLiteral("description"), m_description);
    // An invalid date goes out as a null value.
    params.insert(QStringLiteral("date"), m_date.isValid() ? QVariant(m_date) : QVariant());
    params.insert(QStringLiteral("rate"), m_rate);
    params.insert(QStringLiteral("userId"), m_userId);
    params.insert(QStringLiteral("type"), typeKey(m_type));
    params.insert(QStringLiteral("accountId"), m_accountId);
    // Taken once before sending, so that the choice of post or put and the later finishSave()
    // agree on whether the charge was new.
    const bool wasNew = isNew();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this,
        [this, wasNew](const HttpResult &result) { finishSave(result, wasNew); });
    if (wasNew)
        request->post(collection(), params);
    else
        request->put(HttpPath::of(collection(), itemId()), params);
}

#include "moc_UserChargeModel.cpp"

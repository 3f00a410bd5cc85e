// Loading and saving the stored settlement: the driver groups and the
// record, the paired save's question, the save bodies by payee, the tab
// counters and the attached files' path.

#include "SettlementModel.h"

#include "models/files/FilesListHttpModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/tables/TableModel.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

HttpRequest *settlementModelRecordNewRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

// An answer without a parser gives an empty map, the same as an answer without rows, so callers
// need to test only for emptiness.
QVariantMap settlementModelRecordFirstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

// Reads a flag that may arrive as text, number or boolean. The texts "", "0" and "false" count as
// false and any other text, such as "12", as true; a missing value is false because it converts to
// 0.
bool truthy(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return !text.isEmpty() && text != QLatin1String("0") && text != QLatin1String("false");
    }
    return value.toDouble() != 0 || value.toBool();
}

// No key becomes a null value, not an omitted parameter: saveModel can thus clear the payee, while
// leaving the parameter out says nothing about it.
QVariant keyParam(const DB::ForeignKey &key)
{
    return key.isValid() ? QVariant(key.toString().toLongLong()) : QVariant::fromValue(nullptr);
}

} // namespace

void SettlementModel::loadExisting()
{
    loadData([this] { Q_EMIT loaded(false); });
}

void SettlementModel::loadData(const std::function<void()> &done)
{
    // The number is taken before the groups are requested. Taken later, a load that was overtaken
    // while waiting for the groups would pass as the latest one.
    const int load = loadNumber();
    // The groups come first because readRecord ticks the settlement's groups in this list and
    // skips that step when the list is empty.
    m_groupsLoader->load([this, load, done] { requestRecord(load, done); });
}

void SettlementModel::requestRecord(int load, const std::function<void()> &done)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("driverGroups"), true } }, true);
    QUrl url(HttpPath::of(QStringLiteral("settlements"), itemId()));
    url.setQuery(query);
    HttpRequest *request = settlementModelRecordNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, load, done](const HttpResult &result) {
            // A reply to an earlier load would overwrite the settlement shown now.
            if (!isLatestLoad(load)) {
                // An overtaken load still reports back, so loadExisting emits loaded for it too,
                // with the values shown left untouched.
                done();
                return;
            }
            recordValues = settlementModelRecordFirstRow(result);
            if (result.isSuccess() && !recordValues.isEmpty()) {
                m_errorText.clear();
                readRecord(recordValues);
            } else {
                // The service's own text has priority; "Not found!" fills in only when the request
                // gave no error and no row either.
                m_errorText = result.errorText;
                if (m_errorText.isEmpty() && recordValues.isEmpty())
                    m_errorText = tr("Not found!");
            }
            done();
        },
        Qt::QueuedConnection);
    request->get(url.toString());
}

void SettlementModel::readRecord(const QVariantMap &row)
{
    // The key may be a path into nested values, as in "extraData.grossPayTotal".
    const auto value
        = [&row](const char *key) { return HttpRecordPath::value(row, QString::fromLatin1(key)); };
    const auto number = [&value](const char *key) { return value(key).toDouble(); };
    const auto key = [&value](const char *name) { return DB::ForeignKey(DB::keyText(value(name))); };
    const auto date = [&value](const char *name) {
        const QVariant v = value(name);
        // Accepts a ready QDate or ISO text; anything else, a missing value included, gives an
        // invalid date.
        return v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString(), Qt::ISODate);
    };
    m_settlementDate = date("date");
    m_cutoffDate = date("cutoffDate");
    const QVariant sent = value("emailSentDate");
    m_dateSubmitted = sent.typeId() == QMetaType::QDateTime
        ? sent.toDateTime()
        : QDateTime::fromString(sent.toString(), Qt::ISODate);
    // The members are assigned directly, not through their setters, so that one dataChanged at the
    // end announces the whole record and not a half-read one.
    m_invoicingCompanyId = key("invoicingCompanyId");
    m_driverId = key("driverId");
    m_carrierId = key("carrierId");
    m_userId = key("userId");
    m_vendorId = key("vendorId");
    // A user who may not read whom the settlement pays is answered none,
    // and his save leaves it as it is, unless he chose a payee himself:
    // that choice is sent, and the service's refusal of it is his to read.
    m_readsPayTo = row.contains(QStringLiteral("vendorId"));
    m_payToChosen = false;
    m_pairedSettlementId = key("pairedSettlementId");
    m_totalMiles = number("distanceTotal");
    m_emptyMiles = number("distanceEmpty");
    m_loadedMiles = number("distanceLoaded");
    m_payValueOwner = number("payValueOwner");
    m_fuelCards = number("fuelCards");
    m_expressCodes = number("moneyCodes");
    m_tolls = number("tolls");
    m_deductions = number("driverChargesDeductions");
    m_reimbursements = number("driverChargesReimbursements");
    m_earnings = number("driverChargesEarnings");
    const double paycheck = number("paycheck");
    // setPaycheck is avoided here because it would also move the total by the difference, and the
    // record brings its own total, set just below.
    if (paycheck != m_paycheck) {
        m_paycheck = paycheck;
        Q_EMIT paycheckChanged();
    }
    setTotal(number("total"));
    m_grossPayTotal = number("extraData.grossPayTotal");
    m_qbLinked = truthy(value("extraData.qbListId"));
    m_ownerSettlement = value("type").toString() == QLatin1String("Owner");
    if (m_driverGroupsModel->rowCount() > 0)
        m_groupsLoader->checkGroups(row.value(QStringLiteral("driverGroups")));

    // QuickBooks: none for a settlement that carries a negative charge.
    const bool negative = value("negativeDriverChargeId").toUInt() != 0
        || value("negativeCarrierChargeId").toUInt() != 0 || value("negativeUserChargeId").toUInt() != 0;
    if (negative || !qbProcessor)
        setQbEnabled(false);
    else
        updateQbEnabled();

    // Stands after the ids above, since the tables to build depend on the payee they name.
    if (!m_tablesBuilt) {
        initTables();
        m_tablesBuilt = true;
        Q_EMIT tablesChanged();
    }
    Q_EMIT dataChanged();
}

void SettlementModel::validate()
{
    // An unpaired settlement passes at once. A paired one is answered with validated(false) and
    // the question; once saveBothSettlements is set, the next call passes.
    if (!m_pairedSettlementId.isValid() || m_saveBothSettlements) {
        Q_EMIT validated(true);
        return;
    }
    Q_EMIT validated(false);
    Q_EMIT dialogSave();
}

void SettlementModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("date"), m_settlementDate.toString(Qt::ISODate));
    params.insert(
        QStringLiteral("driverGroups"), m_driverGroupsModel->checkedVariantList(QStringLiteral("id")));
    // With neither flag set, payToId is left out and the stored payee stays. If the user cleared
    // the vendor, m_payToChosen is set and a null is sent.
    const bool sendsPayTo = m_readsPayTo || m_payToChosen;
    if (m_driverId.isValid()) {
        if (sendsPayTo)
            params.insert(QStringLiteral("payToId"), keyParam(m_vendorId));
    } else if (m_userId.isValid()) {
        if (sendsPayTo)
            params.insert(QStringLiteral("payToId"), keyParam(m_vendorId));
        // Both go together, because setPaycheck has already moved the total by the paycheck's
        // change. Only staff settlements send them; a carrier's sends just the date and the
        // groups.
        params.insert(QStringLiteral("paycheck"), m_paycheck);
        params.insert(QStringLiteral("total"), m_total);
    }
    HttpRequest *request = settlementModelRecordNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // Set before saved is emitted, so that a listener can read the reason for a failure.
            // After a success the record is loaded again, which brings the service's values and
            // resets m_payToChosen.
            m_errorText = result.errorText;
            const bool ok = result.isSuccess();
            Q_EMIT saved(ok);
            if (ok)
                loadExisting();
        },
        Qt::QueuedConnection);
    request->put(HttpPath::of(QStringLiteral("settlements"), itemId()), params);
}

void SettlementModel::loadTables()
{
    // Tables the payee does not have are null and skipped; before the first record is read, the
    // files table is the only one there.
    for (TableModel *table : { m_ordersModel, m_fuelCardTransactionsModel, m_expressCodesModel, m_tollsModel,
             m_chargesModel, static_cast<TableModel *>(m_filesModel) })
        if (table)
            table->select();
}

void SettlementModel::onIdChanged()
{
    m_filesModel->setForeignKeys(QStringLiteral("settlements"), itemId());
}

void SettlementModel::loadTabsCounters()
{
    // A model without a valid id has no stored settlement to count items for.
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = settlementModelRecordNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess())
                return;
            const QVariantMap counts = settlementModelRecordFirstRow(result);
            const auto give = [&counts](TableModel *table, const char *key) {
                if (table)
                    table->setTotalCount(counts.value(QString::fromLatin1(key)).toInt());
            };
            give(m_filesModel, "files");
            // The key depends on the payee: the charges table takes "driverCharges",
            // "carrierCharges" or "userCharges". The kind is read when the reply arrives; if no
            // payee id is known by then, only the files count is set.
            switch (kind()) {
            case Kind::Driver:
                give(m_ordersModel, "driverMovements");
                give(m_fuelCardTransactionsModel, "fuelCardTransactions");
                give(m_expressCodesModel, "expressCodes");
                give(m_tollsModel, "tollTransactions");
                give(m_chargesModel, "driverCharges");
                break;
            case Kind::Carrier:
                give(m_ordersModel, "carrierMovements");
                give(m_chargesModel, "carrierCharges");
                break;
            case Kind::Staff:
                give(m_chargesModel, "userCharges");
                break;
            case Kind::None:
                break;
            }
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"settlements/%1/counters", itemId()));
}

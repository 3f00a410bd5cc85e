/*
 * Turns settlements into QuickBooks bills or checks, one at a time. The fetched rows become bills
 * in m_bills, keyed by settlement id, and a row that cannot be completed leaves its message in
 * m_buildErrors. Each processList() call takes the first bill, replaces a payee marker with a
 * QuickBooks list id, exporting the payee if needed, and sends it. billAnswered() then stores the
 * link or records the error. A failed settlement still emits handled(), so one bad bill does not
 * hold up the others.
 */
#include "QBSettlementsProcessor.h"

#include "QBCarriersProcessor.h"
#include "QBRequestProcessor.h"
#include "QBVendorsProcessor.h"
#include "QuickBooksConfig.h"
#include "models/drivers/DriverModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/quickbooks/QBReferenceMarker.h"

#include <QCoreApplication>

namespace {

// Amounts at or below this give no line.
constexpr double smallestAmount = 0.001;

// These kinds are the first half of a payee marker such as "Carrier|7", and they also choose the
// dictionary in getDict().
const QString carrierKind = QStringLiteral("Carrier");
const QString qbSettlementsProcessorVendorKind = QStringLiteral("Vendor");

QString qbSettlementsProcessorText(const QVariantMap &row, const char *key)
{
    return row.value(QLatin1String(key)).toString();
}

// A missing or unreadable amount is 0, which is below smallestAmount and so gives no line.
double real(const QVariantMap &row, const char *key)
{
    return row.value(QLatin1String(key)).toDouble();
}

// A missing id is 0, which the code below takes as "none".
uint id(const QVariantMap &row, const char *key)
{
    return row.value(QLatin1String(key)).toUInt();
}

// Expects a positive value, since the sign is put in front of the text: 12.5 gives "12.50", or
// "-12.50" for a deduction.
QString qbSettlementsProcessorMoney(double value, bool negative)
{
    const QString amount = QString::number(value, 'f', 2);
    return negative ? QLatin1Char('-') + amount : amount;
}

// Mind the names: the line's accountId takes the QuickBooks list id, and its accountName takes the
// program's own account id. billAnswered() searches the error for the first and shows the second.
// An empty label marks a line that belongs to no single item.
QBBill::ExpenseLine lineOf(const QString &amount, const QString &accountListId, const QString &accountId,
    QBBill::ItemType type, const QString &itemId = QString())
{
    QBBill::ExpenseLine line;
    line.label = itemId;
    line.amount = amount;
    line.accountId = accountListId;
    line.accountName = accountId;
    line.itemType = type;
    return line;
}

// The charge lines of a list: a deduction (type 1) is negative.
QList<QBBill::ExpenseLine> chargeLines(const QVariantList &charges)
{
    QList<QBBill::ExpenseLine> lines;
    for (const QVariant &value : charges) {
        const QVariantMap charge = value.toMap();
        const double rate = real(charge, "rate");
        // The sign comes from the type alone, so a negative rate is skipped like a zero one. A
        // rate of 50 gives "-50.00" with type 1 and "50.00" with any other type.
        if (rate <= smallestAmount)
            continue;
        lines.append(
            lineOf(qbSettlementsProcessorMoney(rate, charge.value(QStringLiteral("type")).toInt() == 1),
                qbSettlementsProcessorText(charge, "accountQbListId"),
                qbSettlementsProcessorText(charge, "accountId"), QBBill::Charge,
                qbSettlementsProcessorText(charge, "id")));
    }
    return lines;
}

} // namespace

QBSettlementsProcessor::QBSettlementsProcessor(QObject *parent)
    : IQBProcessor(parent)
{
    m_itemPattern = tr("Settlement %1. Error %2: %3");
}

void QBSettlementsProcessor::unlink(uint companyId, const QString &settlementId)
{
    IQBProcessor::unlink(companyId, settlementId, SETTLEMENT);
}

// Returns a reference because the payee export fills the dictionary in place. Any kind other than
// "Carrier" uses the vendors' one.
QHash<uint, QString> &QBSettlementsProcessor::getDict(const QString &kind)
{
    return kind == carrierKind ? m_carrierListIds : m_vendorListIds;
}

void QBSettlementsProcessor::init()
{
    // Forgets the bills but does not delete them; they are children of the processor.
    m_bills.clear();
    fetch(QStringLiteral("settlements"));
}

// Reads rows until the first empty one; without a parser the count is 0. Bills that failed to
// build are counted too, because send() still reports them.
void QBSettlementsProcessor::handleResponse(const HttpResult &result)
{
    m_buildErrors.clear();
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            buildBill(row);
    }
    Q_EMIT initialized(int(m_bills.size()));
}

// Picks the account setting for the driver type and falls back to the common one. A lease driver
// with an empty lease setting gets the common account, as does a driver who is neither lease nor
// owner.
QString QBSettlementsProcessor::accountOf(
    const char *common, const char *owner, const char *lease, int type) const
{
    const QString chosen = type == DriverModel::Lease ? m_config->value(QLatin1String(lease))
        : type == DriverModel::Owner                  ? m_config->value(QLatin1String(owner))
                                                      : QString();
    return chosen.isEmpty() ? m_config->value(QLatin1String(common)) : chosen;
}

// A carrier id makes the row a carrier's, otherwise a user id makes it a staff member's, and the
// rest are drivers. That decides the payee, the paycheck account and the list of charges; fuel,
// express codes and tolls apply to drivers only.
void QBSettlementsProcessor::buildBill(const QVariantMap &row)
{
    auto *bill = new QBBill(this);
    bill->bankAccount = m_config->bankAccount();
    bill->useCheck = m_config->useChecks();
    // Only the first ten characters, the date part of an ISO text, are parsed, so a time behind
    // them does not spoil the date.
    bill->txnDate = QDate::fromString(qbSettlementsProcessorText(row, "date").left(10), Qt::ISODate);
    const uint settlementId = id(row, "id");
    const uint carrierId = id(row, "carrierId");
    const bool carrier = carrierId != 0;
    const bool staff = !carrier && id(row, "userId") != 0;
    const bool driver = !carrier && !staff;
    if (carrier) {
        bill->vendorId = qbSettlementsProcessorText(row, "carrierQbListId");
        // Without a list id the bill carries a marker, such as "Carrier|7", until processList()
        // resolves it. A driver or user without a company gets "Vendor|0".
        if (bill->vendorId.isEmpty())
            bill->vendorId = carrierKind + QLatin1Char('|') + QString::number(carrierId);
    } else {
        bill->vendorId = qbSettlementsProcessorText(row, "vendorQbListId");
        if (bill->vendorId.isEmpty())
            bill->vendorId
                = qbSettlementsProcessorVendorKind + QLatin1Char('|') + QString::number(id(row, "vendorId"));
    }
    // Inserted before its lines are built, so a bill given up below is still there for send() to
    // report.
    m_bills.insert(settlementId, bill);
    // A line whose account QuickBooks lacks ends the bill with its message.
    auto add = [this, bill, settlementId](const QBBill::ExpenseLine &line, const QString &missing) {
        // Tests the QuickBooks list id, so an account that is chosen in the settings but has no
        // list id in the row fails as well.
        if (line.accountId.isEmpty()) {
            m_buildErrors.insert(settlementId, missing);
            return false;
        }
        bill->expenseLines.append(line);
        return true;
    };

    const double paycheck = real(row, "paycheck");
    if (paycheck > smallestAmount) {
        QString account;
        if (carrier)
            account = m_config->value(QStringLiteral("paycheckAccountId"));
        else if (staff)
            account = m_config->value(QStringLiteral("paycheckAccountIdStaff"));
        else
            account = accountOf("paycheckAccountId", "paycheckOwnerAccountId", "paycheckLeaseAccountId",
                int(enumFromKey<DriverModel::Type>(qbSettlementsProcessorText(row, "driverType"))));
        // The bill is posted to the list id from the row; the account worked out above serves only
        // to name it in an error message.
        if (!add(lineOf(qbSettlementsProcessorMoney(paycheck, false),
                     qbSettlementsProcessorText(row, "paycheckAccountQbListId"), account, QBBill::Paycheck),
                tr("Please fill Paycheck Account in Preferences window.")))
            return;
    }
    if (driver) {
        const int type = row.value(QStringLiteral("Type")).toInt();
        const double fuel = real(row, "fuelCards");
        // add() runs only for an amount worth a line, and its failure ends the whole bill. Fuel of
        // 80 becomes "-80.00", as it is taken off the pay.
        if (fuel > smallestAmount
            && !add(lineOf(qbSettlementsProcessorMoney(fuel, true),
                        qbSettlementsProcessorText(row, "fuelCardsAccountQbListId"),
                        accountOf(
                            "fuelCardsAccountId", "fuelCardsOwnerAccountId", "fuelCardsLeaseAccountId", type),
                        QBBill::FuelCard),
                tr("Please fill Fuel Cards Account in Preferences window.")))
            return;
        for (const QVariant &value : row.value(QStringLiteral("expressCodes")).toList()) {
            const QVariantMap code = value.toMap();
            const double rate = real(code, "rate");
            if (rate <= smallestAmount)
                continue;
            // A code's own account comes first, then the one the settlement gives for all money
            // codes.
            QString listId = qbSettlementsProcessorText(code, "accountQbListId");
            if (listId.isEmpty())
                listId = qbSettlementsProcessorText(row, "moneyCodesAccountQbListId");
            if (!add(lineOf(qbSettlementsProcessorMoney(rate, true), listId,
                         qbSettlementsProcessorText(code, "accountId"), QBBill::MoneyCode,
                         qbSettlementsProcessorText(code, "id")),
                    tr("Please fill Express Codes Account in Preferences window.")))
                return;
        }
        const double tolls = real(row, "tolls");
        if (tolls > smallestAmount
            && !add(lineOf(qbSettlementsProcessorMoney(tolls, true),
                        qbSettlementsProcessorText(row, "tollsAccountQbListId"),
                        accountOf("tollsAccountId", "tollsOwnerAccountId", "tollsLeaseAccountId", type),
                        QBBill::Toll),
                tr("Please fill Tolls Account in Preferences window.")))
            return;
    }
    const char *charges = carrier ? "carrierCharges" : staff ? "userCharges" : "driverCharges";
    bill->expenseLines.append(chargeLines(row.value(QLatin1String(charges)).toList()));
}

// Handles one bill per call and emits finished() when none is left. m_bills is ordered by key, so
// the lowest settlement id goes first.
void QBSettlementsProcessor::processList()
{
    if (m_bills.isEmpty()) {
        Q_EMIT finished();
        return;
    }
    const auto first = m_bills.begin();
    QBBill *bill = first.value();
    // A marker such as "Vendor|12" splits into the kind and payee 12. If an earlier bill had payee
    // 12 exported, its list id is taken from the dictionary and no second export is made.
    if (bill->vendorId.contains(QLatin1Char('|'))) {
        const QString kind = bill->vendorId.section(QLatin1Char('|'), 0, 0);
        const uint payeeId = QBReferenceMarker::idOf(bill->vendorId);
        const QHash<uint, QString> &dict = getDict(kind);
        if (dict.contains(payeeId)) {
            bill->vendorId = dict.value(payeeId);
        } else if (payeeId == 0) {
            // A driver or user paid to no company has no payee to export.
            bill->vendorId = m_emptyListId;
        } else {
            exportPayee(kind, payeeId);
            return;
        }
    }
    // The key is copied before erase() makes the iterator invalid. The bill leaves the map before
    // it is sent, so the next call moves on to the next settlement.
    const uint settlementId = first.key();
    m_bills.erase(first);
    send(settlementId, bill);
}

// The bill stays first in m_bills during the export, which is how the callback finds it; nothing
// may take it out meanwhile.
void QBSettlementsProcessor::exportPayee(const QString &kind, uint payeeId)
{
    IQBProcessor *payees = kind == carrierKind ? static_cast<IQBProcessor *>(new QBCarriersProcessor(this))
                                               : new QBVendorsProcessor(this);
    QHash<uint, QString> &dict = getDict(kind);
    exportDependencies(payees, { QString::number(payeeId) }, dict, [this, &dict, payeeId] {
        // A payee that got no list id is replaced by m_emptyListId. That removes the marker, so
        // the same export is not started again, and billAnswered() can recognise the missing
        // payee.
        if (!m_bills.isEmpty())
            m_bills.first()->vendorId = dict.value(payeeId, m_emptyListId);
    });
}

// Bills with a build error or without lines are reported here and never reach QuickBooks.
void QBSettlementsProcessor::send(uint settlementId, QBBill *bill)
{
    if (m_buildErrors.contains(settlementId)) {
        m_errors.append(
            tr("Settlement %1. %2").arg(QString::number(settlementId), m_buildErrors.value(settlementId)));
        Q_EMIT handled(settlementId);
        return;
    }
    if (bill->expenseLines.isEmpty()) {
        m_errors.append(tr("Settlement %1. The transaction is empty!").arg(settlementId));
        Q_EMIT handled(settlementId);
        return;
    }
    // The request processor is shared by all bills, so the previous bill's handler must go first,
    // or it would also run for this answer.
    disconnect(m_requestProcessor, nullptr, this, nullptr);
    connect(m_requestProcessor, &QBRequestProcessor::finished, this,
        [this, settlementId, bill](
            const QBResponseShared &answer) { billAnswered(settlementId, bill, answer); });
    m_requestProcessor->send(m_config, bill);
}

// Success is judged by the empty error text, not by the answer. On failure the likeliest cause the
// user can mend is put before the QuickBooks message.
void QBSettlementsProcessor::billAnswered(uint settlementId, QBBill *bill, const QBResponseShared &answer)
{
    const QString error = m_requestProcessor->getErrorMessage();
    if (error.isEmpty()) {
        const QString listId = answer ? answer->getId() : QString();
        // Accepted, but without an id there is nothing to link, so the settlement simply counts as
        // handled.
        if (listId.isEmpty()) {
            Q_EMIT handled(settlementId);
            return;
        }
        storeQuickBooksItem(listId, settlementId, SETTLEMENT, m_companyId);
        return;
    }
    const QString code = answer ? answer->getStatusCode() : QString();
    QString message = error;
    QString report;
    // The missing payee and the missing bank account are tested before the status code, so their
    // hints win over the account report below.
    if (!bill->useCheck && (bill->vendorId.isEmpty() || bill->vendorId == m_emptyListId)) {
        message.prepend(
            QCoreApplication::translate("QObject", "Please choose and export driver Pay to Company first. "));
    } else if (bill->useCheck && bill->bankAccount.isEmpty()) {
        message.prepend(
            QCoreApplication::translate("QObject", "Please fill Bank Account in QB configuration window. "));
    } else if (code.toUInt() == 2090) {
        // Looks for the first line whose account list id appears in the error text. If none
        // matches, report stays empty and the general pattern is used.
        for (const QBBill::ExpenseLine &line : std::as_const(bill->expenseLines)) {
            if (!error.contains(line.accountId))
                continue;
            // A labelled line is a single charge or express code, so the report names that item;
            // the others take their account from Preferences.
            if (!line.label.isEmpty())
                report = tr("Settlement %1, %2 %3. Error %4: Unable to transfer Account %5. Please select "
                            "another account.")
                             .arg(QString::number(settlementId), QBBill::getItemTypeName(line.itemType),
                                 line.label, code, line.accountName);
            else
                report = tr("Settlement %1. Error %2: Unable to transfer Account %3. Please select another "
                            "%4 account in "
                            "Preferences")
                             .arg(QString::number(settlementId), code, line.accountName,
                                 QBBill::getItemTypeName(line.itemType));
            break;
        }
    }
    m_errors.append(
        report.isEmpty() ? m_itemPattern.arg(QString::number(settlementId), code, message) : report);
    Q_EMIT handled(settlementId);
}

#include "moc_QBSettlementsProcessor.cpp"

// Saving the record of DriverModel: the three questions on the way (the
// truck's coordinator, active recurring charges, a terminated driver's
// escrow), the body and the write.

#include "DriverModel.h"

#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

#include <QLocale>
#include <QVariant>

namespace {

// Trimmed, with each inner run of white space made one blank.
QString cleanName(const QString &name)
{
    // simplified() also treats tabs and line breaks as blanks: "  Ann \t Lee " becomes "Ann Lee",
    // and a name of white space alone becomes empty.
    return name.simplified();
}

// Wraps the key as a typed value, so the body receives a DB::ForeignKey and not a text. A key that
// is not valid is passed on as it is.
QVariant keyValue(const DB::ForeignKey &key)
{
    return QVariant::fromValue(key);
}

} // namespace

// The first step before a save. A changed dispatcher on a connected truck stops the chain here:
// the signal goes out instead of validated(), and the charges are not looked at until
// validateActiveRecurringCharges() is called on its own.
void DriverModel::validate()
{
    // Compared as text with the dispatcher that handleSaved() records after a successful write, so
    // saving again with the same dispatcher raises no question.
    if (m_truckIsConnected && m_dispatcherId.toString() != m_initialDispatcherId.toString()) {
        Q_EMIT notifyTruckCoordinatorUpdate();
        return;
    }
    validateActiveRecurringCharges();
}

// Answers with validated(), or with handleActiveRecurringCharges() when an inactive driver still
// has charges; no validated() follows from here in that case. For an active or new driver the
// signal comes before the call returns, otherwise later from the answer, so a caller must be
// connected beforehand.
void DriverModel::validateActiveRecurringCharges()
{
    // A new driver has no charges to stop; asking for id 0 would only fail.
    if (m_active || !DB::ForeignKey(itemId()).isValid() || pendingNew) {
        Q_EMIT validated(true);
        return;
    }
    HttpRequest *request = newRequest();
    request->setUrlQueryItems({});
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                Q_EMIT validated(false);
                return;
            }
            // An answer without a parser or without "count" reads as 0 and passes. A count of 2
            // raises the question.
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            if (row.value(QStringLiteral("count")).toInt() != 0)
                Q_EMIT handleActiveRecurringCharges();
            else
                Q_EMIT validated(true);
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"drivers/%1/active-recurring-charges-count", itemId()));
}

// Runs twice for one save. The first call moves m_saveStage from 0 to 1 and starts the check;
// checkTermination(), or the page after its dialog, calls again, and that call sets the stage back
// to 0 and writes. Without a termination date both happen in one go: stage 1, checkTermination(),
// stage 0, saveDriver().
void DriverModel::saveModel()
{
    if (m_saveStage == 1) {
        // Reset before the write, so that a save tried again after a failed one starts with the
        // escrow check once more.
        m_saveStage = 0;
        saveDriver();
        return;
    }
    // Must be set before the check, which may call saveModel() again at once: with the stage still
    // 0 the two methods would call each other without end.
    m_saveStage = 1;
    checkTermination();
}

// Goes on through saveModel(), waits for the page, or ends the save with the stage at 0 and
// saved(false).
void DriverModel::checkTermination()
{
    const bool existing = DB::ForeignKey(itemId()).isValid() && !pendingNew;
    if (!existing || !m_terminationDate.isValid()
        || !RightsChecker::getInstance()->hasRight(RightsChecker::DriverChargesView)) {
        saveModel();
        return;
    }
    HttpRequest *request = newRequest();
    request->setUrlQueryItems({});
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess()) {
                // Back to 0, as otherwise the next saveModel() would skip the check and write
                // directly. The error text is set before the signal, so that a handler of
                // saved(false) can read it.
                m_saveStage = 0;
                m_errorText = result.errorText;
                Q_EMIT saved(false);
                return;
            }
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            const double escrow = row.value(QStringLiteral("totalEscrow")).toDouble();
            // A balance of 150 opens the dialog, while 0, a negative sum or a missing value goes
            // on to the write. The stage stays 1 during the dialog, which makes the page's
            // saveModel() the call that writes.
            if (escrow > 0) {
                Q_EMIT openTerminationConfDialog(QStringLiteral("%1 %2").arg(m_firstName, m_lastName),
                    MoneyConverter::money2String(escrow, QLocale().currencySymbol(), 2));
                return; // the page answers with saveModel() or rejectSaving()
            }
            saveModel();
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"drivers/%1/charges/totals", itemId()));
}

// Ends like a failed save, but clears the error text, so no message of an earlier failure is left
// for the handler of saved(false).
void DriverModel::rejectSaving()
{
    m_saveStage = 0;
    m_errorText.clear();
    Q_EMIT saved(false);
}

HttpParams DriverModel::saveBody() const
{
    HttpParams body;
    body.insert(QStringLiteral("firstName"), cleanName(m_firstName));
    body.insert(QStringLiteral("lastName"), cleanName(m_lastName));
    insertEnumParam(body, QStringLiteral("type"), m_type, recordValues, QStringLiteral("type"));
    body.insert(QStringLiteral("address"), m_address);
    body.insert(QStringLiteral("city"), m_city);
    body.insert(QStringLiteral("state"), m_state);
    body.insert(QStringLiteral("zip"), m_zip);
    body.insert(QStringLiteral("active"), m_active);
    insertEnumParam(body, QStringLiteral("gender"), m_gender, recordValues, QStringLiteral("gender"));
    body.insert(QStringLiteral("birthDate"), m_birthDate);
    body.insert(QStringLiteral("emergencyContact"), m_emergencyContact);
    body.insert(QStringLiteral("emergencyPhoneNumber"), m_emergencyPhone);
    body.insert(QStringLiteral("phoneNumber"), m_phone);
    body.insert(QStringLiteral("licenseNumber"), m_licenseNumber);
    body.insert(QStringLiteral("licenseState"), m_licenseState);
    body.insert(QStringLiteral("hireDate"), m_hireDate);
    body.insert(QStringLiteral("terminationDate"), m_terminationDate);
    body.insert(QStringLiteral("reviewDate"), m_reviewDate.date());
    body.insert(QStringLiteral("firstCdlIssuanceDate"), m_firstCdlIssuanceDate);
    body.insert(QStringLiteral("preemploymentVerificationDate"), m_preemploymentVerificationDate);
    body.insert(QStringLiteral("country"), m_country);
    body.insert(QStringLiteral("email"), m_email);
    body.insert(QStringLiteral("comments"), m_comments);
    body.insert(QStringLiteral("freezePayable"), m_freezePayable);
    body.insert(QStringLiteral("sendPayUnit"), m_sendTargetCost);
    body.insert(QStringLiteral("showSettlementsInApp"), m_showSettlementsInApp);
    body.insert(QStringLiteral("driverGroupId"), keyValue(m_mainGroup));
    insertEnumParam(body, QStringLiteral("fuelCardDeducted"), m_deductFuelCards, recordValues,
        QStringLiteral("fuelCardDeducted"));
    body.insert(QStringLiteral("eligibleForRehire"), m_eligibleForRehire);
    body.insert(QStringLiteral("advance"), m_advance);
    insertEnumParam(
        body, QStringLiteral("deductTolls"), m_deductTolls, recordValues, QStringLiteral("deductTolls"));
    body.insert(QStringLiteral("companyId"), keyValue(m_companyId));
    body.insert(QStringLiteral("dispatcherId"), keyValue(m_dispatcherId));
    body.insert(QStringLiteral("driverGroups"), m_groupModel->checkedVariantList(QStringLiteral("id")));
    body.insert(QStringLiteral("fuelCards"), m_fuelCardsModel->checkedVariantList(QStringLiteral("id")));
    body.insert(
        QStringLiteral("transponders"), m_transpondersModel->checkedVariantList(QStringLiteral("id")));
    body.insert(QStringLiteral("cdlClassifications"), m_cdlClassificationModel->checkedValues());
    body.insert(QStringLiteral("licenseTypes"), m_licenseTypeModel->checkedValues());
    body.insert(QStringLiteral("licenseRestrictions"), m_licenseRestrictionsModel->checkedValues());

    const RightsChecker *rights = RightsChecker::getInstance();
    // Both rights are needed. Otherwise these keys are absent from the body, not sent empty, even
    // for a user who may view the values.
    if (rights->hasRight(RightsChecker::DriverFinancialDataView)
        && rights->hasRight(RightsChecker::DriverFinancialDataEdit)) {
        insertEnumParam(body, QStringLiteral("taxForm"), m_taxForm, recordValues, QStringLiteral("taxForm"));
        insertEnumParam(
            body, QStringLiteral("payMethod"), m_payMethod, recordValues, QStringLiteral("payMethod"));
        body.insert(QStringLiteral("payToOwnerId"), keyValue(m_payToOwner));
        body.insert(QStringLiteral("payValueOwner"), m_payToOwnerValue);
        // One key serves two fields: with m_percent 25 and m_payValue 0.6, Percent sends 25 and
        // the other methods send 0.6. In the same way payValue2 takes the guaranteed miles for
        // GuaranteedMiles and m_payValue2 otherwise.
        body.insert(QStringLiteral("payValue"), m_payMethod == PayMethod::Percent ? m_percent : m_payValue);
        body.insert(QStringLiteral("payToId"), keyValue(m_payToDriver));
        body.insert(QStringLiteral("payValue2"),
            m_payMethod == PayMethod::GuaranteedMiles ? double(m_guaranteedMiles) : m_payValue2);
        body.insert(QStringLiteral("ssn"), m_ssn);
        body.insert(QStringLiteral("stopFeeRate"), m_stopFeeRate);
        body.insert(QStringLiteral("fuelDiscount"), fuelDiscount());
        insertEnumParam(body, QStringLiteral("fuelDiscountType"), m_fuelDiscountType, recordValues,
            QStringLiteral("fuelDiscountType"));
        body.insert(QStringLiteral("stopFeeTypes"), m_stopFeeTypeModel->checkedValues());
    }
    // Dates a document gives are the service's, not the form's.
    if (!m_licenseExpDateReadOnly)
        body.insert(QStringLiteral("licenseExpirationDate"), m_licenseExpDate.date());
    if (!m_medicalCardExpDateReadOnly)
        body.insert(QStringLiteral("medicalCardExpiration"), m_medicalCardExpDate.date());
    if (!m_lastCQDateReadOnly)
        body.insert(QStringLiteral("lastCQDate"), m_lastCQDate.date());
    if (!m_lastDrugTestDateReadOnly)
        body.insert(QStringLiteral("lastDrugTestDate"), m_lastDrugTestDate);
    if (!m_lastMVRDateReadOnly)
        body.insert(QStringLiteral("lastMVRDate"), m_lastMvrDate.date());
    return body;
}

// A valid id without pendingNew is updated with PUT. A valid id with pendingNew, say 57, is
// created with POST and brings 57 in the body. Without a valid id the POST carries none, and
// handleSaved() takes it from the answer.
void DriverModel::saveDriver()
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, &DriverModel::handleSaved, Qt::QueuedConnection);
    HttpParams body = saveBody();
    const bool existing = DB::ForeignKey(itemId()).isValid() && !pendingNew;
    if (existing) {
        request->put(HttpPath::format(u"drivers/%1", itemId()), body);
        return;
    }
    if (DB::ForeignKey(itemId()).isValid())
        body.insert(QStringLiteral("id"), itemId());
    request->post(QStringLiteral("drivers"), body, 0);
}

// Ends both the PUT and the POST. On failure only the error text changes, so the form can be saved
// again as it stands. On success the id, the dispatcher to compare with and the owner flag are set
// before saved(true), so its handlers find the new state.
void DriverModel::handleSaved(const HttpResult &result)
{
    if (!result.isSuccess()) {
        m_errorText = result.errorText;
        Q_EMIT saved(false);
        return;
    }
    const bool created = !DB::ForeignKey(itemId()).isValid() || pendingNew;
    if (created && result.parser)
        setId(result.parser->first().value(QStringLiteral("id")).toString());
    setQbEnabled(qbProcessor != nullptr);
    m_initialDispatcherId = m_dispatcherId;
    m_payToOwnerEnabled = m_payToOwner.isValid();
    Q_EMIT payToOwnerChanged();
    Q_EMIT saved(true);
}

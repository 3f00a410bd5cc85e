// The operations of DriverModel's tabs: linking and unlinking existing
// records, deleting sub-records, recurring charges, and the settlement
// files (view, download, e-mail).

#include "DriverModel.h"
#include "tools/files/FileWriter.h"

#include "models/tables/HttpTableListModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/templates/DriverMessagesTransformer.h"

#include <QPointer>
#include <QSaveFile>

#include <memory>

// Common path for linking, unlinking and deleting the records in the tabs. It sends one request
// without a body of its own and reloads the given table on success; on failure it emits the error
// and leaves the tables as they are. Any verb other than exactly "POST" is sent as a DELETE.
void DriverModel::changeSubRecord(const QString &verb, const QString &pathTemplate, const QString &id,
    HttpTableListModel *table, bool queued, HttpTableListModel *also)
{
    // Nothing goes out for an empty id: "drivers/5/tolls/" would name the
    // whole collection. Any other id goes as given, "0" too: the service
    // answers for it (the deletes of the driver's own records check theirs
    // before they get here).
    if (id.trimmed().isEmpty() || !DB::ForeignKey(itemId()).isValid())
        return;
    // The reply may come after a table has been destroyed. These pointers then read as null and
    // the reload is skipped.
    QPointer<HttpTableListModel> target(table);
    QPointer<HttpTableListModel> second(also);
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, target, second](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            if (target)
                target->select();
            // The second table is reloaded only while it has no filter; the first is reloaded
            // regardless.
            if (second && second->filter().isEmpty())
                second->select();
        },
        queued ? Qt::QueuedConnection : Qt::AutoConnection);
    // The template decides what %1 means. For driver 5 and record 12, "drivers/%1/tolls/%2" gives
    // drivers/5/tolls/12, while a template with %1 alone takes the record's id, so
    // "settlements/%1" gives settlements/12. A new template with two places must keep the driver
    // first.
    const QString path = pathTemplate.contains(QLatin1String("%2"))
        ? HttpPath::format(pathTemplate, itemId(), id)
        : HttpPath::format(pathTemplate, id);
    if (verb == QLatin1String("POST"))
        request->post(path, HttpParams(), 0);
    else
        request->deleteResource(path);
}

// Links an existing transaction to this driver. The other add methods below follow the same
// pattern and differ in path and table.
void DriverModel::addFuelCardTransactions(const QString &id)
{
    changeSubRecord(QStringLiteral("POST"), QStringLiteral("drivers/%1/fuel-card-transactions/%2"), id,
        m_fuelCardTransactionsModel, false);
}

void DriverModel::deleteFuelCardTransactions(const QString &id)
{
    // The transaction stays; its link to the driver goes.
    changeSubRecord(QStringLiteral("DELETE"), QStringLiteral("fuel-card-transactions/%1/driver"), id,
        m_fuelCardTransactionsModel, false);
}

void DriverModel::addToll(const QString &id)
{
    changeSubRecord(QStringLiteral("POST"), QStringLiteral("drivers/%1/tolls/%2"), id, m_tollsModel, false);
}

// Asks for the queued reply, so the table is reloaded from the event loop and not from within the
// signal itself.
void DriverModel::deleteToll(const QString &id)
{
    changeSubRecord(QStringLiteral("DELETE"), QStringLiteral("drivers/%1/tolls/%2"), id, m_tollsModel, true);
}

void DriverModel::addTicket(const QString &id)
{
    changeSubRecord(
        QStringLiteral("POST"), QStringLiteral("drivers/%1/tickets/%2"), id, m_ticketsModel, false);
}

void DriverModel::deleteTicket(const QString &id)
{
    changeSubRecord(
        QStringLiteral("DELETE"), QStringLiteral("drivers/%1/tickets/%2"), id, m_ticketsModel, false);
}

void DriverModel::addClaim(const QString &id)
{
    changeSubRecord(QStringLiteral("POST"), QStringLiteral("drivers/%1/claims/%2"), id, m_claimsModel, false);
}

void DriverModel::deleteClaim(const QString &id)
{
    changeSubRecord(
        QStringLiteral("DELETE"), QStringLiteral("drivers/%1/claims/%2"), id, m_claimsModel, false);
}

void DriverModel::addAccident(const QString &id)
{
    changeSubRecord(
        QStringLiteral("POST"), QStringLiteral("drivers/%1/accidents/%2"), id, m_accidentsModel, false);
}

void DriverModel::deleteAccident(const QString &id)
{
    changeSubRecord(
        QStringLiteral("DELETE"), QStringLiteral("drivers/%1/accidents/%2"), id, m_accidentsModel, false);
}

void DriverModel::addInspection(const QString &id)
{
    changeSubRecord(
        QStringLiteral("POST"), QStringLiteral("drivers/%1/inspections/%2"), id, m_inspectionsModel, false);
}

void DriverModel::deleteInspection(const QString &id)
{
    changeSubRecord(
        QStringLiteral("DELETE"), QStringLiteral("drivers/%1/inspections/%2"), id, m_inspectionsModel, false);
}

void DriverModel::deletePto(const QString &id)
{
    // A record of the driver's own: an empty or "0" id names none.
    if (!DB::ForeignKey(id).isValid())
        return;
    changeSubRecord(QStringLiteral("DELETE"), QStringLiteral("drivers/%1/pto/%2"), id, m_ptoModel, true);
}

void DriverModel::deleteCharge(const QString &id)
{
    // A record of the driver's own: an empty or "0" id names none.
    if (!DB::ForeignKey(id).isValid())
        return;
    changeSubRecord(
        QStringLiteral("DELETE"), QStringLiteral("drivers/%1/charges/%2"), id, m_chargesModel, true);
}

void DriverModel::deleteInventory(const QString &id)
{
    // A record of the driver's own: an empty or "0" id names none.
    if (!DB::ForeignKey(id).isValid())
        return;
    changeSubRecord(
        QStringLiteral("DELETE"), QStringLiteral("drivers/%1/inventory/%2"), id, m_inventoryModel, true);
}

// A recurring charge also bears on the charges tab, so that table is passed as the second one to
// reload.
void DriverModel::deleteDeduction(const QString &id)
{
    // A record of the driver's own: an empty or "0" id names none.
    if (!DB::ForeignKey(id).isValid())
        return;
    changeSubRecord(QStringLiteral("DELETE"), QStringLiteral("drivers/%1/recurring-charges/%2"), id,
        m_deductionsModel, true, m_chargesModel);
}

void DriverModel::deleteExpressCodes(const QString &id)
{
    changeSubRecord(
        QStringLiteral("DELETE"), QStringLiteral("drivers/%1/money-codes/%2"), id, m_expressCodesModel, true);
}

void DriverModel::deleteSettlement(const QString &settlementId)
{
    // A record of the driver's own: an empty or "0" id names none.
    if (!DB::ForeignKey(settlementId).isValid())
        return;
    changeSubRecord(
        QStringLiteral("DELETE"), QStringLiteral("settlements/%1"), settlementId, m_settlementsModel, true);
}

// Despite the POST this links nothing: the path has a single place, filled with the settlement's
// id, and the reply reloads the settlements table.
void DriverModel::updateEmailSentDate(const QString &settlementId)
{
    changeSubRecord(QStringLiteral("POST"), QStringLiteral("settlements/%1/update-email-sent-date"),
        settlementId, m_settlementsModel, false);
}

// Has the service create charges from the driver's recurring ones, then reloads the charges table.
// The recurring charges table is not reloaded here.
void DriverModel::createRecurringCharges()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess())
            m_chargesModel->select();
    });
    request->post(
        HttpPath::format(u"drivers/%1/recurring-charges/create-charges", itemId()), HttpParams(), 0);
}

// Reports its outcome through validated. On success the table's reload is started before
// validated(true) goes out; on failure validated(false) comes ahead of the error text.
void DriverModel::deactivateRecurringCharges()
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT validated(false);
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        m_deductionsModel->select();
        Q_EMIT validated(true);
    });
    request->post(HttpPath::format(u"drivers/%1/recurring-charges/deactivate", itemId()), HttpParams(), 0);
}

// Fetches the settlement file and passes its bytes on through showFile, without writing to disk
// here. Viewing is switched off for the time of the request.
void DriverModel::viewSettlement(const QString &id, const QString &fileName)
{
    const DB::ForeignKey settlement(id);
    if (!settlement.isValid())
        return;
    setViewEnabled(false);
    Q_EMIT fileLoadingStarted(fileName);
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, fileName](const HttpResult &result) {
        if (!result.errorText.isEmpty())
            Q_EMIT error(result.errorText, TextNormal);
        else
            Q_EMIT showFile(result.file.content, fileName);
        // Reached after an error as well as after success, so a failed request does not leave
        // viewing switched off.
        setViewEnabled(true);
    });
    request->getMedia(HttpPath::format(u"settlements/%1/file", settlement.toString()), false);
}

// Fetches the same file as viewSettlement() but writes it to the path in name. Each failure, be it
// the request, an empty file or the writing, ends in an error signal of its own.
void DriverModel::downloadSettlement(const QString &id, const QString &name)
{
    const DB::ForeignKey settlement(id);
    if (!settlement.isValid())
        return;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, name](const HttpResult &result) {
        if (!result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        // A reply without an error can still be empty. Stopping here keeps an empty file from
        // being written under the chosen name.
        if (result.file.content.isEmpty()) {
            Q_EMIT error(tr("The settlement file is empty."), TextNormal);
            return;
        }
        // Written whole or not at all: nothing partial stays behind.
        const bool written = FileWriter::save(name, result.file.content);
        if (!written)
            Q_EMIT error(tr("Could not write the file to selected directory!"), TextNormal);
    });
    request->getMedia(HttpPath::format(u"settlements/%1/file", settlement.toString()), false);
}

void DriverModel::setWaitForFile(bool wait)
{
    if (wait == m_waitForFile)
        return;
    m_waitForFile = wait;
    Q_EMIT waitForFileChanged();
}

// Fills the e-mail form in steps: the transformed message, then the settlement file's address and
// size, then the contact. Each step starts from the reply to the one before and first checks that
// no newer send has begun, so an outdated chain ends without adding to the form.
void DriverModel::sendSettlement(const QString &id, int vendorId)
{
    const DB::ForeignKey settlement(id);
    if (!settlement.isValid())
        return;
    // Two counters with different tasks: m_sendNumber tells which send is the newest,
    // m_sendsInFlight how many are unfinished. If a second send starts during the first, the count
    // is 2; the end of either brings it to 1 and waitForFile stays on until the other ends too.
    const int number = ++m_sendNumber;
    ++m_sendsInFlight;
    setWaitForFile(true);
    // Let go when the message and the file's reply have been handled (or
    // their objects are gone); the last send in flight clears waitForFile.
    QPointer<DriverModel> self(this);
    // Holds no object; only its deleter matters, which runs when the last copy is gone, even for a
    // null pointer. The callbacks capture it without using it, and those captures are what keep
    // the send counted. Dropping one from a lambda would end the wait too early.
    auto done = std::shared_ptr<void>(nullptr, [self](void *) {
        if (self && --self->m_sendsInFlight == 0)
            self->setWaitForFile(false);
    });
    const QString settlementPath = settlement.toString();
    // Only the newest send fills the e-mail form.
    const auto current = [this, number] { return number == m_sendNumber; };

    auto *transformer = new DriverMessagesTransformer(DB::ForeignKey(itemId()), settlement, this);
    connect(
        transformer, &DriverMessagesTransformer::driverMessageTransformed, this,
        [this, transformer, done, current, settlementPath, id, vendorId](const QString &message) {
            // Comes before the check for the newest send, so the transformer of an outdated send
            // is released as well.
            transformer->deleteLater();
            if (!current())
                return;
            Q_EMIT addEmailMessage(message);
            // A HEAD request brings the file's details without its content; here it supplies the
            // size for the form, and an error stops the chain before an address is added.
            HttpRequest *head = newRequest();
            connect(head, &HttpRequest::finished, this,
                [this, done, current, settlementPath, id, vendorId](const HttpResult &result) {
                    if (!current())
                        return;
                    if (!result.errorText.isEmpty()) {
                        Q_EMIT error(result.errorText, TextNormal);
                        return;
                    }
                    // The title uses the id as it was passed in, so 17 gives Settlement_17.pdf,
                    // while the path uses the text of the checked key.
                    Q_EMIT addUrl(tr("Settlement_%1.pdf").arg(id),
                        HttpPath::format(u"settlements/%1/file", settlementPath), result.file.size);
                    // Vendor 0 means the message goes to the driver, whose contact is already in
                    // the model. Any other id needs one more request for the vendor's e-mail and
                    // name.
                    if (vendorId == 0) {
                        // Passing both names in one arg() call fills both places in a single pass,
                        // so a "%2" inside a first name would not be replaced.
                        Q_EMIT addContact(m_email, QStringLiteral("%1 %2").arg(m_firstName, m_lastName));
                        return;
                    }
                    HttpRequest *vendor = newRequest();
                    connect(
                        vendor, &HttpRequest::finished, this,
                        [this, done, current](const HttpResult &reply) {
                            if (!current())
                                return;
                            if (!reply.isSuccess()) {
                                Q_EMIT error(reply.errorText, TextNormal);
                                return;
                            }
                            // A successful reply without a parser gives an empty row, and the
                            // contact then goes out with empty texts.
                            const QVariantMap row = reply.parser ? reply.parser->first() : QVariantMap();
                            Q_EMIT addContact(row.value(QStringLiteral("email")).toString(),
                                row.value(QStringLiteral("name")).toString());
                        },
                        Qt::QueuedConnection);
                    vendor->get(HttpPath::format(u"vendors/%1", vendorId));
                });
            head->head(HttpPath::format(u"settlements/%1/file", settlementPath));
        },
        Qt::QueuedConnection);
    // Started last, once the connection is in place, so that the message cannot be missed.
    transformer->transformDriverMessage();
}

// SettlementsDriverModel: loading the whole preparation, posting the
// settlement and saving its preview.
#include "SettlementsDriverModel.h"
#include "tools/files/FileWriter.h"

#include "SettlementsDriversListModel.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"

#include <QSaveFile>

#include <memory>

// Starts a fresh load of all tables. The state is reset first, then movements and the three item
// tables are fetched side by side, while the charges wait for a request of their own.
void SettlementsDriverModel::select()
{
    // A whole load under way ends with selected() on its own.
    if (m_loading)
        return;
    SettlementsDriversListModel *list = driversList();
    setRefreshEnabled(false);
    initModel(list ? list->invoicingCompanyId() : QString());
    m_loading = true;
    m_driverTotals = SettlementTotals();
    m_ownerTotals = SettlementTotals();
    for (int kind = Movements; kind < KindCount; ++kind) {
        // process() refuses to post while a kind is marked as failed, so a new load has to clear
        // the marks of the last one.
        m_failed[kind] = false;
        m_failure[kind].clear();
        // A fetch still out from before (a paid mark shown, a gross pay
        // changed) is overtaken by this load: its answer counts for nothing.
        ++m_fillGeneration[kind];
        m_awaiting[kind] = true;
    }
    // Set before the first fetch goes out, since the charges are still to come however quickly the
    // other tables answer.
    m_creatingCharges = true;
    fillOrdersTable();
    fillFuelCardsTable();
    fillExpressCodesTable();
    fillTollsTable();
    // The charges come once the service has made this run's charges from
    // the recurring ones, whatever it answers.
    auto *create = new HttpRequest;
    create->setAutoDelete(true);
    connect(create, &HttpRequest::finished, this, [this](const HttpResult &) {
        // The flag is dropped before the fetch starts: from here on the charges are an ordinary
        // table under way.
        m_creatingCharges = false;
        fillChargesTable();
    });
    create->post(HttpPath::format(u"drivers/%1/recurring-charges/create-charges", m_driverId.toString()));
}

// Builds the body for one side, the driver's or the owner's, from that side's totals. process()
// calls it once or twice and nests the owner's body in the driver's. Distances are rounded with 3
// as the second argument, and money with the default of roundMoney().
HttpParams SettlementsDriverModel::settlementObject(bool owner) const
{
    const SettlementsDriversListModel *list = driversList();
    const SettlementTotals &t = owner ? m_ownerTotals : m_driverTotals;
    HttpParams body;
    body.insert(QStringLiteral("driverId"), m_driverId);
    // Without a drivers' list the dates go out as null dates, and the company below as 0.
    body.insert(QStringLiteral("date"), list ? list->settlementDate() : QDate());
    body.insert(QStringLiteral("cutoffDate"), list ? list->cutoffDate() : QDate());
    body.insert(QStringLiteral("distanceTotal"), MoneyConverter::roundMoney(t.distance, 3));
    body.insert(QStringLiteral("distanceEmpty"), MoneyConverter::roundMoney(t.emptyDistance, 3));
    body.insert(QStringLiteral("distanceLoaded"), MoneyConverter::roundMoney(t.loadedDistance, 3));
    body.insert(QStringLiteral("paycheck"), MoneyConverter::roundMoney(t.paycheck));
    body.insert(QStringLiteral("driverChargesDeductions"), MoneyConverter::roundMoney(t.deductions));
    body.insert(QStringLiteral("driverChargesReimbursements"), MoneyConverter::roundMoney(t.reimbursements));
    body.insert(QStringLiteral("driverChargesEarnings"), MoneyConverter::roundMoney(t.earnings));
    body.insert(QStringLiteral("tolls"), MoneyConverter::roundMoney(t.tolls));
    body.insert(QStringLiteral("moneyCodes"), MoneyConverter::roundMoney(t.expressCodes));
    body.insert(QStringLiteral("fuelCards"), MoneyConverter::roundMoney(t.fuelCards));
    body.insert(QStringLiteral("total"), MoneyConverter::roundMoney(t.total()));
    body.insert(QStringLiteral("invoicingCompanyId"), list ? list->invoicingCompanyId().toLongLong() : 0);
    body.insert(QStringLiteral("flatPaymentRate"), m_inputFlatRate);
    body.insert(QStringLiteral("flatPaymentUnits"), m_inputUnits);
    // Each side has its own payee. A text that is not a number, or is empty, becomes 0 through
    // toLongLong().
    body.insert(QStringLiteral("vendorId"), (owner ? m_payToOwnerId.toString() : m_payToId).toLongLong());
    insertEnumParam(body, QStringLiteral("type"), owner ? SettlementModel::Owner : SettlementModel::Driver);

    // The ids are wrapped as objects: 7 and 9 become [{id: 7}, {id: 9}].
    const auto ids = [](const QList<quint32> &values) {
        QList<QVariant> list;
        for (const quint32 id : values)
            list.append(QVariantMap { { QStringLiteral("id"), qint64(id) } });
        return list;
    };
    // A list without entries leaves its key out of the body altogether instead of sending an empty
    // array.
    const auto insertIfAny = [&body, &ids](const QString &key, const QList<quint32> &values) {
        if (!values.isEmpty())
            body.insert(key, ids(values));
    };
    // Included movements are divided by driver and co-driver and do not depend on owner, so both
    // bodies of a pair name the same ones. Charges and items are divided by side: a toll with
    // payToOwner set appears in the owner's body only.
    QList<quint32> forDriver, forCoDriver, charges;
    for (const PreparedMovement &m : m_movements)
        if (m.settlementInclude)
            (m.isCoDriver ? forCoDriver : forDriver).append(m.movementId);
    for (const PreparedCharge &c : m_charges)
        if (c.settlementInclude && c.isOwnerCharge == owner)
            charges.append(c.id);
    const auto items = [&](Kind kind) {
        QList<quint32> values;
        for (const PreparedItem &item : m_items[kind])
            if (item.settlementInclude && item.payToOwner == owner)
                values.append(item.id);
        return values;
    };
    insertIfAny(QStringLiteral("movementsForDriver"), forDriver);
    insertIfAny(QStringLiteral("movementsForCoDriver"), forCoDriver);
    insertIfAny(QStringLiteral("driverCharges"), charges);
    insertIfAny(QStringLiteral("tollEntities"), items(Tolls));
    insertIfAny(QStringLiteral("moneyCodeEntities"), items(ExpressCodes));
    insertIfAny(QStringLiteral("fuelCardEntities"), items(FuelCards));
    return body;
}

// Posts the settlement after three checks: no post under way, nothing still loading, no table
// failed. Both the failed check and the answer end with finished(), which carries whether the
// settlement was posted.
void SettlementsDriverModel::process(const DB::ForeignKey &jobId, bool sendImmediately)
{
    // One post at a time: a second one would pay the same items twice.
    if (m_posting)
        return;
    // A table still on its way from the service would be posted as it was
    // before (or with its totals at 0): the post waits for it.
    if (isBusy()) {
        // The connection exists only once connect() has returned, yet the lambda needs it to
        // disconnect itself. The shared pointer lets the lambda hold the handle before it is
        // filled.
        const auto ready = std::make_shared<QMetaObject::Connection>();
        *ready = connect(this, &SettlementsInterface::selected, this, [this, ready, jobId, sendImmediately] {
            // Without this, each later load would post the settlement again. The call that follows
            // goes through all the checks anew, so a table that failed meanwhile still stops the
            // post.
            disconnect(*ready);
            process(jobId, sendImmediately);
        });
        return;
    }
    // A table whose answer failed holds nothing or what it held before: the
    // settlement would lose its deductions or pay stale items.
    for (int kind = Movements; kind < KindCount; ++kind) {
        // Only the first failed table is reported; the loop ends with it.
        if (!m_failed[kind])
            continue;
        Q_EMIT error(tr("Driver %1. %2").arg(m_driverId.toString(), m_failure[kind]));
        Q_EMIT finished(false);
        return;
    }
    HttpParams body = settlementObject(false);
    // The owner's settlement travels inside the driver's, so both are posted by a single request.
    if (paysOwner())
        body.insert(QStringLiteral("pairedSettlement"), QVariantMap(settlementObject(true)));
    m_posting = true;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // Cleared before any signal goes out, so that a slot on finished() may call process()
            // again at once.
            m_posting = false;
            if (result.isSuccess()) {
                reportPosted(result, m_driverId.toString(), tr("driver %1").arg(m_driverId.toString()));
                Q_EMIT finished(true);
                return;
            }
            Q_EMIT error(tr("Driver %1. %2").arg(m_driverId.toString(), result.errorText));
            Q_EMIT finished(false);
        },
        Qt::QueuedConnection);
    request->post(settlementsProcessUrl(jobId, sendImmediately), body);
}

// Has the service render a preview and writes the returned file. A URL that is not a local file
// gives an empty path, and the call ends without a request or a message.
void SettlementsDriverModel::exportToFile(const QUrl &fileUrl, bool owner)
{
    const QString path = fileUrl.toLocalFile();
    if (path.isEmpty())
        return;
    const SettlementsDriversListModel *list = driversList();
    const QString driver = m_driverId.toString();
    HttpParams body;
    body.insert(QStringLiteral("driverId"), driver.toLongLong());
    body.insert(QStringLiteral("invoicingCompanyId"), list ? list->invoicingCompanyId().toLongLong() : 0);
    body.insert(QStringLiteral("isOwner"), owner);
    body.insert(QStringLiteral("cutoffDate"), list ? list->cutoffDate() : QDate());
    body.insert(QStringLiteral("settlementDate"), list ? list->settlementDate() : QDate());
    body.insert(QStringLiteral("flatPaymentRate"), m_inputFlatRate);
    body.insert(QStringLiteral("flatPaymentUnits"), m_inputUnits);
    // Both payees are read from the drivers' list by driver id, where settlementObject() uses the
    // ones this model holds.
    body.insert(QStringLiteral("payToId"), list ? list->payToId(driver) : 0u);
    body.insert(QStringLiteral("payToOwnerId"), list ? list->payToOwnerId(driver) : 0u);
    body.insert(QStringLiteral("paycheck"), owner ? m_ownerTotals.paycheck : m_driverTotals.paycheck);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // The type in the query is Driver for either side; isOwner in the body tells them apart.
    request->setUrlQueryItems({ { QStringLiteral("type"), QString::number(int(SettlementModel::Driver)) } });
    connect(
        request, &HttpRequest::finished, this,
        [this, path](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText);
                return;
            }
            const QByteArray content = result.file.content;
            // An empty answer counts as a failed write, so an existing file is not replaced by one
            // without content.
            if (content.isEmpty() || !FileWriter::save(path, content))
                Q_EMIT error(tr("Could not write the file to selected directory!"));
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/preview"), body);
}

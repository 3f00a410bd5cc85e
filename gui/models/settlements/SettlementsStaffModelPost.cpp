// SettlementsStaffModel: including and leaving out charges, paid marks, the
// preview and the posting.
#include "SettlementsStaffModel.h"
#include "tools/files/FileWriter.h"

#include "SettlementItemsListModel.h"
#include "SettlementsStaffListModel.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpRequest.h"

#include <QSaveFile>

// Returns -1 for an unknown id. Callers convert with toUInt(), so a text that is no number is
// looked up as 0.
int SettlementsStaffModel::markIndex(quint32 id) const
{
    for (int index = 0; index < m_chargeMarks.size(); ++index)
        if (m_chargeMarks.at(index).id == id)
            return index;
    return -1;
}

// Sends only a real change. A box that merely follows its mark, as when handleFill() fills the
// table, ends here; otherwise each fill could start requests that lead to another fill.
void SettlementsStaffModel::checkedOne(const QString &id, bool checked)
{
    const quint32 charge = id.toUInt();
    const int index = markIndex(charge);
    if (index < 0 || m_chargeMarks.at(index).included == checked)
        return;
    requestMarkInclude({ id }, checked, charge);
}

// Sends only charges whose mark differs from the wanted state, and nothing if all agree. With 5
// included and 6 and 7 left out, checking all sends 6 and 7. For a range, ids without a mark are
// dropped.
void SettlementsStaffModel::checkedMany(const QStringList &ids, bool all, bool checked)
{
    QStringList send;
    if (all) {
        for (const ChargeMark &mark : std::as_const(m_chargeMarks))
            if (mark.included != checked)
                send.append(QString::number(mark.id));
    } else {
        for (const QString &id : ids) {
            const int index = markIndex(id.toUInt());
            if (index >= 0 && m_chargeMarks.at(index).included != checked)
                send.append(QString::number(m_chargeMarks.at(index).id));
        }
    }
    requestMarkInclude(send, checked);
}

// A nonzero single names the one charge whose mark may be updated from the answer; 0 stands for a
// change of several, whose marks wait for the fetch that follows.
void SettlementsStaffModel::requestMarkInclude(const QStringList &ids, bool include, quint32 single)
{
    if (ids.isEmpty())
        return;
    // With the maximum of 1 set in the constructor this puts the progress back to 0; the fetch
    // started by afterChange() brings it to 1 again.
    setProgressValue(progressMaximum() - 1);
    HttpParams body;
    body.insert(QStringLiteral("include"), include);
    body.insert(QStringLiteral("ids"), ids);
    body.insert(QStringLiteral("type"), QStringLiteral("UserCharge"));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // The handler works with the result alone, since the request deletes itself and may be gone
    // when the queued call runs. With this as context, no call comes after the model is destroyed.
    connect(
        request, &HttpRequest::finished, this,
        [this, include, single](const HttpResult &result) {
            // The mark is found again by its id: a fetch meanwhile may have
            // rebuilt the list.
            const int index = single ? markIndex(single) : -1;
            // Updated at once so that checkedOne() compares another click with the new state while
            // the fetch is still running. After a failure the mark keeps its old value.
            if (result.isSuccess() && index >= 0)
                m_chargeMarks[index].included = include;
            afterChange(result);
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/mark-include"), body);
}

// The fetch follows a failure too: the box in the table has already changed, and only the reload
// sets it back to what the service holds.
void SettlementsStaffModel::afterChange(const HttpResult &result)
{
    if (!result.isSuccess())
        Q_EMIT error(result.errorText);
    fillChargesTable();
}

// A null id, the default, stands for all included charges: with 5 included and 6 left out, only 5
// is sent. The test is for null, so an empty but non-null text counts as an id. Nothing is
// recorded here; the new state arrives with the fetch in afterChange().
void SettlementsStaffModel::markChargesPaid(const QString &id, bool paid)
{
    QStringList ids;
    if (!id.isNull()) {
        ids.append(id);
    } else {
        for (const ChargeMark &mark : std::as_const(m_chargeMarks))
            if (mark.included)
                ids.append(QString::number(mark.id));
    }
    if (ids.isEmpty())
        return;
    setProgressValue(progressMaximum() - 1);
    HttpParams body;
    body.insert(QStringLiteral("paid"), paid);
    body.insert(QStringLiteral("ids"), ids);
    body.insert(QStringLiteral("type"), QStringLiteral("UserCharge"));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this, [this](const HttpResult &result) { afterChange(result); },
        Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/mark-paid"), body);
}

// Reads the state of the last fetch and the last fillTotalTable(). Without a staff list the dates
// are invalid and the company is 0.
HttpParams SettlementsStaffModel::settlementObject() const
{
    const SettlementsStaffListModel *list = staffList();
    HttpParams body;
    body.insert(QStringLiteral("userId"), m_userId);
    body.insert(QStringLiteral("date"), list ? list->settlementDate() : QDate());
    body.insert(QStringLiteral("cutoffDate"), list ? list->cutoffDate() : QDate());
    body.insert(QStringLiteral("paycheck"), MoneyConverter::roundMoney(m_paycheck));
    body.insert(QStringLiteral("driverChargesDeductions"), MoneyConverter::roundMoney(m_deductions));
    body.insert(QStringLiteral("driverChargesReimbursements"), MoneyConverter::roundMoney(m_reimbursements));
    body.insert(QStringLiteral("driverChargesEarnings"), MoneyConverter::roundMoney(m_earnings));
    // Must keep the formula of the last cell in fillTotalTable(), or the posted total would differ
    // from the one shown. It is rounded once, from unrounded parts, so it need not equal the sum
    // of the rounded amounts above.
    body.insert(QStringLiteral("total"),
        MoneyConverter::roundMoney(m_paycheck + m_reimbursements + m_earnings - m_deductions));
    body.insert(QStringLiteral("invoicingCompanyId"), list ? list->invoicingCompanyId().toLongLong() : 0);
    insertEnumParam(body, QStringLiteral("type"), SettlementModel::Staff);
    QList<QVariant> charges;
    for (const ChargeMark &mark : m_chargeMarks)
        if (mark.included)
            charges.append(QVariantMap { { QStringLiteral("id"), qint64(mark.id) } });
    // Without an included charge the key is left out altogether rather than sent as an empty list.
    if (!charges.isEmpty())
        body.insert(QStringLiteral("userCharges"), charges);
    return body;
}

// A call that gets past the guard ends in one finished(), also when it is refused for a failed
// load. A call during a running post returns silently, as that post will still report its own end.
void SettlementsStaffModel::process(const DB::ForeignKey &jobId, bool sendImmediately)
{
    // One post at a time: a second one would pay the same charges twice.
    if (m_posting)
        return;
    const QString user = m_userId.toString();
    // A failed answer left the charges of an earlier load or none at all.
    if (m_failed) {
        Q_EMIT error(tr("User %1. %2").arg(user, m_failure));
        Q_EMIT finished(false);
        return;
    }
    m_posting = true;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, user](const HttpResult &result) {
            // Cleared before the signals go out, so that a slot on finished() can already start
            // another post.
            m_posting = false;
            if (result.isSuccess()) {
                reportPosted(result, user, tr("user %1").arg(user));
                Q_EMIT finished(true);
                return;
            }
            Q_EMIT error(tr("User %1. %2").arg(user, result.errorText));
            Q_EMIT finished(false);
        },
        Qt::QueuedConnection);
    // The body is built now; charges or amounts changed while the post is running are not part of
    // it.
    request->post(settlementsProcessUrl(jobId, sendImmediately), settlementObject());
}

// toLocalFile() gives an empty path for a URL that is no local file, and then nothing is
// requested.
void SettlementsStaffModel::exportToFile(const QUrl &fileUrl)
{
    const QString path = fileUrl.toLocalFile();
    if (path.isEmpty())
        return;
    const SettlementsStaffListModel *list = staffList();
    HttpParams body;
    body.insert(QStringLiteral("userId"), m_userId.toString().toLongLong());
    body.insert(QStringLiteral("invoicingCompanyId"), list ? list->invoicingCompanyId().toLongLong() : 0);
    body.insert(QStringLiteral("cutoffDate"), list ? list->cutoffDate().toString(Qt::ISODate) : QString());
    body.insert(
        QStringLiteral("settlementDate"), list ? list->settlementDate().toString(Qt::ISODate) : QString());
    body.insert(QStringLiteral("paycheck"), m_paycheck);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("type"), QString::number(int(SettlementModel::Staff)) } });
    connect(
        request, &HttpRequest::finished, this,
        [this, path](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText);
                return;
            }
            const QByteArray content = result.file.content;
            // Empty content is reported like a failed write, so a successful answer without a file
            // never replaces an existing one with nothing.
            if (content.isEmpty() || !FileWriter::save(path, content))
                Q_EMIT error(tr("Could not write the file to selected directory!"));
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/preview"), body);
}

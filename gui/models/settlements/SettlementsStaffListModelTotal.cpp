// SettlementsStaffListModel: the flat payments entered by hand and the run total.
#include "SettlementsStaffListModel.h"

#include "SettlementsStaffModel.h"

#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpRequest.h"

// Sends the whole map, checked users or not, while calcTotal() passes the checked ids beside it.
// Entries come in no particular order, since a QHash has none. The key "17" with 250 gives id 17
// and value 250; a key that is no int goes out as id 0.
QList<QVariant> SettlementsStaffListModel::manualPaychecksJson() const
{
    QList<QVariant> paychecks;
    paychecks.reserve(m_paycheckMap.size());
    for (auto it = m_paycheckMap.cbegin(); it != m_paycheckMap.cend(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        paychecks.append(
            QVariantMap { { QStringLiteral("id"), ok ? id : 0 }, { QStringLiteral("value"), it.value() } });
    }
    return paychecks;
}

void SettlementsStaffListModel::saveToPaycheck(const QString &id, double value)
{
    // A flat payment of 0 is an amount too: the total must not go on
    // counting the one entered before it.
    m_paycheckMap.insert(id, value);
    calcTotal();
}

// Both maps get their 0 before the user's model does, because setFlatPayment(0) signals a change
// that leads back through saveToPaycheck() to calcTotal(), and that request must already carry the
// 0. A row without a model is covered too: a model created later reads 0 from payValue().
void SettlementsStaffListModel::payeePosted(const QString &id)
{
    m_payValues.insert(id, 0.0);
    m_paycheckMap.insert(id, 0.0);
    const int row = rowOf(id);
    if (auto *model = row >= 0 ? qobject_cast<SettlementsStaffModel *>(items.at(row).model.data()) : nullptr)
        model->setFlatPayment(0);
}

void SettlementsStaffListModel::setTotals(const QString &total, quint64 count)
{
    if (m_total != total) {
        m_total = total;
        Q_EMIT totalChanged();
    }
    if (m_checkedItems != count) {
        m_checkedItems = count;
        Q_EMIT checkedStaffCountChanged();
    }
}

// The generation is raised before the empty case, so an answer still on its way cannot overwrite
// the 0 set there.
void SettlementsStaffListModel::calcTotal()
{
    const QStringList ids = checkedIdList();
    // Only the latest computation applies: an older answer that comes late
    // would show the total of another set of users.
    const quint64 generation = ++m_totalGeneration;
    // With nobody checked the total needs no request. The amounts entered are dropped only when
    // the list has no rows; after merely unchecking everyone they still count at the next check.
    if (ids.isEmpty()) {
        if (items.isEmpty())
            m_paycheckMap.clear();
        setTotals(MoneyConverter::money2String(0), 0);
        return;
    }
    HttpParams body;
    body.insert(QStringLiteral("cutoffDate"), cutoffDate());
    body.insert(QStringLiteral("invoicingCompanyId"), DB::ForeignKey(invoicingCompanyId()));
    body.insert(QStringLiteral("ids"), ids);
    body.insert(QStringLiteral("manualPaychecks"), manualPaychecksJson());
    body.insert(QStringLiteral("type"), settlementType());
    const quint64 count = quint64(ids.size());
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, generation, count](const HttpResult &result) {
        if (generation != m_totalGeneration)
            return;
        // On failure the previous total and count both stay, so the two still belong to the same
        // set of users.
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        setTotals(
            MoneyConverter::money2String(result.document.object().value(QStringLiteral("total")).toDouble()),
            count);
    });
    request->post(QStringLiteral("settlements/totals"), body);
}

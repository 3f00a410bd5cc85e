// SettlementsDriversListModel: the paychecks entered by hand and the run total.
#include "SettlementsDriversListModel.h"

#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpRequest.h"

QList<QVariant> SettlementsDriversListModel::manualPaychecksJson() const
{
    QList<QVariant> paychecks;
    for (auto it = m_paycheckMap.cbegin(); it != m_paycheckMap.cend(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        paychecks.append(QVariantMap { { QStringLiteral("id"), ok ? id : 0 },
            { QStringLiteral("value"), it.value().first },
            { QStringLiteral("flatUnits"), it.value().second } });
    }
    return paychecks;
}

void SettlementsDriversListModel::saveToPaycheck(const QString &id, double value, double flatUnits)
{
    // A paycheck of exactly 0 (no units, or no rate) is no paycheck: the
    // one entered before it stays.
    if (value == 0)
        return;
    m_paycheckMap.insert(id, { value, flatUnits });
    calcTotal();
}

void SettlementsDriversListModel::removeFromPaycheckMap(int row)
{
    if (row < 0 || row >= items.size())
        return;
    m_paycheckMap.remove(items.at(row).id);
}

void SettlementsDriversListModel::setTotal(const QString &total)
{
    if (m_total == total)
        return;
    m_total = total;
    Q_EMIT totalChanged();
}

void SettlementsDriversListModel::setCheckedItems(int count)
{
    if (m_checkedItems == count)
        return;
    m_checkedItems = count;
    Q_EMIT totalChanged();
}

void SettlementsDriversListModel::calcTotal()
{
    const QStringList ids = checkedIdList();
    // Only the latest computation applies: an older answer that comes late
    // would show the total of another set of drivers.
    const quint64 generation = ++m_totalGeneration;
    if (ids.isEmpty()) {
        if (items.isEmpty())
            m_paycheckMap.clear();
        m_total = MoneyConverter::money2String(0);
        m_checkedItems = 0;
        Q_EMIT totalChanged();
        return;
    }
    // One computation at a time: drivers added one by one (a whole list of
    // them) would otherwise send one request each, every one outdated by the
    // next, and hold the connections the run and the pages need. The one
    // asked for meanwhile goes when the answer in hand comes.
    if (m_totalInFlight) {
        m_totalAgain = true;
        return;
    }
    HttpParams body;
    body.insert(QStringLiteral("cutoffDate"), cutoffDate());
    body.insert(QStringLiteral("invoicingCompanyId"), DB::ForeignKey(invoicingCompanyId()));
    body.insert(QStringLiteral("ids"), ids);
    body.insert(QStringLiteral("manualPaychecks"), manualPaychecksJson());
    body.insert(QStringLiteral("type"), 0);
    const int count = int(ids.size());
    m_totalInFlight = true;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, generation, count](const HttpResult &result) {
        m_totalInFlight = false;
        if (m_totalAgain) {
            // Asked for again meanwhile: this answer is outdated.
            m_totalAgain = false;
            calcTotal();
            return;
        }
        if (generation != m_totalGeneration)
            return;
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        m_total = MoneyConverter::money2String(
            result.document.object().value(QStringLiteral("total")).toDouble());
        m_checkedItems = count;
        Q_EMIT totalChanged();
    });
    request->post(QStringLiteral("settlements/totals"), body);
}

/*
 * Holds one truck's tax figures by state in two layers: the kept rows of the last answer in
 * m_rowsByState, and the rows shown with their sums. fillReportData() replaces the kept rows and
 * empties what is shown; filterStates() then copies the rows that pass into the table, adds them
 * up and emits finished(). The filter can therefore run again without a new answer. The m_cleared
 * flag records whether the shown layer is already empty.
 */
#include "IFTATruckModel.h"

#include "ReportTables.h"

#include <QSet>

namespace {

using namespace ReportTables;

// The column order is a contract: filterStates() builds its rows in this order, and the fleet sums
// read them by index, with the state at 0, miles and gallons at 1 to 4, the rates at 5 and 6 and
// the tax at 7.
const ReportColumn stateColumns[] = {
    { QT_TRANSLATE_NOOP("IFTATruckModel", "State"), "state", 75, shown, left, SqlTableColumn::None, 2, "state" },
    { QT_TRANSLATE_NOOP("IFTATruckModel", "Miles Driven"), "", 150, shown, right, SqlTableColumn::Double, 3, "distanceDriven" },
    { QT_TRANSLATE_NOOP("IFTATruckModel", "Taxable Gallons"), "", 150, shown, right, SqlTableColumn::Double, 3, "taxableGallons" },
    { QT_TRANSLATE_NOOP("IFTATruckModel", "Tax-Paid Gallons"), "", 150, shown, right, SqlTableColumn::Double, 3, "boughtGallons" },
    { QT_TRANSLATE_NOOP("IFTATruckModel", "Net Taxable Gallons"), "", 150, shown, right, SqlTableColumn::Double, 3, "netTaxableGallons" },
    { QT_TRANSLATE_NOOP("IFTATruckModel", "Tax Rate"), "", 100, shown, right, SqlTableColumn::Double, 4, "taxRate" },
    { QT_TRANSLATE_NOOP("IFTATruckModel", "Surcharge Rate"), "", 150, shown, right, SqlTableColumn::Double, 4, "taxSurchargeRate" },
    { QT_TRANSLATE_NOOP("IFTATruckModel", "Tax"), "", 110, shown, right, SqlTableColumn::Money, 2, "tax" },
};

// A missing key or a value that does not convert to a number counts as 0.
double iftaTruckModelNumberOf(const QVariantMap &row, const char *key)
{
    bool ok = false;
    const double value = row.value(QString::fromLatin1(key)).toDouble(&ok);
    return ok ? value : 0;
}

} // namespace

IFTATruckModel::IFTATruckModel(const QString &truckId, const QString &unitNumber, QObject *parent)
    : TableModel(parent)
    , m_truckId(truckId)
    , m_unitNumber(unitNumber)
{
    ReportTables::attach(this, "IFTATruckModel", stateColumns, QStringLiteral("report_ifta"), QStringLiteral("state"),
        Qt::AscendingOrder);
}

void IFTATruckModel::clearShown()
{
    m_milesDrivenSum = 0;
    m_taxableGallonsSum = 0;
    m_taxPaidGallonsSum = 0;
    m_taxSum = 0;
    clear();
    m_cleared = true;
}

void IFTATruckModel::fillReportData(const QVariantList &rows)
{
    m_rowsByState.clear();
    clearShown();
    for (const QVariant &element : rows) {
        const QVariantMap row = element.toMap();
        StateRow figures;
        figures.distanceDriven = iftaTruckModelNumberOf(row, "distanceDriven");
        figures.taxableGallons = iftaTruckModelNumberOf(row, "taxableGallons");
        figures.boughtGallons = iftaTruckModelNumberOf(row, "boughtGallons");
        figures.netTaxableGallons = iftaTruckModelNumberOf(row, "netTaxableGallons");
        figures.taxRate = iftaTruckModelNumberOf(row, "taxRate");
        figures.taxSurchargeRate = iftaTruckModelNumberOf(row, "taxSurchargeRate");
        figures.tax = iftaTruckModelNumberOf(row, "tax");
        // The state text is the key, so if an answer names a state twice the later row replaces
        // the earlier one.
        m_rowsByState.insert(row.value(QStringLiteral("state")).toString(), figures);
    }
}

void IFTATruckModel::filterStates(const QVariantList &states)
{
    // Without this a second filter run would add to the sums of the first: 100 miles shown twice
    // would count as 200.
    if (!m_cleared)
        clearShown();
    QSet<QString> wanted;
    for (const QVariant &state : states)
        wanted.insert(state.toString());
    QList<QList<QVariant>> shownRows;
    for (auto it = m_rowsByState.constBegin(); it != m_rowsByState.constEnd(); ++it) {
        if (!states.isEmpty() && !wanted.contains(it.key()))
            continue;
        const StateRow &r = it.value();
        shownRows.append({ it.key(), r.distanceDriven, r.taxableGallons, r.boughtGallons, r.netTaxableGallons,
            r.taxRate, r.taxSurchargeRate, r.tax });
        m_milesDrivenSum += r.distanceDriven;
        m_taxableGallonsSum += r.taxableGallons;
        m_taxPaidGallonsSum += r.boughtGallons;
        m_taxSum += r.tax;
    }
    // One reset for all rows: the map's order is the state order.
    setDataSet(shownRows);
    m_cleared = false;
    Q_EMIT finished();
}

void IFTATruckModel::clearTotal()
{
    clearShown();
}

#include "moc_IFTATruckModel.cpp"

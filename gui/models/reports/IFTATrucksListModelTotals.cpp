/*
 * Keeps the running fleet sums and turns them into the fleet table, the totals line and the
 * exports, next to the text of the errors and warnings. accumulate() adds to the plain totals and
 * to m_stateTotals, from which fillTotal() builds the tables. clearTotals() must come before the
 * trucks are filtered again, or their figures would be counted twice. The exports print the tables
 * as shown, so the state filter applies to them too.
 */
#include "IFTATrucksListModel.h"

#include "IFTATruckModel.h"

#include "models/fleet/TruckModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/XlsxReportBuilder.h"

#include <cmath>

// The fleet's figures: each truck table that shows its rows is added here,
// one truck per turn of the event loop; the fleet table by state and the
// totals line follow once the trucks queued before have been added (one
// build for a whole answer or filter change, not one per truck).

void IFTATrucksListModel::clearTotals()
{
    m_milesDrivenTotal = 0;
    m_taxableGallonsTotal = 0;
    m_taxPaidGallonsTotal = 0;
    m_taxTotal = 0;
    m_stateTotals.clear();
    // A queued build carries the run number it was made in. One queued in run 4 finds 5 here and
    // does nothing; without the number it could take the pending flag of a newer build for its own
    // and publish half-finished sums.
    ++m_sumsRun;
    m_publishPending = false;
    m_totalModel->clear();
    m_fleetModel->clear();
    m_errors.clear();
    m_warnings.clear();
    setExportEnabled(false);
}

void IFTATrucksListModel::accumulate(IFTATruckModel *truck)
{
    bool listed = false;
    for (const Item &item : std::as_const(ListMenuItemsModel::items))
        listed = listed || item.model == truck;
    // A queued call can arrive after the truck was removed or cancel() replaced its table; such
    // figures must not enter the sums.
    if (!listed)
        return;
    m_milesDrivenTotal += truck->milesDrivenSum();
    m_taxableGallonsTotal += truck->taxableGallonsSum();
    m_taxPaidGallonsTotal += truck->taxPaidGallonsSum();
    m_taxTotal += truck->taxSum();
    // Rounded at every addition, as the return's figures are: miles and
    // gallons to 3 decimals, tax to 2.
    const auto sum = [](const QVariant &stored, const QVariant &added, int decimals) {
        // Rounding at each step shows in small figures: three trucks with 0.0004 gallons each
        // leave 0 for the state, while the unrounded total reaches 0.0012.
        const double scale = decimals == 3 ? 1000.0 : 100.0;
        return std::round((stored.toDouble() + added.toDouble()) * scale) / scale;
    };
    const QList<QList<QVariant>> &rows = truck->rows();
    for (const QList<QVariant> &values : rows) {
        if (values.size() < 8)
            continue;
        const QString state = values.at(0).toString();
        QList<QVariant> &total = m_stateTotals[state];
        // A new state starts with eight empty values, which read as 0 in the first addition.
        if (total.size() != 8)
            total = QList<QVariant>(8);
        total[0] = state;
        // The rates of the truck summed last.
        total[5] = values.at(5);
        total[6] = values.at(6);
        for (int i : { 1, 2, 3, 4 })
            total[i] = sum(total.at(i), values.at(i), 3);
        total[7] = sum(total.at(7), values.at(7), 2);
    }
    if (m_publishPending)
        return;
    // With three trucks filtered in one pass, their three calls are already queued; the first one
    // puts the build behind the other two, so it sees all three.
    m_publishPending = true;
    const quint64 run = m_sumsRun;
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            if (run != m_sumsRun || !m_publishPending)
                return;
            m_publishPending = false;
            m_totalModel->clear();
            fillTotal();
        },
        Qt::QueuedConnection);
}

void IFTATrucksListModel::fillTotal()
{
    m_fleetModel->clear();
    QList<QList<QVariant>> rows;
    for (auto it = m_stateTotals.constBegin(); it != m_stateTotals.constEnd(); ++it)
        rows.append(it.value());
    m_fleetModel->setDataSet(rows);
    appendTotalsLine();
}

void IFTATrucksListModel::appendTotalsLine()
{
    // The fleet figure divides the sums and does not average the trucks: 600 miles on 100 gallons
    // and 300 on 60 give 900 / 160 = 5.625, not 5.5. Without taxable gallons it is 0.
    m_fleetMpG = m_taxableGallonsTotal > 0 ? m_milesDrivenTotal / m_taxableGallonsTotal : 0;
    m_totalModel->appendRow(
        { m_milesDrivenTotal, m_taxableGallonsTotal, m_taxPaidGallonsTotal, m_taxTotal, m_fleetMpG });
}

// Works from the rows the trucks keep, so a change of the state filter needs no new request.
void IFTATrucksListModel::refilter()
{
    clearTotals();
    const QVariantList states = m_states->checkedValues();
    for (int row = 0; row < ListMenuItemsModel::items.size(); ++row)
        if (IFTATruckModel *truck = truckAt(row))
            truck->filterStates(states);
}

bool IFTATrucksListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    const bool removed = ReportsModel::removeRows(row, count, parent);
    if (!removed || !(m_milesDrivenTotal > 0))
        return removed;
    clearTotals();
    for (int i = 0; i < ListMenuItemsModel::items.size(); ++i) {
        if (IFTATruckModel *truck = truckAt(i)) {
            m_milesDrivenTotal += truck->milesDrivenSum();
            m_taxableGallonsTotal += truck->taxableGallonsSum();
            m_taxPaidGallonsTotal += truck->taxPaidGallonsSum();
            m_taxTotal += truck->taxSum();
        }
    }
    appendTotalsLine();
    return removed;
}

QString IFTATrucksListModel::errorText() const
{
    // The dialog shows rich text; the texts come from the service and the
    // uploaded file, so they are shown as written.
    QStringList lines;
    // A heading appears only when its list has entries; with both lists empty the result is an
    // empty text.
    if (!m_errors.isEmpty()) {
        lines.append(tr("<b>Errors:</b>"));
        for (const QString &text : m_errors)
            lines.append(text.toHtmlEscaped());
    }
    if (!m_warnings.isEmpty()) {
        lines.append(tr("<b>Warnings:</b>"));
        for (const QString &text : m_warnings)
            lines.append(text.toHtmlEscaped());
    }
    return lines.join(QStringLiteral("<br>"));
}

double IFTATrucksListModel::printedMpg(const IFTATruckModel *truck)
{
    // The gallons and miles passed here are the sums of the states shown, not of the whole answer.
    return TruckModel::getMpg(truck->mpg(), truck->taxPaidGallonsSum(), truck->milesDrivenSum());
}

void IFTATrucksListModel::reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport)
{
    initHtmlReportBuilder(std::move(done));
    HtmlReportBuilder &b = *builder();
    b.title(tr("IFTA Report"), m_dateFrom, m_dateTo);
    // A complete report prints both parts; otherwise m_fullReport picks the truck tables or the
    // table by state. The totals line is printed in each case.
    const bool trucks = completeReport || m_fullReport;
    const bool states = completeReport || !m_fullReport;
    if (trucks) {
        for (int row = 0; row < ListMenuItemsModel::items.size(); ++row) {
            const IFTATruckModel *truck = truckAt(row);
            if (!truck)
                continue;
            b.newLine()
                .bigText(tr("Truck - ") + ListMenuItemsModel::items.at(row).text + tr(" MpG = ")
                    + QString::number(printedMpg(truck), 'f', 2))
                .table(truck);
        }
    }
    if (states)
        b.newLine().bigText(tr("Total By State:")).table(m_fleetModel);
    b.newLine().bigText(tr("Total :")).table(m_totalModel);
    b.printToPdf(fileUrl, QPageLayout::Portrait, 0);
}

QByteArray IFTATrucksListModel::reportToXlsx()
{
    XlsxReportBuilder workbook;
    // Here m_fullReport alone chooses between the truck tables and the fleet table.
    if (m_fullReport) {
        for (int row = 0; row < ListMenuItemsModel::items.size(); ++row) {
            const IFTATruckModel *truck = truckAt(row);
            if (!truck)
                continue;
            workbook.table(tr("Truck - ") + ListMenuItemsModel::items.at(row).text, truck);
            workbook.text(tr("MpG = ") + QString::number(printedMpg(truck), 'f', 2));
        }
    } else {
        workbook.table(tr("Report"), m_fleetModel);
    }
    workbook.table(tr("Total"), m_totalModel);
    return workbook.generate();
}

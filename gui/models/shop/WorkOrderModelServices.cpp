/*
 * Keeps the service lines of a work order, using the same split as the part lines: a new order is
 * edited in m_services and shown at once, while a stored order is changed by request and read
 * again. A service has one price with no margin on top, and its amount is that price times the
 * quantity. Mechanics come from the shared picker m_mechanicsModel, which has to be loaded for the
 * right line before its choice is taken over. The arrival counter m_arrivals is shared with the
 * parts, while each list has its own reading counter and its own bit in m_linesRead and
 * m_linesFailed.
 */
#include "WorkOrderModel.h"

#include "ServiceMechanicsComboboxModel.h"
#include "models/edit/RecordReply.h"
#include "models/tables/TableModel.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"

#include <QJsonArray>

// The service lines of a work order and the mechanics who did them.
namespace {

QString workOrderModelServicesText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

// Rebuilds the table and the services total together from the present order of m_services.
void WorkOrderModel::showServices()
{
    QList<QList<QVariant>> rows;
    rows.reserve(m_services.size());
    m_servicesTotal = 0;
    for (const WorkOrderService &service : m_services) {
        QList<QVariant> row { service.name, service.quantity };
        // The price columns sit in the middle, so the technician is at column 4 with m_canApprove
        // and at column 2 without it. The total is summed either way.
        if (m_canApprove)
            row << service.price << service.amount;
        row << service.technician << service.description;
        rows.append(row);
        m_servicesTotal += service.amount;
    }
    m_servicesModel->setDataSet(rows);
}

// Tax is charged on parts only: the services leave the tax total alone.
void WorkOrderModel::updateServicesTable(bool sendTotals)
{
    if (isNew()) {
        showServices();
        Q_EMIT totalChanged();
        return;
    }
    reloadServices(sendTotals);
}

void WorkOrderModel::reloadServices(bool sendTotals)
{
    // Services are numbered apart from parts, so reading the parts again does not make a services
    // answer outdated.
    const int load = ++m_servicesLoad;
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, load, sendTotals](const HttpResult &result) {
        if (load != m_servicesLoad)
            return;
        if (!result.isSuccess()) {
            // Bit 2 is the services bit. It is set only if the services were read successfully
            // before; a failed first reading leaves m_linesFailed as it was.
            m_linesFailed |= m_linesRead & 2;
            Q_EMIT error(result.errorText);
            return;
        }
        m_linesFailed &= ~2;
        QList<WorkOrderService> lines;
        // Reading stops at the first empty row. Without a parser the list ends up empty, as it
        // would for an answer with no lines.
        if (result.parser)
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                WorkOrderService service;
                service.id = DB::ForeignKey(workOrderModelServicesText(row.value(QStringLiteral("id"))));
                service.serviceId = DB::ForeignKey(
                    workOrderModelServicesText(HttpRecordPath::value(row, QStringLiteral("service.id"))));
                service.name
                    = workOrderModelServicesText(HttpRecordPath::value(row, QStringLiteral("service.name")));
                service.price = row.value(QStringLiteral("price")).toDouble();
                service.quantity = row.value(QStringLiteral("quantity")).toDouble();
                service.amount = row.value(QStringLiteral("amount")).toDouble();
                service.description = workOrderModelServicesText(row.value(QStringLiteral("description")));
                // Names are joined with a comma and no space, for example "Ann,Bob". Only the text
                // to display is filled here; the ids in `mechanics` are not taken from the answer.
                QStringList names;
                for (const QVariant &mechanic : row.value(QStringLiteral("mechanics")).toList())
                    names.append(workOrderModelServicesText(
                        HttpRecordPath::value(mechanic.toMap(), QStringLiteral("mechanic.name"))));
                service.technician = names.join(QLatin1Char(','));
                service.arrival = ++m_arrivals;
                lines.append(service);
            }
        // The lines are swapped in whole, then sorted and shown, so that m_servicesTotal is
        // current by the time the totals are sent.
        m_services = lines;
        m_linesRead |= 2;
        sortServicesList();
        showServices();
        if (sendTotals)
            updateTotal();
        Q_EMIT totalChanged();
    });
    request->get(HttpPath::format(u"work-orders/%1/services", itemId()));
}

// Like the other row getters here, this gives an empty result for a row outside the list instead
// of failing.
double WorkOrderModel::servicePrice(int row) const
{
    return row >= 0 && row < m_services.size() ? m_services.at(row).price : 0;
}

double WorkOrderModel::serviceQuantity(int row) const
{
    return row >= 0 && row < m_services.size() ? m_services.at(row).quantity : 0;
}

QString WorkOrderModel::serviceDescription(int row) const
{
    return row >= 0 && row < m_services.size() ? m_services.at(row).description : QString();
}

// The id of the service in the catalogue, which several lines may share; getWorkOrderServiceId
// gives the id of the line itself.
uint WorkOrderModel::serviceId(int row) const
{
    return row >= 0 && row < m_services.size() ? m_services.at(row).serviceId.toUInt() : 0;
}

// Gives 0 for a new order, whose lines have no stored id, and for a row outside the list.
// setServiceMechanics reads 0 from the picker in the same sense: no stored line.
uint WorkOrderModel::getWorkOrderServiceId(int row) const
{
    if (isNew() || row < 0 || row >= m_services.size())
        return 0;
    return m_services.at(row).id.toUInt();
}

void WorkOrderModel::setServicePrice(int row, double value)
{
    if (row < 0 || row >= m_services.size())
        return;
    if (isNew()) {
        WorkOrderService &service = m_services[row];
        service.price = value;
        service.amount = MoneyConverter::roundMoney(value * service.quantity, 2);
        updateServicesTable(false);
        editLinesKeptHere();
        return;
    }
    if (!m_services.at(row).id.isValid())
        return;
    HttpParams params;
    params.insert(QStringLiteral("price"), value);
    lineRequest(true, true, false)
        ->put(linePath(true, m_services.at(row).id, QStringLiteral("price")), params);
}

// Mirrors setServicePrice with the other factor: the amount has to be recalculated whichever of
// the two changes, or the total would be summed from an old value.
void WorkOrderModel::setServiceQuantity(int row, double value)
{
    if (row < 0 || row >= m_services.size())
        return;
    if (isNew()) {
        WorkOrderService &service = m_services[row];
        service.quantity = value;
        service.amount = MoneyConverter::roundMoney(value * service.price, 2);
        updateServicesTable(false);
        editLinesKeptHere();
        return;
    }
    if (!m_services.at(row).id.isValid())
        return;
    HttpParams params;
    params.insert(QStringLiteral("quantity"), value);
    lineRequest(true, true, false)
        ->put(linePath(true, m_services.at(row).id, QStringLiteral("quantity")), params);
}

void WorkOrderModel::setServiceDescription(int row, const QString &value)
{
    if (row < 0 || row >= m_services.size())
        return;
    if (isNew()) {
        m_services[row].description = value;
        updateServicesTable(false);
        editLinesKeptHere();
        return;
    }
    if (!m_services.at(row).id.isValid())
        return;
    HttpParams params;
    params.insert(QStringLiteral("description"), value);
    // A description changes no amount, so the list is read again without sending the totals.
    lineRequest(true, false, false)
        ->put(linePath(true, m_services.at(row).id, QStringLiteral("description")), params);
}

// Takes over the mechanics ticked in the picker. For a stored order `row` is not used, because the
// picker itself knows its line, and that stays right even if the rows have moved since it was
// loaded.
void WorkOrderModel::setServiceMechanics(int row)
{
    QStringList ids;
    for (const QVariant &value : m_mechanicsModel->checkedValues())
        ids.append(value.toString());
    if (!isNew()) {
        // The picker names the line it was loaded for; a picker loaded for
        // no stored line has nothing to change.
        const uint line = m_mechanicsModel->workOrderServiceId();
        if (line == 0)
            return;
        HttpParams params;
        // The ids are sent as a list, the complete choice rather than a difference; with nothing
        // ticked the list is empty.
        params.insert(QStringLiteral("ids"), QJsonArray::fromStringList(ids).toVariantList());
        lineRequest(true, false, false)
            ->put(linePath(true, DB::ForeignKey(line), QStringLiteral("mechanics")), params);
        return;
    }
    if (row < 0 || row >= m_services.size())
        return;
    WorkOrderService &service = m_services[row];
    // Both forms are kept: the ids let setCheckedMechanicsModel tick the same people again, and
    // the text fills the technician column.
    service.mechanics = ids;
    service.technician = m_mechanicsModel->displayText();
    updateServicesTable(false);
    editLinesKeptHere();
}

// Ticks in the picker the mechanics remembered for a line. A row outside the list passes an empty
// choice, so ticks from another line do not linger.
void WorkOrderModel::setCheckedMechanicsModel(int row)
{
    const QStringList mechanics
        = row >= 0 && row < m_services.size() ? m_services.at(row).mechanics : QStringList();
    m_mechanicsModel->setCheckedValues(QList<QString>(mechanics.begin(), mechanics.end()));
}

// Adds a line of quantity 1, so its amount equals its price. Unlike parts, a service already on
// the order is not merged: adding it twice gives two lines, each with its own description and
// mechanics. An id that is not a positive whole number is ignored.
void WorkOrderModel::addService(
    const QString &id, const QString &name, double price, const QString &description)
{
    bool ok = false;
    const uint number = id.toUInt(&ok, 10);
    if (!ok || number == 0)
        return;
    if (!isNew()) {
        HttpParams params;
        params.insert(QStringLiteral("price"), price);
        params.insert(QStringLiteral("salePrice"), price);
        params.insert(QStringLiteral("amount"), price);
        params.insert(QStringLiteral("workOrderId"), itemId());
        params.insert(QStringLiteral("serviceId"), id);
        params.insert(QStringLiteral("quantity"), 1);
        params.insert(QStringLiteral("description"), description);
        lineRequest(true, true, false)
            ->post(HttpPath::format(u"work-orders/%1/services", itemId()), params, 0);
        return;
    }
    WorkOrderService service;
    service.serviceId = DB::ForeignKey(number);
    service.price = price;
    service.quantity = 1;
    service.amount = price;
    service.name = name;
    service.description = description;
    // Two lines of the same service have equal names and no ids yet, so this number alone decides
    // their order and tells their keys apart.
    service.arrival = ++m_arrivals;
    m_services.append(service);
    sortServicesList();
    updateServicesTable(false);
    editLinesKeptHere();
}

void WorkOrderModel::deleteService(int row)
{
    // The counterpart of the check in deletePart: the only service may go as long as a part line
    // remains.
    if (m_services.size() == 1 && m_parts.isEmpty()) {
        Q_EMIT error(tr("Cannot remove last service! At least one part/service required!"));
        return;
    }
    if (row < 0 || row >= m_services.size())
        return;
    if (isNew()) {
        m_services.removeAt(row);
        updateServicesTable(false);
        editLinesKeptHere();
        return;
    }
    if (!m_services.at(row).id.isValid())
        return;
    lineRequest(true, true, false)->deleteResource(linePath(true, m_services.at(row).id));
}

void WorkOrderModel::updateServices(int row, const QString &name)
{
    if (row < 0 || row >= m_services.size())
        return;
    if (isNew()) {
        // The name belongs to the catalogue service, so every line with the same service id is
        // renamed, not just the given row. Sorting waits until the loop is over, since it would
        // move lines while they are being visited.
        const DB::ForeignKey catalogue = m_services.at(row).serviceId;
        for (WorkOrderService &service : m_services)
            if (service.serviceId == catalogue)
                service.name = name;
        sortServicesList();
    }
    // A stored order gets the new name by reading its lines again.
    updateServicesTable(false);
}

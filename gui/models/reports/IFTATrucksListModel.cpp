/*
 * Lists trucks, requests their figures and hands each one its share of the answer. Each row gets a
 * table from initModel(), whose finished() signal is queued to accumulate(). select() empties the
 * tables and sends the request; handleResponse() stores the messages and passes the truck rows to
 * fillFullReport(), which fills and filters the matching tables, and their signals then drive the
 * fleet sums. Trucks must be listed before select(), because the answer is matched to rows by
 * truck id and adds none.
 */
#include "IFTATrucksListModel.h"

#include "IFTATruckModel.h"
#include "ReportShortList.h"
#include "ReportTables.h"

#include "models/lists/ComboBoxListModel.h"
#include "models/lists/InvoicingCompanyListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/StatesConverter.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QMetaEnum>

namespace {

using namespace ReportTables;
constexpr int shownOnly = SqlTableColumn::VisibleByDefault;

// The columns stand in the order in which appendTotalsLine() passes its values: miles, taxable
// gallons, tax-paid gallons, tax, miles per gallon.
const ReportColumn iftaTrucksListModelTotalColumns[] = {
    { QT_TRANSLATE_NOOP("IFTATrucksListModel", "Miles Driven Total"), "", 150, shownOnly, right,
        SqlTableColumn::Double, 3, "" },
    { QT_TRANSLATE_NOOP("IFTATrucksListModel", "Taxable Gallons Total"), "", 150, shownOnly, right,
        SqlTableColumn::Double, 3, "" },
    { QT_TRANSLATE_NOOP("IFTATrucksListModel", "Tax-Paid Gallons Total"), "", 150, shownOnly, right,
        SqlTableColumn::Double, 3, "" },
    { QT_TRANSLATE_NOOP("IFTATrucksListModel", "Tax Total"), "", 110, shownOnly, right, SqlTableColumn::Money,
        2, "" },
    { QT_TRANSLATE_NOOP("IFTATrucksListModel", "Fleet MpG"), "", 150, shownOnly, right,
        SqlTableColumn::Double, 3, "" },
};

QString iftaTrucksListModelBoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The service gets the provider as its enum key text, not its number, so renaming a key in the
// enum changes the requests.
QString iftaTrucksListModelKeyOf(EldProvidersModel::Provider provider)
{
    return QString::fromLatin1(QMetaEnum::fromType<EldProvidersModel::Provider>().valueToKey(int(provider)));
}

// The day's start in the service's zone, as the report takes its dates.
QString serverDayStart(const QDate &date)
{
    if (!date.isValid())
        return {};
    return DateHelper::toServerTimeZone(QDateTime(date, QTime(0, 0))).toString(Qt::ISODate);
}

} // namespace

IFTATrucksListModel::IFTATrucksListModel(QObject *parent)
    : ReportsModel(parent)
    , m_fleetModel(new IFTATruckModel(QStringLiteral("-1"), QString(), this))
    , m_totalModel(new TableModel(this))
    , m_states(new MultiComboBoxModel(this))
    , m_providers(new ComboBoxListModel(this))
    , m_companies(new InvoicingCompanyListModel({ QStringLiteral("report"), QStringLiteral("ifta") }, true, this))
{
    // Each state is labelled with its key and name, as in TX - Texas. The checked values are later
    // compared with the state texts of the answer, so both must use the same codes.
    const QMap<QString, QString> states = StatesConverter::getUsaStatesMap();
    for (auto it = states.constBegin(); it != states.constEnd(); ++it)
        m_states->add(it.key() + QStringLiteral(" - ") + it.value(), it.key(), it.key(), it.key(), false);
    m_providers->addItem(QStringLiteral(" "), 0);
    const QMetaEnum providers = QMetaEnum::fromType<EldProvidersModel::Provider>();
    // Only enum values 1 to 6 are offered; a provider numbered 7 would stay out of the list until
    // this bound is raised.
    for (int value = 1; value <= 6; ++value)
        m_providers->addItem(QString::fromLatin1(providers.valueToKey(value)), value);
    ReportTables::attach(m_totalModel, "IFTATrucksListModel", iftaTrucksListModelTotalColumns,
        QStringLiteral("report_ifta_total"), QString(), Qt::AscendingOrder);
    // The Samsara rule follows the companies as they arrive.
    connect(m_companies, &QAbstractItemModel::modelReset, this, &IFTATrucksListModel::hasActiveSamsaraProviderChanged);
    // Connected after the states were added, so filling the list cannot start a refilter.
    connect(m_states, &MultiComboBoxModel::displayTextChanged, this, &IFTATrucksListModel::refilter);
}

TableModel *IFTATrucksListModel::iftaTotalModel() const
{
    return m_fleetModel;
}

ComboBoxListModel *IFTATrucksListModel::companiesModel() const
{
    return m_companies;
}

bool IFTATrucksListModel::providerRequiresFile() const
{
    using P = EldProvidersModel::Provider;
    switch (m_provider) {
    case P::ELD:
    case P::Samsara:
    case P::TrackEnsure:
    case P::AlfaELD:
    case P::SwiftELD:
        return true;
    default:
        return false;
    }
}

// A file is needed when the dates fit neither a whole month nor a whole quarter: 1 January to 31
// March needs none, 10 January to 20 February does.
bool IFTATrucksListModel::periodRequiresFile() const
{
    return !DateHelper::isFullMonth(m_dateFrom, m_dateTo) && !DateHelper::isFullQuarter(m_dateFrom, m_dateTo);
}

bool IFTATrucksListModel::hasActiveSamsaraProvider() const
{
    const int row = m_companies->findData(m_companyId.toString());
    // Row 0 is treated like a company that was not found, so only rows from 1 on can count as
    // having the provider.
    if (row < 1)
        return false;
    return !m_companies->index(row).data(ComboBoxListModel::ExtraDataRole).toString().isEmpty();
}

// With an active Samsara company the period alone decides and the chosen provider is ignored: a
// full quarter needs no file even with ELD chosen. Otherwise the provider alone decides, whatever
// the dates.
bool IFTATrucksListModel::fileRequired() const
{
    return hasActiveSamsaraProvider() ? periodRequiresFile() : providerRequiresFile();
}

void IFTATrucksListModel::restart()
{
    resetReport();
    clearEverything();
    clearTotals();
}

// The new date is stored and the list emptied before the signal, so a handler reads the new state.
// There is no check for an equal value: setting the same date again also empties the list.
void IFTATrucksListModel::setDateFrom(const QDate &date)
{
    m_dateFrom = date;
    restart();
    Q_EMIT periodRequiresFileChanged();
}

void IFTATrucksListModel::setDateTo(const QDate &date)
{
    m_dateTo = date;
    restart();
    Q_EMIT periodRequiresFileChanged();
}

void IFTATrucksListModel::setCompanyId(const QString &id)
{
    m_companyId = DB::ForeignKey(id);
    restart();
    Q_EMIT hasActiveSamsaraProviderChanged();
}

void IFTATrucksListModel::setCalculateByDeliveryDate(bool byDelivery)
{
    const bool changed = m_byDelivery != byDelivery;
    m_byDelivery = byDelivery;
    restart();
    if (changed)
        Q_EMIT calculateByDeliveryDateChanged();
}

void IFTATrucksListModel::setProvider(EldProvidersModel::Provider provider)
{
    if (m_provider == provider)
        return;
    m_provider = provider;
    Q_EMIT providerChanged();
    restart();
}

// No restart here: the option only enters the next request, so the listed trucks and their figures
// stay.
void IFTATrucksListModel::setIncludeUnidentifiedMiles(bool include)
{
    if (m_includeUnidentified == include)
        return;
    m_includeUnidentified = include;
    Q_EMIT includeUnidentifiedMilesChanged();
}

void IFTATrucksListModel::setFullReport(bool full)
{
    if (m_fullReport == full)
        return;
    m_fullReport = full;
    Q_EMIT fullReportChanged();
}

void IFTATrucksListModel::setFileName(const QString &fileName)
{
    if (m_fileName == fileName)
        return;
    m_fileName = fileName;
    Q_EMIT fileNameChanged();
}

// An id that is no record id, or one already listed, is ignored, so this call never lists a truck
// twice. The table is attached before endInsertRows(), so views told of the new row find it ready.
void IFTATrucksListModel::addItem(const QString &id, const QString &unitNumber)
{
    if (!ReportShortList::isRecordId(id))
        return;
    for (const Item &item : std::as_const(ListMenuItemsModel::items))
        if (item.id == id)
            return;
    const int row = int(ListMenuItemsModel::items.size());
    beginInsertRows(QModelIndex(), row, row);
    ListMenuItemsModel::items.append(ReportShortList::item(id, unitNumber));
    initModel(row);
    clearTotals();
    endInsertRows();
}

void IFTATrucksListModel::addAll()
{
    addAllItems(false);
}

void IFTATrucksListModel::addAllForPeriod()
{
    addAllItems(true);
}

void IFTATrucksListModel::addAllItems(bool forPeriod)
{
    clearEverything();
    clearTotals();
    QList<std::pair<QString, QString>> query;
    // The dates narrow the list only when both are set; with one missing, the request goes out as
    // if no period was given.
    if (forPeriod && m_dateFrom.isValid() && m_dateTo.isValid()) {
        query.append({ QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) });
        query.append({ QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) });
    }
    query.append({ QStringLiteral("byDelivery"), iftaTrucksListModelBoolText(m_byDelivery) });
    query.append({ QStringLiteral("report"), QStringLiteral("ifta") });
    query.append({ QStringLiteral("provider"), iftaTrucksListModelKeyOf(m_provider) });
    if (m_companyId.isValid())
        query.append({ QStringLiteral("companyId"), m_companyId.toString() });
    // The callback sets up the last row, so it relies on the item having been appended before the
    // call.
    listAllItems(QStringLiteral("trucks/short-list"), query, [this](Item &, const QVariantMap &) {
        initModel(int(ListMenuItemsModel::items.size()) - 1);
    });
}

void IFTATrucksListModel::initModel(int row)
{
    if (row < 0 || row >= ListMenuItemsModel::items.size())
        return;
    auto *truck = new IFTATruckModel(ListMenuItemsModel::items.at(row).id, ListMenuItemsModel::items.at(row).text, this);
    // finished() is queued, so the table may be deleted before the call arrives; the guarded
    // pointer is then null and nothing is added.
    QPointer<IFTATruckModel> guarded(truck);
    connect(
        truck, &IFTATruckModel::finished, this,
        [this, guarded] {
            if (guarded)
                accumulate(guarded);
        },
        Qt::QueuedConnection);
    ListMenuItemsModel::items[row].model = truck;
}

IFTATruckModel *IFTATrucksListModel::truckAt(int row) const
{
    return qobject_cast<IFTATruckModel *>(ListMenuItemsModel::items.at(row).model.data());
}

TableModel *IFTATrucksListModel::truckModel(const QString &id) const
{
    for (const Item &item : ListMenuItemsModel::items)
        if (item.id == id)
            return qobject_cast<IFTATruckModel *>(item.model.data());
    return nullptr;
}

void IFTATrucksListModel::select()
{
    clearTotals();
    // A truck that the new answer does not name shows nothing of the last run.
    for (int row = 0; row < ListMenuItemsModel::items.size(); ++row)
        if (IFTATruckModel *truck = truckAt(row))
            truck->fillReportData({});
    // This request names the date basis the other way round from the truck list's: m_byDelivery
    // true sends byPickupDate as false.
    QList<std::pair<QString, QString>> query { { QStringLiteral("byPickupDate"),
                                                   iftaTrucksListModelBoolText(!m_byDelivery) },
        { QStringLiteral("dateFrom"), serverDayStart(m_dateFrom) },
        { QStringLiteral("dateTo"), serverDayStart(m_dateTo) } };
    if (m_provider == EldProvidersModel::Provider::ELD)
        query.append({ QStringLiteral("includeUnidentifiedMiles"),
            iftaTrucksListModelBoolText(m_includeUnidentified) });
    if (m_companyId.isValid())
        query.append({ QStringLiteral("companyId"), m_companyId.toString() });
    if (m_provider != EldProvidersModel::Provider::None)
        query.append({ QStringLiteral("eldProvider"), iftaTrucksListModelKeyOf(m_provider) });
    if (fileRequired() && !m_fileName.isEmpty())
        fetchMultipart(QStringLiteral("ifta"), m_fileName, query, QStringLiteral("eldFile"));
    else
        fetch(QStringLiteral("ifta"), query);
}

// Errors and warnings can come together with figures, so they do not stop the trucks from being
// filled. finished() is emitted after a failure and an empty answer too.
void IFTATrucksListModel::handleResponse(const HttpResult &result)
{
    if (!result.isSuccess()) {
        m_errors.append(result.errorText);
    } else if (result.parser) {
        const QVariantMap answer = result.parser->first();
        if (!answer.isEmpty()) {
            for (const QVariant &text : answer.value(QStringLiteral("errors")).toList())
                m_errors.append(text.toString());
            for (const QVariant &text : answer.value(QStringLiteral("warnings")).toList())
                m_warnings.append(text.toString());
            fillFullReport(answer.value(QStringLiteral("fullReport")).toList());
            setExportEnabled(true);
        }
    }
    Q_EMIT finished();
}

void IFTATrucksListModel::fillFullReport(const QVariantList &trucks)
{
    setSummaryEnabled(!trucks.isEmpty());
    const QVariantList states = m_states->checkedValues();
    for (const QVariant &element : trucks) {
        const QVariantMap truck = element.toMap();
        // The id is read as a number and turned back into text, so 17 and "17" both find the row
        // with id "17". A truck that is not listed is skipped.
        const qint64 id = truck.value(QStringLiteral("truckId")).toLongLong();
        auto *table = qobject_cast<IFTATruckModel *>(truckModel(QString::number(id)));
        if (!table)
            continue;
        table->setMpG(truck.value(QStringLiteral("mpg")).toDouble());
        table->fillReportData(truck.value(QStringLiteral("truckReport")).toList());
        // Must follow fillReportData(), which leaves the table empty; this call shows the rows and
        // sets off the sums.
        table->filterStates(states);
    }
}

void IFTATrucksListModel::cancel()
{
    // Only a running report leaves fresh tables: the page keeps showing the
    // current truck's table otherwise.
    if (!request() || !request()->isInProgress()) {
        ReportsModel::cancel();
        return;
    }
    for (int row = 0; row < ListMenuItemsModel::items.size(); ++row) {
        if (QObject *old = ListMenuItemsModel::items.at(row).model) {
            // The table is deleted later rather than at once, since a view may still use it in
            // this turn. A finished() call already queued can still arrive; accumulate() then
            // drops it because the table is no longer listed.
            disconnect(old, nullptr, this, nullptr);
            old->deleteLater();
            ListMenuItemsModel::items[row].model = nullptr;
        }
        initModel(row);
    }
    clearTotals();
    ReportsModel::cancel();
}

#include "moc_IFTATrucksListModel.cpp"

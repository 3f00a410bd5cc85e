/*
 * Builds the controller's models, keeps the search criteria and hands out stored loads by key. The
 * constructor fills the company list and wires the results table to the buttons table, whose rows
 * pair with the results by position. Choosing a company reloads its provider accounts, while
 * choosing or clearing a suggested place rewrites the origin or destination fields together. Loads
 * are looked up through loadRef(), which turns a reply's object into an editable map on first use,
 * so a status or customer written there is seen by later readers. The customer methods work on the
 * load named by m_bookingKey, so book() has to come first.
 */
#include "LoadBoards.h"

#include "LoadBoardEquipmentTypeListModel.h"
#include "LoadBoardsStopsModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/suggestions/AddressFormat.h"
#include "models/suggestions/SuggestLocationsModel.h"
#include "models/suggestions/ZipSuggestionListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

LoadBoards::LoadBoards(QObject *parent)
    : QObject(parent)
    , m_loadBoardsModel(new TableModel(this))
    , m_buttonsModel(new TableModel(this))
    , m_loadBoard(new LoadBoardModel(this))
    , m_providersModel(new MultiComboBoxModel(this))
    , m_equipmentTypeModel(new LoadBoardEquipmentTypeListModel(this))
    , m_companyModel(new ComboBoxListModel(this))
    , m_originSuggestionModel(new ZipSuggestionListModel(this))
    , m_destinationSuggestionModel(new ZipSuggestionListModel(this))
    , m_suggestLocationsModel(new SuggestLocationsModel(this))
    , m_stopsModel(new LoadBoardsStopsModel(this))
{
    // Only sends the request; the companies are added when the reply comes, after the constructor
    // has returned.
    fillCompaniesModel();
    buildColumns();
    // The two tables stand side by side, so the buttons' header has to follow the results' header
    // height or the rows would no longer line up.
    connect(m_loadBoardsModel, &TableModel::headerHeightChanged, this,
        [this] { m_buttonsModel->setBaseHeaderHeight(m_loadBoardsModel->headerHeight()); });
    // The buttons table holds bare statuses and no load keys, so after a reset of the results it
    // must be built again in the new row order.
    connect(m_loadBoardsModel, &TableModel::modelReset, this, &LoadBoards::rebuildButtons);
    // With no results on show, the choice of providers alone decides about the phone number
    // column; once there are rows, a changed choice leaves the column as it is.
    connect(m_providersModel, &MultiComboBoxModel::displayTextChanged, this, [this] {
        if (m_loadBoardsModel->totalCount() == 0)
            checkPhoneNumberColumn();
    });
    // The second half of book(): it ends by asking the stops model to validate, and this signal
    // carries the booking on to the service.
    connect(m_stopsModel, &LoadBoardsStopsModel::validationFinished, this, &LoadBoards::bookImpl);
}

void LoadBoards::buildColumns()
{
    using C = SqlTableColumn;
    const QFlags<Qt::AlignmentFlag> left = Qt::AlignLeft, right = Qt::AlignRight,
                                    centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto attributes = [](int bits) { return QFlags<C::Attribute>(bits); };
    auto *columns = new ColumnsModel();
    // Every column takes AUTO_ID, and a precision of 2 unless one is given, as Weight does with 3.
    const auto add = [columns](const QString &title, const QString &key, int width, QFlags<C::Attribute> bits,
                         QFlags<Qt::AlignmentFlag> align, C::Type type, int precision = 2) {
        columns->addColumn(new C(C::AUTO_ID, title, key, width, bits, align, type, precision));
    };
    add(tr("Source"), QStringLiteral("source"), 100, attributes(265), left, C::None);
    add(tr("Load Number"), QStringLiteral("loadNumber"), 110, attributes(265), left, C::None);
    add(tr("Rate"), QStringLiteral("rate"), 70, attributes(13), right, C::Money);
    add(tr("Miles"), QStringLiteral("miles"), 70, attributes(265), right, C::Integer);
    add(tr("RpM"), QStringLiteral("rpm"), 70, attributes(265), right, C::Money);
    add(tr("Weight"), QStringLiteral("weight"), 70, attributes(265), right, C::Integer, 3);
    add(tr("Pickup"), QStringLiteral("pickup"), 150, attributes(265), left, C::None);
    add(tr("Pick Up By"), QStringLiteral("pickupDateTo"), 120, attributes(265), centre, C::DateTime);
    add(tr("Delivery"), QStringLiteral("delivery"), 150, attributes(265), left, C::None);
    add(tr("Deliver By"), QStringLiteral("deliveryDateTo"), 120, attributes(265), centre, C::DateTime);
    add(tr("Type"), QStringLiteral("equipmentType"), 130, attributes(265), centre, C::TrailerType);
    add(tr("Temp. Min"), QStringLiteral("minTemperature"), 60, attributes(265), right, C::Integer);
    add(tr("Temp. Max"), QStringLiteral("maxTemperature"), 60, attributes(265), right, C::Integer);
    add(tr("Phone Number"), QStringLiteral("phoneNumber"), 120, attributes(265), left, C::PhoneNumber);
    add(tr("Email"), QStringLiteral("email"), 130, attributes(9), left, C::None);
    add(tr("Customer Name"), QStringLiteral("customerName"), 200, attributes(9), left, C::None);
    add(tr("Notes"), QStringLiteral("notes"), 200, attributes(265), left, C::None);
    // Not a column anyone sees: which load the row is, whatever the sort.
    add(QString(), QString::fromLatin1(loadKeyColumn), 0,
        C::Hidden | C::NotSelectable | C::NotSearchable | C::NotExportable, left, C::None);
    m_loadBoardsModel->setColumns(columns, QStringLiteral("loadboards"), true);
    m_loadBoardsModel->setTable(QStringLiteral("loadboards"));
    m_loadBoardsModel->setLimitCount(pageSize);
    m_loadBoardsModel->setSummaryLines(false, false);
    m_loadBoardsModel->setHasTotalHeader(false);
    m_loadBoardsModel->setHasAverageHeader(false);
    // Puts the loads with the highest rate per mile on top until the user sorts otherwise.
    m_loadBoardsModel->setDefaultSort(QStringLiteral("rpm"), Qt::DescendingOrder);

    auto *buttons = new ColumnsModel();
    // The one column of this table, so its cell is column 0, where updateStatus() writes the
    // BookStatus number.
    buttons->addColumn(new C(C::AUTO_ID, QString(), QString(), 180, C::VisibleByDefault, centre, C::BookLoadBoard, 2));
    m_buttonsModel->setColumns(buttons, QString(), false);
}

QAbstractListModel *LoadBoards::suggestLocationsModel() const
{
    return m_suggestLocationsModel;
}

QAbstractListModel *LoadBoards::equipmentTypeModel() const
{
    return m_equipmentTypeModel;
}

void LoadBoards::setProcessing(bool processing)
{
    // Without this test, writing the same value again would send a change signal and make the
    // page's bindings run for nothing.
    if (m_processing == processing)
        return;
    m_processing = processing;
    Q_EMIT processingChanged();
}

void LoadBoards::fillCompaniesModel()
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // With "this" as context the connection ends if the controller is destroyed first. Being
    // queued, the handler runs from the event loop on a copy of the result, not inside the emit.
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess() || !result.parser)
                return;
            // An empty map marks the end of the rows, so a reply without rows adds nothing.
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                m_companyModel->addItem(row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("id")));
        },
        Qt::QueuedConnection);
    request->get(QStringLiteral("load-boards/companies"));
}

void LoadBoards::setCompanyId(int id)
{
    if (m_companyId == id)
        return;
    // Must be set before updateProvidersModel(), which reads the member both for its query and for
    // telling late replies apart.
    m_companyId = id;
    Q_EMIT companyIdChanged();
    updateProvidersModel();
}

void LoadBoards::updateProvidersModel()
{
    // Emptied before the request goes out, so the former company's accounts can't be searched
    // while the reply is awaited. The zeroed ids mean "no such account" until then.
    m_providersModel->clear();
    m_chRobinsonProviderId = 0;
    m_datProviderId = 0;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // Copied for the handler to compare later. If company 3 is chosen and then 5, the reply for 3
    // finds m_companyId at 5 and is dropped.
    const int company = m_companyId;
    connect(request, &HttpRequest::finished, this, [this, company](const HttpResult &result) {
        // The accounts of a company chosen before the current one.
        if (company != m_companyId || !result.isSuccess() || !result.parser)
            return;
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const int provider = LoadBoardProviderModel::providerFromKey(row.value(QStringLiteral("provider")).toString());
            const uint id = row.value(QStringLiteral("id")).toUInt();
            if (provider == int(LoadBoardProviderModel::Provider::CHRobinson))
                m_chRobinsonProviderId = id;
            else if (provider == int(LoadBoardProviderModel::Provider::DAT))
                m_datProviderId = id;
            m_providersModel->add(row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("id")), true);
        }
    });
    request->setUrlQueryItems({ { QStringLiteral("companyId"), QString::number(m_companyId) } });
    request->get(QStringLiteral("load-boards/company-providers"));
}

bool LoadBoards::containsDatProvider() const
{
    // Needed before the loop: toUInt() gives 0 for a value that is no number, which would
    // otherwise equal the 0 of a missing account.
    if (m_datProviderId == 0)
        return false;
    for (const QVariant &value : m_providersModel->checkedValues())
        if (value.toUInt() == m_datProviderId)
            return true;
    return false;
}

void LoadBoards::fillOriginInfo(int index)
{
    // An index outside the suggestions leaves the present origin untouched and sends no signal.
    if (!m_originSuggestionModel->isValidIndex(index))
        return;
    const ZipSuggestionListModel::Suggestion entry = m_originSuggestionModel->getZipByIndex(index);
    m_originCity = entry.city;
    m_originState = entry.state;
    m_originLatitude = entry.latitude;
    m_originLongitude = entry.longitude;
    m_originZip = entry.zip;
    m_origin = formatZipCityState(entry);
    // Sent once, after the whole place is written, so a binding can't read the new city with the
    // old coordinates.
    Q_EMIT dataChanged();
}

void LoadBoards::fillDestinationInfo(int index)
{
    if (!m_destinationSuggestionModel->isValidIndex(index))
        return;
    const ZipSuggestionListModel::Suggestion entry = m_destinationSuggestionModel->getZipByIndex(index);
    m_destinationCity = entry.city;
    m_destinationState = entry.state;
    m_destinationLatitude = entry.latitude;
    m_destinationLongitude = entry.longitude;
    m_destinationZip = entry.zip;
    m_destination = formatZipCityState(entry);
    Q_EMIT dataChanged();
}

void LoadBoards::clearOriginInfo()
{
    m_originCity.clear();
    m_originState.clear();
    m_originZip.clear();
    m_origin.clear();
    // NaN stands for "no place", since 0, 0 is a real point. NaN is unequal even to itself, so
    // test for it with std::isnan(), not with ==.
    m_originLatitude = m_originLongitude = std::numeric_limits<double>::quiet_NaN();
    Q_EMIT dataChanged();
}

void LoadBoards::clearDestinationInfo()
{
    m_destinationCity.clear();
    m_destinationState.clear();
    m_destinationZip.clear();
    m_destination.clear();
    m_destinationLatitude = m_destinationLongitude = std::numeric_limits<double>::quiet_NaN();
    Q_EMIT dataChanged();
}

// Gives 0 when the load names no customer; handleMatch() takes a value below 1 as a customer still
// to be chosen.
int LoadBoards::getCurrentCustomerId() const
{
    return loadRef(m_bookingKey).value(QStringLiteral("customerId")).toInt();
}

void LoadBoards::setCurrentCustomerId(int id)
{
    // Written into the stored map itself, from where getOrderParams() later takes it as
    // billCustomerId.
    loadRef(m_bookingKey).insert(QStringLiteral("customerId"), id);
}

QString LoadBoards::getCurrentCustomerName() const
{
    return loadRef(m_bookingKey).value(QStringLiteral("customer")).toMap().value(QStringLiteral("companyName")).toString();
}

// The reference points into m_loads, and a later call that adds another key may move the entries.
// Use it at once, or copy the map as book() does, rather than hold it across calls.
QVariantMap &LoadBoards::loadRef(const QString &key) const
{
    auto made = m_loads.find(key);
    if (made == m_loads.end()) {
        QVariantMap load = m_found.value(key).toVariantMap();
        // A key with neither a found load nor a status keeps an empty map, which getOrderParams()
        // reads as "not stored". A found load without a recorded status gets 0.
        if (!load.isEmpty() || m_statuses.contains(key))
            load.insert(QStringLiteral("status"), m_statuses.value(key));
        made = m_loads.insert(key, load);
    }
    return *made;
}

QString LoadBoards::loadKey(const QString &source, const QString &loadNumber)
{
    // The separator keeps different pairs apart: "A1" with "23" and "A" with "123" would both give
    // "A123" without it, but give "A1|23" and "A|123" with it.
    return source + QLatin1Char('|') + loadNumber;
}

QString LoadBoards::rowKey(int row) const
{
    // Read from the row's own cell, so the key stays right after a sort, when a remembered row
    // number may point at another load.
    return m_loadBoardsModel->cellData(row, QString::fromLatin1(loadKeyColumn)).toString();
}

#include "moc_LoadBoards.cpp"

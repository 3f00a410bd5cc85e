/*
 * Keeps the drivers of a settlement run, the pay facts known for each and the preparation model of
 * those that have been opened. Drivers arrive through a filtered load from the service, which
 * replaces the whole list, or one at a time through addItem(). A refresh updates the drivers
 * already held and drops those the service no longer returns. The facts lie in maps keyed by
 * driver id, next to the items, and must be filled before the views are told of a change. Model
 * resets also have the run total computed again.
 */
#include "SettlementsDriversListModel.h"

#include "SettlementsDriverModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QMetaEnum>
#include <QSet>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

// The total follows resets, filter changes and approvals. Inserting a row is none of these, which
// is why addItem() calls calcTotal() itself.
SettlementsDriversListModel::SettlementsDriversListModel(QObject *parent)
    : SettlementsItemsListModel(int(SettlementModel::SettlementType::DriverSettlement), parent)
{
    connect(this, &QAbstractItemModel::modelReset, this, &SettlementsDriversListModel::calcTotal);
    connect(this, &SettlementsItemsListModel::filterChanged, this, &SettlementsDriversListModel::calcTotal);
    connect(this, &SettlementsItemsListModel::approved, this, &SettlementsDriversListModel::calcTotal);
}

// Left to QObject, the children would be deleted only after the members of this class are gone.
// Deleting the driver models here lets them go while the columns and maps still exist.
SettlementsDriversListModel::~SettlementsDriversListModel()
{
    // The drivers' tables show the shared columns: they go first.
    for (SettlementsDriverModel *model : findChildren<SettlementsDriverModel *>(Qt::FindDirectChildrenOnly))
        delete model;
}

// Makes one column holder per id on first use and returns the same one afterwards, so make is
// called once for an id. The reference writes the new holder straight into the map.
TableModel *SettlementsDriversListModel::driverColumns(const QString &id, ColumnsModel *(*make)(QObject *))
{
    TableModel *&holder = m_driverColumns[id];
    if (!holder) {
        holder = new TableModel(this);
        holder->setColumns(make(holder), id, true);
    }
    return holder;
}

// Turns the name of an enum key into its value. Empty text and unknown names give -1, and so does
// a number written as text, since only names are looked up.
int SettlementsDriversListModel::keyValue(const QMetaEnum &meta, const QVariant &key)
{
    const QByteArray text = key.toString().toLatin1();
    bool ok = false;
    const int value = text.isEmpty() ? -1 : meta.keyToValue(text.constData(), &ok);
    return ok ? value : -1;
}

void SettlementsDriversListModel::addAll()
{
    addAllDrivers({});
}

void SettlementsDriversListModel::addAllCompanyDrivers()
{
    addAllDriversByType(DriverModel::Company);
}

void SettlementsDriversListModel::addAllOwnerOperators()
{
    addAllDriversByType(DriverModel::Owner);
}

void SettlementsDriversListModel::addAllLeasePurchaseDrivers()
{
    addAllDriversByType(DriverModel::Lease);
}

void SettlementsDriversListModel::addTotalMilesPayMethodDrivers()
{
    addAllDriversByPayMethod(DriverModel::PayMethod::Miles);
}

void SettlementsDriversListModel::addLoadedMilesPayMethodDrivers()
{
    addAllDriversByPayMethod(DriverModel::PayMethod::LoadedMiles);
}

void SettlementsDriversListModel::addPercentPayMethodDrivers()
{
    addAllDriversByPayMethod(DriverModel::PayMethod::Percent);
}

void SettlementsDriversListModel::addFlatSalaryPayMethodDrivers()
{
    addAllDriversByPayMethod(DriverModel::PayMethod::FlatSalary);
}

void SettlementsDriversListModel::addGuaranteedMilesPayMethodDrivers()
{
    addAllDriversByPayMethod(DriverModel::PayMethod::GuaranteedMiles);
}

void SettlementsDriversListModel::add1099TaxFormDrivers()
{
    addAllDriversByTaxForm(TaxFormComboBoxListModel::TaxForm::F1099);
}

void SettlementsDriversListModel::addW2TaxFormDrivers()
{
    addAllDriversByTaxForm(TaxFormComboBoxListModel::TaxForm::W2);
}

// None stands for no restriction: it loads all drivers instead of sending a type to filter by.
void SettlementsDriversListModel::addAllDriversByType(DriverModel::Type type)
{
    if (type == DriverModel::None) {
        addAllDrivers({});
        return;
    }
    // The filter value is the name of the enum key, so renaming a key in DriverModel changes what
    // the service is asked for. The pay method and tax form filters work in the same way.
    addAllDrivers({ QStringLiteral("driverType"),
        QString::fromLatin1(QMetaEnum::fromType<DriverModel::Type>().valueToKey(type)) });
}

void SettlementsDriversListModel::addAllDriversByPayMethod(DriverModel::PayMethod method)
{
    addAllDrivers({ QStringLiteral("payMethod"),
        QString::fromLatin1(QMetaEnum::fromType<DriverModel::PayMethod>().valueToKey(int(method))) });
}

void SettlementsDriversListModel::addAllDriversByTaxForm(TaxFormComboBoxListModel::TaxForm form)
{
    addAllDrivers({ QStringLiteral("taxForm"),
        QString::fromLatin1(
            QMetaEnum::fromType<TaxFormComboBoxListModel::TaxForm>().valueToKey(int(form))) });
}

// Loads the drivers of the current company up to the cutoff date, with at most one more condition.
// A pair with an empty first part adds none.
void SettlementsDriversListModel::addAllDrivers(const std::pair<QString, QString> &filter)
{
    clearEverything();
    QList<std::pair<QString, QString>> query { { QStringLiteral("invoicingCompanyId"), invoicingCompanyId() },
        { QStringLiteral("cutoffDate"), cutoffDate().toString(QStringLiteral("yyyy-MM-dd")) } };
    if (!filter.first.isEmpty())
        query.append(filter);
    // Each load takes the next number and its answer counts only while that number is the latest.
    // After loads 4 and 5, the answer to 4 is ignored even when it comes in last.
    const quint64 generation = ++m_listGeneration;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems(query);
    connect(request, &HttpRequest::finished, this, [this, generation](const HttpResult &result) {
        // A later load replaces this one.
        if (generation == m_listGeneration)
            handleDriverList(result);
    });
    request->get(QStringLiteral("settlements/driver-list"));
}

// Copies the pay facts of one service row into the maps. The run's list and the refresh both use
// it, so it has to cope with rows that lack the payee fields.
void SettlementsDriversListModel::storeFacts(const QVariantMap &row, const QString &id)
{
    m_fuelCardDeducted.insert(id,
        keyValue(QMetaEnum::fromType<DriverModel::Deduct>(), row.value(QStringLiteral("fuelCardDeducted"))));
    m_tollDeducted.insert(
        id, keyValue(QMetaEnum::fromType<DriverModel::Deduct>(), row.value(QStringLiteral("deductTolls"))));
    // Whom a driver is paid to is the run's list's for every user: a
    // refresh through the drivers' list, which hides it from a user without
    // the drivers' financial right, keeps what the run's list said.
    const auto kept = [&row](const QString &key, uint known) {
        // What decides is whether the key is there, not its value. With 42 known, a row without
        // payToId keeps 42, while a row with payToId 0 stores 0.
        return row.contains(key) ? row.value(key).toUInt() : known;
    };
    m_payToOwner.insert(id,
        { kept(QStringLiteral("payToOwnerId"), m_payToOwner.value(id).first),
            row.value(QStringLiteral("payValueOwner")).toDouble() });
    m_payMethod.insert(
        id, keyValue(QMetaEnum::fromType<DriverModel::PayMethod>(), row.value(QStringLiteral("payMethod"))));
    m_payValue.insert(id, row.value(QStringLiteral("payValue")).toDouble());
    m_payToId.insert(id, kept(QStringLiteral("payToId"), m_payToId.value(id)));
    // Marks a driver whose payee was neither sent nor known from before. The first row that
    // carries the field removes the mark, even if its value is 0.
    if (row.contains(QStringLiteral("payToId")))
        m_payToHidden.remove(id);
    else if (!m_payToId.value(id))
        m_payToHidden.insert(id);
}

// Replaces all items by the rows of the answer. After a failure the error is passed on and the
// items are not touched here.
void SettlementsDriversListModel::handleDriverList(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText.isEmpty() ? tr("The drivers could not be loaded.") : result.errorText);
        return;
    }
    // Items and facts are both filled before endResetModel(), because the reset signal runs
    // calcTotal() and makes the views read the new rows.
    beginResetModel();
    for (const Item &item : std::as_const(items))
        if (item.model)
            item.model->deleteLater();
    items.clear();
    if (result.parser) {
        // An empty row marks the end of the answer. Without a parser the list simply ends up
        // empty.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            Item item;
            item.id = row.value(QStringLiteral("id")).toString();
            item.text = row.value(QStringLiteral("name")).toString();
            item.extraText = row.value(QStringLiteral("payTo")).toString();
            item.checked = row.value(QStringLiteral("settlementApproved")).toBool();
            storeFacts(row, item.id);
            items.append(item);
        }
    }
    endResetModel();
}

// Adds a single driver with facts the caller already has. An id that is no number from 1 to
// 4294967295, the range of 32 unsigned bits, or that is already in the list is ignored without a
// message.
void SettlementsDriversListModel::addItem(const QString &id, bool settlementApproved, const QString &fullName,
    const QString &payToName, const QVariant &fuelCardDeducted, const QVariant &deductTolls,
    uint payToOwnerId, double payValueOwner, const QVariant &payMethod, double payValue, uint payToId)
{
    // A number stands as it is; a name is looked up (-1 when unknown).
    const auto enumValue = [](const QMetaEnum &meta, const QVariant &value) {
        // Both 3 and the text "3" are taken as the value 3; "Percent" does not convert and goes
        // through keyValue().
        bool number = false;
        const int given = value.toInt(&number);
        return number ? given : keyValue(meta, value);
    };
    const QMetaEnum deduct = QMetaEnum::fromType<DriverModel::Deduct>();
    bool ok = false;
    const qulonglong number = id.toULongLong(&ok);
    if (!ok || number < 1 || number > 4294967295ULL || rowOf(id) >= 0)
        return;
    const int row = int(items.size());
    beginInsertRows({}, row, row);
    Item item;
    item.id = id;
    item.text = fullName;
    item.extraText = payToName;
    item.checked = settlementApproved;
    items.append(item);
    // The facts are stored before endInsertRows(), so a view that reads the new row at once finds
    // them.
    m_fuelCardDeducted.insert(id, enumValue(deduct, fuelCardDeducted));
    m_tollDeducted.insert(id, enumValue(deduct, deductTolls));
    m_payToOwner.insert(id, { payToOwnerId, payValueOwner });
    m_payMethod.insert(id, enumValue(QMetaEnum::fromType<DriverModel::PayMethod>(), payMethod));
    m_payValue.insert(id, payValue);
    m_payToId.insert(id, payToId);
    endInsertRows();
    if (settlementApproved)
        calcTotal();
}

// Gives the row a new preparation model and retires the one it had. The list is the parent of the
// model, which is how the destructor finds it.
void SettlementsDriversListModel::initModel(int row)
{
    if (row < 0 || row >= items.size())
        return;
    bool ok = false;
    const uint driver = items.at(row).id.toUInt(&ok);
    // An id that does not fit an unsigned number makes a model for driver 0.
    auto *model = new SettlementsDriverModel(ok ? driver : 0, this);
    // Messages of the driver models are collected in the list's own m_errors and m_posted, not
    // passed on one by one from here.
    connect(model, &TableModel::error, this, [this](const QString &message) { m_errors.append(message); });
    connect(model, &SettlementsInterface::posted, this,
        [this](const QString &message) { m_posted.append(message); });
    // deleteLater() rather than delete, since the old model may still be in the middle of a signal
    // that led here.
    if (items.at(row).model)
        items.at(row).model->deleteLater();
    items[row].model = model;
}

void SettlementsDriversListModel::process(const QString &id)
{
    startRun(id);
}

// Asks the drivers' list again for the drivers held. Those with freezePayable set do not match the
// search, so handleRefresh() takes them out of the list.
void SettlementsDriversListModel::refresh(int currentIndex)
{
    if (items.isEmpty())
        return;
    setRefreshEnabled(false);
    // The current driver is remembered by id, because rows shift when drivers are dropped.
    const QString currentId
        = currentIndex >= 0 && currentIndex < items.size() ? items.at(currentIndex).id : QString();
    auto *filter = HttpFilterFormatter::instance();
    // Drivers 3 and 8 give the condition (id = 3 or id = 8) and freezePayable = 0.
    QStringList byId;
    for (const Item &item : std::as_const(items))
        byId.append(filter->formatColumnFilter(
            QStringLiteral("id"), HttpFilterFormatter::Equal, item.id.toLongLong()));
    const QString search = filter->formatCondition(HttpFilterFormatter::And,
        QStringList { filter->formatCondition(HttpFilterFormatter::Or, byId),
            filter->formatColumnFilter(QStringLiteral("freezePayable"), HttpFilterFormatter::Equal, 0) });
    QUrlQuery query;
    // These are the fields handleRefresh() and storeFacts() read. One left out here would come
    // through as empty text, 0 or -1 and overwrite what was known; only the two payee ids survive
    // a missing field.
    HttpListRequest::bindFields(query,
        { QStringLiteral("id"), QStringLiteral("settlementApproved"), QStringLiteral("fuelCardDeducted"),
            QStringLiteral("deductTolls"), QStringLiteral("driverFullName"), QStringLiteral("payToOwnerId"),
            QStringLiteral("payToId"), QStringLiteral("payValueOwner"), QStringLiteral("payMethod"),
            QStringLiteral("payValue"), QStringLiteral("payToName") });
    HttpListRequest::bindSearch(query, { search });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this,
        [this, currentId](const HttpResult &result) { handleRefresh(result, currentId); });
    request->getList(QStringLiteral("drivers"), query);
}

// Updates the held drivers in place, then removes those without a row in the answer. A successful
// answer with no rows therefore empties the list.
void SettlementsDriversListModel::handleRefresh(const HttpResult &result, const QString &currentId)
{
    if (!result.isSuccess()) {
        // The drivers stay as they were.
        setRefreshEnabled(true);
        Q_EMIT error(
            result.errorText.isEmpty() ? tr("The drivers could not be refreshed.") : result.errorText);
        return;
    }
    beginResetModel();
    QSet<QString> answered;
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const QString id = row.value(QStringLiteral("id")).toString();
            // A row for a driver not in the list is passed over: a refresh does not add drivers.
            const int at = rowOf(id);
            if (at < 0)
                continue;
            answered.insert(id);
            Item &item = items[at];
            item.text = row.value(QStringLiteral("driverFullName")).toString();
            item.extraText = row.value(QStringLiteral("payToName")).toString();
            item.checked = row.value(QStringLiteral("settlementApproved")).toBool();
            // The next selection of the driver loads a fresh preparation.
            if (item.model && !isRunning())
                item.model->deleteLater();
            // The pointer is cleared whenever the model was handed to deleteLater(), or the item
            // would point at a deleted object. During a run the answered drivers keep their
            // models.
            if (!isRunning())
                item.model = nullptr;
            storeFacts(row, id);
        }
    }
    // Goes from the last row to the first, so that removing one does not move the rows still to be
    // looked at.
    for (qsizetype row = items.size() - 1; row >= 0; --row) {
        if (answered.contains(items.at(row).id))
            continue;
        if (items.at(row).model)
            items.at(row).model->deleteLater();
        items.removeAt(row);
    }
    endResetModel();
    // The current driver is set again only after the reset has ended, when the rows have their
    // final places.
    changeCurrentItem(currentId);
    setRefreshEnabled(true);
}

#include "moc_SettlementsDriversListModel.cpp"

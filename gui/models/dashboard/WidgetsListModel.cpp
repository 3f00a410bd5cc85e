/*
 * Builds the dashboard's rows from the configured widget names. Each name is looked up in a fixed
 * table that supplies the title, the delegate kind and a factory for the widget model, and the
 * rows are then sorted by the widget manager's priority. The list is built once on construction
 * and again whenever the manager reports that it has loaded, after the user's active widgets have
 * been put into the configuration.
 */
#include "WidgetsListModel.h"

#include "DailyGrossBarChart.h"
#include "DispatchModel.h"
#include "OrdersModel.h"
#include "QuickAccessModel.h"
#include "TopTenCustomersPieChart.h"
#include "TopTenRoutesBarChart.h"
#include "WidgetDataListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/widgets/WidgetsManager.h"

#include <algorithm>

namespace {

// One table entry: the configured name it answers to, the delegate kind, the untranslated title
// and the factory.
struct Known
{
    const char *storedName;
    WidgetsListModel::WidgetType type;
    const char *name;
    WidgetModel *(*make)(QObject *parent);
};

// Gives differently typed constructors one function signature, so the table can hold them as plain
// pointers.
template<typename Model> WidgetModel *make(QObject *parent)
{
    return new Model(parent);
}

// This widget needs no class of its own, only a path, which the template above could not pass.
WidgetModel *makeDriversAndEquipment(QObject *parent)
{
    return new WidgetDataListModel(QStringLiteral("widgets/driver-equipment"), parent);
}

// A new widget needs an entry here, or its configured name produces no row. The translation
// context must match the class whose tr() reads the title.
const Known knownWidgets[] = {
    { "QuickAccess", WidgetsListModel::QuickAccess, QT_TRANSLATE_NOOP("WidgetsListModel", "Quick Access"),
        make<QuickAccessModel> },
    { "DriversAndEquipment", WidgetsListModel::DataList,
        QT_TRANSLATE_NOOP("WidgetsListModel", "Drivers and Equipment"), makeDriversAndEquipment },
    { "Orders", WidgetsListModel::DataList, QT_TRANSLATE_NOOP("WidgetsListModel", "Orders"),
        make<OrdersModel> },
    { "Dispatch", WidgetsListModel::DataList, QT_TRANSLATE_NOOP("WidgetsListModel", "Dispatch"),
        make<DispatchModel> },
    { "DailyGross", WidgetsListModel::BarChart, QT_TRANSLATE_NOOP("WidgetsListModel", "Gross Ratio"),
        make<DailyGrossBarChart> },
    { "TopTenRoutes", WidgetsListModel::BarChart, QT_TRANSLATE_NOOP("WidgetsListModel", "Top Lines"),
        make<TopTenRoutesBarChart> },
    { "TopTenCustomers", WidgetsListModel::PieChart, QT_TRANSLATE_NOOP("WidgetsListModel", "Top Customers"),
        make<TopTenCustomersPieChart> },
};

} // namespace

WidgetsListModel::WidgetsListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(WidgetsManager::getInstance(), &WidgetsManager::loaded, this, [this] {
        // Must come before load(), which reads its names from this same configuration key.
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::ActiveWidgets, WidgetsManager::getInstance()->getActiveForUser(), 0);
        load();
    });
    load();
}

int WidgetsListModel::rowCount(const QModelIndex &) const
{
    return int(rows.size());
}

QVariant WidgetsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size())
        return {};
    const Row &row = rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.name;
    case TypeRole:
        return int(row.type);
    case WidgetModelRole:
        return QVariant::fromValue(static_cast<QObject *>(row.widgetModel));
    case DBStoreName:
        return row.storedName;
    default:
        return {};
    }
}

QHash<int, QByteArray> WidgetsListModel::roleNames() const
{
    // DBStoreName is absent here, so QML cannot read it by name; data() still answers it by role
    // number.
    return { { NameRole, "name" }, { TypeRole, "type" }, { WidgetModelRole, "widgetModel" } };
}

void WidgetsListModel::load()
{
    beginResetModel();
    for (const Row &row : std::as_const(rows)) {
        // Deletion is deferred to the event loop, so delegates still bound to an old model can let
        // go during the reset.
        if (row.widgetModel)
            row.widgetModel->deleteLater();
    }
    rows.clear();
    const QStringList names = ConfigurationManager::getInstance()
                                  ->getValue(ConfigurationManager::ActiveWidgets, 0)
                                  .toStringList();
    for (const QString &name : names) {
        for (const Known &known : knownWidgets) {
            // An unknown name matches nothing and is skipped; a name listed twice gets two rows,
            // each with its own model.
            if (name == QLatin1String(known.storedName))
                rows.append({ tr(known.name), name, known.type, known.make(this) });
        }
    }
    const WidgetsManager *manager = WidgetsManager::getInstance();
    // The sort is stable, so widgets of equal priority keep the order in which they were
    // configured.
    std::stable_sort(rows.begin(), rows.end(), [manager](const Row &a, const Row &b) {
        return manager->priority(a.storedName) < manager->priority(b.storedName);
    });
    endResetModel();
}

#include "moc_WidgetsListModel.cpp"

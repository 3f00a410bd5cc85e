#include "EditFactory.h"

#include "EditFactoryTable.h"
#include "models/edit/EditModel.h"
#include "tools/rights/RightsChecker.h"

#include <QHash>

#include <array>
#include <utility>

namespace {

QHash<QString, EditFactory::TestMaker> &testModels()
{
    static QHash<QString, EditFactory::TestMaker> makers;
    return makers;
}

} // namespace

EditFactory::EditFactory(QObject *parent)
    : QObject(parent)
{ }

EditModel *EditFactory::model(const QString &name, QObject *parent)
{
    if (const auto test = testModels().constFind(name); test != testModels().cend()) {
        EditModel *model = (*test)(parent);
        model->setTableName(name);
        return model;
    }
    const editfactory::Entry *entry = editfactory::find(name);
    if (!entry || !entry->maker)
        return nullptr;
    EditModel *model = entry->maker(*entry, parent);
    if (name == QLatin1StringView("changes_log"))
        model->setReadOnly(true);
    model->setTableName(name);
    return model;
}

bool EditFactory::hasModel(const QString &name)
{
    if (isTestModel(name))
        return true;
    const editfactory::Entry *entry = editfactory::find(name);
    return entry && entry->maker;
}

bool EditFactory::isEditable(const QString &name, bool isNew)
{
    using R = RightsChecker;
    const R *rights = R::getInstance();
    if (name == QLatin1StringView("changes_log"))
        return false;
    if (name == QLatin1StringView("order_dispatch") || name == QLatin1StringView("dispatch_empty_move"))
        return rights->hasRight(R::OrderDispatch);
    if (name == QLatin1StringView("driver_charges"))
        return rights->hasRight(R::DriverChargesEdit) || rights->hasRight(R::OrderExtraPay)
            || rights->hasRight(R::Settlements);
    if (name == QLatin1StringView("truck_charges"))
        return rights->hasRight(R::TruckChargesEdit);
    if (name == QLatin1StringView("trailer_charges"))
        return rights->hasRight(R::TrailerChargesEdit);

    // A key the rights catalogue does not know guards nothing: windows such
    // as a record's comments or files, the movements or the preferences have
    // no right of their own and are open to whoever opens them.
    const auto holds = [rights](const QString &key) {
        return rights->string2right(key) == R::Empty || rights->hasRight(key);
    };
    const QString prefix = rightName(name);
    const bool mayEdit = holds(prefix + QLatin1StringView("_edit"));
    if (!isNew)
        return mayEdit;
    const bool mayAdd = holds(prefix + QLatin1StringView("_add"));
    return prefix == name ? mayAdd : mayAdd || mayEdit;
}

QString EditFactory::rightName(const QString &name)
{
    // The first rule that fits wins, so "truck_recurring_charges" belongs to
    // trucks and "driver_recurring_charges" to the recurring charges. A
    // staff member's charges keep their own name: the staff-charges rights
    // ("users_charges_*") are not the staff record's, and the charge models
    // check them themselves, so that an accountant who holds them and not
    // Staff: Add/Edit changes a charge.
    static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 12> prefixes { {
        { QLatin1StringView("maintenance_"), QLatin1StringView("maintenances") },
        { QLatin1StringView("work_order_"), QLatin1StringView("work_orders") },
        { QLatin1StringView("settlement_"), QLatin1StringView("settlements") },
        { QLatin1StringView("stock_order_"), QLatin1StringView("stock_orders") },
        { QLatin1StringView("customer_"), QLatin1StringView("customers") },
        { QLatin1StringView("trailer_"), QLatin1StringView("trailers") },
        { QLatin1StringView("truck_"), QLatin1StringView("trucks") },
        { QLatin1StringView("driver_recurring_charges"), QLatin1StringView("recurring_charges") },
        { QLatin1StringView("driver_"), QLatin1StringView("drivers") },
        { QLatin1StringView("carrier_"), QLatin1StringView("carriers") },
        { QLatin1StringView("order_"), QLatin1StringView("orders") },
        // A roadside inspection's violations are edited with the inspection.
        { QLatin1StringView("inspections_"), QLatin1StringView("inspections") },
    } };
    for (const auto &[prefix, right] : prefixes) {
        if (name.startsWith(prefix))
            return right;
    }
    if (name == QLatin1StringView("orders_quote") || name == QLatin1StringView("dispatch_empty_move"))
        return QStringLiteral("orders");
    if (name.startsWith(QLatin1StringView("claim_")))
        return QStringLiteral("claims");
    return name;
}

void EditFactory::setTestModel(const QString &name, TestMaker maker)
{
    if (maker)
        testModels().insert(name, std::move(maker));
    else
        testModels().remove(name);
}

bool EditFactory::isTestModel(const QString &name)
{
    return testModels().contains(name);
}

#include "moc_EditFactory.cpp"

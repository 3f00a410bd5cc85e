// The tab tables of UserModel: the user's charges, recurring charges and
// settlements, their counters, and the operations on charges.

#include "UserModel.h"

#include "models/settlements/UserSettlementsListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using C = SqlTableColumn;

// One column of a table as plain data. The title is the untranslated source text; attributes and
// alignment are raw bit sums that become QFlags only when userModelTabsColumnsOf() builds the
// column.
struct UserModelTabsColumnSpec
{
    const char *title;
    const char *key;
    int width;
    int attributes;
    int alignment;
    C::Type type;
};

// Turns the specs into columns in list order. Titles are looked up here, in the language active at
// the call, and the context "UserModel" has to match the one in QT_TRANSLATE_NOOP, or the lookup
// finds nothing and the English text is shown.
ColumnsModel *userModelTabsColumnsOf(std::initializer_list<UserModelTabsColumnSpec> specs, QObject *parent)
{
    auto *columns = new ColumnsModel(parent);
    for (const UserModelTabsColumnSpec &s : specs)
        columns->addColumn(new C(C::AUTO_ID, QCoreApplication::translate("UserModel", s.title),
            QString::fromLatin1(s.key), s.width, QFlags<C::Attribute>::fromInt(s.attributes),
            QFlags<Qt::AlignmentFlag>::fromInt(s.alignment), s.type, 2));
    return columns;
}

} // namespace

// Has to run before onIdChanged(), loadTabsCounters() and the charge operations, which use the
// three tables without a null check. The tables are children of this model and are destroyed with
// it. The attribute numbers add up from 1 for sortable, 4 for required and 8 for shown, so 13 is 1
// + 4 + 8 and 9 is 1 + 8; the centred 132 is 4 (horizontal) + 128 (vertical).
void UserModel::createTables()
{
    // 13: sortable, required, shown; 9: sortable, shown; 1: sortable, hidden.
    // 1: left; 132: centred.
    m_chargesModel = new HttpTableListModel(QStringLiteral("user_charges"), this);
    m_chargesModel->setColumns(
        userModelTabsColumnsOf(
            {
                { QT_TRANSLATE_NOOP("UserModel", "ID"), "id", 50, 13, 1, C::None },
                { QT_TRANSLATE_NOOP("UserModel", "Type"), "type", 110, 9, 1, C::DriverRecurringChargeType },
                { QT_TRANSLATE_NOOP("UserModel", "Recurring Charge ID"), "recurringChargeId", 170, 9, 1,
                    C::None },
                { QT_TRANSLATE_NOOP("UserModel", "Order ID"), "orderId", 170, 9, 1, C::None },
                { QT_TRANSLATE_NOOP("UserModel", "Date"), "date", 100, 9, 132, C::Date },
                { QT_TRANSLATE_NOOP("UserModel", "Rate"), "rate", 110, 9, 1, C::Money },
                { QT_TRANSLATE_NOOP("UserModel", "Invoicing Company"), "invoicingCompanyName", 150, 9, 1,
                    C::None },
                { QT_TRANSLATE_NOOP("UserModel", "Expense Account"), "expenseAccountName", 150, 9, 1,
                    C::None },
                { QT_TRANSLATE_NOOP("UserModel", "Description"), "description", 500, 9, 1, C::None },
            },
            nullptr),
        QStringLiteral("user_charges"), true);
    // Newest charge first; the key has to be one of the column keys given above.
    m_chargesModel->setDefaultSort(QStringLiteral("date"), Qt::DescendingOrder);
    m_chargesModel->setLimitCount(25);

    m_recurringChargesModel = new HttpTableListModel(QStringLiteral("user_recurring_charges"), this);
    m_recurringChargesModel->setColumns(
        userModelTabsColumnsOf(
            {
                { QT_TRANSLATE_NOOP("UserModel", "ID"), "id", 50, 13, 1, C::None },
                { QT_TRANSLATE_NOOP("UserModel", "Type"), "type", 110, 9, 1, C::DriverRecurringChargeType },
                { QT_TRANSLATE_NOOP("UserModel", "Start Date"), "dateFrom", 100, 9, 132, C::Date },
                { QT_TRANSLATE_NOOP("UserModel", "End Date"), "dateTo", 100, 9, 132, C::Date },
                { QT_TRANSLATE_NOOP("UserModel", "Rate"), "rate", 110, 9, 1, C::Money },
                { QT_TRANSLATE_NOOP("UserModel", "Invoicing Company"), "invoicingCompanyName", 150, 1, 1,
                    C::None },
                { QT_TRANSLATE_NOOP("UserModel", "Expense Account"), "expenseAccountName", 150, 1, 1,
                    C::None },
                { QT_TRANSLATE_NOOP("UserModel", "Frequency"), "recurring", 100, 9, 1,
                    C::DriverRecurringChargeRecurring },
                { QT_TRANSLATE_NOOP("UserModel", "Charge Day"), "deductionDay", 100, 1, 132,
                    C::DriverRecurringChargeDay },
                { QT_TRANSLATE_NOOP("UserModel", "Description"), "description", 500, 9, 1, C::None },
            },
            nullptr),
        QStringLiteral("user_recurring_charges"), true);
    // Newest start first ("date" is none of its columns).
    m_recurringChargesModel->setDefaultSort(QStringLiteral("dateFrom"), Qt::DescendingOrder);
    m_recurringChargesModel->setLimitCount(25);

    // Columns, default sort and limit are set here for the two charge tables only; this one is
    // just created with its parent.
    m_settlementsModel = new UserSettlementsListModel(this);
}

TableModel *UserModel::chargesModel() const
{
    return m_chargesModel;
}

TableModel *UserModel::recurringChargesModel() const
{
    return m_recurringChargesModel;
}

TableModel *UserModel::settlementsModel() const
{
    return m_settlementsModel;
}

// Points all three tables at the current record. Each gets the id as foreign key, its own path
// (for user 42, users/42/charges) and a counter key. No select() is called here, so reading the
// rows is left to other code.
void UserModel::onIdChanged()
{
    const QString id = itemId();
    m_chargesModel->setForeignKey(id);
    m_chargesModel->setPath(HttpPath::format(u"users/%1/charges", id));
    // The counter keys set in this method are the same names that loadTabsCounters() reads from
    // its reply; a renamed counter has to change in both places.
    m_chargesModel->setCounterKey(QStringLiteral("charges"));

    m_recurringChargesModel->setForeignKey(id);
    m_recurringChargesModel->setPath(HttpPath::format(u"users/%1/recurring-charges", id));
    m_recurringChargesModel->setCounterKey(QStringLiteral("recurringCharges"));

    // Limits the settlements to this user. Each call makes a new filter from the current id,
    // parented to the table so that it goes no later than the table does.
    m_settlementsModel->setFilterModel(
        new TableFilterModel({ { QStringLiteral("UserID"), QVariant(id) } }, m_settlementsModel));
    m_settlementsModel->setForeignKey(id);
    m_settlementsModel->setPath(HttpPath::format(u"users/%1/settlements", id));
    m_settlementsModel->setCounterKey(QStringLiteral("settlements"));
}

// Fetches the counts of all three tabs with one request, so the totals can be set without reading
// any table's rows.
void UserModel::loadTabsCounters()
{
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess() || !result.parser)
                return; // the counters keep their former values
            const QVariantMap counters = result.parser->first();
            // A key that is absent from the reply reads as 0: with charges 12 and recurringCharges
            // 3 alone, the settlements total becomes 0.
            m_chargesModel->setTotalCount(counters.value(QStringLiteral("charges")).toInt());
            m_recurringChargesModel->setTotalCount(
                counters.value(QStringLiteral("recurringCharges")).toInt());
            m_settlementsModel->setTotalCount(counters.value(QStringLiteral("settlements")).toInt());
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"users/%1/counters", itemId()));
}

// In the template %1 takes the user and %2 the charge. The table passed along is the one read
// again after success.
void UserModel::deleteCharge(const QString &id)
{
    deleteResource(id, QStringLiteral("users/%1/charges/%2"), m_chargesModel);
}

void UserModel::deleteRecurringCharge(const QString &id)
{
    deleteResource(id, QStringLiteral("users/%1/recurring-charges/%2"), m_recurringChargesModel);
}

// Shared by both kinds of charge. The row is not taken out locally: the service deletes it and the
// table is then read again, so a refused delete leaves the table as it was and reports the error.
// User 42 and id 7 with the charges template give users/42/charges/7.
void UserModel::deleteResource(const QString &id, const QString &pathTemplate, HttpTableListModel *table)
{
    const QString user = pathId();
    // Both ids go into the path, so an invalid charge id or a record without a path id ends here
    // silently, with no request and no error signal.
    if (!DB::ForeignKey(id).isValid() || user.isEmpty())
        return;
    // Becomes null if the table is destroyed while the request is under way; a plain pointer
    // captured by the handler would dangle.
    QPointer<HttpTableListModel> target(table);
    HttpRequest *request = newRequest();
    // Queued, so the handler runs from the event loop and not inside the request's own signal.
    // With this model as context, the call is dropped if the model is gone by then.
    connect(
        request, &HttpRequest::finished, this,
        [this, target](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            if (target)
                target->select();
        },
        Qt::QueuedConnection);
    request->deleteResource(HttpPath::format(pathTemplate, user, id));
}

// Asks the service to create charges from the user's recurring ones. The charges table is read
// again, not the recurring one, since that is where the new rows belong.
void UserModel::createRecurringCharges()
{
    const QString user = pathId();
    if (user.isEmpty())
        return; // a new user has no charges to create yet
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess())
            m_chargesModel->select();
    });
    // The path alone says whose charges to create; the parameters stay empty.
    request->post(HttpPath::format(u"users/%1/recurring-charges/create-charges", user), HttpParams(), 0);
}

// The tab tables of CustomerModel (files and contacts), their paths once the
// customer has an id, their counters, the contact deletion, the orders filter
// and the form's field settings.

#include "CustomerModel.h"

#include "models/files/FilesListHttpModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TabTables.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>

namespace {

using C = SqlTableColumn;

// One column of a tab table as plain data. The title stays untranslated here, and key becomes the
// column's name in Latin-1.
struct CustomerModelTablesColumnSpec
{
    const char *title;
    const char *key;
    int width;
    // The value is a sum of flags, so 13 and 9 differ by 4, the flag that makes a column required.
    // It is turned into C::Attribute flags by fromInt(), which does not check it.
    int attributes; // 13 sortable, required, shown; 9 sortable, shown
    Qt::Alignment alignment;
    C::Type type;
};

using TabTables::centre;
using TabTables::left;

// Marks a literal for the translation tools and leaves it as it is, so the tables can hold plain
// const char pointers. The context named here has to be the one passed to translate() at run time,
// or the lookup finds no translation.
#define T(text) QT_TRANSLATE_NOOP("CustomerModel", text)

// Builds the columns in the order of the list, translating each title as it goes, in the language
// installed at that moment. The ColumnsModel is made without a parent and the pointer is handed to
// the caller, here createTables(), which passes it straight on to a table model.
ColumnsModel *customerModelTablesColumnsOf(std::initializer_list<CustomerModelTablesColumnSpec> specs)
{
    auto *columns = new ColumnsModel;
    for (const CustomerModelTablesColumnSpec &s : specs)
        columns->addColumn(new C(C::AUTO_ID, QCoreApplication::translate("CustomerModel", s.title),
            QString::fromLatin1(s.key), s.width, QFlags<C::Attribute>::fromInt(s.attributes), s.alignment,
            s.type, 2));
    return columns;
}

} // namespace

// Creates both tab models with this object as their parent. It has to run before onIdChanged() and
// loadTabsCounters(), which use the two pointers without checking them. No customer id is needed
// yet: onIdChanged() supplies the keys and the path.
void CustomerModel::createTables()
{
    m_filesModel = new FilesListHttpModel(QStringLiteral("customer_files"), this);
    m_contactsModel = new HttpTableListModel(QStringLiteral("customer_contacts"), this);
    m_filesModel->initColumns(customerModelTablesColumnsOf({
        { T("ID"), "id", 50, 13, left, C::None },
        { T("Date"), "date", 130, 9, centre, C::DateTime },
        { T("Name"), "name", 250, 13, left, C::None },
        { T("Expiration"), "expiration", 110, 13, centre, C::Date },
        { T("Comments"), "comments", 500, 9, left, C::None },
    }));
    m_contactsModel->setColumns(customerModelTablesColumnsOf({
                                    { T("ID"), "id", 50, 13, left, C::None },
                                    { T("Name"), "name", 130, 9, left, C::None },
                                    { T("Title"), "title", 130, 9, left, C::None },
                                    { T("Phone"), "phone", 130, 9, left, C::PhoneNumber },
                                    { T("Fax"), "fax", 130, 9, left, C::PhoneNumber },
                                    { T("Email"), "email", 130, 9, left, C::None },
                                    { T("Notes"), "comments", 500, 9, left, C::None },
                                }),
        QStringLiteral("customer_contacts"), true);
    // Contacts come with the highest id first, 25 being the limit count set below.
    m_contactsModel->setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    m_contactsModel->setTable(QStringLiteral("customer_contacts"));
    m_contactsModel->setLimitCount(25);
}

TableModel *CustomerModel::filesModel() const
{
    return m_filesModel;
}

TableModel *CustomerModel::contactsModel() const
{
    return m_contactsModel;
}

// Points both tabs at the current customer. With the id 42 the contacts path becomes
// customers/42/contacts; with an id that is no valid foreign key it becomes a null string. The
// files model gets the id in either case, together with the table name its key refers to.
void CustomerModel::onIdChanged()
{
    const QString id = itemId();
    m_filesModel->setForeignKeys(QStringLiteral("customers"), id);
    // A customer not saved yet has no contacts to list: the table gets no path.
    m_contactsModel->setForeignKey(id);
    m_contactsModel->setPath(
        DB::ForeignKey(id).isValid() ? HttpPath::format(u"customers/%1/contacts", itemId()) : QString());
    m_contactsModel->setCounterKey(QStringLiteral("contacts"));
}

// Fetches the totals of both tabs in one request. For a customer without a valid id nothing is
// sent and the counters stay as they are.
void CustomerModel::loadTabsCounters()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = newRequest();
    // The connection is made before get(), so the reply cannot be missed. Having this object as
    // its context, it ends with the model, and the lambda never runs on a destroyed one.
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess())
                return; // the counters keep their former values
            // A successful reply without a parser gives an empty map, and toInt() turns a missing
            // counter into 0, so both totals are then set to 0.
            const QVariantMap counters = result.parser ? result.parser->first() : QVariantMap();
            m_filesModel->setTotalCount(counters.value(QStringLiteral("files")).toInt());
            m_contactsModel->setTotalCount(counters.value(QStringLiteral("contacts")).toInt());
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"customers/%1/counters", itemId()));
}

// Deletes a contact on the service and then has the list selected again, instead of taking the row
// out locally. A failure leaves the list alone and is reported by the error() signal.
void CustomerModel::deleteContact(QString id)
{
    // Both ids become segments of the path, so the request is only built when each is a valid key.
    if (!DB::ForeignKey(id).isValid() || !DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (result.isSuccess())
                m_contactsModel->select();
            else
                Q_EMIT error(result.errorText, TextNormal);
        },
        Qt::QueuedConnection);
    request->deleteResource(HttpPath::format(u"customers/%1/contacts/%2", itemId(), id));
}

// Builds a filter with the single condition BillCustomerID = the customer's id. Each call makes a
// new filter without a parent, and no pointer to it is kept here. The id is read during the call.
TableFilterModel *CustomerModel::ordersFilterModel() const
{
    auto *filter = new TableFilterModel;
    auto *customer = new TableFilterColumn;
    customer->setName(QStringLiteral("BillCustomerID"));
    customer->setValue(itemId());
    customer->setOperation(QStringLiteral("="));
    customer->setCondition(QStringLiteral("AND"));
    filter->add(customer);
    return filter;
}

void CustomerModel::initFieldsModel()
{
    // The frame asks again whenever the table name is set: the fields are there once.
    if (fieldsModel()->rowCount() > 0)
        return;
    // Options: 1 the company may hide the field, 2 make it required, 3 both.
    struct Field
    {
        const char *name;
        const char *title;
        // Two bits: Address has 2, so it can be made required but not hidden, while
        // BillingInformation has 1, so it can be hidden but not made required.
        int options;
    };
    static constexpr Field fields[] = {
        { "CompanyName", T("Company Name"), 3 },
        { "Address", T("Address"), 2 },
        { "PhoneNumber", T("Phone Number"), 3 },
        { "FaxNumber", T("Fax Number"), 3 },
        { "McNumber", T("MC Number"), 3 },
        { "DotNumber", T("DOT Number"), 3 },
        { "SalesRep", T("Sales Rep"), 3 },
        { "CustomerGroups", T("Customer Groups"), 3 },
        { "BillingInformation", T("Billing Information"), 1 },
        { "BillingMethod", T("Billing Method"), 3 },
        { "BillingType", T("Billing Type"), 3 },
        { "PaymentTerms", T("Payment Terms"), 3 },
        { "Email", T("Email"), 3 },
        { "CreditRating", T("Credit Rating"), 3 },
        { "CreditLimit", T("Credit Limit"), 3 },
        { "Balance", T("Balance"), 3 },
        { "TotalBalance", T("Total Balance"), 3 },
        { "Comments", T("Comments"), 3 },
    };
    // Fields are added in the order of the table. Their titles are translated only now, and
    // because of the row count check above a later call does not translate them again.
    for (const Field &f : fields)
        fieldsModel()->addField(QLatin1String(f.name), QCoreApplication::translate("CustomerModel", f.title),
            EditFieldsModel::EditableOptions::fromInt(f.options), true, false);
}

#undef T

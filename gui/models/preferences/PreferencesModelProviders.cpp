// The company's keys and accounts with outside services: one server paged
// table per kind, and the deletes that reload the table they came from.

#include "PreferencesModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TabTables.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>

namespace {

using C = SqlTableColumn;

// One column of a provider table as plain constant data. addColumn turns it into a real
// SqlTableColumn, so nothing here is translated or allocated yet.
struct PreferencesModelProvidersColumnSpec
{
    // Source text, not the translation; addColumn looks it up when the columns are built.
    const char *title;
    const char *key;
    int width;
    // Raw bits of C::Attribute, which addColumn converts with fromInt. The 9 of a shown column is
    // the bits 8 and 1, the 3 of a hidden one the bits 2 and 1.
    int attributes; // 9 shown, 1 hidden at first, 3 hidden
    Qt::Alignment alignment;
    C::Type type;
};

using TabTables::centre;
using TabTables::left;

// QT_TRANSLATE_NOOP yields the literal unchanged, which lets static data hold it. The context
// named here has to match the one addColumn passes to translate(), or the lookup finds nothing and
// the source text is shown.
#define T(text) QT_TRANSLATE_NOOP("PreferencesModel", text)

// What sets one provider table apart from the others. The paging and the sort column are the same
// for each table and are set in configureProviderTables.
struct TableSpec
{
    const char *table;
    // Used twice: as the path the table model reads from, and as the start of the path
    // deleteProviderRecord sends its delete to.
    const char *path;
    bool defaultSort; // else the id is only the current sort
    // An initializer_list does not own its elements. The column arrays live as long as the static
    // specs array that holds them, so a TableSpec built as a temporary must not be kept through a
    // copy.
    std::initializer_list<PreferencesModelProvidersColumnSpec> columns;
};

// In the order of PreferencesModel::ProviderTable.
const TableSpec &tableSpec(int index)
{
    // Built once, on the first call. The position is the link to the enum: index 0 is api_keys and
    // index 11 is service_providers. A row inserted out of step with ProviderTable would give the
    // tables after it the wrong columns and path, and deletes would go to another kind of record.
    static const TableSpec specs[] = {
        { "api_keys", "api-keys", true,
            { { T("ID"), "id", 50, 9, left, C::None }, { T("Name"), "name", 130, 9, left, C::None },
                { T("Type"), "type", 70, 9, left, C::ApiKeyType },
                { T("Service"), "service", 80, 9, left, C::ApiServiceType },
                { T("Active"), "active", 70, 9, centre, C::YesNo },
                { T("Last Used"), "lastUsedDate", 90, 9, centre, C::Date } } },
        { "eld_providers", "eld-providers", true,
            { { T("ID"), "id", 50, 9, left, C::None }, { T("Name"), "name", 200, 9, left, C::None },
                { T("Provider"), "provider", 110, 9, left, C::EldProvider },
                { T("Active"), "active", 70, 9, centre, C::YesNo },
                { T("Company"), "companyName", 200, 9, left, C::None },
                { T("Automatically import Trucks"), "importTrucks", 220, 9, centre, C::YesNo },
                { T("Automatically import Drivers"), "importDrivers", 220, 9, centre, C::YesNo } } },
        { "quickbooks_providers", "quickbooks-providers", true,
            { { T("ID"), "id", 50, 9, left, C::None }, { T("Company"), "companyName", 200, 9, left, C::None },
                { T("Type"), "type", 70, 9, left, C::QbType },
                { T("Bank Account"), "bankAccount", 150, 1, left, C::None } } },
        { "toll_providers", "toll-providers", true,
            { { T("ID"), "id", 50, 9, left, C::None }, { T("Name"), "name", 200, 9, left, C::None },
                { T("Provider"), "provider", 110, 9, left, C::TollProvider },
                { T("Active"), "active", 70, 9, centre, C::YesNo },
                { T("Start Date"), "startDate", 110, 9, centre, C::Date },
                { T("Status"), "status", 200, 9, left, C::None },
                { T("Last Connection Date"), "lastConnectionDate", 160, 9, centre, C::DateTime } } },
        { "factoring_providers", "factoring-providers", false,
            { { T("ID"), "id", 50, 9, left, C::None },
                { T("Invoicing Company"), "invoicingCompany", 150, 9, left, C::None },
                { T("Provider"), "provider", 110, 9, left, C::FactoringProvider },
                { T("Email"), "email", 130, 1, left, C::None },
                { T("User"), "user", 130, 1, left, C::None } } },
        { "load_boards", "load-board-providers", true,
            { { T("ID"), "id", 50, 9, left, C::None }, { T("Name"), "name", 200, 9, left, C::None },
                { T("Provider"), "provider", 150, 9, centre, C::LoadBoardProvider },
                { T("Customer"), "customerName", 200, 3, left, C::None },
                { T("Invoicing Company"), "companyName", 200, 9, left, C::None },
                { T("Active"), "active", 70, 9, centre, C::YesNo } } },
        { "fuel_card_providers", "fuel-card-providers", true,
            { { T("ID"), "id", 50, 9, left, C::None }, { T("Name"), "name", 200, 9, left, C::None },
                { T("Provider"), "provider", 110, 9, left, C::FuelCardsProvider },
                { T("Active"), "active", 70, 9, centre, C::YesNo },
                { T("Status"), "status", 200, 9, left, C::None },
                { T("Last Connection Date"), "lastConnectionDate", 160, 9, centre, C::DateTime } } },
        { "email_smtp_providers", "email-smtp-providers", true,
            { { T("ID"), "id", 50, 9, left, C::None }, { T("Type"), "type", 100, 9, left, C::SmtpType },
                { T("User"), "userName", 150, 9, left, C::None },
                { T("Invoicing Company"), "companyName", 200, 9, left, C::None },
                { T("Username"), "emailSmtpUsername", 150, 9, left, C::None },
                { T("Email From"), "emailFrom", 200, 9, left, C::None },
                { T("Sender Display Name"), "senderDisplayName", 200, 9, left, C::None },
                { T("Reply-To"), "emailReplyTo", 200, 9, left, C::None },
                { T("Mail Server"), "emailSmtpHost", 220, 1, left, C::None },
                { T("Port"), "emailSmtpPort", 50, 1, left, C::None },
                { T("Encryption"), "emailSmtpEncryption", 50, 1, centre, C::YesNo } } },
        { "edi_providers", "edi-providers", false,
            { { T("ID"), "id", 50, 9, left, C::None }, { T("Name"), "name", 200, 9, left, C::None },
                { T("Active"), "active", 70, 9, centre, C::YesNo },
                { T("Invoicing Company"), "companyName", 200, 9, left, C::None },
                { T("Url"), "url", 200, 9, left, C::None } } },
        { "express_code_providers", "express-code-providers", false,
            { { T("ID"), "id", 50, 9, left, C::None }, { T("Name"), "name", 200, 9, left, C::None },
                { T("Active"), "active", 70, 9, centre, C::YesNo },
                { T("Invoicing Company"), "companyName", 200, 9, left, C::None },
                { T("Type"), "type", 130, 9, centre, C::ExpressCodeType } } },
        { "edi_partnerships", "edi-partnerships", false,
            { { T("ID"), "id", 50, 9, left, C::None },
                { T("Provider"), "providerName", 200, 9, left, C::None },
                { T("Customer"), "customerName", 200, 9, left, C::None },
                { T("Partnership ID"), "partnershipId", 100, 9, left, C::None },
                { T("Update Interval"), "updateInterval", 100, 1, left, C::EdiUpdateInterval } } },
        { "service_providers", "service-providers", true,
            { { T("ID"), "id", 50, 9, left, C::None }, { T("Active"), "active", 70, 9, centre, C::YesNo },
                { T("Type"), "type", 110, 9, left, C::ServiceType },
                { T("Login"), "login", 250, 9, left, C::None } } },
    };
    // The index is not checked, so it has to stay below the number of rows above, and
    // ProviderTableCount must not exceed that number. The reference stays valid because specs is
    // static.
    return specs[index];
}

// Only the service's own staff (user 0) see whether an account is a sandbox.
constexpr PreferencesModelProvidersColumnSpec sandboxColumn { T("Sandbox"), "sandbox", 90, 9, centre,
    C::YesNo };

// Builds one column from its description and appends it, so the order of the calls is the order of
// the columns. For the Port row of the SMTP table this gives the translated title, the key
// emailSmtpPort, a width of 50 and the attribute 1, hidden at first.
void addColumn(ColumnsModel *columns, const PreferencesModelProvidersColumnSpec &s)
{
    columns->addColumn(new C(C::AUTO_ID, QCoreApplication::translate("PreferencesModel", s.title),
        QString::fromLatin1(s.key), s.width, QFlags<C::Attribute>::fromInt(s.attributes), s.alignment, s.type,
        2));
}

} // namespace

// Creates the models with just their table names. It has to run before configureProviderTables and
// deleteProviderRecord, which use these pointers without a null check.
void PreferencesModel::createProviderTables()
{
    for (int i = 0; i < ProviderTableCount; ++i)
        m_providerTables[i] = new HttpTableListModel(QString::fromLatin1(tableSpec(i).table), this);
}

// Gives the models from createProviderTables their columns, sort, page size and path. This is a
// separate step because the columns depend on the user id, which is read at the time of the call.
void PreferencesModel::configureProviderTables()
{
    const bool serviceStaff = RightsChecker::getInstance()->getUserId() == 0;
    for (int i = 0; i < ProviderTableCount; ++i) {
        const TableSpec &spec = tableSpec(i);
        const QString table = QString::fromLatin1(spec.table);
        auto *columns = new ColumnsModel;
        for (const PreferencesModelProvidersColumnSpec &column : spec.columns)
            addColumn(columns, column);
        // Appended after the columns of the table description, so user 0 gets five columns in this
        // table with Sandbox last, and other users get four.
        if (i == ServiceProviders && serviceStaff)
            addColumn(columns, sandboxColumn);
        HttpTableListModel *model = m_providerTables[i];
        model->setColumns(columns, table, true);
        // Both branches sort by ascending id. For example, api_keys takes it as its default sort,
        // while factoring_providers takes it as the current sort.
        if (spec.defaultSort)
            model->setDefaultSort(QStringLiteral("id"), Qt::AscendingOrder);
        else
            model->setSort(QStringLiteral("id"), Qt::AscendingOrder);
        model->setLimitCount(25);
        model->setPath(QString::fromLatin1(spec.path));
    }
}

// Deletes one record on the service and reloads its table once that has succeeded. An id that is
// not a valid key ends the call silently, with neither a request nor an error. The table value
// indexes both the descriptions and the models, so it must be a real table and not
// ProviderTableCount.
void PreferencesModel::deleteProviderRecord(ProviderTable table, const QString &id)
{
    if (!DB::ForeignKey(id).isValid())
        return;
    // The id is one path segment, whatever text the page passes.
    const QString path = HttpPath::of(QString::fromLatin1(tableSpec(table).path), id);
    auto *request = new HttpRequest;
    // Nothing here deletes the request; this leaves its cleanup to the request itself.
    request->setAutoDelete(true);
    HttpTableListModel *model = m_providerTables[table];
    // Passing this as the context object makes Qt drop the connection when the preferences model
    // is destroyed, so the captured pointer is not used after that.
    connect(request, &HttpRequest::finished, this, [this, model](const HttpResult &result) {
        // The rows change through a reload alone, so after a refused delete the record stays in
        // the table and the page gets the service's error text.
        if (result.isSuccess())
            model->select();
        else
            Q_EMIT error(result.errorText, TextNormal);
    });
    // Sent after the connection is made, so the answer cannot arrive unheard.
    request->deleteResource(path);
}

#undef T

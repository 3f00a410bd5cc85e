// The company's keys and accounts with outside services: one server paged
// table per kind, and the deletes that reload the table they came from.

#include "PreferencesModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>

namespace {

using C = SqlTableColumn;

struct ColumnSpec
{
    const char *title;
    const char *key;
    int width;
    int attributes; // 9 shown, 1 hidden at first, 3 hidden
    int alignment;  // 1 left, 132 centred
    C::Type type;
};

constexpr int L = 1, M = 132;

#define T(text) QT_TRANSLATE_NOOP("PreferencesModel", text)

struct TableSpec
{
    const char *table;
    const char *path;
    bool defaultSort; // else the id is only the current sort
    std::initializer_list<ColumnSpec> columns;
};

// In the order of PreferencesModel::ProviderTable.
const TableSpec &tableSpec(int index)
{
    static const TableSpec specs[] = {
        { "api_keys", "api-keys", true,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Name"), "name", 130, 9, L, C::None },
                { T("Type"), "type", 70, 9, L, C::ApiKeyType },
                { T("Service"), "service", 80, 9, L, C::ApiServiceType },
                { T("Active"), "active", 70, 9, M, C::YesNo },
                { T("Last Used"), "lastUsedDate", 90, 9, M, C::Date } } },
        { "eld_providers", "eld-providers", true,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Name"), "name", 200, 9, L, C::None },
                { T("Provider"), "provider", 110, 9, L, C::EldProvider },
                { T("Active"), "active", 70, 9, M, C::YesNo },
                { T("Company"), "companyName", 200, 9, L, C::None },
                { T("Automatically import Trucks"), "importTrucks", 220, 9, M, C::YesNo },
                { T("Automatically import Drivers"), "importDrivers", 220, 9, M, C::YesNo } } },
        { "quickbooks_providers", "quickbooks-providers", true,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Company"), "companyName", 200, 9, L, C::None },
                { T("Type"), "type", 70, 9, L, C::QbType },
                { T("Bank Account"), "bankAccount", 150, 1, L, C::None } } },
        { "toll_providers", "toll-providers", true,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Name"), "name", 200, 9, L, C::None },
                { T("Provider"), "provider", 110, 9, L, C::TollProvider },
                { T("Active"), "active", 70, 9, M, C::YesNo },
                { T("Start Date"), "startDate", 110, 9, M, C::Date },
                { T("Status"), "status", 200, 9, L, C::None },
                { T("Last Connection Date"), "lastConnectionDate", 160, 9, M, C::DateTime } } },
        { "factoring_providers", "factoring-providers", false,
            { { T("ID"), "id", 50, 9, L, C::None },
                { T("Invoicing Company"), "invoicingCompany", 150, 9, L, C::None },
                { T("Provider"), "provider", 110, 9, L, C::FactoringProvider },
                { T("Email"), "email", 130, 1, L, C::None }, { T("User"), "user", 130, 1, L, C::None } } },
        { "load_boards", "load-board-providers", true,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Name"), "name", 200, 9, L, C::None },
                { T("Provider"), "provider", 150, 9, M, C::LoadBoardProvider },
                { T("Customer"), "customerName", 200, 3, L, C::None },
                { T("Invoicing Company"), "companyName", 200, 9, L, C::None },
                { T("Active"), "active", 70, 9, M, C::YesNo } } },
        { "fuel_card_providers", "fuel-card-providers", true,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Name"), "name", 200, 9, L, C::None },
                { T("Provider"), "provider", 110, 9, L, C::FuelCardsProvider },
                { T("Active"), "active", 70, 9, M, C::YesNo }, { T("Status"), "status", 200, 9, L, C::None },
                { T("Last Connection Date"), "lastConnectionDate", 160, 9, M, C::DateTime } } },
        { "email_smtp_providers", "email-smtp-providers", true,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Type"), "type", 100, 9, L, C::SmtpType },
                { T("User"), "userName", 150, 9, L, C::None },
                { T("Invoicing Company"), "companyName", 200, 9, L, C::None },
                { T("Username"), "emailSmtpUsername", 150, 9, L, C::None },
                { T("Email From"), "emailFrom", 200, 9, L, C::None },
                { T("Sender Display Name"), "senderDisplayName", 200, 9, L, C::None },
                { T("Reply-To"), "emailReplyTo", 200, 9, L, C::None },
                { T("Mail Server"), "emailSmtpHost", 220, 1, L, C::None },
                { T("Port"), "emailSmtpPort", 50, 1, L, C::None },
                { T("Encryption"), "emailSmtpEncryption", 50, 1, M, C::YesNo } } },
        { "edi_providers", "edi-providers", false,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Name"), "name", 200, 9, L, C::None },
                { T("Active"), "active", 70, 9, M, C::YesNo },
                { T("Invoicing Company"), "companyName", 200, 9, L, C::None },
                { T("Url"), "url", 200, 9, L, C::None } } },
        { "express_code_providers", "express-code-providers", false,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Name"), "name", 200, 9, L, C::None },
                { T("Active"), "active", 70, 9, M, C::YesNo },
                { T("Invoicing Company"), "companyName", 200, 9, L, C::None },
                { T("Type"), "type", 130, 9, M, C::ExpressCodeType } } },
        { "edi_partnerships", "edi-partnerships", false,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Provider"), "providerName", 200, 9, L, C::None },
                { T("Customer"), "customerName", 200, 9, L, C::None },
                { T("Partnership ID"), "partnershipId", 100, 9, L, C::None },
                { T("Update Interval"), "updateInterval", 100, 1, L, C::EdiUpdateInterval } } },
        { "service_providers", "service-providers", true,
            { { T("ID"), "id", 50, 9, L, C::None }, { T("Active"), "active", 70, 9, M, C::YesNo },
                { T("Type"), "type", 110, 9, L, C::ServiceType },
                { T("Login"), "login", 250, 9, L, C::None } } },
    };
    return specs[index];
}

// Only the service's own staff (user 0) see whether an account is a sandbox.
constexpr ColumnSpec sandboxColumn { T("Sandbox"), "sandbox", 90, 9, M, C::YesNo };

void addColumn(ColumnsModel *columns, const ColumnSpec &s)
{
    columns->addColumn(new C(C::AUTO_ID, QCoreApplication::translate("PreferencesModel", s.title),
        QString::fromLatin1(s.key), s.width, QFlags<C::Attribute>::fromInt(s.attributes),
        QFlags<Qt::AlignmentFlag>::fromInt(s.alignment), s.type, 2));
}

} // namespace

void PreferencesModel::createProviderTables()
{
    for (int i = 0; i < ProviderTableCount; ++i)
        m_providerTables[i] = new HttpTableListModel(QString::fromLatin1(tableSpec(i).table), this);
}

void PreferencesModel::configureProviderTables()
{
    const bool serviceStaff = RightsChecker::getInstance()->getUserId() == 0;
    for (int i = 0; i < ProviderTableCount; ++i) {
        const TableSpec &spec = tableSpec(i);
        const QString table = QString::fromLatin1(spec.table);
        auto *columns = new ColumnsModel;
        for (const ColumnSpec &column : spec.columns)
            addColumn(columns, column);
        if (i == ServiceProviders && serviceStaff)
            addColumn(columns, sandboxColumn);
        HttpTableListModel *model = m_providerTables[i];
        model->setColumns(columns, table, true);
        if (spec.defaultSort)
            model->setDefaultSort(QStringLiteral("id"), Qt::AscendingOrder);
        else
            model->setSort(QStringLiteral("id"), Qt::AscendingOrder);
        model->setLimitCount(25);
        model->setPath(QString::fromLatin1(spec.path));
    }
}

void PreferencesModel::deleteProviderRecord(ProviderTable table, const QString &id)
{
    if (!DB::ForeignKey(id).isValid())
        return;
    // The id is one path segment, whatever text the page passes.
    const QString path = QStringLiteral("%1/%2").arg(
        QString::fromLatin1(tableSpec(table).path), HttpRequest::percentEncoded(id));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    HttpTableListModel *model = m_providerTables[table];
    connect(request, &HttpRequest::finished, this, [this, model](const HttpResult &result) {
        if (result.isSuccess())
            model->select();
        else
            Q_EMIT error(result.errorText, TextNormal);
    });
    request->deleteResource(path);
}

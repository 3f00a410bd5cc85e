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

using PreferencesModelProvidersC = SqlTableColumn;

struct PreferencesModelProvidersColumnSpec
{
    const char *title;
    const char *key;
    int width;
    int attributes; // 9 shown, 1 hidden at first, 3 hidden
    int alignment;  // 1 left, 132 centred
    PreferencesModelProvidersC::Type type;
};

constexpr int PreferencesModelProvidersL = 1, PreferencesModelProvidersM = 132;

#define T(text) QT_TRANSLATE_NOOP("PreferencesModel", text)

struct TableSpec
{
    const char *table;
    const char *path;
    bool defaultSort; // else the id is only the current sort
    std::initializer_list<PreferencesModelProvidersColumnSpec> columns;
};

// In the order of PreferencesModel::ProviderTable.
const TableSpec &tableSpec(int index)
{
    static const TableSpec specs[] = {
        { "api_keys", "api-keys", true,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Name"), "name", 130, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Type"), "type", 70, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::ApiKeyType },
                { T("Service"), "service", 80, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::ApiServiceType },
                { T("Active"), "active", 70, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo },
                { T("Last Used"), "lastUsedDate", 90, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::Date } } },
        { "eld_providers", "eld-providers", true,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Name"), "name", 200, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Provider"), "provider", 110, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::EldProvider },
                { T("Active"), "active", 70, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo },
                { T("Company"), "companyName", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Automatically import Trucks"), "importTrucks", 220, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo },
                { T("Automatically import Drivers"), "importDrivers", 220, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo } } },
        { "quickbooks_providers", "quickbooks-providers", true,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Company"), "companyName", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Type"), "type", 70, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::QbType },
                { T("Bank Account"), "bankAccount", 150, 1, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None } } },
        { "toll_providers", "toll-providers", true,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Name"), "name", 200, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Provider"), "provider", 110, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::TollProvider },
                { T("Active"), "active", 70, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo },
                { T("Start Date"), "startDate", 110, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::Date },
                { T("Status"), "status", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Last Connection Date"), "lastConnectionDate", 160, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::DateTime } } },
        { "factoring_providers", "factoring-providers", false,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Invoicing Company"), "invoicingCompany", 150, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Provider"), "provider", 110, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::FactoringProvider },
                { T("Email"), "email", 130, 1, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("User"), "user", 130, 1, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None } } },
        { "load_boards", "load-board-providers", true,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Name"), "name", 200, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Provider"), "provider", 150, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::LoadBoardProvider },
                { T("Customer"), "customerName", 200, 3, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Invoicing Company"), "companyName", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Active"), "active", 70, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo } } },
        { "fuel_card_providers", "fuel-card-providers", true,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Name"), "name", 200, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Provider"), "provider", 110, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::FuelCardsProvider },
                { T("Active"), "active", 70, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo },
                { T("Status"), "status", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Last Connection Date"), "lastConnectionDate", 160, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::DateTime } } },
        { "email_smtp_providers", "email-smtp-providers", true,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Type"), "type", 100, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::SmtpType },
                { T("User"), "userName", 150, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Invoicing Company"), "companyName", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Username"), "emailSmtpUsername", 150, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Email From"), "emailFrom", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Sender Display Name"), "senderDisplayName", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Reply-To"), "emailReplyTo", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Mail Server"), "emailSmtpHost", 220, 1, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Port"), "emailSmtpPort", 50, 1, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Encryption"), "emailSmtpEncryption", 50, 1, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo } } },
        { "edi_providers", "edi-providers", false,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Name"), "name", 200, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Active"), "active", 70, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo },
                { T("Invoicing Company"), "companyName", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Url"), "url", 200, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None } } },
        { "express_code_providers", "express-code-providers", false,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Name"), "name", 200, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Active"), "active", 70, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo },
                { T("Invoicing Company"), "companyName", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Type"), "type", 130, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::ExpressCodeType } } },
        { "edi_partnerships", "edi-partnerships", false,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Provider"), "providerName", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Customer"), "customerName", 200, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Partnership ID"), "partnershipId", 100, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None },
                { T("Update Interval"), "updateInterval", 100, 1, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::EdiUpdateInterval } } },
        { "service_providers", "service-providers", true,
            { { T("ID"), "id", 50, 9, PreferencesModelProvidersL, PreferencesModelProvidersC::None },
                { T("Active"), "active", 70, 9, PreferencesModelProvidersM,
                    PreferencesModelProvidersC::YesNo },
                { T("Type"), "type", 110, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::ServiceType },
                { T("Login"), "login", 250, 9, PreferencesModelProvidersL,
                    PreferencesModelProvidersC::None } } },
    };
    return specs[index];
}

// Only the service's own staff (user 0) see whether an account is a sandbox.
constexpr PreferencesModelProvidersColumnSpec sandboxColumn { T("Sandbox"), "sandbox", 90, 9,
    PreferencesModelProvidersM, PreferencesModelProvidersC::YesNo };

void addColumn(ColumnsModel *columns, const PreferencesModelProvidersColumnSpec &s)
{
    columns->addColumn(new PreferencesModelProvidersC(PreferencesModelProvidersC::AUTO_ID,
        QCoreApplication::translate("PreferencesModel", s.title), QString::fromLatin1(s.key), s.width,
        QFlags<PreferencesModelProvidersC::Attribute>::fromInt(s.attributes),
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
        for (const PreferencesModelProvidersColumnSpec &column : spec.columns)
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

#undef T

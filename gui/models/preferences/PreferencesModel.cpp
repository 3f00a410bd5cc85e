/*
 * Moves the preferences between the configuration singleton, the service and the page. loadNew()
 * copies the company-wide values and asks for the companies; their answer fills the per-company
 * maps and starts the highlight and widget managers, while bits in m_modulesToLoad record which
 * answers are still due before loaded() goes out. saveModel() works with a counter instead: each
 * participant ends in saveFinished(), and saved() is emitted when the count reaches zero. The
 * service's configuration report travels apart from the request answers and may overtake them, so
 * state flags pair it with the save or reload it belongs to.
 */
#include "PreferencesModel.h"

#include "HighlightsModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/highlights/HighligtsManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/logging/Logging.h"
#include "tools/timing/Timing.h"
#include "tools/widgets/WidgetsManager.h"

#include <QUrlQuery>

using PreferenceValues::ValueKind;

namespace {
// Free function rather than a captured pointer, so the small reader lambdas below can reach the
// configuration without capturing this.
ConfigurationManager *preferencesModelConfig()
{
    return ConfigurationManager::getInstance();
}
} // namespace

PreferencesModel::PreferencesModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/PreferencesPage.qml"), parent)
    , m_defaultDirectBillingProviderSubject(
          QStringLiteral("<InvDate>,<LoadNumber>,<Customer>,<InvCompany>,<InvNumber>,<InvAmount>"))
{
    createProviderTables();
    createOptionLists();
    createWidgetModels();
    createTemplateChoosers();
    configureProviderTables();
    m_highlightsModel = new HighlightsModel(this);
    connect(m_highlightsModel, &HighlightsModel::error, this,
        [this](const QString &text) { Q_EMIT error(text, TextNormal); });
    connect(m_highlightsModel, &HighlightsModel::saveEnabled, this, &EditModel::saveEnabled);
    // Queued, so a saved() emitted from inside save() is counted only after saveModel() has
    // started all its parts and returned.
    connect(
        m_highlightsModel, &HighlightsModel::saved, this,
        [this] { saveFinished(m_highlightsModel->errorText()); }, Qt::QueuedConnection);
    // Bounds the wait for the service's report after a successful request: on timeout the save
    // ends as if the report had come, with a log line and no error text.
    m_configEventTimer.setSingleShot(true);
    connect(&m_configEventTimer, &QTimer::timeout, this, [this] {
        qCWarning(lcConfig) << "the service did not report the saved configuration in time";
        finishConfigEvent();
    });
    connect(preferencesModelConfig(), &ConfigurationManager::serverConfigReloaded, this,
        &PreferencesModel::handleConfigReloaded);

    // A manager that answers, successfully or not, counts as loaded; the
    // page is never left waiting.
    auto *highlights = HighligtsManager::getInstance();
    connect(highlights, &HighligtsManager::loaded, this, [this] {
        // The rules refresh unless the page holds changes of them; a push
        // while the page is open marks nothing as saved.
        const bool loading = m_modulesToLoad & HighlightsModule;
        // The loading bit is read before checkModulesLoaded() clears it; read afterwards, a load
        // and a later push would look alike. When reload() returns false, saveEnabled(false) is
        // not emitted and pending rule edits stay savable.
        const bool refreshed = m_highlightsModel->reload();
        checkModulesLoaded(HighlightsModule);
        if (loading && refreshed)
            Q_EMIT saveEnabled(false);
    });
    connect(highlights, &HighligtsManager::error, this, [this](const QString &text) {
        Q_EMIT error(text, TextNormal);
        checkModulesLoaded(HighlightsModule);
    });
    auto *widgets = WidgetsManager::getInstance();
    connect(widgets, &WidgetsManager::loaded, this, [this] {
        // The argument is worked out before the next call clears the widget bit. During a load the
        // bit is set, so keepEdits is false and the stored settings replace what is shown; for a
        // later push it is true.
        takeWidgetSettings(!(m_modulesToLoad & WidgetsModule));
        checkModulesLoaded(WidgetsModule);
    });
    connect(widgets, &WidgetsManager::error, this, [this](const QString &text) {
        Q_EMIT error(text, TextNormal);
        checkModulesLoaded(WidgetsModule);
    });
}

void PreferencesModel::setAccountingInvoicingCompany(uint id)
{
    // Writing the id already held emits nothing, which lets a two-way binding with the page
    // settle.
    if (m_accountingInvoicingCompany == id)
        return;
    m_accountingInvoicingCompany = id;
    Q_EMIT accountingInvoicingCompanyChanged();
}

// Generates a setter that emits its signal only on a real change, and after the member holds the
// new value, so a handler reading the property sees it. The type argument must match the header's
// declaration exactly, hence const QString & for texts.
#define FERROW_PREFERENCE_SETTER(setter, type, member, signal)                                               \
    void PreferencesModel::setter(type value)                                                                \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT signal();                                                                                     \
    }
// These two change the chosen id and nothing else; the values on the page follow once the matching
// fill method runs.
FERROW_PREFERENCE_SETTER(setShopInvoicingCompany, uint, m_shopInvoicingCompany, dataChanged)
FERROW_PREFERENCE_SETTER(setBolInvoicingCompany, uint, m_bolInvoicingCompany, dataChanged)
FERROW_PREFERENCE_SETTER(
    setTemplateOrderGroup, const QString &, m_templateOrderGroup, templateOrderGroupChanged)
FERROW_PREFERENCE_SETTER(
    setTemplateDriverGroup, const QString &, m_templateDriverGroup, templateDriverGroupChanged)
FERROW_PREFERENCE_SETTER(setShopActivePrinter, const QString &, m_shopActivePrinter, dataChanged)
FERROW_PREFERENCE_SETTER(setShopPrinterPaperWidth, double, m_shopPrinterPaperWidth, dataChanged)
FERROW_PREFERENCE_SETTER(setShopPrinterPaperHeight, double, m_shopPrinterPaperHeight, dataChanged)
#undef FERROW_PREFERENCE_SETTER

void PreferencesModel::loadNew()
{
    m_modulesToLoad = CompaniesModule | HighlightsModule | WidgetsModule;
    // A load (the first, or one after "Reload config") shows what the
    // service holds: nothing shown before is filed over the loaded values.
    takeStoredCompanyValues();
    const uint id = preferencesModelConfig()->getValue(ConfigurationManager::CompanyID).toUInt();
    if (id != 0)
        m_values.insert(ConfigurationManager::CompanyID, id);
    else
        setCompanyName(preferencesModelConfig()->getValue(ConfigurationManager::CompanyName).toString());

    for (const PreferenceValues::Entry &entry : PreferenceValues::wholeCompany()) {
        // Both were settled above, so the generic copy must not touch them.
        if (entry.name == ConfigurationManager::CompanyName || entry.name == ConfigurationManager::CompanyID)
            continue;
        m_values.insert(entry.name,
            PreferenceValues::fromConfig(entry.kind, preferencesModelConfig()->getValue(entry.name)));
    }
    for (const Name name : PreferenceValues::accountingReadAtLoad())
        m_values.insert(name, preferencesModelConfig()->getValue(name).toBool());

    setTemplateOrderGroup(
        preferencesModelConfig()->getValue(ConfigurationManager::TemplateOrderPickup).toString());
    setTemplateDriverGroup(
        preferencesModelConfig()->getValue(ConfigurationManager::TemplateDriverSettlement).toString());
    showDefaultTemplates();

    // Assigned directly, without the setters' signals; the dataChanged() at the end of the load
    // announces these three together.
    m_shopActivePrinter = preferencesModelConfig()->getValue(ConfigurationManager::BarcodePrinter).toString();
    m_shopPrinterPaperWidth
        = preferencesModelConfig()->getValue(ConfigurationManager::BarcodePaperWidth).toDouble();
    m_shopPrinterPaperHeight
        = preferencesModelConfig()->getValue(ConfigurationManager::BarcodePaperHeight).toDouble();

    // Comes last because the rest of the load hangs on its answer: the highlight and widget
    // managers are started from handleCompanies().
    requestCompanies();
}

void PreferencesModel::requestCompanies()
{
    QUrlQuery query;
    // The id is enough, since a company's values are read from the configuration by id and not
    // from this list.
    HttpListRequest::bindFields(query, { QStringLiteral("id") });
    HttpListRequest::bindSearch(query,
        { HttpFilterFormatter::instance()->formatColumnFilter(
            QStringLiteral("active"), HttpFilterFormatter::Equal, 1) });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, &PreferencesModel::handleCompanies, Qt::QueuedConnection);
    request->getList(QStringLiteral("companies"), query);
}

void PreferencesModel::handleCompanies(const HttpResult &result)
{
    // A failed list has no rows: the companies keep what they held.
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const uint id = row.value(QStringLiteral("id")).toUInt();
            // The preferred choice is the configured company, otherwise the row at hand. With
            // companyId() 7 and rows 3 and 7, row 3 already selects 7; with companyId() 0 it
            // selects 3. Later rows find a non-zero choice and leave it, as does a reload.
            const uint chosen = companyId() ? companyId() : id;
            const auto read = [id](const QList<Name> &names) {
                CompanyConfig values;
                for (const Name name : names)
                    values.insert(name, preferencesModelConfig()->getStringValue(name, id));
                return values;
            };
            const CompanyConfig accounting = read(getAccountingConfigList());
            if (m_accountingInvoicingCompany == 0)
                setAccountingInvoicingCompany(chosen);
            m_accountingCompanyConfigs.insert(id, accounting);
            m_loadedAccountingConfigs.insert(id, accounting);
            const CompanyConfig shop = read(getShopConfigList());
            // Set without a signal, unlike the accounting choice, which has its own; dataChanged()
            // at the end of the load covers the shop and bill of lading choices.
            if (m_shopInvoicingCompany == 0)
                m_shopInvoicingCompany = chosen;
            m_shopCompanyConfigs.insert(id, shop);
            m_loadedShopConfigs.insert(id, shop);
            const CompanyConfig bol = read(getBOLConfigList());
            if (m_bolInvoicingCompany == 0)
                m_bolInvoicingCompany = chosen;
            m_bolCompanyConfigs.insert(id, bol);
            m_loadedBolConfigs.insert(id, bol);
        }
    }
    // Must follow the loop, which has both put the values into the maps and picked the company
    // each group shows.
    fillCurrentAccountingValues();
    fillCurrentShopAccountsValues();
    fillCurrentBolValues();
    // Started even when the company list failed, because their bits in m_modulesToLoad would
    // otherwise stay set and loaded() would not be emitted.
    HighligtsManager::getInstance()->load();
    WidgetsManager::getInstance()->load();
    checkModulesLoaded(CompaniesModule);
}

void PreferencesModel::checkModulesLoaded(LoadModule module)
{
    // A part that is not awaited is ignored, so a repeated answer cannot end a load twice.
    // Example: 0x7 becomes 0x6 after the companies, 0x4 after the highlights and 0 after the
    // widgets, and only that last step emits.
    if (!(m_modulesToLoad & module))
        return;
    m_modulesToLoad &= ~module;
    if (m_modulesToLoad == 0) {
        Q_EMIT dataChanged();
        Q_EMIT loaded(false);
    }
}

void PreferencesModel::takeStoredCompanyValues()
{
    // Refreshes the companies already in the map; on the first load the maps are empty and this
    // does nothing. Companies new to the list are added by handleCompanies().
    const auto reread = [](QMap<uint, CompanyConfig> &companies, const QList<Name> &names) {
        for (auto it = companies.begin(); it != companies.end(); ++it) {
            CompanyConfig values;
            for (const Name name : names)
                values.insert(name, preferencesModelConfig()->getStringValue(name, it.key()));
            it.value() = values;
        }
    };
    reread(m_accountingCompanyConfigs, getAccountingConfigList());
    reread(m_shopCompanyConfigs, getShopConfigList());
    reread(m_bolCompanyConfigs, getBOLConfigList());
    m_loadedAccountingConfigs = m_accountingCompanyConfigs;
    m_loadedShopConfigs = m_shopCompanyConfigs;
    m_loadedBolConfigs = m_bolCompanyConfigs;
    // 0 marks the shown values as belonging to no company, so the next fill does not file them
    // over the values just read.
    m_accountingConfigCompany = 0;
    m_shopConfigCompany = 0;
    m_bolConfigCompany = 0;
}

// The counter starts at four shares, two of them for the configuration (answer and report). A
// successful save counts 4, 3, 2, 1, 0 in whatever order the parts finish.
void PreferencesModel::saveModel()
{
    // The configuration request, the service's report of it, the widgets
    // and the highlight rules.
    m_pendingSaves = 4;
    m_errorText.clear();
    // Follows the reset of the counter and the error text, since a template stored here joins the
    // result of this save.
    saveModifiedTemplates();
    saveConfig();
    saveWidgets();
    m_highlightsModel->save();
    // The printer values are written directly and hold no share in m_pendingSaves.
    preferencesModelConfig()->setValue(ConfigurationManager::BarcodePrinter, m_shopActivePrinter, 0, false);
    preferencesModelConfig()->setValue(
        ConfigurationManager::BarcodePaperWidth, m_shopPrinterPaperWidth, 0, false);
    preferencesModelConfig()->setValue(
        ConfigurationManager::BarcodePaperHeight, m_shopPrinterPaperHeight, 0, false);
}

void PreferencesModel::saveConfig()
{
    QList<QVariant> list = getConfigSaveList();
    list.append(getCompanyConfigSaveList());
    if (list.isEmpty()) {
        // Nothing to send means neither an answer nor a report will come, so both shares go: 4 to
        // 3 here, 3 to 2 in saveFinished().
        --m_pendingSaves;
        saveFinished(QString());
        return;
    }
    m_configEvent = ConfigEvent::InFlight;
    // Cleared before the request is sent, so a report noted during an earlier save is not taken
    // for this one's.
    m_configEventSeen = false;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this, &PreferencesModel::handleConfigSaved, Qt::QueuedConnection);
    request->postBulk(QStringLiteral("preferences"), list);
}

void PreferencesModel::handleConfigSaved(const HttpResult &result)
{
    if (!result.isSuccess()) {
        // No report of a new configuration will come for this save.
        m_configEvent = ConfigEvent::None;
        // Gives up the report's share; saveFinished() then takes the request's own, together with
        // the error text.
        --m_pendingSaves;
        saveFinished(result.errorText);
        return;
    }
    preferencesModelConfig()->setTemporaryValue(ConfigurationManager::CompanyName, companyName(), 0);
    // What the page saved now counts as loaded.
    m_loadedAccountingConfigs = m_accountingCompanyConfigs;
    m_loadedShopConfigs = m_shopCompanyConfigs;
    m_loadedBolConfigs = m_bolCompanyConfigs;
    // The state moves to Awaiting before finishConfigEvent() may run, because that method ignores
    // any other state. An early report is then counted at once; otherwise the timer starts.
    const bool seen = m_configEventSeen;
    m_configEvent = ConfigEvent::Awaiting;
    saveFinished(QString());
    if (seen)
        finishConfigEvent();
    else
        m_configEventTimer.start(Timing::ms(configEventTimeoutMs));
}

void PreferencesModel::handleConfigReloaded()
{
    // The stream may bring the report before the request's own answer.
    if (m_configEvent == ConfigEvent::InFlight)
        m_configEventSeen = true;
    else if (m_configEvent == ConfigEvent::Awaiting)
        finishConfigEvent();
    if (m_reloadInFlight)
        m_reloadEventSeen = true;
    // The flag is cleared before loading, so one accepted reload request leads to one load and
    // later reports leave the page alone.
    if (m_reloadConfigRequested) {
        m_reloadConfigRequested = false;
        loadNew();
    }
}

void PreferencesModel::finishConfigEvent()
{
    // Report and timer both end here; whichever comes second finds the state changed and must not
    // take another share.
    if (m_configEvent != ConfigEvent::Awaiting)
        return;
    m_configEvent = ConfigEvent::None;
    m_configEventTimer.stop();
    saveFinished(QString());
}

void PreferencesModel::saveFinished(const QString &error)
{
    // Failures are gathered one per line: "A" and then "B" give "A\nB". An empty text counts as
    // success and adds nothing.
    if (!error.isEmpty()) {
        if (!m_errorText.isEmpty())
            m_errorText.append(QLatin1Char('\n'));
        m_errorText.append(error);
    }
    if (--m_pendingSaves == 0)
        Q_EMIT saved(m_errorText.isEmpty());
}

void PreferencesModel::updateInitialOrderId(uint newId)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess())
                Q_EMIT error(result.errorText, TextNormal);
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("preferences/default-order-id"),
        HttpParams { { QStringLiteral("orderId"), newId } }, 0);
}

// The page loads again once both the answer and the service's report are in, whichever is first. A
// failed request leaves m_reloadConfigRequested unset, so a later report does not replace what the
// page shows.
void PreferencesModel::reloadConfig()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    m_reloadInFlight = true;
    m_reloadEventSeen = false;
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        m_reloadInFlight = false;
        if (!result.isSuccess())
            Q_EMIT error(result.errorText, TextNormal);
        else if (m_reloadEventSeen)
            loadNew(); // the service's report came before its answer
        else
            m_reloadConfigRequested = true;
    });
    request->post(QStringLiteral("preferences/reload-config"), HttpParams(), 0);
}

#include "moc_PreferencesModel.cpp"

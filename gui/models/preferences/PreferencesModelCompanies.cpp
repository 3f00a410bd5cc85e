// The values kept per invoicing company: each group (accounting, shop, bill
// of lading) shows one chosen company at a time and keeps what the page
// showed for the others until the save.
#include "PreferencesModel.h"

#include "HighlightsModel.h"

using PreferenceValues::Entry;
using PreferenceValues::ValueKind;

// Reads the group's values through stored() and turns them into the texts a company's config
// keeps. The earlier config in before, of the same company, matters for flags alone. The result
// has one text per entry of the group, so a name the group lacks is not carried over.
CompanyConfig PreferencesModel::shownValues(const QList<Entry> &group, const CompanyConfig &before) const
{
    CompanyConfig values;
    for (const Entry &entry : group) {
        const QVariant shown = stored(entry.name);
        const QString previous = before.value(entry.name);
        // A flag stored in another spelling ("true") that still reads the
        // same keeps its text, so an unchanged switch is not written again;
        // so does a switch never stored (empty) that is still off.
        if (entry.kind == ValueKind::Flag
            && PreferenceValues::fromText(entry.kind, previous) == shown.toBool()
            && (!previous.isEmpty() || !shown.toBool())) {
            values.insert(entry.name, previous);
            continue;
        }
        // A switch turned on over an empty text lands here too and gets a new text, so it counts
        // as changed.
        values.insert(entry.name, PreferenceValues::toText(entry.kind, shown));
    }
    return values;
}

// Counterpart of shownValues. A name missing from values is read as empty text and still written,
// so no field keeps the previous company's value. Callers emit the group's change signal
// afterwards, since the inserts into m_values announce nothing.
void PreferencesModel::showValues(const QList<Entry> &group, const CompanyConfig &values)
{
    for (const Entry &entry : group) {
        const QVariant value = PreferenceValues::fromText(entry.kind, values.value(entry.name));
        if (entry.name == ConfigurationManager::InvoiceNoticeForFactoring)
            setInvoiceNoticeForFactoring(value.toBool());
        else if (entry.name == ConfigurationManager::InvoiceNoticeForDirect)
            setInvoiceNoticeForDirect(value.toBool());
        else
            m_values.insert(entry.name, value);
    }
}

// Files the page's values under the company they belong to, m_accountingConfigCompany, then makes
// the chosen company their owner. With 3 on the page and 5 chosen, the values go under 3 and the
// owner becomes 5. showValues must follow such a switch, or the next call would file company 3's
// values under 5. With 0 chosen nothing is filed and the owner stays.
void PreferencesModel::fillCurrentAccountingCompanyConfig()
{
    if (m_accountingInvoicingCompany == 0)
        return;
    if (m_accountingConfigCompany != 0)
        m_accountingCompanyConfigs.insert(m_accountingConfigCompany,
            shownValues(
                PreferenceValues::accounting(), m_accountingCompanyConfigs.value(m_accountingConfigCompany)));
    m_accountingConfigCompany = m_accountingInvoicingCompany;
}

// The shop has its own pair of ids, so it can show another company than the accounting group does.
void PreferencesModel::fillCurrentShopCompanyConfig()
{
    if (m_shopInvoicingCompany == 0)
        return;
    if (m_shopConfigCompany != 0)
        m_shopCompanyConfigs.insert(m_shopConfigCompany,
            shownValues(PreferenceValues::shop(), m_shopCompanyConfigs.value(m_shopConfigCompany)));
    m_shopConfigCompany = m_shopInvoicingCompany;
}

void PreferencesModel::fillCurrentBolCompanyConfig()
{
    if (m_bolInvoicingCompany == 0)
        return;
    if (m_bolConfigCompany != 0)
        m_bolCompanyConfigs.insert(m_bolConfigCompany,
            shownValues(PreferenceValues::billOfLading(), m_bolCompanyConfigs.value(m_bolConfigCompany)));
    m_bolConfigCompany = m_bolInvoicingCompany;
}

void PreferencesModel::fillCurrentAccountingValues()
{
    if (m_accountingInvoicingCompany == 0)
        return;
    fetchImages();
    // Must come before showValues, which overwrites the m_values that the previous company's texts
    // are read from.
    fillCurrentAccountingCompanyConfig();
    showValues(
        PreferenceValues::accounting(), m_accountingCompanyConfigs.value(m_accountingInvoicingCompany));
    Q_EMIT accountingValuesChanged();
    // Refilled values are no edit; edits kept for another company, and
    // those of the other tabs, still are.
    if (!hasUnsavedEdits())
        Q_EMIT saveEnabled(false);
}

void PreferencesModel::fillCurrentShopAccountsValues()
{
    fillCurrentShopCompanyConfig();
    showValues(PreferenceValues::shop(), m_shopCompanyConfigs.value(m_shopInvoicingCompany));
    Q_EMIT shopAccountsValuesChanged();
}

void PreferencesModel::fillCurrentBolValues()
{
    fillCurrentBolCompanyConfig();
    showValues(PreferenceValues::billOfLading(), m_bolCompanyConfigs.value(m_bolInvoicingCompany));
    Q_EMIT bolValuesChanged();
}

void PreferencesModel::setDefaultDirectBillingProviderSubject()
{
    if (directBillingProviderSubject() == m_defaultDirectBillingProviderSubject)
        return;
    m_values.insert(
        ConfigurationManager::DirectBillingProviderSubject, m_defaultDirectBillingProviderSubject);
    Q_EMIT accountingValuesChanged();
}

bool PreferencesModel::hasUnsavedEdits() const
{
    return hasUnsavedCompanyValues() || !getConfigSaveList().isEmpty() || m_highlightsModel->hasChanges()
        || templateModified(OrderTemplate) || templateModified(DriverTemplate) || hasUnsavedWidgets();
}

// Compares the kept maps, so a value still on the page counts once one of the
// fillCurrent...CompanyConfig methods has filed it.
bool PreferencesModel::hasUnsavedCompanyValues() const
{
    // A company without loaded values is compared with an empty config, so kept entries make it
    // differ.
    const auto differs = [](const QMap<uint, CompanyConfig> &kept, const QMap<uint, CompanyConfig> &loaded) {
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            if (it.value() != loaded.value(it.key()))
                return true;
        return false;
    };
    return differs(m_accountingCompanyConfigs, m_loadedAccountingConfigs)
        || differs(m_shopCompanyConfigs, m_loadedShopConfigs)
        || differs(m_bolCompanyConfigs, m_loadedBolConfigs);
}

// The bulk rows of a save: every company-wide setting and every value of
// every invoicing company that differs from the configuration in memory.
#include "PreferencesModel.h"

#include "tools/rights/RightsChecker.h"

using PreferenceValues::Entry;

namespace {
// Takes the names in group order from the same PreferenceValues lists that shownValues walks, so
// the names offered for a save match the keys it kept.
QList<ConfigurationManager::ConfigurationName> namesOf(const QList<Entry> &group)
{
    QList<ConfigurationManager::ConfigurationName> names;
    for (const Entry &entry : group)
        names.append(entry.name);
    return names;
}
} // namespace

QList<ConfigurationManager::ConfigurationName> PreferencesModel::getAccountingConfigList() const
{
    return namesOf(PreferenceValues::accounting());
}

QList<ConfigurationManager::ConfigurationName> PreferencesModel::getShopConfigList() const
{
    return namesOf(PreferenceValues::shop());
}

QList<ConfigurationManager::ConfigurationName> PreferencesModel::getBOLConfigList() const
{
    return namesOf(PreferenceValues::billOfLading());
}

// Appends a row if value differs from what the configuration holds for that name and company;
// companyId 0 stands for the company-wide settings. A name without a database key is left out.
void PreferencesModel::addConfigToList(
    QList<QVariant> &list, Name name, const QVariant &value, uint companyId) const
{
    auto *config = ConfigurationManager::getInstance();
    const QString key = config->getDBConfigName(name);
    if (key.isEmpty())
        return;
    const QVariant current = config->getValue(name, companyId);
    if (current == value)
        return;
    // Nothing stored reads as the empty text.
    if (!current.isValid() && value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return;
    // A stored "1" or "5" is the same as the shown true or 5.
    switch (value.typeId()) {
    // The shown value's type decides how the stored one is read. With nothing stored, a shown
    // false or 0 matches as well and gives no row.
    case QMetaType::Bool:
        if (current.toBool() == value.toBool())
            return;
        break;
    case QMetaType::Int:
        if (current.toInt() == value.toInt())
            return;
        break;
    case QMetaType::UInt:
        if (current.toUInt() == value.toUInt())
            return;
        break;
    case QMetaType::Double:
        if (current.toDouble() == value.toDouble())
            return;
        break;
    // Texts end up here, and so do the values kept per company, so another spelling of the same
    // flag would give a row. That is why shownValues keeps the earlier text.
    default:
        break;
    }
    list.append(QVariantMap {
        { QStringLiteral("key"),
            QVariantMap { { QStringLiteral("name"), key }, { QStringLiteral("companyId"), companyId } } },
        { QStringLiteral("value"), value } });
}

// Also serves hasUnsavedEdits, where an empty list means no company-wide edit. Administrator
// settings are skipped for users other than 0, so they neither get saved nor count as edits.
QList<QVariant> PreferencesModel::getConfigSaveList() const
{
    QList<QVariant> list;
    const bool serviceStaff = RightsChecker::getInstance()->getUserId() == 0;
    for (const Entry &entry : PreferenceValues::wholeCompany()) {
        if (PreferenceValues::isAdministratorSetting(entry.name) && !serviceStaff)
            continue;
        QVariant value = PreferenceValues::fromConfig(entry.kind, stored(entry.name));
        addConfigToList(list, entry.name, value, 0);
    }
    return list;
}

// Not const, because it first files the values on the page.
QList<QVariant> PreferencesModel::getCompanyConfigSaveList()
{
    QList<QVariant> list;
    // Offers each name for each kept company: two companies and three names make six comparisons.
    // A name missing from a config is offered as empty text.
    const auto offer = [this, &list](const QMap<uint, CompanyConfig> &companies, const QList<Name> &names) {
        for (auto it = companies.cbegin(); it != companies.cend(); ++it)
            for (const Name name : names)
                addConfigToList(list, name, it.value().value(name), it.key());
    };
    // Each filing call must precede its offer, or the last edits of the company on the page would
    // be missing from the rows.
    fillCurrentShopCompanyConfig();
    offer(m_shopCompanyConfigs, getShopConfigList());
    fillCurrentBolCompanyConfig();
    offer(m_bolCompanyConfigs, getBOLConfigList());
    fillCurrentAccountingCompanyConfig();
    offer(m_accountingCompanyConfigs, getAccountingConfigList());
    return list;
}

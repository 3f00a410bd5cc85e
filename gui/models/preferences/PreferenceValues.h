#pragma once

#include "tools/configuration/ConfigurationManager.h"

#include <QList>
#include <QString>
#include <QVariant>

// The settings the preferences window edits, by configuration name and the
// kind of value the window shows for each, in the order they are saved.
namespace PreferenceValues {

enum class ValueKind {
    Text,
    Bool, // a company-wide switch, stored by its JSON value
    Double,
    Unsigned,
    Flag, // a per-company switch, stored as "1" or "0"
    Id,   // a per-company record id, stored as its text, empty for none
};

struct Entry
{
    ConfigurationManager::ConfigurationName name;
    ValueKind kind;
};

// Values of the whole company: the company's own settings first, then the
// administrator settings (isAdministratorSetting), which only the service's
// staff may change.
const QList<Entry> &wholeCompany();
bool isAdministratorSetting(ConfigurationManager::ConfigurationName name);

// The three groups kept per invoicing company.
const QList<Entry> &accounting();
const QList<Entry> &shop();
const QList<Entry> &billOfLading();
// The accounting switches whose company-wide value is shown until the
// invoicing companies have arrived.
const QList<ConfigurationManager::ConfigurationName> &accountingReadAtLoad();

// The value of a stored per-company text: a flag is on for a whole number
// other than 0 and for "true" in any case; an id is 0 unless the text is an
// unsigned 32-bit number.
QVariant fromText(ValueKind kind, const QString &text);
// The stored text of a shown per-company value.
QString toText(ValueKind kind, const QVariant &value);
// A company-wide value as the configuration holds it, in the shown kind.
QVariant fromConfig(ValueKind kind, const QVariant &value);

} // namespace PreferenceValues

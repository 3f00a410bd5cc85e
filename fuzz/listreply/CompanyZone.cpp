// The one setting the reader needs from the program's configuration: the
// company's time zone, here fixed to America/Chicago. The configuration
// itself (and the session behind it) stays out of the fuzz target: only these
// two members are defined, and DateHelper is built without the dynamic type
// check of `this` (the object is never made).
#include "tools/configuration/ConfigurationManager.h"

ConfigurationManager *ConfigurationManager::getInstance()
{
    alignas(ConfigurationManager) static unsigned char storage[sizeof(ConfigurationManager)];
    return reinterpret_cast<ConfigurationManager *>(storage);
}

QVariant ConfigurationManager::getValue(ConfigurationName name, unsigned) const
{
    return name == TimeZone ? QVariant(QStringLiteral("America/Chicago")) : QVariant();
}

#include "EnumColumnNames.h"

#include "models/users/UserModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/scheduling/ScheduledJobManager.h"

#include <QHash>

namespace {
using NameFunction = QString (*)(const QString &key);

template<typename E, auto Name>
QString keyName(const QString &key)
{
    return Name(enumFromKey<E>(key));
}

// Column type -> the enumeration its keys belong to and the function that
// names its values. A class that comes into the program adds its rows here.
const QHash<int, NameFunction> &names()
{
    static const QHash<int, NameFunction> table {
        { SqlTableColumn::UserType, &keyName<UserModel::Type, &UserModel::getAccountTypeName> },
        { SqlTableColumn::ScheduledJobStatus,
            &keyName<ScheduledJobManager::Status, &ScheduledJobManager::getStatusName> },
    };
    return table;
}
} // namespace

bool EnumColumnNames::has(SqlTableColumn::Type type)
{
    return names().contains(type);
}

QString EnumColumnNames::name(SqlTableColumn::Type type, const QString &key)
{
    const NameFunction function = names().value(type);
    return function ? function(key) : key;
}

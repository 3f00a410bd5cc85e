#include "TrailerModel.h"

#include "models/suggestions/EquipmentTypeListModel.h"

QString TrailerModel::getTypeNameFull(const QString &code)
{
    const QString name = EquipmentTypeListModel::getTypeName(code);
    if (name.isEmpty())
        return code;
    const int gap = code.size() == 1 ? 7 : code.size() == 2 ? 4 : 2;
    return code + QString(gap, QLatin1Char(' ')) + name;
}

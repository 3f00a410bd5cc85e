#include "SettlementItemsListModel.h"

#include <QMetaEnum>

int SettlementItemsListModel::skipMarkFromKey(const QString &key)
{
    if (key.isEmpty())
        return -1;
    bool ok = false;
    const int value = QMetaEnum::fromType<SettlementSkipMark>().keyToValue(key.toLatin1().constData(), &ok);
    return ok ? value : -1;
}

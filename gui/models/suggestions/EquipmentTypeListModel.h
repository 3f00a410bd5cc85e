#pragma once

#include "SuggestionsListModel.h"

// The equipment type codes a load can ask for (the kind of trailer or truck)
// with their names: a blank entry first, then every code with its name.
class EquipmentTypeListModel : public SuggestionsListModel
{
    Q_OBJECT

public:
    explicit EquipmentTypeListModel(QObject *parent = nullptr);

    // The name of a code, matched whole and case-sensitively; empty for any
    // other text.
    static QString getTypeName(const QString &code);
};

#pragma once

#include "models/lists/ComboBoxListModel.h"

// The weeks the trucks calendar can show: next week, this week and the three
// before it, as "dd MMM. - dd MMM. yyyy" from Monday to the Monday after,
// valued by their offset from this week (1, 0, -1, -2, -3). Built once, on
// the company's today.
class WeekModel : public ComboBoxListModel
{
    Q_OBJECT

public:
    explicit WeekModel(QObject *parent = nullptr);
};

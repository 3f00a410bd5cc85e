#pragma once

#include "ComboBoxListModel.h"

// How often a recurring charge repeats. One-time charges are named but not
// offered in the list.
class RecurringComboBoxListModel : public ComboBoxListModel
{
    Q_OBJECT

public:
    enum class Recurring {
        None = 0,
        Weekly = 1,
        Biweekly = 2,
        Monthly = 3,
        OneTime = 4,
    };
    Q_ENUM(Recurring)

    explicit RecurringComboBoxListModel(QObject *parent = nullptr);

    // The display text of a value; empty for a value without a name.
    static QString getRecurringName(Recurring value);
};

#pragma once

#include "ComboBoxListModel.h"

// The day of the week on which a recurring charge falls.
class WeekDayComboBoxListModel : public ComboBoxListModel
{
    Q_OBJECT

public:
    enum class WeekDay {
        None = 0,
        Monday = 1,
        Tuesday = 2,
        Wednesday = 3,
        Thursday = 4,
        Friday = 5,
        Saturday = 6,
        Sunday = 7,
    };
    Q_ENUM(WeekDay)

    explicit WeekDayComboBoxListModel(QObject *parent = nullptr);

    // The display text of a value; empty for a value without a name.
    static QString getWeekDayName(WeekDay value);
};

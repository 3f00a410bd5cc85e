#pragma once

#include "ComboBoxListModel.h"

// The gender of a person; the list has no blank entry and 0 has no name.
class GenderComboBoxListModel : public ComboBoxListModel
{
    Q_OBJECT

public:
    enum class Gender {
        None = 0,
        Male = 1,
        Female = 2,
    };
    Q_ENUM(Gender)

    explicit GenderComboBoxListModel(QObject *parent = nullptr);

    // The display text of a value; empty for a value without a name.
    static QString getGenderName(Gender value);
};

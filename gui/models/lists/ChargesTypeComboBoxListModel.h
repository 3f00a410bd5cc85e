#pragma once

#include "ComboBoxListModel.h"

// The kind of a charge; the list has no blank entry.
class ChargesTypeComboBoxListModel : public ComboBoxListModel
{
    Q_OBJECT

public:
    enum class Type {
        None = 0,
        Deduction = 1,
        Reimbursement = 2,
        Earnings = 3,
    };
    Q_ENUM(Type)

    explicit ChargesTypeComboBoxListModel(QObject *parent = nullptr);

    // The display text of a value; empty for a value without a name.
    static QString getTypeName(Type value);
};

#pragma once

#include "ComboBoxListModel.h"

// The tax form of a driver or user (sent as its key: "F1099", "W2").
class TaxFormComboBoxListModel : public ComboBoxListModel
{
    Q_OBJECT

public:
    enum class TaxForm {
        None = 0,
        F1099 = 1,
        W2 = 2,
    };
    Q_ENUM(TaxForm)

    explicit TaxFormComboBoxListModel(QObject *parent = nullptr);

    // The display text of a value; empty for a value without a name.
    static QString getTaxFormName(TaxForm value);
};

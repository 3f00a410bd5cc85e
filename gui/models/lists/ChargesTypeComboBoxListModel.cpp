/*
 * Offers three fixed charge kinds for choice and gives the same words for a Type value held
 * elsewhere.
 */
#include "ChargesTypeComboBoxListModel.h"

ChargesTypeComboBoxListModel::ChargesTypeComboBoxListModel(QObject *parent)
    : ComboBoxListModel(parent)
{
    // These plain numbers must stay equal to the Type values, because getTypeName() goes by the
    // enum.
    addItem(tr("Deduction"), 1);
    addItem(tr("Reimbursement"), 2);
    addItem(tr("Earnings"), 3);
}

QString ChargesTypeComboBoxListModel::getTypeName(Type value)
{
    switch (value) {
    case Type::None:
        return tr(" ");
    case Type::Deduction:
        return tr("Deduction");
    case Type::Reimbursement:
        return tr("Reimbursement");
    case Type::Earnings:
        return tr("Earnings");
    default:
        return QString();
    }
}

#include "moc_ChargesTypeComboBoxListModel.cpp"

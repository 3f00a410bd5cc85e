/*
 * Offers two fixed choices and gives the same words for a Gender value held elsewhere; the numbers
 * listed must match the enum.
 */
#include "GenderComboBoxListModel.h"

GenderComboBoxListModel::GenderComboBoxListModel(QObject *parent)
    : ComboBoxListModel(parent)
{
    addItem(tr("Male"), 1);
    addItem(tr("Female"), 2);
}

QString GenderComboBoxListModel::getGenderName(Gender value)
{
    switch (value) {
    case Gender::Male:
        return tr("Male");
    case Gender::Female:
        return tr("Female");
    default:
        return QString();
    }
}

#include "moc_GenderComboBoxListModel.cpp"

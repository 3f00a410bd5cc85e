/*
 * Fills a fixed list of tax forms and names single values.
 */
#include "TaxFormComboBoxListModel.h"

TaxFormComboBoxListModel::TaxFormComboBoxListModel(QObject *parent)
    : ComboBoxListModel(parent)
{
    // The keys repeat the TaxForm numbers, and the texts repeat getTaxFormName(); a new form needs
    // all three changed.
    addItem(tr(" "), 0);
    addItem(tr("1099"), 1);
    addItem(tr("W2"), 2);
}

QString TaxFormComboBoxListModel::getTaxFormName(TaxForm value)
{
    switch (value) {
    case TaxForm::None:
        return tr(" ");
    case TaxForm::F1099:
        return tr("1099");
    case TaxForm::W2:
        return tr("W2");
    default:
        return QString();
    }
}

#include "moc_TaxFormComboBoxListModel.cpp"

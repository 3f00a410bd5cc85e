/*
 * Fills a fixed list of intervals and names single values without needing a list.
 */
#include "RecurringComboBoxListModel.h"

RecurringComboBoxListModel::RecurringComboBoxListModel(QObject *parent)
    : ComboBoxListModel(parent)
{
    // Numbers and texts repeat the Recurring values and getRecurringName (Biweekly is 2 in both),
    // so change them together.
    addItem(tr(" "), 0);
    addItem(tr("Weekly"), 1);
    addItem(tr("Biweekly"), 2);
    addItem(tr("Monthly"), 3);
}

QString RecurringComboBoxListModel::getRecurringName(Recurring value)
{
    switch (value) {
    case Recurring::None:
        return tr(" ");
    case Recurring::Weekly:
        return tr("Weekly");
    case Recurring::Biweekly:
        return tr("Biweekly");
    case Recurring::Monthly:
        return tr("Monthly");
    case Recurring::OneTime:
        return tr("One Time");
    // Reached by a number outside 0 to 4 cast to Recurring.
    default:
        return QString();
    }
}

#include "moc_RecurringComboBoxListModel.cpp"

/*
 * Builds the list of weeks in one go in the constructor, reading the server's date once so that
 * all entries agree.
 */
#include "WeekModel.h"

#include "tools/converters/DateHelper.h"

#include <QLocale>

WeekModel::WeekModel(QObject *parent)
    : ComboBoxListModel(parent)
{
    // The texts read the same in every locale.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate today = DateHelper::currentServerDate();
    const int weekday = today.dayOfWeek();
    beginResetModel();
    for (const int offset : { 1, 0, -1, -2, -3 }) {
        // On a Wednesday (3) offset 0 gives -2 and 5 days, Monday to the next Monday; offset 1
        // gives 5 and 12.
        const QDate start = today.addDays(7 * offset - weekday + 1);
        const QDate end = today.addDays(7 * offset - weekday + 8);
        const QString text = QStringLiteral("%1%2%3").arg(english.toString(start, QStringLiteral("dd MMM.")),
            QStringLiteral(" - "), english.toString(end, QStringLiteral("dd MMM. yyyy")));
        items().append({ text, offset, QString(), QVariant() });
    }
    endResetModel();
}

#include "moc_WeekModel.cpp"

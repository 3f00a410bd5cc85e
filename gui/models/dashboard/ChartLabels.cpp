/*
 * Gives each chart row a label of its own, counting on from the number of earlier equal titles
 * until a label is free.
 */
#include "ChartLabels.h"

QString ChartLabels::take(const QString &title)
{
    qsizetype number = m_titles.count(title);
    m_titles.append(title);
    auto labelFor = [&title](qsizetype n) {
        return n == 0 ? title : title + QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
    };
    QString label = labelFor(number);
    // A title may itself look numbered: "A(1)", "A", "A" give "A(1)", "A", "A(2)".
    while (m_taken.contains(label))
        label = labelFor(++number);
    m_taken.insert(label);
    m_labels.append(label);
    return label;
}

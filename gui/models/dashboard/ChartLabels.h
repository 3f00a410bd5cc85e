#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The labels of a chart's bars or slices, one per reply row: a title that
// came before gets its count in brackets ("Acme", "Acme(1)", "Acme(2)"), and
// no two labels are the same, since the chart finds bars and tool tips by
// label.
class ChartLabels
{
public:
    QString take(const QString &title);
    const QStringList &labels() const { return m_labels; }

private:
    QStringList m_titles;
    QStringList m_labels;
    QSet<QString> m_taken;
};

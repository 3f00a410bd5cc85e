#pragma once

#include <QMap>
#include <QString>

// The tool tip of a list row and of single cells, as the service decides
// them; list tables take them over as they are.
struct ToolTipRule
{
    QString toolTip;                // the whole row's
    QMap<QString, QString> columns; // column key to the cell's
};

// The colour of a list row and of single cells.
struct ColorRule
{
    QString color;
    QMap<QString, QString> columns;
};

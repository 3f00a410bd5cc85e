#pragma once

#include "models/suggestions/SuggestionsListModel.h"

#include <QList>
#include <QPair>
#include <QString>

// The item codes EFS marks a purchase with (DSL, RFR, CADV ...), offered as
// suggestions: each row's id is the code and its text the code with its name
// ("DSL - Diesel"). The codes come from the program's resources, read once
// per run; each list copies them.
class EfsFuelCardItemsModel : public SuggestionsListModel
{
public:
    explicit EfsFuelCardItemsModel(QObject *parent = nullptr);

    // The (code, text) pairs of a code file (code, name per line; a name
    // with a comma in double quotes), in file order; empty when the file
    // cannot be read.
    static QList<QPair<QString, QString>> parseFromFile(const QString &path);
    // How many times the program's code file has been read.
    static int resourceReads();
};

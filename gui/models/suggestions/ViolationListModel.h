#pragma once

#include "SuggestionsListModel.h"

// The roadside-inspection violation codes, from a file among the program's
// resources read once per run into a cache that every list copies. Each
// entry is a code with the text "<code> <description>".
class ViolationListModel : public SuggestionsListModel
{
    Q_OBJECT

public:
    static constexpr const char *resourcePath = ":/res/models/violation_codes.csv";

    explicit ViolationListModel(QObject *parent = nullptr);

    // The (code, text) pairs of a violation file, one per row in file order:
    // the second field is the code, the third the description. Empty when
    // the file cannot be read.
    static QList<QPair<QString, QString>> parseFromFile(const QString &path);

    // How many times the cache was filled from the file (for tests).
    static int fileReads();
};

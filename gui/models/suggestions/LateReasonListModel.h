#pragma once

#include "SuggestionsListModel.h"

// The reason codes a dispatcher gives for a late stop (sent on to the EDI
// partner on check-in): a blank entry first, then every code with its name.
class LateReasonListModel : public SuggestionsListModel
{
    Q_OBJECT

public:
    explicit LateReasonListModel(QObject *parent = nullptr);

    // The name of a code, matched whole and case-sensitively; empty for any
    // other text.
    static QString getReasonName(const QString &code);
};

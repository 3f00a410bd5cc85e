#pragma once

#include "models/suggestions/SuggestionsListModel.h"

// The EDI reason codes a carrier gives when it rejects a load tender, each
// with its English text; a reason field searches them by text and keeps the
// code.
class RejectReasonsModel : public SuggestionsListModel
{
    Q_OBJECT

public:
    explicit RejectReasonsModel(QObject *parent = nullptr);

    // The text of a code; empty for a code that is none of the list.
    static QString getTypeName(const QString &code);
};

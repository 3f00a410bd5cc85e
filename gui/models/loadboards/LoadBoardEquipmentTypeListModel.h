#pragma once

#include "models/suggestions/SuggestionsListModel.h"

// The equipment type codes the load boards search and post for, each with
// its name: a blank entry first, then the boards' codes in their order
// (73 of them). The owner shows it in a suggestion field and takes the
// chosen code.
class LoadBoardEquipmentTypeListModel : public SuggestionsListModel
{
    Q_OBJECT

public:
    explicit LoadBoardEquipmentTypeListModel(QObject *parent = nullptr);

    // The name of a code, matched whole and case-sensitively: "Tautliner" for
    // "SS", the shared equipment names for the rest; empty for unknown codes.
    static QString getTypeName(const QString &code);
    // The codes the boards know, in list order.
    static const QStringList &codes();
};

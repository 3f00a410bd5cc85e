/*
 * Builds a suggestion list of EFS item codes from one shared copy of the resource file. The first
 * list reads the file and later ones copy the rows in memory.
 */
#include "EfsFuelCardItemsModel.h"

#include "tools/converters/CSVParser.h"
#include "tools/logging/Logging.h"


namespace {

struct Codes
{
    QList<QPair<QString, QString>> items;
    int reads = 0;
};

Codes &codes()
{
    static Codes shared;
    return shared;
}

} // namespace

EfsFuelCardItemsModel::EfsFuelCardItemsModel(QObject *parent)
    : SuggestionsListModel(parent)
{
    Codes &shared = codes();
    // Only a failed read makes the next list try again.
    if (shared.items.isEmpty()) {
        shared.items = parseFromFile(QStringLiteral(":/res/models/efs_fuel_card_items.csv"));
        // Counts attempts, so a read that gave no rows is included.
        ++shared.reads;
    }
    // as_const keeps the loop from detaching, and so copying, the shared list.
    for (const auto &[code, text] : std::as_const(shared.items))
        addItem(code, text);
}

int EfsFuelCardItemsModel::resourceReads()
{
    return codes().reads;
}

QList<QPair<QString, QString>> EfsFuelCardItemsModel::parseFromFile(const QString &path)
{
    QList<QPair<QString, QString>> items;
    const QList<QStringList> rows = CSVParser::parseFile(path, lcLists());
    for (const QStringList &row : rows) {
        const QString code = row.value(0);
        // value() gives empty text for a missing column: a row with only "DSL" becomes "DSL - ".
        items.append({ code, code + QStringLiteral(" - ") + row.value(1) });
    }
    return items;
}

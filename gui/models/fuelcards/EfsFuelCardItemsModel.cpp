#include "EfsFuelCardItemsModel.h"

#include "tools/converters/CSVParser.h"
#include "tools/logging/Logging.h"

#include <QFile>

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
        ++shared.reads;
    }
    for (const auto &[code, text] : std::as_const(shared.items))
        addItem(code, text);
}

int EfsFuelCardItemsModel::resourceReads()
{
    return codes().reads;
}

QList<QPair<QString, QString>> EfsFuelCardItemsModel::parseFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QPair<QString, QString>> items;
    int unclosedQuote = 0;
    const QList<QStringList> rows = CSVParser::parse(QString::fromUtf8(file.readAll()), &unclosedQuote);
    if (unclosedQuote > 0)
        qCWarning(lcLists).noquote() << QStringLiteral("%1: the quote opened on line %2 never closes; the rows "
                                                       "from that line on are left out")
                                            .arg(path)
                                            .arg(unclosedQuote);
    for (const QStringList &row : rows) {
        const QString code = row.value(0);
        items.append({ code, code + QStringLiteral(" - ") + row.value(1) });
    }
    return items;
}

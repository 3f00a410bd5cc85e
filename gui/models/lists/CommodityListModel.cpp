/*
 * Fills each commodity list from a cache shared by the whole process. The first constructor parses
 * the resource file into the cache and applies the upper-case setting there; later ones only copy
 * the entries through addItem(). The cache has no lock, so lists must be made on one thread.
 */
#include "CommodityListModel.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/CSVParser.h"
#include "tools/logging/Logging.h"


namespace {
// Filled by the first list on the GUI thread and never changed after.
QList<ComboBoxListModel::Item> &commodityListModelCache()
{
    static QList<ComboBoxListModel::Item> items;
    return items;
}

int commodityListModelReads = 0;
} // namespace

CommodityListModel::CommodityListModel(QObject *parent)
    : ComboBoxListModel(parent)
{
    QList<Item> &items = commodityListModelCache();
    // Emptiness is the only sign of an unfilled cache: a reading that yields nothing is repeated,
    // and counted again, by the next list.
    if (items.isEmpty()) {
        items = parseFromFile(QString::fromLatin1(resourcePath));
        ++commodityListModelReads;
        if (ConfigurationManager::getInstance()->getValue(ConfigurationManager::UppercaseFields).toBool()) {
            for (Item &item : items)
                item.text = item.text.toUpper();
        }
    }
    // addItem() drops blank names and exact repeats, so a list can be shorter than the cache.
    for (const Item &item : std::as_const(items))
        addItem(item.text, item.value, item.color);
}

QList<ComboBoxListModel::Item> CommodityListModel::parseFromFile(const QString &path)
{
    QList<Item> items;
    const QList<QStringList> rows = CSVParser::parseFile(path, lcLists());
    items.reserve(rows.size());
    for (const QStringList &row : rows) {
        const QString name = row.isEmpty() ? QString() : row.first();
        items.append(Item { name, name, QString(), QVariant() });
    }
    return items;
}

int CommodityListModel::fileReads()
{
    return commodityListModelReads;
}

#include "moc_CommodityListModel.cpp"

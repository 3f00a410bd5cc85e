#include "ViolationListModel.h"

#include "tools/converters/CSVParser.h"
#include "tools/logging/Logging.h"


namespace {
// Filled by the first list on the GUI thread and never changed after.
QList<QPair<QString, QString>> &violationListModelCache()
{
    static QList<QPair<QString, QString>> pairs;
    return pairs;
}

int violationListModelReads = 0;
} // namespace

ViolationListModel::ViolationListModel(QObject *parent)
    : SuggestionsListModel(parent)
{
    QList<QPair<QString, QString>> &pairs = violationListModelCache();
    if (pairs.isEmpty()) {
        pairs = parseFromFile(QString::fromLatin1(resourcePath));
        ++violationListModelReads;
    }
    // The whole cache at once: nobody watches a list under construction.
    m_items = pairs;
}

QList<QPair<QString, QString>> ViolationListModel::parseFromFile(const QString &path)
{
    QList<QPair<QString, QString>> pairs;
    // A byte-order mark can only touch the first field (the category),
    // which is not read.
    const QList<QStringList> rows = CSVParser::parseFile(path, lcLists());
    pairs.reserve(rows.size());
    for (const QStringList &row : rows) {
        const QString code = row.size() >= 2 ? row.at(1) : QString();
        const QString description = row.size() >= 3 ? row.at(2) : QString();
        pairs.append({ code, code + QLatin1Char(' ') + description });
    }
    return pairs;
}

int ViolationListModel::fileReads()
{
    return violationListModelReads;
}

#include "moc_ViolationListModel.cpp"

/*
 * Builds a list of codes and names from one fixed table in the constructor and answers lookups
 * from the same table, so a reason added there appears in both.
 */
#include "LateReasonListModel.h"

#include <QList>
#include <QPair>

namespace {
const QList<QPair<QString, QString>> &lateReasonListModelReasons()
{
    static const QList<QPair<QString, QString>> list {
        { QStringLiteral("AF"), QStringLiteral("Accident") },
        { QStringLiteral("AI"), QStringLiteral("Mechanical Breakdown") },
        { QStringLiteral("AM"), QStringLiteral("Shipper Related") },
        { QStringLiteral("AN"), QStringLiteral("Holiday - Closed") },
        { QStringLiteral("AO"), QStringLiteral("Weather or Natural Disaster Related") },
        { QStringLiteral("AX"), QStringLiteral("Insufficient Pick-up Time") },
        { QStringLiteral("AY"), QStringLiteral("Missed Pick-up") },
        { QStringLiteral("B1"), QStringLiteral("Consignee Closed") },
        { QStringLiteral("B2"), QStringLiteral("Trap for Customer") },
        { QStringLiteral("BE"), QStringLiteral("Road Conditions") },
        { QStringLiteral("BG"), QStringLiteral("Other") },
    };
    return list;
}
} // namespace

LateReasonListModel::LateReasonListModel(QObject *parent)
    : SuggestionsListModel(parent)
{
    // Added ahead of the loop so that the blank choice comes first and "AF" second.
    addItem(QString(), QString());
    for (const auto &reason : lateReasonListModelReasons())
        addItem(reason.first, getReasonName(reason.first));
}

QString LateReasonListModel::getReasonName(const QString &code)
{
    // The first equal code wins, so codes must stay unique. "BG" is found at the last pair, while
    // "bg" passes them all and gives an empty text.
    for (const auto &reason : lateReasonListModelReasons()) {
        if (reason.first == code)
            return reason.second;
    }
    return QString();
}

#include "moc_LateReasonListModel.cpp"

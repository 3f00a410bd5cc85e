/*
 * Adds a highlight preset to the group editing of GroupEditModel, whose load, save and reset reach
 * the three overrides here. The default preset is held as empty text throughout.
 */
#include "TruckGroupsEditModel.h"

#include "HighlightSetsModel.h"

#include "tools/db/ForeignKey.h"

TruckGroupsEditModel::TruckGroupsEditModel(QObject *parent)
    : GroupEditModel(
        QStringLiteral("truck-groups"), QStringLiteral("qrc:///qml/pages/edit/TruckGroupsPage.qml"), parent)
    , m_highlightSets(new HighlightSetsModel(this))
{
    // The list starts its fetch in its own constructor, so the connection is made straight after
    // it; an error emitted earlier would go unheard.
    connect(m_highlightSets, &HighlightSetsModel::error, this,
        [this](const QString &text) { Q_EMIT error(text); });
}

void TruckGroupsEditModel::setHighlightSetId(const QString &id)
{
    // A preset id of 0 is the default, as the empty text.
    const QString value = id == QLatin1String("0") ? QString() : id;
    if (m_highlightSetId == value)
        return;
    m_highlightSetId = value;
    Q_EMIT dataChanged();
}

QAbstractListModel *TruckGroupsEditModel::highlightSetsModel() const
{
    return m_highlightSets;
}

void TruckGroupsEditModel::readGroup(const QVariantMap &record)
{
    // Null, missing and 0 all become empty; 7 becomes "7".
    const QVariant id = record.value(QStringLiteral("highlightSetId"));
    m_highlightSetId = id.isNull() || id.toString() == QLatin1String("0") ? QString() : id.toString();
}

void TruckGroupsEditModel::writeGroup(HttpParams &params) const
{
    // The preset's id as a number; the "Default" entry (no id) as null.
    params.insert(QStringLiteral("highlightSetId"), DB::ForeignKey(m_highlightSetId));
}

void TruckGroupsEditModel::resetRecord()
{
    // No signal here: reset() emits once after this call.
    m_highlightSetId.clear();
}

#include "moc_TruckGroupsEditModel.cpp"

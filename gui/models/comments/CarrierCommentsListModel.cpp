#include "CarrierCommentsListModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

namespace {

ColumnsModel *makeColumns(QObject *parent)
{
    const auto shown = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;
    const auto required = shown | SqlTableColumn::Required;
    const auto centre = Qt::AlignHCenter | Qt::AlignVCenter;
    auto *columns = new ColumnsModel(parent);
    auto add
        = [columns](const QString &title, const char *key, int width, SqlTableColumn::Attributes attributes,
              Qt::Alignment alignment, SqlTableColumn::Type type) {
              columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, title, QString::fromLatin1(key),
                  width, attributes, alignment, type, 2, QString(), 0));
          };
    add(CarrierCommentsListModel::tr("ID"), "id", 50, required, Qt::AlignLeft, SqlTableColumn::None);
    add(CarrierCommentsListModel::tr("Comment Date"), "date", 130, shown, centre, SqlTableColumn::DateTime);
    add(CarrierCommentsListModel::tr("Action Date"), "actionDate", 110, shown, centre, SqlTableColumn::Date);
    add(CarrierCommentsListModel::tr("Created By"), "createdByName", 100, shown, Qt::AlignLeft,
        SqlTableColumn::None);
    add(CarrierCommentsListModel::tr("User Type"), "userType", 110, shown, centre, SqlTableColumn::UserType);
    add(CarrierCommentsListModel::tr("Score"), "score", 50, shown, centre, SqlTableColumn::None);
    add(CarrierCommentsListModel::tr("Modified By"), "modifiedByName", 110, shown, centre,
        SqlTableColumn::None);
    add(CarrierCommentsListModel::tr("Modified Date"), "modifiedDate", 110, shown, centre,
        SqlTableColumn::DateTime);
    add(CarrierCommentsListModel::tr("Comment"), "comments", 500, required, Qt::AlignLeft,
        SqlTableColumn::None);
    return columns;
}

} // namespace

CarrierCommentsListModel::CarrierCommentsListModel(QObject *parent)
    : CommentsListHttpModel(QStringLiteral("carrier_comments"), parent)
{
    initColumns(makeColumns(this));
    connect(this, &QAbstractItemModel::modelReset, this, &CarrierCommentsListModel::updateAverageScore);
}

QStringList CarrierCommentsListModel::extraFields() const
{
    return { QStringLiteral("createdById"), QStringLiteral("averageScore") };
}

void CarrierCommentsListModel::setAverageScore(double score)
{
    if (m_averageScore == score)
        return;
    m_averageScore = score;
    Q_EMIT averageScoreChanged();
}

// What the service sends with the first row of the page; signalled on every load.
void CarrierCommentsListModel::updateAverageScore()
{
    m_averageScore = firstRowNumber(1);
    Q_EMIT averageScoreChanged();
}

#include "DriverCommentsListModel.h"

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
    add(DriverCommentsListModel::tr("ID"), "id", 50, required, Qt::AlignLeft, SqlTableColumn::None);
    add(DriverCommentsListModel::tr("Comment Date"), "date", 130, shown, centre, SqlTableColumn::DateTime);
    add(DriverCommentsListModel::tr("Action Date"), "actionDate", 110, shown, centre, SqlTableColumn::Date);
    add(DriverCommentsListModel::tr("Created By"), "createdByName", 100, shown, Qt::AlignLeft,
        SqlTableColumn::None);
    add(DriverCommentsListModel::tr("User Type"), "userType", 110, shown, centre, SqlTableColumn::UserType);
    add(DriverCommentsListModel::tr("Score"), "score", 60, shown, centre, SqlTableColumn::None);
    add(DriverCommentsListModel::tr("Modified By"), "modifiedByName", 110, shown, centre,
        SqlTableColumn::None);
    add(DriverCommentsListModel::tr("Modified Date"), "modifiedDate", 110, shown, centre,
        SqlTableColumn::DateTime);
    add(DriverCommentsListModel::tr("Pop-up alert"), "alert", 110, shown, centre, SqlTableColumn::YesNo);
    add(DriverCommentsListModel::tr("Comments"), "comments", 500, shown, Qt::AlignLeft, SqlTableColumn::None);
    return columns;
}

} // namespace

DriverCommentsListModel::DriverCommentsListModel(QObject *parent)
    : CommentsListHttpModel(QStringLiteral("driver_comments"), parent)
{
    initColumns(makeColumns(this));
    connect(this, &QAbstractItemModel::modelReset, this, &DriverCommentsListModel::updateAverageScore);
}

QStringList DriverCommentsListModel::extraFields() const
{
    return { QStringLiteral("createdById"), QStringLiteral("alertPopup"), QStringLiteral("averageScore") };
}

bool DriverCommentsListModel::popupAlert(int row) const
{
    return row >= 0 && row < rowCount() && extraData(row, 1).toBool();
}

void DriverCommentsListModel::setAverageScore(double score)
{
    if (m_averageScore == score)
        return;
    m_averageScore = score;
    Q_EMIT averageScoreChanged();
}

// What the service sends with the first row of the page; signalled on every load.
void DriverCommentsListModel::updateAverageScore()
{
    m_averageScore = firstRowNumber(2);
    Q_EMIT averageScoreChanged();
}

#include "TruckCommentsListModel.h"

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
    add(TruckCommentsListModel::tr("ID"), "id", 50, required, Qt::AlignLeft, SqlTableColumn::None);
    add(TruckCommentsListModel::tr("Comment Date"), "date", 130, shown, centre, SqlTableColumn::DateTime);
    add(TruckCommentsListModel::tr("Action Date"), "actionDate", 110, shown, centre, SqlTableColumn::Date);
    add(TruckCommentsListModel::tr("Created By"), "createdByName", 100, shown, Qt::AlignLeft,
        SqlTableColumn::None);
    add(TruckCommentsListModel::tr("User Type"), "userType", 110, shown, centre, SqlTableColumn::UserType);
    add(TruckCommentsListModel::tr("Modified By"), "modifiedByName", 110, shown, centre,
        SqlTableColumn::None);
    add(TruckCommentsListModel::tr("Modified Date"), "modifiedDate", 110, shown, centre,
        SqlTableColumn::DateTime);
    add(TruckCommentsListModel::tr("Pop-up alert"), "alert", 110, shown, centre, SqlTableColumn::YesNo);
    add(TruckCommentsListModel::tr("Comments"), "comments", 500, required, Qt::AlignLeft,
        SqlTableColumn::None);
    return columns;
}

} // namespace

TruckCommentsListModel::TruckCommentsListModel(QObject *parent)
    : CommentsListHttpModel(QStringLiteral("truck_comments"), parent)
{
    initColumns(makeColumns(this));
}

QStringList TruckCommentsListModel::extraFields() const
{
    return { QStringLiteral("createdById"), QStringLiteral("alertPopup") };
}

bool TruckCommentsListModel::popupAlert(int row) const
{
    return row >= 0 && row < rowCount() && extraData(row, 1).toBool();
}

/*
 * Builds the column set of a comments table from the few options in the struct. Seven columns are
 * fixed, the score and alert columns are optional, and the comment text comes last. With the
 * defaults that gives eight columns; a score width of 50 without alerts gives nine.
 */
#include "CommentColumns.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

#include <QCoreApplication>

ColumnsModel *CommentColumns::make(QObject *parent) const
{
    const auto shown = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;
    const auto required = shown | SqlTableColumn::Required;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    auto *columns = new ColumnsModel(parent);
    // Titles are translated here, at run time. QT_TRANSLATE_NOOP at the calls only marks the
    // literals for extraction, so its context must match the one used here or the translation is
    // not found.
    auto add = [columns](const char *title, const char *key, int width, SqlTableColumn::Attributes attributes,
                   Qt::Alignment alignment, SqlTableColumn::Type type) {
        columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID,
            QCoreApplication::translate("CommentsListHttpModel", title), QString::fromLatin1(key), width,
            attributes, alignment, type, 2, QString(), 0));
    };
    add(QT_TRANSLATE_NOOP("CommentsListHttpModel", "ID"), "id", 50, required, left, SqlTableColumn::None);
    add(QT_TRANSLATE_NOOP("CommentsListHttpModel", "Comment Date"), "date", 130, shown, centre,
        SqlTableColumn::DateTime);
    add(QT_TRANSLATE_NOOP("CommentsListHttpModel", "Action Date"), "actionDate", 110, shown, centre,
        SqlTableColumn::Date);
    add(QT_TRANSLATE_NOOP("CommentsListHttpModel", "Created By"), "createdByName", 100, shown, left,
        SqlTableColumn::None);
    add(QT_TRANSLATE_NOOP("CommentsListHttpModel", "User Type"), "userType", 110, shown, centre,
        SqlTableColumn::UserType);
    // The width doubles as the switch: zero or less leaves the column out.
    if (scoreWidth > 0)
        add(QT_TRANSLATE_NOOP("CommentsListHttpModel", "Score"), "score", scoreWidth, shown, centre,
            SqlTableColumn::None);
    add(QT_TRANSLATE_NOOP("CommentsListHttpModel", "Modified By"), "modifiedByName", 110, shown, centre,
        SqlTableColumn::None);
    add(QT_TRANSLATE_NOOP("CommentsListHttpModel", "Modified Date"), "modifiedDate", 110, shown, centre,
        SqlTableColumn::DateTime);
    if (alert)
        add(QT_TRANSLATE_NOOP("CommentsListHttpModel", "Pop-up alert"), "alert", 110, shown, centre,
            SqlTableColumn::YesNo);
    // The title comes from the caller, who has to mark it for translation in the same context, as
    // CarrierCommentsListModel does.
    add(commentTitle, "comments", 500, commentRequired ? required : shown, left, SqlTableColumn::None);
    return columns;
}

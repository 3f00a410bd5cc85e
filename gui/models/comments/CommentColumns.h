#pragma once

#include <QString>

class ColumnsModel;
class QObject;

// The columns of a record's comments table, with what differs per record
// kind: a score column, a pop-up alert column and the comment column's title
// and whether it may be hidden.
struct CommentColumns
{
    int scoreWidth = 0; // 0: no score column
    bool alert = false;
    bool commentRequired = true;
    const char *commentTitle = "Comments";

    ColumnsModel *make(QObject *parent) const;
};

#pragma once

#include <QDate>
#include <QString>

// One document type of a record's documents tab, with the file filed under
// it (fileId 0 when none).
struct DocumentsListItem
{
    QDate expirationDate;
    QDate issuedDate;
    QString fileName;
    QString name;
    uint documentTypeId = 0;
    uint fileId = 0;
    bool hidden = false;
};

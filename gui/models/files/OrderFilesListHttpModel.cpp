/*
 * Uploads sent through these addFile() forms carry an "approved" field, which the two-argument
 * form sets to false; the base class does the sending.
 */
#include "OrderFilesListHttpModel.h"

OrderFilesListHttpModel::OrderFilesListHttpModel(const QString &tableName, QObject *parent)
    : FilesListHttpModel(tableName, parent)
{ }

void OrderFilesListHttpModel::addFile(const QString &fileName, const QByteArray &data, bool autoApproveFile)
{
    HttpParams params;
    params.insert(QStringLiteral("approved"), autoApproveFile);
    // The overloads here hide the base ones, so the base class is named.
    FilesListHttpModel::addFile(fileName, data, params);
}

void OrderFilesListHttpModel::addFile(const QString &fileName, const QByteArray &data)
{
    addFile(fileName, data, false);
}

#include "moc_OrderFilesListHttpModel.cpp"

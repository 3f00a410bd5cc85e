#pragma once

#include "FilesListHttpModel.h"

// The files of an order: every upload says whether the file is approved.
class OrderFilesListHttpModel : public FilesListHttpModel
{
    Q_OBJECT

public:
    explicit OrderFilesListHttpModel(const QString &tableName, QObject *parent = nullptr);

    Q_INVOKABLE void addFile(const QString &fileName, const QByteArray &data, bool autoApproveFile);
    Q_INVOKABLE void addFile(const QString &fileName, const QByteArray &data);
};

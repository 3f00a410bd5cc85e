#pragma once

#include "models/tables/HttpTableListModel.h"

class ColumnsModel;

// The comments written on one record ("<owner path>/<id>/comments"), newest
// first, 25 a page. Every row carries the author's id ("createdById", the
// first extra field) for the view's question who may change it; tables of
// record kinds that mark comments for a pop-up alert answer popupAlert().
class CommentsListHttpModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit CommentsListHttpModel(const QString &tableName, QObject *parent = nullptr);

    void initColumns(ColumnsModel *columns);
    void setForeignKeys(const QString &table, const QString &id) override;
    QStringList extraFields() const override;

    Q_INVOKABLE void deleteComment(const QString &id);
    // The author's id of a row; 0 outside the rows.
    Q_INVOKABLE int createdById(int row) const;
    Q_INVOKABLE virtual bool popupAlert(int row) const;

protected:
    // The extra field of the first row as a number; 0 without rows or value.
    double firstRowNumber(int extraIndex) const;
};

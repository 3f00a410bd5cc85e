#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QString>

class HttpResult;

// The warehouse chooser of the stock window: a blank line (id "0", every
// warehouse) and then each warehouse of the service, fetched once when the
// model is made. A failed fetch leaves the blank line and is reported.
class WarehouseListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum WarehouseRoles {
        NameRole = Qt::UserRole + 1,
        IdRole,
    };
    Q_ENUM(WarehouseRoles)

    explicit WarehouseListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row of the warehouse; -1 when none has that id.
    Q_INVOKABLE int getRowIndex(const QString &warehouseId) const;

Q_SIGNALS:
    void error(const QString &text);

private:
    void fill(const HttpResult &result);

    QList<QPair<QString, QString>> m_rows;
};

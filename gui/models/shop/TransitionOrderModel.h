#pragma once

#include "models/edit/EditModel.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

class HttpRequest;
class TableModel;

// The edit model of one transition order ("transition-orders[/<id>]"): the
// move of stock parts from a source warehouse to a destination at a date.
// Its part lines are kept in ascending order of part name and shown in
// partsModel, whose row n is line n. A new order keeps its lines here until
// the first save sends them with it; on a stored order every add, quantity
// change and removal is a request of its own, after which the lines are
// read again from the service.
class TransitionOrderModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(QString warehouseFromId READ warehouseFromId WRITE setWarehouseFromId NOTIFY dataChanged)
    Q_PROPERTY(QString warehouseToId READ warehouseToId WRITE setWarehouseToId NOTIFY dataChanged)
    Q_PROPERTY(TableModel *partsModel READ partsModel CONSTANT)

public:
    struct Line
    {
        QString id; // the line's own id; empty on a new order
        QString partId;
        double quantity = 0;
        QString name;
        QString make;
        QString partNumber;
        QString serialNumber;
    };

    explicit TransitionOrderModel(QObject *parent = nullptr);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    QString warehouseFromId() const { return m_warehouseFromId; }
    // Drops the lines of a new order; a stored order keeps its warehouses.
    void setWarehouseFromId(const QString &id);
    QString warehouseToId() const { return m_warehouseToId; }
    void setWarehouseToId(const QString &id);
    TableModel *partsModel() const { return m_partsModel; }
    const QList<Line> &lines() const { return m_lines; }

    Q_INVOKABLE void addPart(const QString &id, const QString &serialNumber, const QString &name = QString(),
        const QString &make = QString(), const QString &partNumber = QString());
    Q_INVOKABLE void setPartQuantity(int row, double value);
    Q_INVOKABLE void deletePart(int row);
    Q_INVOKABLE double partQuantity(int row) const;
    Q_INVOKABLE uint partId(int row) const;
    Q_INVOKABLE void updateParts(
        int row, const QString &name, const QString &make, const QString &partNumber);

    // A line of a reply: "id", "partId", "quantity", "serialNumber" and the
    // part's "name", "make" and "partNumber" from the nested "part" record,
    // else from the keys "part.name", "part.make" and "part.partNumber".
    static Line lineFrom(const QVariantMap &values);

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    bool inRange(int row) const { return row >= 0 && row < m_lines.size(); }
    void appendLine(const Line &line);
    void clearLines();
    void showLines();
    void reloadLines();
    void afterSave();
    HttpRequest *changeLines();
    void postLine(const Line &line);
    void checkSerialNumber(const Line &line);

    QDateTime m_date;
    QString m_warehouseFromId;
    QString m_warehouseToId;
    QList<Line> m_lines;
    TableModel *m_partsModel;
    int m_linesLoad = 0;
};

#pragma once

#include "PartLines.h"

#include <QSet>
#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

class HttpRequest;
class TableModel;

// The edit model of one transition order ("transition-orders[/<id>]"): the
// move of stock parts from a source warehouse to a destination at a date.
// Its part lines are kept in ascending order of part name (PartLines) and
// shown in partsModel, whose row n is line n. A new order keeps its lines here until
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
    using Line = PartLines::Line;

    explicit TransitionOrderModel(QObject *parent = nullptr);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    QString warehouseFromId() const { return m_warehouseFromId.toString(); }
    // Drops the lines of a new order; a stored order keeps its warehouses.
    void setWarehouseFromId(const QString &id);
    QString warehouseToId() const { return m_warehouseToId.toString(); }
    void setWarehouseToId(const QString &id);
    TableModel *partsModel() const { return m_partsModel; }
    const PartLines &lines() const { return m_lines; }

    Q_INVOKABLE void addPart(const QString &id, const QString &serialNumber, const QString &name = QString(),
        const QString &make = QString(), const QString &partNumber = QString());
    Q_INVOKABLE void setPartQuantity(int row, double value);
    Q_INVOKABLE void deletePart(int row);
    Q_INVOKABLE double partQuantity(int row) const;
    Q_INVOKABLE uint partId(int row) const;
    Q_INVOKABLE void updateParts(
        int row, const QString &name, const QString &make, const QString &partNumber);
    // A name for the line at the row that still finds it after the lines
    // change ("" for a row outside the list), and its row now (-1 when gone).
    Q_INVOKABLE QString lineKey(int row) const { return m_lines.key(row); }
    Q_INVOKABLE int lineRow(const QString &key) const { return m_lines.rowOfKey(key); }

    // A line of a reply: "id", "partId", "quantity", "serialNumber" and the
    // part's "name", "make" and "partNumber" from the nested "part" record,
    // else from the keys "part.name", "part.make" and "part.partNumber". Ids
    // that are no number of 32 bits are left empty.
    static Line lineFrom(const QVariantMap &values);

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    bool inRange(int row) const { return m_lines.inRange(row); }
    void appendLine(const Line &line);
    void clearLines();
    void showLines();
    void reloadLines();
    void afterSave();
    HttpRequest *changeLines();
    void postLine(const Line &line);
    void checkSerialNumber(const Line &line);
    // A serial-numbered unit on its way into the lines: listed already, or
    // checked with the service or being added to a stored order.
    bool unitTaken(const Line &line) const;
    static QString unitKey(const Line &line) { return line.partId + QLatin1Char('\n') + line.serialNumber; }

    QDateTime m_date;
    DB::ForeignKey m_warehouseFromId;
    DB::ForeignKey m_warehouseToId;
    PartLines m_lines;
    TableModel *m_partsModel;
    int m_linesLoad = 0;
    // The units whose check or addition has not answered yet.
    QSet<QString> m_unitsUnderWay;
};

#pragma once

#include "PartLines.h"
#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>

class FilesListHttpModel;
class HttpRequest;
class TableModel;

// The edit model of one stock order ("stock-orders[/<id>]"): parts bought
// from a vendor into one warehouse, with the vendor's invoice number, the
// part lines with their quantities and prices, the running total and the
// order's documents. A new order keeps its lines here until the first save
// sends them with it; on a stored order every line change is a request of
// its own, after which the lines are read again. The warehouse is chosen
// while the order is new; a stored order keeps its own.
class StockOrderModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(QString invoiceNumber READ invoiceNumber WRITE setInvoiceNumber NOTIFY dataChanged)
    Q_PROPERTY(QString vendorId READ vendorId WRITE setVendorId NOTIFY dataChanged)
    Q_PROPERTY(QString warehouseId READ warehouseId WRITE setWarehouseId NOTIFY dataChanged)
    Q_PROPERTY(double total READ total NOTIFY totalChanged)
    Q_PROPERTY(bool showPrices READ showPrices CONSTANT)
    Q_PROPERTY(TableModel *partsModel READ partsModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)

public:
    explicit StockOrderModel(QObject *parent = nullptr);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    QString invoiceNumber() const { return m_invoiceNumber; }
    void setInvoiceNumber(const QString &text);
    QString vendorId() const { return m_vendorId.toString(); }
    void setVendorId(const QString &id);
    QString warehouseId() const { return m_warehouseId.toString(); }
    // Drops the lines of a new order; a stored order keeps its warehouse.
    void setWarehouseId(const QString &id);
    double total() const { return m_total; }
    bool showPrices() const { return m_showPrices; }
    TableModel *partsModel() const { return m_partsModel; }
    TableModel *filesModel() const;
    const PartLines &lines() const { return m_lines; }

    Q_INVOKABLE void addPart(const QString &id, const QString &serialNumber = QString(),
        const QString &name = QString(), const QString &make = QString(), const QString &partNumber = QString());
    Q_INVOKABLE void setPartQuantity(int row, double value);
    Q_INVOKABLE void setPartPrice(int row, double value);
    Q_INVOKABLE void deletePart(int row);
    Q_INVOKABLE double partQuantity(int row) const;
    Q_INVOKABLE double partPrice(int row) const;
    Q_INVOKABLE uint partId(int row) const;
    Q_INVOKABLE void updateParts(int row, const QString &name, const QString &make, const QString &partNumber);
    // A name for the line at the row that still finds it after the lines
    // change ("" for a row outside the list), and its row now (-1 when gone).
    Q_INVOKABLE QString lineKey(int row) const;
    Q_INVOKABLE int lineRow(const QString &key) const;

    // A line of a reply of "stock-orders/<id>/parts"; ids that are no
    // number of 32 bits are left empty.
    static PartLines::Line lineFrom(const QVariantMap &values);

Q_SIGNALS:
    void totalChanged();

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void loadTables() override;
    void saveModel() override;
    void onIdChanged() override;
    void loadTabsCounters() override;

private:
    void showLines();
    void reloadLines();
    void afterSave(bool success);
    void addLine(const PartLines::Line &line);
    void checkSerialNumber(const PartLines::Line &line);
    void changeQuantity(const PartLines::Line &line, double value);
    void changePrice(const PartLines::Line &line, double value);
    HttpRequest *changeLines(bool listChanged);

    QDateTime m_date;
    QString m_invoiceNumber;
    DB::ForeignKey m_vendorId;
    DB::ForeignKey m_warehouseId;
    double m_total = 0;
    bool m_showPrices;
    PartLines m_lines;
    TableModel *m_partsModel;
    FilesListHttpModel *m_filesModel;
    int m_linesLoad = 0;
};

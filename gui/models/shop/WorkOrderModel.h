#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

class FilesListHttpModel;
class HttpRequest;
class HttpResult;
class MultiComboBoxModel;
class ServiceMechanicsComboboxModel;
class TableModel;

// The edit model of one work order ("work-orders[/<id>]"): shop work on one
// truck or trailer for a customer, with parts taken from one warehouse and
// services done by mechanics, priced with the order's margin and taxed with
// its tax rate. Besides the header (dates, vehicle, customer, invoice
// number, approval, the linked inspection and maintenance record) it keeps
// the part and service lines with their tables and the money totals. A new
// order keeps its lines here until the first save sends them with it; on a
// stored order every line change is a request of its own, after which that
// list is read again, and the totals go to the service once such a reload
// succeeded. Only users who may approve work orders see the price columns.
class WorkOrderModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(MultiComboBoxModel *serviceMechanicsModel READ serviceMechanicsModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *partsModel READ partsModel CONSTANT)
    Q_PROPERTY(TableModel *servicesModel READ servicesModel CONSTANT)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString warehouseId READ warehouseId WRITE setWarehouseId NOTIFY dataChanged)
    Q_PROPERTY(QString maintenanceId READ maintenanceId WRITE setMaintenanceId NOTIFY dataChanged)
    Q_PROPERTY(QString multipointInspectionId READ multipointInspectionId WRITE setMultipointInspectionId
            NOTIFY dataChanged)
    Q_PROPERTY(QString initialMultipointInspectionId READ initialMultipointInspectionId WRITE
            setInitialMultipointInspectionId NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString invoiceNumber READ invoiceNumber WRITE setInvoiceNumber NOTIFY invoiceNumberChanged)
    Q_PROPERTY(double tax READ tax NOTIFY dataChanged)
    Q_PROPERTY(double subtotal READ subtotal NOTIFY totalChanged)
    Q_PROPERTY(double taxTotal READ taxTotal NOTIFY totalChanged)
    Q_PROPERTY(double total READ total NOTIFY totalChanged)
    Q_PROPERTY(bool approved READ approved WRITE setApproved NOTIFY dataChanged)
    Q_PROPERTY(bool taxable READ taxable WRITE setTaxable NOTIFY dataChanged)
    Q_PROPERTY(bool createMaintenance READ createMaintenance WRITE setCreateMaintenance NOTIFY dataChanged)
    Q_PROPERTY(bool exportedQb READ exportedQb NOTIFY exportedQbChanged)
    Q_PROPERTY(bool multipointInspectionRequired READ multipointInspectionRequired CONSTANT)
    // A warehouse change sent and not answered yet: the next one waits.
    Q_PROPERTY(bool warehouseChanging READ warehouseChanging NOTIFY warehouseChangingChanged)

public:
    struct WorkOrderPart
    {
        DB::ForeignKey id; // the line's own id; empty for a line kept here only
        DB::ForeignKey partId;
        double quantity = 0;
        double price = 0; // cost of one unit
        double salePrice = 0;
        double amount = 0;
        QString name;
        QString make;
        QString partNumber;
        QString serialNumber;
        quint64 arrival = 0; // when the line came, for lines of equal names
    };
    struct WorkOrderService
    {
        DB::ForeignKey id;
        DB::ForeignKey serviceId;
        double price = 0;
        double quantity = 0;
        double amount = 0;
        QString name;
        QString description;
        QStringList mechanics; // user ids, kept for lines of a new order only
        QString technician;    // the mechanics' names as the table shows them
        quint64 arrival = 0;
    };

    explicit WorkOrderModel(QObject *parent = nullptr);

    MultiComboBoxModel *serviceMechanicsModel() const;
    TableModel *filesModel() const;
    TableModel *partsModel() const { return m_partsModel; }
    TableModel *servicesModel() const { return m_servicesModel; }
    const QList<WorkOrderPart> &parts() const { return m_parts; }
    const QList<WorkOrderService> &services() const { return m_services; }

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    QString customerId() const { return m_customerId.toString(); }
    void setCustomerId(const QString &id);
    QString truckId() const { return m_truckId.toString(); }
    void setTruckId(const QString &id);
    QString trailerId() const { return m_trailerId.toString(); }
    void setTrailerId(const QString &id);
    QString warehouseId() const { return m_warehouseId.toString(); }
    // New orders only: drops the part lines.
    void setWarehouseId(const QString &id);
    QString maintenanceId() const { return m_maintenanceId.toString(); }
    void setMaintenanceId(const QString &id);
    QString multipointInspectionId() const { return m_multipointInspectionId.toString(); }
    void setMultipointInspectionId(const QString &id);
    QString initialMultipointInspectionId() const { return m_initialMultipointInspectionId.toString(); }
    void setInitialMultipointInspectionId(const QString &id);
    QString description() const { return m_description; }
    void setDescription(const QString &text);
    QString invoiceNumber() const { return m_invoiceNumber; }
    void setInvoiceNumber(const QString &text);
    double tax() const { return m_tax; }
    double margin() const { return m_margin; }
    double subtotal() const { return m_partsTotal + m_servicesTotal; }
    double taxTotal() const { return m_taxTotal; }
    double total() const { return m_partsTotal + m_servicesTotal + m_taxTotal; }
    bool approved() const { return m_approved; }
    void setApproved(bool approved);
    bool taxable() const { return m_taxable; }
    void setTaxable(bool taxable);
    bool createMaintenance() const { return m_createMaintenance; }
    void setCreateMaintenance(bool create);
    bool exportedQb() const { return m_exportedQb; }
    void setExportedQB(bool exported);
    bool multipointInspectionRequired() const { return m_multipointInspectionRequired; }
    bool canApprove() const { return m_canApprove; }
    bool warehouseChanging() const { return m_warehouseMoving; }

    Q_INVOKABLE void updateMargin(double warehouseMargin);
    Q_INVOKABLE void updateCustomerId(const QString &id);
    Q_INVOKABLE void updateTruckInfo(const QString &customerId, const QString &lastOdometer);
    Q_INVOKABLE void updateWarehouseId(const QString &warehouseId);
    void updateTotal();

    QJsonObject partToJson(const WorkOrderPart &part) const;
    QJsonObject serviceToJson(const WorkOrderService &service) const;
    double salePrice(double price) const;

    // Part lines.
    Q_INVOKABLE double partQuantity(int row) const;
    Q_INVOKABLE void setPartQuantity(int row, double value);
    Q_INVOKABLE double partPrice(int row) const;
    Q_INVOKABLE void setPartPrice(int row, double value);
    Q_INVOKABLE uint partId(int row) const;
    Q_INVOKABLE void addPart(const QString &id, const QString &serialNumber = QString(),
        const QString &name = QString(), const QString &make = QString(),
        const QString &partNumber = QString());
    Q_INVOKABLE void deletePart(int row);
    Q_INVOKABLE void updateParts(
        int row, const QString &name, const QString &make, const QString &partNumber);

    // Service lines.
    Q_INVOKABLE double servicePrice(int row) const;
    Q_INVOKABLE void setServicePrice(int row, double value);
    Q_INVOKABLE double serviceQuantity(int row) const;
    Q_INVOKABLE void setServiceQuantity(int row, double value);
    Q_INVOKABLE QString serviceDescription(int row) const;
    Q_INVOKABLE void setServiceDescription(int row, const QString &value);
    Q_INVOKABLE void setServiceMechanics(int row);
    Q_INVOKABLE void setCheckedMechanicsModel(int row);
    Q_INVOKABLE uint getWorkOrderServiceId(int row) const;
    Q_INVOKABLE uint serviceId(int row) const;
    Q_INVOKABLE void addService(const QString &id, const QString &name = QString(), double price = 0,
        const QString &description = QString());
    Q_INVOKABLE void deleteService(int row);
    Q_INVOKABLE void updateServices(int row, const QString &name);

    // A name for the line at the row that still finds it after the lines
    // change ("" for a row outside the list), and its row now (-1 when gone):
    // a dialog acts on the line it was opened for.
    Q_INVOKABLE QString partLineKey(int row) const;
    Q_INVOKABLE int partLineRow(const QString &key) const;
    Q_INVOKABLE QString serviceLineKey(int row) const;
    Q_INVOKABLE int serviceLineRow(const QString &key) const;

    void updatePartsTable(bool sendTotals);
    void updateServicesTable(bool sendTotals);
    void sortPartsList();
    void sortServicesList();

Q_SIGNALS:
    void totalChanged();
    void exportedQbChanged();
    void invoiceNumberChanged();
    void warehouseChangingChanged();

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void loadTables() override;
    void saveModel() override;
    void onIdChanged() override;
    void loadTabsCounters() override;

private:
    QString idText() const;
    // A line of a new order changed here: the order holds an edit that only
    // its save sends (Apply, and a question before the window closes).
    void editLinesKeptHere();
    void readRecord(const HttpResult &result, int load);
    void afterSave(const HttpResult &result, bool wasNew);
    void afterQuickBooks(bool success);
    void showParts();
    void showServices();
    void takeTax();
    void requestPartPrice(const QString &id, const QString &serialNumber, const QString &name,
        const QString &make, const QString &partNumber);
    void addPricedPart(const QString &id, const QString &serialNumber, const QString &name,
        const QString &make, const QString &partNumber, double price);
    HttpRequest *lineRequest(bool services, bool sendTotals, bool listChanged);
    QString linePath(bool services, const DB::ForeignKey &lineId, const QString &what = QString()) const;
    void reloadParts(bool sendTotals);
    void reloadServices(bool sendTotals);
    void setExportedFrom(const QVariant &value);

    ServiceMechanicsComboboxModel *m_mechanicsModel;
    FilesListHttpModel *m_filesModel;
    TableModel *m_partsModel;
    TableModel *m_servicesModel;
    QList<WorkOrderPart> m_parts;
    QList<WorkOrderService> m_services;
    QDateTime m_date;
    DB::ForeignKey m_customerId;
    DB::ForeignKey m_truckId;
    DB::ForeignKey m_trailerId;
    DB::ForeignKey m_warehouseId;
    DB::ForeignKey m_maintenanceId;
    DB::ForeignKey m_multipointInspectionId;
    DB::ForeignKey m_initialMultipointInspectionId;
    QString m_description;
    QString m_invoiceNumber;
    double m_tax = 0;
    double m_margin = 0;
    double m_partsTotal = 0;
    double m_taxTotal = 0;
    double m_servicesTotal = 0;
    bool m_approved = false;
    bool m_taxable = false;
    bool m_canApprove = false;
    bool m_createMaintenance = false;
    bool m_exportedQb = false;
    bool m_multipointInspectionRequired = false;
    bool m_warehouseMoving = false;
    quint64 m_arrivals = 0;
    int m_partsLoad = 0;
    int m_servicesLoad = 0;
    int m_recordLoad = 0;
    // The totals the service holds, sent by a header save until both line
    // lists have been read (bit 1 parts, bit 2 services).
    double m_storedSubtotal = 0;
    double m_storedTaxTotal = 0;
    int m_linesRead = 0;
    // The line lists read once whose last reload failed (the same bits):
    // the lines shown may be older than the service's, so a header save
    // leaves the totals out and the service keeps the ones its lines make.
    int m_linesFailed = 0;
    int m_quickBooksRead = 0;
};

Q_DECLARE_METATYPE(WorkOrderModel::WorkOrderPart)
Q_DECLARE_METATYPE(WorkOrderModel::WorkOrderService)

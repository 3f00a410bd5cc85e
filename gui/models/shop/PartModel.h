#pragma once

#include "models/edit/EditModel.h"
#include "tools/printing/BarcodePrinter.h"

#include <QStringList>

class CategoriesTreeModel;
class CommentsListHttpModel;
class HttpRequest;
class HttpTableListModel;
class LogTableModel;
class PhotosHttpModel;
class QAbstractItemModel;
class TableModel;

// The edit model of one part of the shop's catalogue ("parts[/<id>]"): its
// name, make, part number, VIN, barcode, category, warranty and
// description, and the quantity on hand the service sums. Beside the record
// it holds what the part's tabs show: pictures, notes, the stock per
// warehouse, the parts cross-referenced with it and its usage log; the
// category tree of the category picker; and a barcode label printer.
class PartModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString vin READ vin WRITE setVin NOTIFY dataChanged)
    Q_PROPERTY(QString make READ make WRITE setMake NOTIFY dataChanged)
    Q_PROPERTY(QString partNumber READ partNumber WRITE setPartNumber NOTIFY dataChanged)
    Q_PROPERTY(QString barcode READ barcode WRITE setBarcode NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY dataChanged)
    Q_PROPERTY(QString warranty READ warranty WRITE setWarranty NOTIFY dataChanged)
    Q_PROPERTY(double quantity READ quantity NOTIFY dataChanged)
    Q_PROPERTY(QStringList crossRefParts READ crossRefParts NOTIFY crossRefPartsChanged)
    Q_PROPERTY(bool printVisible READ printVisible CONSTANT)
    Q_PROPERTY(bool printBarcodeEnabled READ printBarcodeEnabled NOTIFY printBarcodeEnabledChanged)
    Q_PROPERTY(TableModel *photosModel READ photosModel CONSTANT)
    Q_PROPERTY(TableModel *notesModel READ notesModel CONSTANT)
    Q_PROPERTY(TableModel *itemsModel READ itemsModel CONSTANT)
    Q_PROPERTY(TableModel *crossReferencePartModel READ crossReferencePartModel CONSTANT)
    Q_PROPERTY(TableModel *logModel READ logModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *categoryModel READ categoryModel CONSTANT)

public:
    explicit PartModel(QObject *parent = nullptr);
    ~PartModel() override;

    QString name() const { return m_name; }
    void setName(const QString &text) { assign(m_name, text); }
    QString vin() const { return m_vin; }
    void setVin(const QString &text) { assign(m_vin, text); }
    QString make() const { return m_make; }
    void setMake(const QString &text) { assign(m_make, text); }
    QString partNumber() const { return m_partNumber; }
    void setPartNumber(const QString &text) { assign(m_partNumber, text); }
    QString barcode() const { return m_barcode; }
    void setBarcode(const QString &text) { assign(m_barcode, text); }
    QString description() const { return m_description; }
    void setDescription(const QString &text) { assign(m_description, text); }
    QString category() const { return m_category; }
    void setCategory(const QString &text) { assign(m_category, text); }
    QString warranty() const { return m_warranty; }
    void setWarranty(const QString &text) { assign(m_warranty, text); }
    double quantity() const { return m_quantity; }
    QStringList crossRefParts() const { return m_crossRefParts; }
    bool printVisible() const { return m_printVisible; }
    bool printBarcodeEnabled() const { return m_printBarcodeEnabled; }
    TableModel *photosModel() const;
    TableModel *notesModel() const;
    TableModel *itemsModel() const;
    TableModel *crossReferencePartModel() const;
    TableModel *logModel() const;
    QAbstractItemModel *categoryModel() const;

    // The save body: "warranty" as a whole number (0 for an empty or
    // unreadable text), the texts, never "quantity".
    QVariantMap body() const;

    // Another part, linked with this one; an id that is no part number of 32
    // bits, or this part's own, sends nothing.
    Q_INVOKABLE void addCrossReferencePart(const QString &id);
    Q_INVOKABLE void deleteCrossReferencePart(const QString &id);
    // "U-" and the service's date and time, yyyyMMddHHmmss.
    Q_INVOKABLE void generateBarcode();
    Q_INVOKABLE void enablePrint();
    Q_INVOKABLE void print();

Q_SIGNALS:
    void crossRefPartsChanged();
    void printBarcodeEnabledChanged();

protected Q_SLOTS:
    void loadExisting() override;
    void saveModel() override;
    void onIdChanged() override;
    void loadTabsCounters() override;

private Q_SLOTS:
    void updateCrossRefParts();

private:
    void assign(QString &field, const QString &text);
    // The other part's id as the service takes it; empty when it is none.
    QString otherPart(const QString &id) const;
    void changeCrossReferences(HttpRequest *request);

    QString m_name;
    QString m_vin;
    QString m_make;
    QString m_partNumber;
    QString m_barcode;
    QString m_description;
    QString m_category;
    QString m_warranty;
    double m_quantity = 0;
    QStringList m_crossRefParts;
    bool m_printVisible;
    bool m_printBarcodeEnabled = false;
    PhotosHttpModel *m_photosModel;
    CommentsListHttpModel *m_notesModel;
    HttpTableListModel *m_crossReferences;
    LogTableModel *m_logModel;
    HttpTableListModel *m_itemsModel;
    CategoriesTreeModel *m_categoryModel;
    BarcodePrinter m_printer;
};

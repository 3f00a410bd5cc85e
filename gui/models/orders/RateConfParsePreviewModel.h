/*
 * Declares the state of a rate confirmation under review and its interface to QML. parseFromFile()
 * fills the fields, the property setters change them, and the overrides of EditModel check and
 * save them. Results come back as signals, not return values: validated and saved for the checks
 * and saves, parseError for a file that could not be parsed. Most properties share dataChanged;
 * rate, gross pay and the file bytes have their own signals. m_saveStage and m_uploadPending
 * together decide what the next save does.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "models/orders/OrderModel.h"
#include "tools/db/ForeignKey.h"

#include <QByteArray>

// Pointers and references are all that is needed here, so these classes are only declared; code
// that uses their members belongs in the .cpp file.
class CommodityListModel;
class CustomerModel;
class EquipmentTypeListModel;
class HttpResult;
class RateConfParserStopsModel;
class SuggestLocationsModel;

// A broker's rate confirmation turned into a new order: the file goes to
// the service to be parsed, the user reviews the load, its stops and its
// bill-to customer, settles the stops whose location is in doubt, and the
// save creates the order and attaches the file as its approved rate
// confirmation. Saving runs in stages: match the stops with stored
// locations (the user may have to choose), then create the order, then
// upload the file; a failed stage is the one the next save repeats.
class RateConfParsePreviewModel : public EditModel
{
    Q_OBJECT
    // Its properties of the order's enumerations do not make them its own:
    // QML names those through Order.
    Q_CLASSINFO("RegisterEnumsFromRelatedTypes", "false")
    Q_PROPERTY(QAbstractListModel *commodityModel READ commodityModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *equipmentTypeModel READ equipmentTypeModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *stopsModel READ stopsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *suggestLocationsModel READ suggestLocationsModel CONSTANT)
    Q_PROPERTY(EditModel *customerModel READ customerModel CONSTANT)
    Q_PROPERTY(QByteArray fileData READ fileData WRITE setFileData NOTIFY fileDataChanged)
    Q_PROPERTY(QString loadNumber READ loadNumber WRITE setLoadNumber NOTIFY dataChanged)
    Q_PROPERTY(QString pickupNumber READ pickupNumber WRITE setPickupNumber NOTIFY dataChanged)
    Q_PROPERTY(QString deliveryNumber READ deliveryNumber WRITE setDeliveryNumber NOTIFY dataChanged)
    Q_PROPERTY(QString commodity READ commodity WRITE setCommodity NOTIFY dataChanged)
    Q_PROPERTY(QString pieces READ pieces WRITE setPieces NOTIFY dataChanged)
    Q_PROPERTY(QString equipmentType READ equipmentType WRITE setEquipmentType NOTIFY dataChanged)
    Q_PROPERTY(QString temperatureMin READ temperatureMin WRITE setTemperatureMin NOTIFY dataChanged)
    Q_PROPERTY(QString temperatureMax READ temperatureMax WRITE setTemperatureMax NOTIFY dataChanged)
    Q_PROPERTY(
        QString invoicingCompanyId READ invoicingCompanyId WRITE setInvoicingCompanyId NOTIFY dataChanged)
    Q_PROPERTY(OrderModel::BillingMethod billingMethod READ billingMethod WRITE setBillingMethod)
    Q_PROPERTY(OrderModel::BillingType billingType READ billingType WRITE setBillingType)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)
    Q_PROPERTY(double grossPay READ grossPay WRITE setGrossPay NOTIFY grossPayChanged)
    Q_PROPERTY(double cargoValue READ cargoValue WRITE setCargoValue NOTIFY dataChanged)
    Q_PROPERTY(double loadedMiles READ loadedMiles WRITE setLoadedMiles NOTIFY dataChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY dataChanged)
    Q_PROPERTY(int pallets READ pallets WRITE setPallets NOTIFY dataChanged)

public:
    // The page that shows this model; the constructor passes it to EditModel.
    static constexpr const char *viewSourceUrl = "qrc:///qml/pages/edit/RateConfParsePreviewPage.qml";

    explicit RateConfParsePreviewModel(QObject *parent = nullptr);

    // These getters return base class pointers for the QML properties. They are defined in the
    // .cpp file because the conversion to the base needs the complete class, which is only
    // declared here.
    QAbstractListModel *commodityModel() const;
    QAbstractListModel *equipmentTypeModel() const;
    QAbstractListModel *stopsModel() const;
    QAbstractListModel *suggestLocationsModel() const;
    EditModel *customerModel() const;
    // The same objects under their own types, for C++ callers. No conversion takes place, so these
    // can be inline.
    RateConfParserStopsModel *stops() const { return m_stopsModel; }
    SuggestLocationsModel *suggestions() const { return m_suggestLocationsModel; }
    CustomerModel *customer() const { return m_customerModel; }

    QByteArray fileData() const { return m_fileData; }
    QString fileName() const { return m_fileName; }
    QString loadNumber() const { return m_loadNumber; }
    QString pickupNumber() const { return m_pickupNumber; }
    QString deliveryNumber() const { return m_deliveryNumber; }
    QString commodity() const { return m_commodity; }
    QString pieces() const { return m_pieces; }
    QString equipmentType() const { return m_equipmentType; }
    QString temperatureMin() const { return m_temperatureMin; }
    QString temperatureMax() const { return m_temperatureMax; }
    // Kept as a key but given out as text, the form in which the property is read and written.
    QString invoicingCompanyId() const { return m_invoicingCompanyId.toString(); }
    OrderModel::BillingMethod billingMethod() const { return m_billingMethod; }
    OrderModel::BillingType billingType() const { return m_billingType; }
    double rate() const { return m_rate; }
    double grossPay() const { return m_grossPay; }
    double cargoValue() const { return m_cargoValue; }
    double loadedMiles() const { return m_loadedMiles; }
    int weight() const { return m_weight; }
    int pallets() const { return m_pallets; }
    // 0: stops not matched yet; 1: matching under way or waiting for the user's choice; 2: ready
    // to post the order.
    int saveStage() const { return m_saveStage; }

    void setFileData(const QByteArray &data);
    // The text setters go through setText(), which emits dataChanged only on a real change.
    void setLoadNumber(const QString &value) { setText(m_loadNumber, value); }
    void setPickupNumber(const QString &value) { setText(m_pickupNumber, value); }
    void setDeliveryNumber(const QString &value) { setText(m_deliveryNumber, value); }
    void setCommodity(const QString &value) { setText(m_commodity, value); }
    void setPieces(const QString &value) { setText(m_pieces, value); }
    void setEquipmentType(const QString &value) { setText(m_equipmentType, value); }
    void setTemperatureMin(const QString &value) { setText(m_temperatureMin, value); }
    void setTemperatureMax(const QString &value) { setText(m_temperatureMax, value); }
    void setInvoicingCompanyId(const QString &id);
    // The two billing setters store the value without emitting a signal; their properties declare
    // none.
    void setBillingMethod(OrderModel::BillingMethod value) { m_billingMethod = value; }
    void setBillingType(OrderModel::BillingType value) { m_billingType = value; }
    // May also fill in the gross pay, if that is still 0.
    void setRate(double value);
    void setGrossPay(double value);
    void setCargoValue(double value);
    void setLoadedMiles(double value);
    void setWeight(int value);
    void setPallets(int value);

    // Returns at once. Success is announced by dataChanged and loaded, failure by parseError, and
    // the load number is checked after a successful parse.
    Q_INVOKABLE void parseFromFile(const QString &name, const QByteArray &data);
    Q_INVOKABLE void setBillingInfo(int billingType, int billingMethod);
    // Leaves the choice of locations: the suggestions are dropped and the next save starts with
    // matching again.
    Q_INVOKABLE void back();
    Q_INVOKABLE void checkLoadNumber();

Q_SIGNALS:
    void rateChanged();
    void grossPayChanged();
    void fileDataChanged();
    // Emitted during a save when the user has to choose locations; saved(false) follows it, and
    // the save must be started again after the choice.
    void openSuggestLocationDialog();
    void closeSuggestLocationDialog();
    void parseError(const QString &errString);

public Q_SLOTS:
    // Answers through validated, and sets the error text before a negative answer.
    void validate() override;

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;
    // True also while an upload is pending, whatever the base class says.
    bool canSaveExisting() const override;

private:
    // field must be one of this object's text members, since it is changed in place and
    // dataChanged is emitted for it.
    void setText(QString &field, const QString &value);
    void applyParsed(const QVariantMap &row);
    void matchStopsLocations();
    // Either opens the dialog and ends the save, or carries on to the order.
    void applyMatches(const HttpResult &result);
    void prepareStops();
    void saveOrder();
    // Needs the order's id to be set, and the file name and bytes from parseFromFile().
    void saveRcFile();

    // The five models are created in the constructor as children of this object and are never
    // replaced, which is why their properties are CONSTANT.
    CommodityListModel *m_commodityModel;
    EquipmentTypeListModel *m_equipmentTypeModel;
    RateConfParserStopsModel *m_stopsModel;
    SuggestLocationsModel *m_suggestLocationsModel;
    CustomerModel *m_customerModel;
    // The bytes that were parsed and that are uploaded once the order exists.
    QByteArray m_fileData;
    QString m_fileName;
    QString m_loadNumber;
    // May hold several numbers joined by ", ", gathered from the load and its stops; the delivery
    // number is built in the same way from the stops alone.
    QString m_pickupNumber;
    QString m_deliveryNumber;
    QString m_commodity;
    QString m_pieces;
    QString m_equipmentType;
    QString m_temperatureMin;
    QString m_temperatureMax;
    DB::ForeignKey m_invoicingCompanyId;
    // The parse does not touch the billing method and type, so these defaults hold until a setter
    // or setBillingInfo() changes them.
    OrderModel::BillingMethod m_billingMethod = OrderModel::BillingMethod::Collect;
    OrderModel::BillingType m_billingType = OrderModel::BillingType::Factoring;
    double m_rate = 0;
    // 0 stands for "not given" and lets setRate() compute a value.
    double m_grossPay = 0;
    double m_cargoValue = 0;
    double m_loadedMiles = 0;
    int m_weight = 0;
    int m_pallets = 0;
    int m_saveStage = 0;
    // The order exists but its file did not reach it: a save sends the file again.
    bool m_uploadPending = false;
};

#pragma once

#include "models/edit/EditModel.h"
#include "models/tables/TableModel.h"
#include "models/vendors/VendorModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QAbstractListModel>
#include <QProperty>
#include <QString>

class ComboBoxListModel;
class DocumentsListModel;
class FilesListHttpModel;

// One of the tenant's own (invoicing) companies: its profile, registration
// and the bank data of its NACHA payment files, its business type, files and
// documents. The tenant's main company (the "CompanyID" setting) cannot be
// deactivated.
class CompanyModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *businessTypeModel READ businessTypeModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *documentsModel READ documentsModel CONSTANT)
    Q_PROPERTY(QString companyName MEMBER m_companyName NOTIFY dataChanged)
    Q_PROPERTY(QString firstName MEMBER m_firstName NOTIFY dataChanged)
    Q_PROPERTY(QString lastName MEMBER m_lastName NOTIFY dataChanged)
    Q_PROPERTY(QString accountNumber MEMBER m_accountNumber NOTIFY dataChanged)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY dataChanged)
    Q_PROPERTY(QString bankName MEMBER m_bankName NOTIFY dataChanged)
    Q_PROPERTY(QString bankNumber MEMBER m_bankNumber NOTIFY dataChanged)
    Q_PROPERTY(QString originatorIdentifier MEMBER m_originatorIdentifier NOTIFY dataChanged)
    Q_PROPERTY(QString city MEMBER m_city NOTIFY dataChanged)
    Q_PROPERTY(QString comments MEMBER m_comments NOTIFY dataChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY dataChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY dataChanged)
    Q_PROPERTY(QString phoneNumber MEMBER m_phoneNumber NOTIFY dataChanged)
    Q_PROPERTY(QString routing MEMBER m_routing NOTIFY dataChanged)
    Q_PROPERTY(QString state MEMBER m_state NOTIFY dataChanged)
    Q_PROPERTY(QString taxID MEMBER m_taxID NOTIFY dataChanged)
    Q_PROPERTY(QString zip MEMBER m_zip NOTIFY zipChanged)
    Q_PROPERTY(QString country MEMBER m_country NOTIFY dataChanged)
    Q_PROPERTY(QString faxNumber MEMBER m_faxNumber NOTIFY dataChanged)
    Q_PROPERTY(QString mcNumber MEMBER m_mcNumber NOTIFY dataChanged)
    Q_PROPERTY(QString usdot MEMBER m_usdot NOTIFY dataChanged)
    Q_PROPERTY(QString usdotPin MEMBER m_usdotPin NOTIFY dataChanged)
    Q_PROPERTY(QString macropointCarrierId MEMBER m_macropointCarrierId NOTIFY dataChanged)
    Q_PROPERTY(VendorModel::BusinessType businessType READ businessType WRITE setBusinessType NOTIFY
            businessTypeChanged)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY dataChanged)
    Q_PROPERTY(bool macropointCarrierIdVisible READ macropointCarrierIdVisible NOTIFY
            macropointCarrierIdVisibleChanged BINDABLE bindableMacropointCarrierIdVisible)

public:
    explicit CompanyModel(QObject *parent = nullptr);

    // The message of a refused deactivation of the main company.
    static QString mainCompanyError();

    TableModel *filesModel() const;
    QAbstractListModel *businessTypeModel() const;
    QAbstractListModel *documentsModel() const;

    VendorModel::BusinessType businessType() const { return m_businessType; }
    void setBusinessType(VendorModel::BusinessType value);
    bool macropointCarrierIdVisible() const { return m_macropointCarrierIdVisible; }
    QBindable<bool> bindableMacropointCarrierIdVisible() { return &m_macropointCarrierIdVisible; }

public Q_SLOTS:
    void validate() override;

Q_SIGNALS:
    void zipChanged();
    void businessTypeChanged();
    void macropointCarrierIdVisibleChanged();

protected:
    void loadExisting() override;
    void saveModel() override;
    void onIdChanged() override;
    void loadTabsCounters() override;

private:
    // The text fields by their key in the record and in the save body.
    std::vector<std::pair<const char *, QString *>> textFields();
    void onConfigChanged(ConfigurationManager::ConfigurationName name, const QVariant &value);

    FilesListHttpModel *m_filesModel;
    ComboBoxListModel *m_businessTypeModel;
    DocumentsListModel *m_documentsModel;

    QString m_companyName;
    QString m_firstName;
    QString m_lastName;
    QString m_accountNumber;
    QString m_address;
    QString m_bankName;
    QString m_bankNumber;
    QString m_originatorIdentifier;
    QString m_city;
    QString m_comments;
    QString m_email;
    QString m_name;
    QString m_phoneNumber;
    QString m_routing;
    QString m_state;
    QString m_taxID;
    QString m_zip;
    QString m_country;
    QString m_faxNumber;
    QString m_mcNumber;
    QString m_usdot;
    QString m_usdotPin;
    QString m_macropointCarrierId;
    VendorModel::BusinessType m_businessType = VendorModel::BusinessType::None;
    bool m_active = true;

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CompanyModel, bool, m_macropointCarrierIdVisible, false,
        &CompanyModel::macropointCarrierIdVisibleChanged)
};

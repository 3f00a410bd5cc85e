#pragma once

#include "models/edit/EditModel.h"
#include "models/tables/TableModel.h"

#include <QAbstractListModel>
#include <QString>

class ComboBoxListModel;
class FilesListHttpModel;

// The record of one vendor (payee): a business with a legal name and a tax
// id, or a driver or staff member paid as a contractor, with the address,
// contact, registration and the bank data of the NACHA payment files, and its
// files tab. The types, the business types and the tax id check are shared
// with the invoicing companies.
class VendorModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *businessTypeModel READ businessTypeModel CONSTANT)
    Q_PROPERTY(QString vendorName MEMBER m_vendorName NOTIFY dataChanged)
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
    Q_PROPERTY(VendorModel::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(VendorModel::BusinessType businessType READ businessType WRITE setBusinessType NOTIFY
            businessTypeChanged)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY dataChanged)
    Q_PROPERTY(bool f1099 MEMBER m_f1099 NOTIFY dataChanged)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)

public:
    enum class Type {
        NA = 0,
        Driver = 1,
        Staff = 2,
    };
    Q_ENUM(Type)

    enum class BusinessType {
        None = 0,
        LLC = 1,
        CCorp = 2,
        SCorp = 3,
        SoleProprietorship = 4,
        Partnership = 5,
    };
    Q_ENUM(BusinessType)

    explicit VendorModel(QObject *parent = nullptr);

    // " ", "Driver" or "Staff"; the empty text for any other value.
    static QString getTypeName(VendorModel::Type type);
    // The display text of a business type ("C Corp", "LLC", ...).
    static QString getBusinessTypeName(VendorModel::BusinessType type);
    // Adds one item per business type, None to Partnership, valued by its number.
    static void addBusinessTypes(ComboBoxListModel *list);
    // Whether `taxId` is a whole XX-XXXXXXX (EIN) or XXX-XX-XXXX (SSN) number.
    static bool checkTaxID(const QString &taxId);
    // The message a save refused for its tax id reports.
    static QString taxIdFormatError();

    QAbstractListModel *typeModel() const;
    QAbstractListModel *businessTypeModel() const;
    TableModel *filesModel() const;

    Type type() const { return m_type; }
    void setType(VendorModel::Type value);
    BusinessType businessType() const { return m_businessType; }
    void setBusinessType(VendorModel::BusinessType value);

Q_SIGNALS:
    void typeChanged();
    void zipChanged();
    void businessTypeChanged();

protected:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;
    void onIdChanged() override;
    void loadTabsCounters() override;

private:
    void resetFields();
    void readFields(const QVariantMap &row);
    QVariantMap body() const;

    ComboBoxListModel *m_typeModel;
    ComboBoxListModel *m_businessTypeModel;
    FilesListHttpModel *m_filesModel;

    QString m_vendorName;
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
    Type m_type = Type::NA;
    BusinessType m_businessType = BusinessType::None;
    bool m_active = true;
    bool m_f1099 = false;
};

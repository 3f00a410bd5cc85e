#pragma once

#include "models/edit/EditModel.h"

// A customer of the company: its name, carrier numbers, contact and address.
// For now the fields a new order's bill-to customer is reviewed with, and
// their save: a new customer is created, a stored one updated.
class CustomerModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString mcNumber READ mcNumber WRITE setMcNumber NOTIFY dataChanged)
    Q_PROPERTY(QString dotNumber READ dotNumber WRITE setDotNumber NOTIFY dataChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY dataChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY dataChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY dataChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY dataChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY dataChanged)
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY dataChanged)
    Q_PROPERTY(QString zip READ zip WRITE setZip NOTIFY dataChanged)

public:
    static constexpr const char *viewSourceUrl = "qrc:///qml/pages/edit/CustomerPage.qml";

    explicit CustomerModel(QObject *parent = nullptr);

    QString name() const { return m_name; }
    QString mcNumber() const { return m_mcNumber; }
    QString dotNumber() const { return m_dotNumber; }
    QString email() const { return m_email; }
    QString phoneNumber() const { return m_phoneNumber; }
    QString address() const { return m_address; }
    QString city() const { return m_city; }
    QString state() const { return m_state; }
    QString country() const { return m_country; }
    QString zip() const { return m_zip; }

    void setName(const QString &value) { setText(m_name, value); }
    void setMcNumber(const QString &value) { setText(m_mcNumber, value); }
    void setDotNumber(const QString &value) { setText(m_dotNumber, value); }
    void setEmail(const QString &value) { setText(m_email, value); }
    void setPhoneNumber(const QString &value) { setText(m_phoneNumber, value); }
    void setAddress(const QString &value) { setText(m_address, value); }
    void setCity(const QString &value) { setText(m_city, value); }
    void setState(const QString &value) { setText(m_state, value); }
    void setCountry(const QString &value) { setText(m_country, value); }
    void setZip(const QString &value) { setText(m_zip, value); }

protected Q_SLOTS:
    void saveModel() override;

private:
    void setText(QString &field, const QString &value);

    QString m_name;
    QString m_mcNumber;
    QString m_dotNumber;
    QString m_email;
    QString m_phoneNumber;
    QString m_address;
    QString m_city;
    QString m_state;
    QString m_country;
    QString m_zip;
};

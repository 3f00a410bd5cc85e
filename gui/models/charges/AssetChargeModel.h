/*
 * Holds the fields and the load and save steps that the asset forms share. A subclass passes an
 * Asset description to the protected constructor, sets the key through setAssetKey() and supplies
 * the text shown when no asset is chosen. Keys are stored as DB::ForeignKey and handed to the page
 * as text, so the form never handles the key type itself.
 */
#pragma once

#include "ChargeEditModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"

#include <QDate>

// A one-time charge of one truck or one trailer ("<assets>/<id>/charges"): a
// deduction, reimbursement or earning with its date, amount, booking
// company, expense account and vendor. The truck and trailer forms are the
// two subclasses; they name the asset, its right and its paths.
class AssetChargeModel : public ChargeEditModel
{
    Q_OBJECT
    Q_PROPERTY(ChargesTypeComboBoxListModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString invoicingCompany READ invoicingCompany WRITE setInvoicingCompany NOTIFY
            invoicingCompanyChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY dataChanged)
    Q_PROPERTY(QString recurringChargeId READ recurringChargeId NOTIFY dataChanged)
    Q_PROPERTY(QString vendorId READ vendorId WRITE setVendorId NOTIFY dataChanged)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(uint type READ type WRITE setType NOTIFY typeChanged)

public:
    ChargesTypeComboBoxListModel *typesModel() const { return m_typesModel; }
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QString invoicingCompany() const { return m_invoicingCompany.toString(); }
    void setInvoicingCompany(const QString &id);
    QString accountId() const { return m_accountId.toString(); }
    void setAccountId(const QString &id);
    QString recurringChargeId() const { return m_recurringChargeId.toString(); }
    QString vendorId() const { return m_vendorId.toString(); }
    void setVendorId(const QString &id);
    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    double rate() const { return m_rate; }
    void setRate(double rate);
    uint type() const { return m_type; }
    void setType(uint type);

    // Asked of the rights checker on each call; clear() uses the answer to set the form read-only.
    bool hasEditRights() const;

Q_SIGNALS:
    void typeChanged();
    void invoicingCompanyChanged();

protected:
    // The two strings are kept as bare pointers and read again for each request, so they must
    // outlive the model, as string literals do.
    struct Asset
    {
        const char *collection; // "trucks"
        const char *key;        // "truckId"
        int editRight;          // a RightsChecker::Right
        bool queuedLoad;        // the reply is applied one event-loop turn late
    };
    AssetChargeModel(const QString &viewSource, const Asset &asset, QObject *parent);

    QString assetKey() const { return m_asset.toString(); }
    // Protected, so that a subclass can offer the key under a name of its own.
    void setAssetKey(const QString &id);
    // The message for a load or save refused because the asset key is invalid.
    virtual QString noAssetText() const = 0;

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    // The number is the one loadNumber() gave when the request was sent; a reply with an outdated
    // number changes nothing.
    void applyLoad(const HttpResult &result, int number);

    Asset m_kind;
    // Created with this model as its parent, which deletes it.
    ChargesTypeComboBoxListModel *m_typesModel = nullptr;
    QString m_description;
    DB::ForeignKey m_invoicingCompany;
    DB::ForeignKey m_accountId;
    // Has no setter: only loading fills it, and clear() empties it.
    DB::ForeignKey m_recurringChargeId;
    DB::ForeignKey m_vendorId;
    // Survives clear() and must be valid before a load or save.
    DB::ForeignKey m_asset;
    QDate m_date;
    double m_rate = 0;
    uint m_type = 0;
};

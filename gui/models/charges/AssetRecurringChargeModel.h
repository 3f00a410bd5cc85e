/*
 * Holds the editable fields of one asset's recurring charge and exposes them to QML as properties.
 * A subclass hands the protected constructor an Asset record that tells trucks from trailers, and
 * supplies the text for a missing asset through noAssetText(). Loading and saving are overrides of
 * the edit frame's slots, so the base class decides when they run. Frequency and invoicing company
 * have change signals of their own, the warning is announced by loaded(), and the other editable
 * fields share dataChanged().
 */
#pragma once

#include "ChargeEditModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/WeekDayComboBoxListModel.h"

#include <QDate>
#include <QMetaEnum>

// A recurring charge of one truck or one trailer
// ("<assets>/<id>/recurring-charges"): what the service books weekly, every
// two weeks, monthly or quarterly from a start date to an optional end date,
// weekly ones on a chosen day. The truck and trailer forms are the two
// subclasses, each with its frequency enumeration.
class AssetRecurringChargeModel : public ChargeEditModel
{
    Q_OBJECT
    Q_PROPERTY(WeekDayComboBoxListModel *recurringChargeDayModel READ recurringChargeDayModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *recurringModel READ recurringModel CONSTANT)
    Q_PROPERTY(ChargesTypeComboBoxListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString warning READ warning NOTIFY loaded)
    Q_PROPERTY(QString invoicingCompany READ invoicingCompany WRITE setInvoicingCompany NOTIFY
            invoicingCompanyChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY dataChanged)
    Q_PROPERTY(QString vendorId READ vendorId WRITE setVendorId NOTIFY dataChanged)
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate NOTIFY dataChanged)
    Q_PROPERTY(QDate endDate READ endDate WRITE setEndDate NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(uint chargeDay READ chargeDay WRITE setChargeDay NOTIFY dataChanged)
    Q_PROPERTY(uint recurring READ recurring WRITE setRecurring NOTIFY recurringChanged)
    Q_PROPERTY(uint type READ type WRITE setType NOTIFY dataChanged)

public:
    // The three list models are CONSTANT properties: QML reads such a pointer once and gets no
    // change signal, so they have to be set by the constructor and never replaced afterwards.
    WeekDayComboBoxListModel *recurringChargeDayModel() const { return m_dayModel; }
    ComboBoxListModel *recurringModel() const { return m_recurringModel; }
    ChargesTypeComboBoxListModel *typeModel() const { return m_typeModel; }
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QString warning() const { return m_warning; }
    // Record ids cross the property boundary as text and are held as DB::ForeignKey.
    QString invoicingCompany() const { return m_invoicingCompany.toString(); }
    void setInvoicingCompany(const QString &id);
    QString accountId() const { return m_accountId.toString(); }
    void setAccountId(const QString &id);
    QString vendorId() const { return m_vendorId.toString(); }
    void setVendorId(const QString &id);
    QDate startDate() const { return m_startDate; }
    void setStartDate(const QDate &date);
    QDate endDate() const { return m_endDate; }
    void setEndDate(const QDate &date);
    double rate() const { return m_rate; }
    void setRate(double rate);
    uint chargeDay() const { return m_chargeDay; }
    void setChargeDay(uint day);
    uint recurring() const { return m_recurring; }
    void setRecurring(uint recurring);
    uint type() const { return m_type; }
    void setType(uint type);

    bool hasEditRights() const;

Q_SIGNALS:
    void recurringChanged();
    void invoicingCompanyChanged();

protected:
    // The two names are plain pointers that this struct does not own, so they must outlive the
    // model; string literals do.
    struct Asset
    {
        const char *collection; // "trucks"
        const char *key;        // "truckId"
        int editRight;          // a RightsChecker::Right
        bool queuedLoad;        // the reply is applied one event-loop turn late
        // Held as a run-time QMetaEnum because this class cannot name the subclass's enumeration,
        // which the enumValue() and enumParam() templates of the base would need at compile time.
        QMetaEnum recurring;    // the frequency enumeration of the subclass
    };
    AssetRecurringChargeModel(const QString &viewSource, const Asset &asset, QObject *parent);

    // The frequency names both enumerations share (1 Weekly to 4 Quarterly).
    static QString recurringName(int value);

    QString assetKey() const { return m_asset.toString(); }
    void setAssetKey(const QString &id);
    // Pure virtual, so it must not be called while the base constructor runs, when the subclass
    // part does not exist yet.
    virtual QString noAssetText() const = 0;

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    void applyLoad(const HttpResult &result, int number);

    // Describes the kind of asset, whereas m_asset below is the key of the single truck or
    // trailer.
    Asset m_kind;
    WeekDayComboBoxListModel *m_dayModel = nullptr;
    ComboBoxListModel *m_recurringModel = nullptr;
    ChargesTypeComboBoxListModel *m_typeModel = nullptr;
    QString m_description;
    QString m_warning;
    DB::ForeignKey m_invoicingCompany;
    DB::ForeignKey m_accountId;
    DB::ForeignKey m_vendorId;
    DB::ForeignKey m_asset;
    QDate m_startDate;
    // A null QDate, the starting value, stands for a charge without an end.
    QDate m_endDate;
    double m_rate = 0;
    uint m_chargeDay = 0;
    // Starts at 0, outside the shared frequencies 1 to 4, so a fresh object has none chosen, while
    // the type below starts at 1.
    uint m_recurring = 0;
    uint m_type = 1;
};

#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class HttpResult;

// The company's highlight rules: per kind of dated or counted item, the
// thresholds at which a value is shown as an early warning and as a warning,
// with their colours. Filled at sign-in from the sign-in reply
// (setConfiguration) and reloaded from the service (load) when it reports
// that the rules changed. Records are kept by their server name; merges add
// or replace records and never remove one.
class HighligtsManager : public QObject
{
    Q_OBJECT

public:
    // The rule kinds; each enumerator bears its server name.
    enum HighlightName {
        TrailerServiceDueYears = 1,
        TrailerReeferUnitPMServiceHours = 2,
        TrailerAiDays = 3,
        TrailerPmiDays = 4,
        TrailerQiDays = 5,
        TrailerExpirationDays = 6,
        TrailerFileExpirationDays = 7,
        TruckAiDays = 8,
        TruckAiOdometer = 9,
        TruckPmiDays = 10,
        TruckPmiOdometer = 11,
        TruckQiDays = 12,
        TruckTreadWearOdometer = 13,
        TruckTax2290Days = 14,
        TruckExpirationDays = 15,
        TruckLiabilityOffDateDays = 16,
        TruckFileExpirationDays = 17,
        DriverLicenseExpirationDays = 18,
        DriverMedicalCardExpirationDays = 19,
        DriverDateReviewDays = 20,
        DriverDateMvrDays = 21,
        DriverDateCQDays = 22,
        DriverFileExpirationDays = 23,
        CustomerFileExpirationDays = 24,
        CustomerBalanceExpiration = 25,
        CarrierFileExpirationDays = 26,
        ShopPartsQuantity = 27,
        VendorFileExpirationDays = 28,
        CompanyFileExpirationDays = 29,
        TicketCourtDays = 30,
    };

    // One rule. Thresholds are numbers carried as text, read in the unit the
    // rule's name ends in (days, years, hours, odometer, quantity).
    struct HighlightData
    {
        QString name;
        QString warnValue;
        QString earlyWarnValue;
        QString notifyUserTypes; // comma-separated user-type values
        bool active = true;
        bool notification = false;
        QString warnColor;
        QString earlyWarnColor;
        QString failColor;
    };

    static HighligtsManager *getInstance();

    // Sends GET "highlights" and merges the reply's records; `loaded` on
    // success, `error` with a text for the user on failure.
    void load();

    // Merges the rules of the sign-in reply, then emits `loaded`.
    void setConfiguration(const QVariantList &configuration);

    // One rule from its JSON map; absent or null keys take the defaults.
    static HighlightData parseData(const QVariantMap &map);

    // The server name of a rule kind; empty for a number that is no kind.
    QString serverName(HighlightName name) const { return names.value(name); }

    HighlightData getData(HighlightName name) const;
    void setData(HighlightName name, const HighlightData &data);

    QString getValue(HighlightName name) const;
    void setValue(HighlightName name, const QString &value);
    QString getEarlyValue(HighlightName name) const;
    void setEarlyValue(HighlightName name, const QString &value);
    // With `onlyActive`, an inactive rule gives the empty text.
    QString getColor(HighlightName name, bool onlyActive) const;
    void setColor(HighlightName name, const QString &color);
    QString getEarlyColor(HighlightName name, bool onlyActive) const;
    void setEarlyColor(HighlightName name, const QString &color);
    bool getActive(HighlightName name) const;
    void setActive(HighlightName name, bool active);

    // The rule is active and has at least one threshold.
    bool highlightEnabled(HighlightName name) const;

    // Every record held, by server name (also those of unknown names).
    QMap<QString, HighlightData> allData() const { return data; }

Q_SIGNALS:
    void loaded();
    void error(const QString &error);

protected:
    HighligtsManager();

private:
    void merge(const QVariantMap &map);
    void handleLoadResult(const HttpResult &result);
    // The stored record for writing, inserted default-constructed if absent.
    HighlightData &record(HighlightName name);

    QMap<HighlightName, QString> names;
    QMap<QString, HighlightData> data;
};

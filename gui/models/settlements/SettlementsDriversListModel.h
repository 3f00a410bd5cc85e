#pragma once

#include "SettlementsItemsListModel.h"
#include "models/drivers/DriverModel.h"
#include "models/lists/TaxFormComboBoxListModel.h"

#include <QHash>
#include <QSet>
#include <QMap>
#include <utility>

class ColumnsModel;
class HttpResult;
class SettlementsDriverModel;
class TableModel;

// The drivers of a driver pay run: those with unpaid work up to the cutoff
// date for the invoicing company, all or of one type, pay method or tax
// form. Beside each driver it keeps the pay facts the driver's preparation
// reads (who is paid, who pays fuel cards and tolls, pay method and rate),
// the paychecks entered by hand, and the run total of the approved drivers
// as the service computes it. A run prepares and posts one driver after the
// other with SettlementsDriverModel.
class SettlementsDriversListModel : public SettlementsItemsListModel
{
    Q_OBJECT
    Q_PROPERTY(QString total READ total WRITE setTotal NOTIFY totalChanged)
    Q_PROPERTY(int checkedItems READ checkedItems WRITE setCheckedItems NOTIFY totalChanged)

public:
    explicit SettlementsDriversListModel(QObject *parent = nullptr);
    ~SettlementsDriversListModel() override;

    // The table holding the columns of every driver's preparation table
    // `id`, made with `make` on first need: the drivers' tables share them
    // (see TableModel::shareColumns()), so that a run does not make and
    // restore seven column sets per driver.
    TableModel *driverColumns(const QString &id, ColumnsModel *(*make)(QObject *));

    // The deduction and pay method values are numbers or, as a driver
    // record gives them, their enum names.
    Q_INVOKABLE void addItem(const QString &id, bool settlementApproved, const QString &fullName,
        const QString &payToName, const QVariant &fuelCardDeducted, const QVariant &deductTolls,
        uint payToOwnerId, double payValueOwner, const QVariant &payMethod, double payValue, uint payToId);
    Q_INVOKABLE void addAllCompanyDrivers();
    Q_INVOKABLE void addAllOwnerOperators();
    Q_INVOKABLE void addAllLeasePurchaseDrivers();
    Q_INVOKABLE void addTotalMilesPayMethodDrivers();
    Q_INVOKABLE void addLoadedMilesPayMethodDrivers();
    Q_INVOKABLE void addPercentPayMethodDrivers();
    Q_INVOKABLE void addFlatSalaryPayMethodDrivers();
    Q_INVOKABLE void addGuaranteedMilesPayMethodDrivers();
    Q_INVOKABLE void add1099TaxFormDrivers();
    Q_INVOKABLE void addW2TaxFormDrivers();

    void addAllDrivers(const std::pair<QString, QString> &filter);
    void addAllDriversByType(DriverModel::Type type);
    void addAllDriversByPayMethod(DriverModel::PayMethod method);
    void addAllDriversByTaxForm(TaxFormComboBoxListModel::TaxForm form);

    // Pay facts by driver id; an unknown driver reads 0, its pay method 2.
    int fuelCardDeducted(const QString &id) const { return m_fuelCardDeducted.value(id, 0); }
    int tollDeducted(const QString &id) const { return m_tollDeducted.value(id, 0); }
    uint payToOwnerId(const QString &id) const { return m_payToOwner.value(id).first; }
    double payToOwnerValue(const QString &id) const { return m_payToOwner.value(id).second; }
    uint payToId(const QString &id) const { return m_payToId.value(id, 0); }
    // Whether whom the driver is paid to is known: the service leaves it out
    // for a user who may not read it.
    bool payToKnown(const QString &id) const { return !m_payToHidden.contains(id); }
    int payMethod(const QString &id) const { return m_payMethod.value(id, 2); }
    double payValue(const QString &id) const { return m_payValue.value(id, 0.0); }

    QList<QVariant> manualPaychecksJson() const;
    void saveToPaycheck(const QString &id, double value, double flatUnits);
    Q_INVOKABLE void removeFromPaycheckMap(int row);
    Q_INVOKABLE void calcTotal();

    QString total() const { return m_total; }
    void setTotal(const QString &total);
    int checkedItems() const { return m_checkedItems; }
    void setCheckedItems(int count);

public Q_SLOTS:
    void addAll() override;
    void process(const QString &id = QString()) override;
    void refresh(int currentIndex) override;
    void queueEmptied() override { calcTotal(); }
    void initModel(int row) override;

Q_SIGNALS:
    void totalChanged();

private:
    void storeFacts(const QVariantMap &row, const QString &id);
    void handleDriverList(const HttpResult &result);
    void handleRefresh(const HttpResult &result, const QString &currentId);
    static int keyValue(const QMetaEnum &meta, const QVariant &key);

    QHash<QString, int> m_fuelCardDeducted;
    QHash<QString, int> m_tollDeducted;
    QHash<QString, std::pair<uint, double>> m_payToOwner;
    QHash<QString, uint> m_payToId;
    QSet<QString> m_payToHidden;
    QHash<QString, int> m_payMethod;
    QHash<QString, double> m_payValue;
    QMap<QString, std::pair<double, double>> m_paycheckMap;
    QHash<QString, TableModel *> m_driverColumns;
    QString m_total;
    int m_checkedItems = 0;
    quint64 m_totalGeneration = 0;
    quint64 m_listGeneration = 0;
    bool m_totalInFlight = false; // a total asked of the service, not answered yet
    bool m_totalAgain = false;    // asked for again meanwhile
};

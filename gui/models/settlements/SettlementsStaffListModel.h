#pragma once

#include "SettlementsItemsListModel.h"

#include <QHash>

class HttpResult;

// The staff users of a staff pay run: those with a flat payment or unsettled
// charges up to the cutoff date for the invoicing company. Beside each user
// it keeps the flat payment the service holds, the flat payments entered by
// hand for this run, and the run total of the approved users as the service
// computes it. A run prepares and posts one user after the other with
// SettlementsStaffModel.
class SettlementsStaffListModel : public SettlementsItemsListModel
{
    Q_OBJECT
    Q_PROPERTY(QString total READ total NOTIFY totalChanged)
    Q_PROPERTY(quint64 checkedItems READ checkedItems NOTIFY checkedStaffCountChanged)

public:
    explicit SettlementsStaffListModel(QObject *parent = nullptr);

    Q_INVOKABLE void addItem(
        const QString &id, const QString &name, bool settlementApproved, double payValue);
    // Appends a row without checks and without row notifications.
    void insertItem(const QString &id, const QString &name, bool settlementApproved, double payValue);
    double payValue(const QString &id) const { return m_payValues.value(id, 0.0); }

    Q_INVOKABLE void calcTotal();
    void saveToPaycheck(const QString &id, double value);
    QList<QVariant> manualPaychecksJson() const;

    QString total() const { return m_total; }
    quint64 checkedItems() const { return m_checkedItems; }

public Q_SLOTS:
    void addAll() override;
    void process(const QString &id = QString()) override;
    void refresh(int currentIndex) override;
    void queueEmptied() override { calcTotal(); }
    void initModel(int row) override;

protected:
    // The period's flat payment is paid: the user shows no pay of this run
    // any more (the service refuses a second post of the period).
    void payeePosted(const QString &id) override;

Q_SIGNALS:
    void totalChanged();
    void checkedStaffCountChanged();

private:
    void handleList(const HttpResult &result);
    void handleRefresh(const HttpResult &result, const QString &currentId);
    void setTotals(const QString &total, quint64 count);

    QHash<QString, double> m_payValues;
    QHash<QString, double> m_paycheckMap;
    QString m_total;
    quint64 m_checkedItems = 0;
    quint64 m_listGeneration = 0;
    quint64 m_totalGeneration = 0;
};

#pragma once

#include "models/tables/TableModel.h"

#include <QMap>
#include <QString>
#include <QVariantList>

// The IFTA table of one truck: a row per state it drove in during the
// period with the service's miles, gallons, rates and tax. It keeps every
// state of the last answer, shows those the report's state filter lets
// through and sums what it shows. Made with the truck id "-1", it is the
// report's fleet table by state, which the report fills itself.
class IFTATruckModel : public TableModel
{
    Q_OBJECT

public:
    struct StateRow
    {
        double distanceDriven = 0;
        double taxableGallons = 0;
        double boughtGallons = 0;
        double netTaxableGallons = 0;
        double taxRate = 0;
        double taxSurchargeRate = 0;
        double tax = 0;
    };

    IFTATruckModel(const QString &truckId, const QString &unitNumber, QObject *parent = nullptr);

    QString truckId() const { return m_truckId; }
    QString unitNumber() const { return m_unitNumber; }
    double milesDrivenSum() const { return m_milesDrivenSum; }
    double taxableGallonsSum() const { return m_taxableGallonsSum; }
    double taxPaidGallonsSum() const { return m_taxPaidGallonsSum; }
    double taxSum() const { return m_taxSum; }
    double mpg() const { return m_mpg; }

    // Keeps the truck's state rows of an answer; shows nothing yet.
    void fillReportData(const QVariantList &rows);
    // Shows the kept rows of the given states (all for an empty list), sums
    // them and emits finished().
    void filterStates(const QVariantList &states);
    void setMpG(double value) { m_mpg = value; }
    // Empties the rows shown and the sums; the kept rows stay.
    void clearTotal();

Q_SIGNALS:
    void finished();

private:
    void clearShown();

    QString m_truckId;
    QString m_unitNumber;
    double m_milesDrivenSum = 0;
    double m_taxableGallonsSum = 0;
    double m_taxPaidGallonsSum = 0;
    double m_taxSum = 0;
    double m_mpg = 5.5;
    bool m_cleared = true;
    QMap<QString, StateRow> m_rowsByState;
};

#pragma once

#include "ReportsModel.h"

#include "models/eld/EldProvidersModel.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QMap>
#include <QPointer>
#include <QStringList>

class ComboBoxListModel;
class HttpRequest;
class IFTATruckModel;
class InvoicingCompanyListModel;
class MultiComboBoxModel;
class TableModel;

// The IFTA fuel-tax report of a period: for each listed truck the miles,
// gallons, rates and tax by state that the service computed (from its own
// routes, an ELD provider or an uploaded mileage file), then the fleet's
// figures by state and one totals line with the fleet's miles per gallon,
// summed here. The service's errors and warnings are kept for the page's
// dialog. Changing the period, company, date basis or provider empties the
// truck list; the state filter only filters what is shown again.
class IFTATrucksListModel : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *totalModel READ totalModel CONSTANT)
    Q_PROPERTY(TableModel *iftaTotalModel READ iftaTotalModel CONSTANT)
    Q_PROPERTY(QDate dateTo READ dateTo WRITE setDateTo NOTIFY periodRequiresFileChanged)
    Q_PROPERTY(QDate dateFrom READ dateFrom WRITE setDateFrom NOTIFY periodRequiresFileChanged)
    Q_PROPERTY(bool providerRequiresFile READ providerRequiresFile NOTIFY providerChanged)
    Q_PROPERTY(bool periodRequiresFile READ periodRequiresFile NOTIFY periodRequiresFileChanged)
    Q_PROPERTY(bool fullReport READ fullReport WRITE setFullReport NOTIFY fullReportChanged)
    Q_PROPERTY(bool calculateByDeliveryDate READ calculateByDeliveryDate WRITE setCalculateByDeliveryDate NOTIFY
            calculateByDeliveryDateChanged)
    Q_PROPERTY(bool hasActiveSamsaraProvider READ hasActiveSamsaraProvider NOTIFY hasActiveSamsaraProviderChanged)
    Q_PROPERTY(bool includeUnidentifiedMiles READ includeUnidentifiedMiles WRITE setIncludeUnidentifiedMiles NOTIFY
            includeUnidentifiedMilesChanged)
    // A value of EldProvidersModel::Provider (EldProvider in QML).
    Q_PROPERTY(int provider READ providerValue WRITE setProviderValue NOTIFY providerChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY hasActiveSamsaraProviderChanged)
    Q_PROPERTY(MultiComboBoxModel *statesModel READ statesModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *eldProvidersModel READ eldProvidersModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *companiesModel READ companiesModel CONSTANT)

public:
    explicit IFTATrucksListModel(QObject *parent = nullptr);

    TableModel *totalModel() const { return m_totalModel; }
    TableModel *iftaTotalModel() const;
    MultiComboBoxModel *statesModel() const { return m_states; }
    ComboBoxListModel *eldProvidersModel() const { return m_providers; }
    ComboBoxListModel *companiesModel() const;
    QDate dateFrom() const { return m_dateFrom; }
    QDate dateTo() const { return m_dateTo; }
    bool fullReport() const { return m_fullReport; }
    bool calculateByDeliveryDate() const { return m_byDelivery; }
    bool includeUnidentifiedMiles() const { return m_includeUnidentified; }
    EldProvidersModel::Provider provider() const { return m_provider; }
    int providerValue() const { return int(m_provider); }
    QString fileName() const { return m_fileName; }
    QString companyId() const { return m_companyId.toString(); }
    bool providerRequiresFile() const;
    bool periodRequiresFile() const;
    bool hasActiveSamsaraProvider() const;
    // Whether select() sends the mileage file (when one is chosen).
    bool fileRequired() const;

    double milesDrivenTotal() const { return m_milesDrivenTotal; }
    double taxableGallonsTotal() const { return m_taxableGallonsTotal; }
    double taxPaidGallonsTotal() const { return m_taxPaidGallonsTotal; }
    double taxTotal() const { return m_taxTotal; }
    double fleetMpG() const { return m_fleetMpG; }
    QStringList errors() const { return m_errors; }
    QStringList warnings() const { return m_warnings; }

    void setDateFrom(const QDate &date);
    void setDateTo(const QDate &date);
    void setCompanyId(const QString &id);
    void setCalculateByDeliveryDate(bool byDelivery);
    void setProvider(EldProvidersModel::Provider provider);
    void setProviderValue(int provider) { setProvider(EldProvidersModel::Provider(provider)); }
    void setIncludeUnidentifiedMiles(bool include);
    void setFullReport(bool full);
    void setFileName(const QString &fileName);

    using ReportsModel::addItem;
    Q_INVOKABLE void addItem(const QString &id, const QString &unitNumber);
    Q_INVOKABLE void addAllForPeriod();
    Q_INVOKABLE void addAll() override;
    Q_INVOKABLE void select();
    Q_INVOKABLE void cancel() override;
    Q_INVOKABLE TableModel *truckModel(const QString &id) const;
    Q_INVOKABLE QString errorText() const;

    void initModel(int row) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

Q_SIGNALS:
    void finished();
    void providerChanged();
    void fileNameChanged();
    void fullReportChanged();
    void periodRequiresFileChanged();
    void hasActiveSamsaraProviderChanged();
    void includeUnidentifiedMilesChanged();
    void calculateByDeliveryDateChanged();

protected:
    void handleResponse(const HttpResult &result) override;
    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport) override;
    QByteArray reportToXlsx() override;

private:
    void addAllItems(bool forPeriod);
    // The inputs of the list changed: the trucks go, a running report too.
    void restart();
    void clearTotals();
    void fillFullReport(const QVariantList &trucks);
    void accumulate(IFTATruckModel *truck);
    void fillTotal();
    void appendTotalsLine();
    void refilter();
    IFTATruckModel *truckAt(int row) const;
    static double printedMpg(const IFTATruckModel *truck);

    IFTATruckModel *m_fleetModel = nullptr;
    TableModel *m_totalModel = nullptr;
    MultiComboBoxModel *m_states = nullptr;
    ComboBoxListModel *m_providers = nullptr;
    InvoicingCompanyListModel *m_companies = nullptr;
    QDate m_dateFrom;
    QDate m_dateTo;
    bool m_byDelivery = true;
    bool m_fullReport = true;
    bool m_includeUnidentified = false;
    EldProvidersModel::Provider m_provider = EldProvidersModel::Provider::None;
    QString m_fileName;
    DB::ForeignKey m_companyId;
    double m_milesDrivenTotal = 0;
    double m_taxableGallonsTotal = 0;
    double m_taxPaidGallonsTotal = 0;
    double m_taxTotal = 0;
    double m_fleetMpG = 0;
    QStringList m_errors;
    QStringList m_warnings;
    QMap<QString, QList<QVariant>> m_stateTotals;
    // The fleet table and totals line are built once the trucks queued
    // before have been summed; a reset of the sums drops a pending build.
    bool m_publishPending = false;
    quint64 m_sumsRun = 0;
};

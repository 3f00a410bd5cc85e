/*
 * Exposes the preferences to the QML page as properties over one value table, m_values, read
 * through stored() and written through store(). Company-wide settings stay in that table, while
 * the accounting, shop and bill of lading groups show one invoicing company at a time and are
 * swapped with per-company maps by the fill methods. Dashboard widgets, provider tables, group
 * templates and printer values have their own members beside it. A load must have finished before
 * the values mean anything, and both loading and saving end later through signals rather than on
 * return.
 */
#pragma once

#include "CompanyConfig.h"
#include "PreferenceValues.h"
#include "models/edit/EditModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <array>

#include <QHash>
#include <QMap>
#include <QTimer>
#include <QVariant>

// Pointers and references are enough in this header. The cpp includes the full headers before it
// includes the moc output, which matters for highlightsModel: the property is declared as
// QAbstractListModel * while its getter returns HighlightsModel *, and the generated conversion
// needs the complete class.
class HttpResult;
class HttpTableListModel;
class HighlightsModel;
class MultiComboBoxModel;
class ComboBoxListModel;

// The company's preferences behind the preferences window: one record per
// company, always loaded as new. Loading reads the company-wide settings
// from the configuration, fetches the active invoicing companies (whose
// accounting, shop and bill of lading values are kept per company, each
// group shown for its own chosen company) and refreshes the highlight and
// dashboard widget settings; it ends once all three have answered. Saving
// sends every changed setting of the company and of each invoicing company
// in one bulk request and ends when the service has reported the new
// configuration (event 1001), the printer values going to the local
// settings file.
class PreferencesModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString companyName READ companyName WRITE setCompanyName NOTIFY companyNameChanged)
    Q_PROPERTY(uint companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(bool orderAutoPopulateInvoice READ orderAutoPopulateInvoice WRITE setOrderAutoPopulateInvoice
            NOTIFY dataChanged)
    Q_PROPERTY(bool timeLocationContinuity READ timeLocationContinuity WRITE setTimeLocationContinuity NOTIFY
            dataChanged)
    Q_PROPERTY(bool orderDispatchWithoutTrailer READ orderDispatchWithoutTrailer WRITE
            setOrderDispatchWithoutTrailer NOTIFY dataChanged)
    Q_PROPERTY(bool orderDispatchWithoutDriver READ orderDispatchWithoutDriver WRITE
            setOrderDispatchWithoutDriver NOTIFY dataChanged)
    Q_PROPERTY(bool orderRateConfirmationRequired READ orderRateConfirmationRequired WRITE
            setOrderRateConfirmationRequired NOTIFY dataChanged)
    Q_PROPERTY(
        bool orderBolPodRequired READ orderBolPodRequired WRITE setOrderBolPodRequired NOTIFY dataChanged)
    Q_PROPERTY(bool orderSealNumberRequired READ orderSealNumberRequired WRITE setOrderSealNumberRequired
            NOTIFY dataChanged)
    Q_PROPERTY(bool orderPlanningHideTruckLocateTable READ orderPlanningHideTruckLocateTable WRITE
            setOrderPlanningHideTruckLocateTable NOTIFY dataChanged)
    Q_PROPERTY(QString orderPlanningWeekType READ orderPlanningWeekType WRITE setOrderPlanningWeekType NOTIFY
            dataChanged)
    Q_PROPERTY(bool orderLocationAddressRequired READ orderLocationAddressRequired WRITE
            setOrderLocationAddressRequired NOTIFY dataChanged)
    Q_PROPERTY(QString rcCompanyName READ rcCompanyName WRITE setRcCompanyName NOTIFY dataChanged)
    Q_PROPERTY(QString rcCompanyAddress READ rcCompanyAddress WRITE setRcCompanyAddress NOTIFY dataChanged)
    Q_PROPERTY(QString rcCity READ rcCity WRITE setRcCity NOTIFY dataChanged)
    Q_PROPERTY(QString rcState READ rcState WRITE setRcState NOTIFY dataChanged)
    Q_PROPERTY(QString rcZip READ rcZip WRITE setRcZip NOTIFY dataChanged)
    Q_PROPERTY(QString rcPhoneNumber READ rcPhoneNumber WRITE setRcPhoneNumber NOTIFY dataChanged)
    Q_PROPERTY(QString rcFaxNumber READ rcFaxNumber WRITE setRcFaxNumber NOTIFY dataChanged)
    Q_PROPERTY(QString rcEmail READ rcEmail WRITE setRcEmail NOTIFY dataChanged)
    Q_PROPERTY(QString rcInstructions READ rcInstructions WRITE setRcInstructions NOTIFY dataChanged)
    Q_PROPERTY(QString rcAgreement READ rcAgreement WRITE setRcAgreement NOTIFY dataChanged)
    Q_PROPERTY(bool trailerDropLimitation READ trailerDropLimitation WRITE setTrailerDropLimitation NOTIFY
            dataChanged)
    Q_PROPERTY(double shopMargin READ shopMargin WRITE setShopMargin NOTIFY dataChanged)
    Q_PROPERTY(double shopTaxRate READ shopTaxRate WRITE setShopTaxRate NOTIFY dataChanged)
    Q_PROPERTY(bool shopMultipointInspectionRequired READ shopMultipointInspectionRequired WRITE
            setShopMultipointInspectionRequired NOTIFY dataChanged)
    Q_PROPERTY(double orderTagetPreset READ orderTagetPreset WRITE setOrderTagetPreset NOTIFY dataChanged)
    Q_PROPERTY(bool settlementsHideYearToDateGross READ settlementsHideYearToDateGross WRITE
            setSettlementsHideYearToDateGross NOTIFY dataChanged)
    Q_PROPERTY(bool settlementsHideYearToDateNet READ settlementsHideYearToDateNet WRITE
            setSettlementsHideYearToDateNet NOTIFY dataChanged)
    Q_PROPERTY(bool settlementsHideCutoffDate READ settlementsHideCutoffDate WRITE
            setSettlementsHideCutoffDate NOTIFY dataChanged)
    Q_PROPERTY(bool settlementsShowExpressCodeComments READ settlementsShowExpressCodeComments WRITE
            setSettlementsShowExpressCodeComments NOTIFY dataChanged)
    Q_PROPERTY(bool useWireCodes READ useWireCodes WRITE setUseWireCodes NOTIFY dataChanged)
    Q_PROPERTY(bool useChargesCodes READ useChargesCodes WRITE setUseChargesCodes NOTIFY dataChanged)
    Q_PROPERTY(QString mapsProvider READ mapsProvider WRITE setMapsProvider NOTIFY dataChanged)
    Q_PROPERTY(QString smartRCProvider READ smartRCProvider WRITE setSmartRCProvider NOTIFY dataChanged)
    Q_PROPERTY(bool loginEnabled READ loginEnabled WRITE setLoginEnabled NOTIFY dataChanged)
    Q_PROPERTY(bool uppercaseFields READ uppercaseFields WRITE setUppercaseFields NOTIFY dataChanged)
    Q_PROPERTY(bool hideShop READ hideShop WRITE setHideShop NOTIFY dataChanged)
    Q_PROPERTY(bool ediTendersEnabled READ ediTendersEnabled WRITE setEdiTendersEnabled NOTIFY dataChanged)
    Q_PROPERTY(bool rateConfParserEnabled READ rateConfParserEnabled WRITE setRateConfParserEnabled NOTIFY
            dataChanged)
    Q_PROPERTY(bool smartReportEnabled READ smartReportEnabled WRITE setSmartReportEnabled NOTIFY dataChanged)
    Q_PROPERTY(QString invoiceNoticeForAssignment READ invoiceNoticeForAssignment WRITE
            setInvoiceNoticeForAssignment NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool invoiceNoticeForFactoring READ invoiceNoticeForFactoring WRITE
            setInvoiceNoticeForFactoring NOTIFY invoiceNoticeForFactoringChanged)
    Q_PROPERTY(bool settlementsIncludeDeliveredOrders READ settlementsIncludeDeliveredOrders WRITE
            setSettlementsIncludeDeliveredOrders NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsIncludeHoldOrders READ settlementsIncludeHoldOrders WRITE
            setSettlementsIncludeHoldOrders NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsHideGrossPay READ settlementsHideGrossPay WRITE setSettlementsHideGrossPay
            NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsHideGrossPayAll READ settlementsHideGrossPayAll WRITE
            setSettlementsHideGrossPayAll NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsHighlightUnbilledOrders READ settlementsHighlightUnbilledOrders WRITE
            setSettlementsHighlightUnbilledOrders NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsCadvForDrivers READ settlementsCadvForDrivers WRITE
            setSettlementsCadvForDrivers NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsNotIncludeFuelFees READ settlementsNotIncludeFuelFees WRITE
            setSettlementsNotIncludeFuelFees NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsFuelWithoutDiscount READ settlementsFuelWithoutDiscount WRITE
            setSettlementsFuelWithoutDiscount NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsShowArpm READ settlementsShowArpm WRITE setSettlementsShowArpm NOTIFY
            accountingValuesChanged)
    Q_PROPERTY(bool settlementsShowLoadedTrailer READ settlementsShowLoadedTrailer WRITE
            setSettlementsShowLoadedTrailer NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsHideDistance READ settlementsHideDistance WRITE setSettlementsHideDistance
            NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsHideLoadNumber READ settlementsHideLoadNumber WRITE
            setSettlementsHideLoadNumber NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsShowEmptyTrailer READ settlementsShowEmptyTrailer WRITE
            setSettlementsShowEmptyTrailer NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsShowOrderId READ settlementsShowOrderId WRITE setSettlementsShowOrderId NOTIFY
            accountingValuesChanged)
    Q_PROPERTY(bool settlementsLocWithoutAddr READ settlementsLocWithoutAddr WRITE
            setSettlementsLocWithoutAddr NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsHideEmptyMove READ settlementsHideEmptyMove WRITE setSettlementsHideEmptyMove
            NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsHideTractor READ settlementsHideTractor WRITE setSettlementsHideTractor NOTIFY
            accountingValuesChanged)
    Q_PROPERTY(bool settlementsHideRate READ settlementsHideRate WRITE setSettlementsHideRate NOTIFY
            accountingValuesChanged)
    Q_PROPERTY(bool settlementsShowDriverName READ settlementsShowDriverName WRITE
            setSettlementsShowDriverName NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool settlementsShowFuelDiscount READ settlementsShowFuelDiscount WRITE
            setSettlementsShowFuelDiscount NOTIFY accountingValuesChanged)
    Q_PROPERTY(QString directBillingProviderSubject READ directBillingProviderSubject WRITE
            setDirectBillingProviderSubject NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool directSendOnlyApprovedOrdersFiles READ directSendOnlyApprovedOrdersFiles WRITE
            setDirectSendOnlyApprovedOrdersFiles NOTIFY accountingValuesChanged)
    Q_PROPERTY(
        bool directMergeFiles READ directMergeFiles WRITE setDirectMergeFiles NOTIFY accountingValuesChanged)
    Q_PROPERTY(bool invoiceUseDeviveryDate READ invoiceUseDeviveryDate WRITE setInvoiceUseDeviveryDate NOTIFY
            accountingValuesChanged)
    Q_PROPERTY(QString invoiceDirectNotice READ invoiceDirectNotice WRITE setInvoiceDirectNotice NOTIFY
            accountingValuesChanged)
    Q_PROPERTY(bool invoiceNoticeForDirect READ invoiceNoticeForDirect WRITE setInvoiceNoticeForDirect NOTIFY
            invoiceNoticeForDirectChanged)
    Q_PROPERTY(QString shopTaxCode READ shopTaxCode WRITE setShopTaxCode NOTIFY shopAccountsValuesChanged)
    Q_PROPERTY(uint shopPartsIncomeAccountId READ shopPartsIncomeAccountId WRITE setShopPartsIncomeAccountId
            NOTIFY shopAccountsValuesChanged)
    Q_PROPERTY(uint shopPartsExpenseAccountId READ shopPartsExpenseAccountId WRITE
            setShopPartsExpenseAccountId NOTIFY shopAccountsValuesChanged)
    Q_PROPERTY(uint shopPartsAssetAccountId READ shopPartsAssetAccountId WRITE setShopPartsAssetAccountId
            NOTIFY shopAccountsValuesChanged)
    Q_PROPERTY(uint shopServicesIncomeAccountId READ shopServicesIncomeAccountId WRITE
            setShopServicesIncomeAccountId NOTIFY shopAccountsValuesChanged)
    Q_PROPERTY(
        QString bolCompanyAddress READ bolCompanyAddress WRITE setBolCompanyAddress NOTIFY bolValuesChanged)
    Q_PROPERTY(QString bolCity READ bolCity WRITE setBolCity NOTIFY bolValuesChanged)
    Q_PROPERTY(QString bolState READ bolState WRITE setBolState NOTIFY bolValuesChanged)
    Q_PROPERTY(QString bolZip READ bolZip WRITE setBolZip NOTIFY bolValuesChanged)
    Q_PROPERTY(QString bolPhoneNumber READ bolPhoneNumber WRITE setBolPhoneNumber NOTIFY bolValuesChanged)
    Q_PROPERTY(QString bolFaxNumber READ bolFaxNumber WRITE setBolFaxNumber NOTIFY bolValuesChanged)
    Q_PROPERTY(QString bolEmail READ bolEmail WRITE setBolEmail NOTIFY bolValuesChanged)
    Q_PROPERTY(bool driversEquipmentWidgetActive READ driversEquipmentWidgetActive WRITE
            setDriversEquipmentWidgetActive NOTIFY dataChanged)
    Q_PROPERTY(MultiComboBoxModel *driversEquipmentWidgetModel READ driversEquipmentWidgetModel CONSTANT)
    Q_PROPERTY(
        bool dispatchWidgetActive READ dispatchWidgetActive WRITE setDispatchWidgetActive NOTIFY dataChanged)
    Q_PROPERTY(MultiComboBoxModel *dispatchWidgetModel READ dispatchWidgetModel CONSTANT)
    Q_PROPERTY(bool ordersWidgetActive READ ordersWidgetActive WRITE setOrdersWidgetActive NOTIFY dataChanged)
    Q_PROPERTY(MultiComboBoxModel *ordersWidgetModel READ ordersWidgetModel CONSTANT)
    Q_PROPERTY(bool quickAccessWidgetActive READ quickAccessWidgetActive WRITE setQuickAccessWidgetActive
            NOTIFY dataChanged)
    Q_PROPERTY(MultiComboBoxModel *quickAccessWidgetModel READ quickAccessWidgetModel CONSTANT)
    Q_PROPERTY(bool dailyGrossWidgetActive READ dailyGrossWidgetActive WRITE setDailyGrossWidgetActive NOTIFY
            dataChanged)
    Q_PROPERTY(MultiComboBoxModel *dailyGrossWidgetModel READ dailyGrossWidgetModel CONSTANT)
    Q_PROPERTY(bool topTenRoutesWidgetActive READ topTenRoutesWidgetActive WRITE setTopTenRoutesWidgetActive
            NOTIFY dataChanged)
    Q_PROPERTY(MultiComboBoxModel *topTenRoutesWidgetModel READ topTenRoutesWidgetModel CONSTANT)
    Q_PROPERTY(bool topTenCustomersWidgetActive READ topTenCustomersWidgetActive WRITE
            setTopTenCustomersWidgetActive NOTIFY dataChanged)
    Q_PROPERTY(MultiComboBoxModel *topTenCustomersWidgetModel READ topTenCustomersWidgetModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *apiKeysModel READ apiKeysModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *eldProvidersModel READ eldProvidersModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *qbProvidersModel READ qbProvidersModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *tollProvidersModel READ tollProvidersModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *factoringProvidersModel READ factoringProvidersModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *loadBoardProvidersModel READ loadBoardProvidersModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *fuelCardsProvidersModel READ fuelCardsProvidersModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *emailServiceModel READ emailServiceModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *ediProvidersModel READ ediProvidersModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *expressCodeProvidersModel READ expressCodeProvidersModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *ediPartnershipsModel READ ediPartnershipsModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *serviceProvidersModel READ serviceProvidersModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *highlightsModel READ highlightsModel CONSTANT)
    Q_PROPERTY(QString invoiceCompanyLogo READ invoiceCompanyLogo NOTIFY invoiceCompanyLogoChanged)
    Q_PROPERTY(QString invoiceFactoringImage READ invoiceFactoringImage NOTIFY invoiceFactoringImageChanged)
    Q_PROPERTY(QString invoiceDirectImage READ invoiceDirectImage NOTIFY invoiceDirectImageChanged)
    Q_PROPERTY(uint accountingInvoicingCompany READ accountingInvoicingCompany WRITE
            setAccountingInvoicingCompany NOTIFY accountingInvoicingCompanyChanged)
    Q_PROPERTY(
        uint shopInvoicingCompany READ shopInvoicingCompany WRITE setShopInvoicingCompany NOTIFY dataChanged)
    Q_PROPERTY(
        uint bolInvoicingCompany READ bolInvoicingCompany WRITE setBolInvoicingCompany NOTIFY dataChanged)
    Q_PROPERTY(QString templateOrderGroup READ templateOrderGroup WRITE setTemplateOrderGroup NOTIFY
            templateOrderGroupChanged)
    Q_PROPERTY(QString templateDriverGroup READ templateDriverGroup WRITE setTemplateDriverGroup NOTIFY
            templateDriverGroupChanged)
    Q_PROPERTY(QString shopActivePrinter READ shopActivePrinter WRITE setShopActivePrinter NOTIFY dataChanged)
    Q_PROPERTY(double shopPrinterPaperWidth READ shopPrinterPaperWidth WRITE setShopPrinterPaperWidth NOTIFY
            dataChanged)
    Q_PROPERTY(double shopPrinterPaperHeight READ shopPrinterPaperHeight WRITE setShopPrinterPaperHeight
            NOTIFY dataChanged)
    Q_PROPERTY(
        uint templateOrderGroupId READ templateOrderGroupId WRITE setTemplateOrderGroupId NOTIFY dataChanged)
    Q_PROPERTY(uint templateDriverGroupId READ templateDriverGroupId WRITE setTemplateDriverGroupId NOTIFY
            dataChanged)
    Q_PROPERTY(QAbstractListModel *templateOrderGroupModel READ templateOrderGroupModel CONSTANT)
    // A template typed since it was read or stored, and one whose read, reset
    // or store is under way.
    Q_PROPERTY(
        bool templateOrderGroupModified READ templateOrderGroupModified NOTIFY templateOrderGroupChanged)
    Q_PROPERTY(
        bool templateDriverGroupModified READ templateDriverGroupModified NOTIFY templateDriverGroupChanged)
    Q_PROPERTY(bool templateOrderGroupBusy READ templateOrderGroupBusy NOTIFY templateBusyChanged)
    Q_PROPERTY(bool templateDriverGroupBusy READ templateDriverGroupBusy NOTIFY templateBusyChanged)
    Q_PROPERTY(QAbstractListModel *templateDriverGroupModel READ templateDriverGroupModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *weekTypeModel READ weekTypeModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *mapsProviderModel READ mapsProviderModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *smartRCProviderModel READ smartRCProviderModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *shopActivePrinterModel READ shopActivePrinterModel CONSTANT)

public:
    // The pictures of the chosen invoicing company.
    enum class ConfigFile {
        // The numbers are also slots of m_images: invoiceCompanyLogo() reads slot 0,
        // invoiceFactoringImage() slot 1 and invoiceDirectImage() slot 2. Renumbering or inserting
        // a value means moving those getters and resizing the arrays of three as well.
        CompanyLogo = 0,
        InvoiceFactoringImage = 1,
        InvoiceDirectImage = 2,
    };
    // Makes the enum known to the meta-object system, so QML can name its values when calling the
    // invokable picture methods that take a ConfigFile.
    Q_ENUM(ConfigFile)

    static constexpr qint64 maximumImageBytes = 51200;

    // How long a save waits for the service to report the new configuration.
    static constexpr int configEventTimeoutMs = 10000;

    // Builds the sub-models and connects to the configuration, highlight and widget singletons,
    // but reads no settings; the value table stays empty until loadNew() runs. The models behind
    // CONSTANT properties are made here, because QML does not look at such a property again after
    // a change.
    explicit PreferencesModel(QObject *parent = nullptr);

    // The getters over m_values share one pattern: look the name up and convert. A name not in the
    // table gives an invalid QVariant, which converts to an empty string, false or 0, so before
    // the first load the page sees blanks rather than errors.
    QString companyName() const { return stored(ConfigurationManager::CompanyName).toString(); }
    // The name has its own signal, unlike the other company-wide settings, so something bound to
    // it alone is not disturbed by each dataChanged().
    void setCompanyName(const QString &value)
    {
        store(ConfigurationManager::CompanyName, value, &PreferencesModel::companyNameChanged);
    }
    // 0 stands for no configured company. handleCompanies() relies on that: a non-zero id becomes
    // the first choice for the accounting, shop and bill of lading groups, while 0 lets the first
    // listed company take that place.
    uint companyId() const { return stored(ConfigurationManager::CompanyID).toUInt(); }
    void setCompanyId(uint value)
    {
        store(ConfigurationManager::CompanyID, value, &PreferencesModel::dataChanged);
    }
    // The company-wide settings announce changes through the shared dataChanged(). One emission
    // makes QML read again all properties declared with that signal, so a single changed switch
    // refreshes the whole set; that is cheap, as a getter is a hash lookup.
    bool orderAutoPopulateInvoice() const
    {
        return stored(ConfigurationManager::OrderAutoPopulateInvoice).toBool();
    }
    void setOrderAutoPopulateInvoice(bool value)
    {
        store(ConfigurationManager::OrderAutoPopulateInvoice, value, &PreferencesModel::dataChanged);
    }
    bool timeLocationContinuity() const
    {
        return stored(ConfigurationManager::OrderTimeLocationContinuity).toBool();
    }
    void setTimeLocationContinuity(bool value)
    {
        store(ConfigurationManager::OrderTimeLocationContinuity, value, &PreferencesModel::dataChanged);
    }
    // The property and the stored setting go by different names here: this one lives under
    // TrailerNotRequired, and its neighbour for drivers under DriverNotRequired. Both mean the
    // same way round, so true is stored as true with no inversion. Search for the configuration
    // name to find other users of the setting.
    bool orderDispatchWithoutTrailer() const
    {
        return stored(ConfigurationManager::TrailerNotRequired).toBool();
    }
    void setOrderDispatchWithoutTrailer(bool value)
    {
        store(ConfigurationManager::TrailerNotRequired, value, &PreferencesModel::dataChanged);
    }
    bool orderDispatchWithoutDriver() const
    {
        return stored(ConfigurationManager::DriverNotRequired).toBool();
    }
    void setOrderDispatchWithoutDriver(bool value)
    {
        store(ConfigurationManager::DriverNotRequired, value, &PreferencesModel::dataChanged);
    }
    bool orderRateConfirmationRequired() const
    {
        return stored(ConfigurationManager::OrderRateConfirmationRequired).toBool();
    }
    void setOrderRateConfirmationRequired(bool value)
    {
        store(ConfigurationManager::OrderRateConfirmationRequired, value, &PreferencesModel::dataChanged);
    }
    bool orderBolPodRequired() const { return stored(ConfigurationManager::OrderBolPodRequired).toBool(); }
    void setOrderBolPodRequired(bool value)
    {
        store(ConfigurationManager::OrderBolPodRequired, value, &PreferencesModel::dataChanged);
    }
    bool orderSealNumberRequired() const
    {
        return stored(ConfigurationManager::OrderSealNumberRequired).toBool();
    }
    void setOrderSealNumberRequired(bool value)
    {
        store(ConfigurationManager::OrderSealNumberRequired, value, &PreferencesModel::dataChanged);
    }
    // Stored as OrderPlanningTruckLocateHide. The setting says "hide", so true removes the table
    // and an absent value leaves it visible.
    bool orderPlanningHideTruckLocateTable() const
    {
        return stored(ConfigurationManager::OrderPlanningTruckLocateHide).toBool();
    }
    void setOrderPlanningHideTruckLocateTable(bool value)
    {
        store(ConfigurationManager::OrderPlanningTruckLocateHide, value, &PreferencesModel::dataChanged);
    }
    // Kept as text, not as an index into weekTypeModel(), so the order of the choices can change
    // without altering the meaning of a stored value.
    QString orderPlanningWeekType() const
    {
        return stored(ConfigurationManager::OrderPlanningWeekType).toString();
    }
    void setOrderPlanningWeekType(const QString &value)
    {
        store(ConfigurationManager::OrderPlanningWeekType, value, &PreferencesModel::dataChanged);
    }
    bool orderLocationAddressRequired() const
    {
        return stored(ConfigurationManager::OrderLocationAddressRequired).toBool();
    }
    void setOrderLocationAddressRequired(bool value)
    {
        store(ConfigurationManager::OrderLocationAddressRequired, value, &PreferencesModel::dataChanged);
    }
    // The rate confirmation address block is company-wide and notifies through dataChanged(). The
    // similar bill of lading block further down belongs to an invoicing company and uses
    // bolValuesChanged(); the two share no stored names, so editing one never alters the other.
    QString rcCompanyName() const { return stored(ConfigurationManager::RCCompanyName).toString(); }
    void setRcCompanyName(const QString &value)
    {
        store(ConfigurationManager::RCCompanyName, value, &PreferencesModel::dataChanged);
    }
    QString rcCompanyAddress() const { return stored(ConfigurationManager::RCCompanyAddress).toString(); }
    void setRcCompanyAddress(const QString &value)
    {
        store(ConfigurationManager::RCCompanyAddress, value, &PreferencesModel::dataChanged);
    }
    QString rcCity() const { return stored(ConfigurationManager::RCCity).toString(); }
    void setRcCity(const QString &value)
    {
        store(ConfigurationManager::RCCity, value, &PreferencesModel::dataChanged);
    }
    QString rcState() const { return stored(ConfigurationManager::RCState).toString(); }
    void setRcState(const QString &value)
    {
        store(ConfigurationManager::RCState, value, &PreferencesModel::dataChanged);
    }
    QString rcZip() const { return stored(ConfigurationManager::RCZip).toString(); }
    void setRcZip(const QString &value)
    {
        store(ConfigurationManager::RCZip, value, &PreferencesModel::dataChanged);
    }
    QString rcPhoneNumber() const { return stored(ConfigurationManager::RCPhoneNumber).toString(); }
    void setRcPhoneNumber(const QString &value)
    {
        store(ConfigurationManager::RCPhoneNumber, value, &PreferencesModel::dataChanged);
    }
    QString rcFaxNumber() const { return stored(ConfigurationManager::RCFaxNumber).toString(); }
    void setRcFaxNumber(const QString &value)
    {
        store(ConfigurationManager::RCFaxNumber, value, &PreferencesModel::dataChanged);
    }
    QString rcEmail() const { return stored(ConfigurationManager::RCEmail).toString(); }
    void setRcEmail(const QString &value)
    {
        store(ConfigurationManager::RCEmail, value, &PreferencesModel::dataChanged);
    }
    QString rcInstructions() const { return stored(ConfigurationManager::RCInstructions).toString(); }
    void setRcInstructions(const QString &value)
    {
        store(ConfigurationManager::RCInstructions, value, &PreferencesModel::dataChanged);
    }
    QString rcAgreement() const { return stored(ConfigurationManager::RCAgreement).toString(); }
    void setRcAgreement(const QString &value)
    {
        store(ConfigurationManager::RCAgreement, value, &PreferencesModel::dataChanged);
    }
    bool trailerDropLimitation() const
    {
        return stored(ConfigurationManager::TrailerDropLimitation).toBool();
    }
    void setTrailerDropLimitation(bool value)
    {
        store(ConfigurationManager::TrailerDropLimitation, value, &PreferencesModel::dataChanged);
    }
    // The setter compares doubles through QVariant before storing. An absent margin reads as 0,
    // which the getter cannot tell from a stored 0.
    double shopMargin() const { return stored(ConfigurationManager::ShopMargin).toDouble(); }
    void setShopMargin(double value)
    {
        store(ConfigurationManager::ShopMargin, value, &PreferencesModel::dataChanged);
    }
    double shopTaxRate() const { return stored(ConfigurationManager::ShopTaxRate).toDouble(); }
    void setShopTaxRate(double value)
    {
        store(ConfigurationManager::ShopTaxRate, value, &PreferencesModel::dataChanged);
    }
    bool shopMultipointInspectionRequired() const
    {
        return stored(ConfigurationManager::ShopMultipointInspectionRequired).toBool();
    }
    void setShopMultipointInspectionRequired(bool value)
    {
        store(ConfigurationManager::ShopMultipointInspectionRequired, value, &PreferencesModel::dataChanged);
    }
    // Stored under OrderTargetCostPercent. The spelling of the property is part of what QML binds
    // to by name, so the Q_PROPERTY line, both accessors and the bindings have to be renamed
    // together.
    double orderTagetPreset() const
    {
        return stored(ConfigurationManager::OrderTargetCostPercent).toDouble();
    }
    void setOrderTagetPreset(double value)
    {
        store(ConfigurationManager::OrderTargetCostPercent, value, &PreferencesModel::dataChanged);
    }
    bool settlementsHideYearToDateGross() const
    {
        return stored(ConfigurationManager::SettlementsHideYearToDateGross).toBool();
    }
    void setSettlementsHideYearToDateGross(bool value)
    {
        store(ConfigurationManager::SettlementsHideYearToDateGross, value, &PreferencesModel::dataChanged);
    }
    bool settlementsHideYearToDateNet() const
    {
        return stored(ConfigurationManager::SettlementsHideYearToDateNet).toBool();
    }
    void setSettlementsHideYearToDateNet(bool value)
    {
        store(ConfigurationManager::SettlementsHideYearToDateNet, value, &PreferencesModel::dataChanged);
    }
    bool settlementsHideCutoffDate() const
    {
        return stored(ConfigurationManager::SettlementsHideCutoffDate).toBool();
    }
    void setSettlementsHideCutoffDate(bool value)
    {
        store(ConfigurationManager::SettlementsHideCutoffDate, value, &PreferencesModel::dataChanged);
    }
    // Stored as SettlementsExpressCodeComments. This and the three hide settings before it are
    // company-wide and notify through dataChanged(), although the other settlement switches
    // further down belong to an invoicing company and notify through accountingValuesChanged().
    bool settlementsShowExpressCodeComments() const
    {
        return stored(ConfigurationManager::SettlementsExpressCodeComments).toBool();
    }
    void setSettlementsShowExpressCodeComments(bool value)
    {
        store(ConfigurationManager::SettlementsExpressCodeComments, value, &PreferencesModel::dataChanged);
    }
    bool useWireCodes() const { return stored(ConfigurationManager::UseWireCodes).toBool(); }
    void setUseWireCodes(bool value)
    {
        store(ConfigurationManager::UseWireCodes, value, &PreferencesModel::dataChanged);
    }
    bool useChargesCodes() const { return stored(ConfigurationManager::UseChargesCodes).toBool(); }
    void setUseChargesCodes(bool value)
    {
        store(ConfigurationManager::UseChargesCodes, value, &PreferencesModel::dataChanged);
    }
    // Holds the provider as text; the stored name is the singular MapProvider. The choices offered
    // on the page come from mapsProviderModel(), but the setter itself takes whatever string it is
    // given and checks nothing against that list.
    QString mapsProvider() const { return stored(ConfigurationManager::MapProvider).toString(); }
    void setMapsProvider(const QString &value)
    {
        store(ConfigurationManager::MapProvider, value, &PreferencesModel::dataChanged);
    }
    QString smartRCProvider() const { return stored(ConfigurationManager::SmartRCProvider).toString(); }
    void setSmartRCProvider(const QString &value)
    {
        store(ConfigurationManager::SmartRCProvider, value, &PreferencesModel::dataChanged);
    }
    bool loginEnabled() const { return stored(ConfigurationManager::LoginEnabled).toBool(); }
    void setLoginEnabled(bool value)
    {
        store(ConfigurationManager::LoginEnabled, value, &PreferencesModel::dataChanged);
    }
    bool uppercaseFields() const { return stored(ConfigurationManager::UppercaseFields).toBool(); }
    void setUppercaseFields(bool value)
    {
        store(ConfigurationManager::UppercaseFields, value, &PreferencesModel::dataChanged);
    }
    bool hideShop() const { return stored(ConfigurationManager::HideShop).toBool(); }
    void setHideShop(bool value)
    {
        store(ConfigurationManager::HideShop, value, &PreferencesModel::dataChanged);
    }
    bool ediTendersEnabled() const { return stored(ConfigurationManager::EdiTendersEnabled).toBool(); }
    void setEdiTendersEnabled(bool value)
    {
        store(ConfigurationManager::EdiTendersEnabled, value, &PreferencesModel::dataChanged);
    }
    bool rateConfParserEnabled() const
    {
        return stored(ConfigurationManager::RateConfParserEnabled).toBool();
    }
    void setRateConfParserEnabled(bool value)
    {
        store(ConfigurationManager::RateConfParserEnabled, value, &PreferencesModel::dataChanged);
    }
    bool smartReportEnabled() const { return stored(ConfigurationManager::SmartReportEnabled).toBool(); }
    void setSmartReportEnabled(bool value)
    {
        store(ConfigurationManager::SmartReportEnabled, value, &PreferencesModel::dataChanged);
    }
    // From here to invoiceNoticeForDirect() the properties form the accounting group. m_values
    // holds them for one invoicing company at a time, so an edit belongs to the company shown at
    // that moment and is filed in its map when the group is filled for another. This first one is
    // stored under InvoiceCompanyNotice.
    QString invoiceNoticeForAssignment() const
    {
        return stored(ConfigurationManager::InvoiceCompanyNotice).toString();
    }
    void setInvoiceNoticeForAssignment(const QString &value)
    {
        store(ConfigurationManager::InvoiceCompanyNotice, value, &PreferencesModel::accountingValuesChanged);
    }
    bool invoiceNoticeForFactoring() const
    {
        return stored(ConfigurationManager::InvoiceNoticeForFactoring).toBool();
    }
    // Uses its own signal instead of accountingValuesChanged(). Code that replaces the group's
    // values behind the setters has to emit this signal too, or a binding on this property keeps
    // showing the previous company's value.
    void setInvoiceNoticeForFactoring(bool value)
    {
        store(ConfigurationManager::InvoiceNoticeForFactoring, value,
            &PreferencesModel::invoiceNoticeForFactoringChanged);
    }
    bool settlementsIncludeDeliveredOrders() const
    {
        return stored(ConfigurationManager::SettlementsIncludeDelivered).toBool();
    }
    void setSettlementsIncludeDeliveredOrders(bool value)
    {
        store(ConfigurationManager::SettlementsIncludeDelivered, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsIncludeHoldOrders() const
    {
        return stored(ConfigurationManager::SettlementsIncludeHold).toBool();
    }
    void setSettlementsIncludeHoldOrders(bool value)
    {
        store(
            ConfigurationManager::SettlementsIncludeHold, value, &PreferencesModel::accountingValuesChanged);
    }
    // This switch and settlementsHideGrossPayAll are separate stored settings. Neither setter
    // touches the other, so both may be true at once, and any rule about how they combine has to
    // live with whoever reads them.
    bool settlementsHideGrossPay() const
    {
        return stored(ConfigurationManager::SettlementsHideGrossPay).toBool();
    }
    void setSettlementsHideGrossPay(bool value)
    {
        store(
            ConfigurationManager::SettlementsHideGrossPay, value, &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsHideGrossPayAll() const
    {
        return stored(ConfigurationManager::SettlementsHideGrossPayAll).toBool();
    }
    void setSettlementsHideGrossPayAll(bool value)
    {
        store(ConfigurationManager::SettlementsHideGrossPayAll, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsHighlightUnbilledOrders() const
    {
        return stored(ConfigurationManager::SettlementsHighlightUnbilledOrders).toBool();
    }
    void setSettlementsHighlightUnbilledOrders(bool value)
    {
        store(ConfigurationManager::SettlementsHighlightUnbilledOrders, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsCadvForDrivers() const
    {
        return stored(ConfigurationManager::SettlementsCadvForDrivers).toBool();
    }
    void setSettlementsCadvForDrivers(bool value)
    {
        store(ConfigurationManager::SettlementsCadvForDrivers, value,
            &PreferencesModel::accountingValuesChanged);
    }
    // A negative setting passed through as it is: true means the fuel fees are left out, and an
    // absent value, read as false, means they are included.
    bool settlementsNotIncludeFuelFees() const
    {
        return stored(ConfigurationManager::SettlementsNotIncludeFuelFees).toBool();
    }
    void setSettlementsNotIncludeFuelFees(bool value)
    {
        store(ConfigurationManager::SettlementsNotIncludeFuelFees, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsFuelWithoutDiscount() const
    {
        return stored(ConfigurationManager::SettlementsFuelWithoutDiscount).toBool();
    }
    void setSettlementsFuelWithoutDiscount(bool value)
    {
        store(ConfigurationManager::SettlementsFuelWithoutDiscount, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsShowArpm() const { return stored(ConfigurationManager::SettlementsShowArpm).toBool(); }
    void setSettlementsShowArpm(bool value)
    {
        store(ConfigurationManager::SettlementsShowArpm, value, &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsShowLoadedTrailer() const
    {
        return stored(ConfigurationManager::SettlementsShowLoadedTrailer).toBool();
    }
    void setSettlementsShowLoadedTrailer(bool value)
    {
        store(ConfigurationManager::SettlementsShowLoadedTrailer, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsHideDistance() const
    {
        return stored(ConfigurationManager::SettlementsHideDistance).toBool();
    }
    void setSettlementsHideDistance(bool value)
    {
        store(
            ConfigurationManager::SettlementsHideDistance, value, &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsHideLoadNumber() const
    {
        return stored(ConfigurationManager::SettlementsHideLoadNumber).toBool();
    }
    void setSettlementsHideLoadNumber(bool value)
    {
        store(ConfigurationManager::SettlementsHideLoadNumber, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsShowEmptyTrailer() const
    {
        return stored(ConfigurationManager::SettlementsShowEmptyTrailer).toBool();
    }
    void setSettlementsShowEmptyTrailer(bool value)
    {
        store(ConfigurationManager::SettlementsShowEmptyTrailer, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsShowOrderId() const
    {
        return stored(ConfigurationManager::SettlementsShowOrderId).toBool();
    }
    void setSettlementsShowOrderId(bool value)
    {
        store(
            ConfigurationManager::SettlementsShowOrderId, value, &PreferencesModel::accountingValuesChanged);
    }
    // Stored as SettlementsLocWithoutAddr. As with the other switches of this group, the setter
    // returns early on an unchanged value, so swapping in a company with the same setting does not
    // by itself look like an edit.
    bool settlementsLocWithoutAddr() const
    {
        return stored(ConfigurationManager::SettlementsLocWithoutAddr).toBool();
    }
    void setSettlementsLocWithoutAddr(bool value)
    {
        store(ConfigurationManager::SettlementsLocWithoutAddr, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsHideEmptyMove() const
    {
        return stored(ConfigurationManager::SettlementsHideEmptyMove).toBool();
    }
    void setSettlementsHideEmptyMove(bool value)
    {
        store(ConfigurationManager::SettlementsHideEmptyMove, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsHideTractor() const
    {
        return stored(ConfigurationManager::SettlementsHideTractor).toBool();
    }
    void setSettlementsHideTractor(bool value)
    {
        store(
            ConfigurationManager::SettlementsHideTractor, value, &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsHideRate() const { return stored(ConfigurationManager::SettlementsHideRate).toBool(); }
    void setSettlementsHideRate(bool value)
    {
        store(ConfigurationManager::SettlementsHideRate, value, &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsShowDriverName() const
    {
        return stored(ConfigurationManager::SettlementsShowDriverName).toBool();
    }
    void setSettlementsShowDriverName(bool value)
    {
        store(ConfigurationManager::SettlementsShowDriverName, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool settlementsShowFuelDiscount() const
    {
        return stored(ConfigurationManager::SettlementsShowFuelDiscount).toBool();
    }
    void setSettlementsShowFuelDiscount(bool value)
    {
        store(ConfigurationManager::SettlementsShowFuelDiscount, value,
            &PreferencesModel::accountingValuesChanged);
    }
    // Returns what is stored, even when that is empty; the default text kept in
    // m_defaultDirectBillingProviderSubject is not substituted here. Offering the default is a
    // separate act, through setDefaultDirectBillingProviderSubject().
    QString directBillingProviderSubject() const
    {
        return stored(ConfigurationManager::DirectBillingProviderSubject).toString();
    }
    void setDirectBillingProviderSubject(const QString &value)
    {
        store(ConfigurationManager::DirectBillingProviderSubject, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool directSendOnlyApprovedOrdersFiles() const
    {
        return stored(ConfigurationManager::DirectSendOnlyApprovedOrdersFiles).toBool();
    }
    void setDirectSendOnlyApprovedOrdersFiles(bool value)
    {
        store(ConfigurationManager::DirectSendOnlyApprovedOrdersFiles, value,
            &PreferencesModel::accountingValuesChanged);
    }
    bool directMergeFiles() const { return stored(ConfigurationManager::DirectMergeFiles).toBool(); }
    void setDirectMergeFiles(bool value)
    {
        store(ConfigurationManager::DirectMergeFiles, value, &PreferencesModel::accountingValuesChanged);
    }
    // Property, accessors and configuration name share this spelling. QML reaches the property by
    // that string, so changing it in one place alone breaks the binding at run time, not at
    // compile time.
    bool invoiceUseDeviveryDate() const
    {
        return stored(ConfigurationManager::InvoiceUseDeviveryDate).toBool();
    }
    void setInvoiceUseDeviveryDate(bool value)
    {
        store(
            ConfigurationManager::InvoiceUseDeviveryDate, value, &PreferencesModel::accountingValuesChanged);
    }
    QString invoiceDirectNotice() const
    {
        return stored(ConfigurationManager::InvoiceDirectNotice).toString();
    }
    void setInvoiceDirectNotice(const QString &value)
    {
        store(ConfigurationManager::InvoiceDirectNotice, value, &PreferencesModel::accountingValuesChanged);
    }
    bool invoiceNoticeForDirect() const
    {
        return stored(ConfigurationManager::InvoiceNoticeForDirect).toBool();
    }
    // The second accounting setting with a signal of its own; the same duty applies as for the
    // factoring notice, to emit it whenever the shown company's values are replaced.
    void setInvoiceNoticeForDirect(bool value)
    {
        store(ConfigurationManager::InvoiceNoticeForDirect, value,
            &PreferencesModel::invoiceNoticeForDirectChanged);
    }
    // The tax code and the four account ids below form the shop group and follow
    // shopInvoicingCompany(). The shop margin, tax rate and inspection switch above are not part
    // of it: they notify through dataChanged() and are the same for all invoicing companies.
    QString shopTaxCode() const { return stored(ConfigurationManager::ShopTaxCode).toString(); }
    void setShopTaxCode(const QString &value)
    {
        store(ConfigurationManager::ShopTaxCode, value, &PreferencesModel::shopAccountsValuesChanged);
    }
    // The configuration hands per-company values over as strings, and toUInt() gives 0 for an
    // empty or non-numeric one. An account id of 0 therefore reads as no account chosen.
    uint shopPartsIncomeAccountId() const
    {
        return stored(ConfigurationManager::ShopPartsIncomeAccount).toUInt();
    }
    void setShopPartsIncomeAccountId(uint value)
    {
        store(ConfigurationManager::ShopPartsIncomeAccount, value,
            &PreferencesModel::shopAccountsValuesChanged);
    }
    uint shopPartsExpenseAccountId() const
    {
        return stored(ConfigurationManager::ShopPartsExpenseAccount).toUInt();
    }
    void setShopPartsExpenseAccountId(uint value)
    {
        store(ConfigurationManager::ShopPartsExpenseAccount, value,
            &PreferencesModel::shopAccountsValuesChanged);
    }
    uint shopPartsAssetAccountId() const
    {
        return stored(ConfigurationManager::ShopPartsAssetAccount).toUInt();
    }
    void setShopPartsAssetAccountId(uint value)
    {
        store(
            ConfigurationManager::ShopPartsAssetAccount, value, &PreferencesModel::shopAccountsValuesChanged);
    }
    uint shopServicesIncomeAccountId() const
    {
        return stored(ConfigurationManager::ShopServicesIncomeAccount).toUInt();
    }
    void setShopServicesIncomeAccountId(uint value)
    {
        store(ConfigurationManager::ShopServicesIncomeAccount, value,
            &PreferencesModel::shopAccountsValuesChanged);
    }
    // The bill of lading group follows bolInvoicingCompany(). Its address, city, state and zip are
    // stored under the BolMailing names, while phone, fax and e-mail use plain Bol names.
    QString bolCompanyAddress() const { return stored(ConfigurationManager::BolMailingAddress).toString(); }
    void setBolCompanyAddress(const QString &value)
    {
        store(ConfigurationManager::BolMailingAddress, value, &PreferencesModel::bolValuesChanged);
    }
    QString bolCity() const { return stored(ConfigurationManager::BolMailingCity).toString(); }
    void setBolCity(const QString &value)
    {
        store(ConfigurationManager::BolMailingCity, value, &PreferencesModel::bolValuesChanged);
    }
    QString bolState() const { return stored(ConfigurationManager::BolMailingState).toString(); }
    void setBolState(const QString &value)
    {
        store(ConfigurationManager::BolMailingState, value, &PreferencesModel::bolValuesChanged);
    }
    QString bolZip() const { return stored(ConfigurationManager::BolMailingZip).toString(); }
    void setBolZip(const QString &value)
    {
        store(ConfigurationManager::BolMailingZip, value, &PreferencesModel::bolValuesChanged);
    }
    QString bolPhoneNumber() const { return stored(ConfigurationManager::BolPhoneNumber).toString(); }
    void setBolPhoneNumber(const QString &value)
    {
        store(ConfigurationManager::BolPhoneNumber, value, &PreferencesModel::bolValuesChanged);
    }
    QString bolFaxNumber() const { return stored(ConfigurationManager::BolFaxNumber).toString(); }
    void setBolFaxNumber(const QString &value)
    {
        store(ConfigurationManager::BolFaxNumber, value, &PreferencesModel::bolValuesChanged);
    }
    QString bolEmail() const { return stored(ConfigurationManager::BolEmail).toString(); }
    void setBolEmail(const QString &value)
    {
        store(ConfigurationManager::BolEmail, value, &PreferencesModel::bolValuesChanged);
    }
    // The literal numbers are positions in m_widgets, whose initialiser fixes the order: 0 is
    // "DriversAndEquipment", 1 "Dispatch", 2 "Orders", and so on to 6, "TopTenCustomers".
    // setOrdersWidgetActive(true) thus changes the entry named "Orders". Reordering that
    // initialiser without these accessors would switch the wrong widget with no compile error.
    bool driversEquipmentWidgetActive() const { return widgetActive(0); }
    void setDriversEquipmentWidgetActive(bool active) { setWidgetActive(0, active); }
    // The user type models are exposed as CONSTANT, so each pointer has to be set before the page
    // binds to it and must stay the same afterwards. When settings are taken again, the content of
    // the model changes and not the model.
    MultiComboBoxModel *driversEquipmentWidgetModel() const { return m_widgets[0].userTypes; }
    bool dispatchWidgetActive() const { return widgetActive(1); }
    void setDispatchWidgetActive(bool active) { setWidgetActive(1, active); }
    MultiComboBoxModel *dispatchWidgetModel() const { return m_widgets[1].userTypes; }
    bool ordersWidgetActive() const { return widgetActive(2); }
    void setOrdersWidgetActive(bool active) { setWidgetActive(2, active); }
    MultiComboBoxModel *ordersWidgetModel() const { return m_widgets[2].userTypes; }
    bool quickAccessWidgetActive() const { return widgetActive(3); }
    void setQuickAccessWidgetActive(bool active) { setWidgetActive(3, active); }
    MultiComboBoxModel *quickAccessWidgetModel() const { return m_widgets[3].userTypes; }
    bool dailyGrossWidgetActive() const { return widgetActive(4); }
    void setDailyGrossWidgetActive(bool active) { setWidgetActive(4, active); }
    MultiComboBoxModel *dailyGrossWidgetModel() const { return m_widgets[4].userTypes; }
    bool topTenRoutesWidgetActive() const { return widgetActive(5); }
    void setTopTenRoutesWidgetActive(bool active) { setWidgetActive(5, active); }
    MultiComboBoxModel *topTenRoutesWidgetModel() const { return m_widgets[5].userTypes; }
    bool topTenCustomersWidgetActive() const { return widgetActive(6); }
    void setTopTenCustomersWidgetActive(bool active) { setWidgetActive(6, active); }
    MultiComboBoxModel *topTenCustomersWidgetModel() const { return m_widgets[6].userTypes; }

    // The company's keys and accounts with outside services, one server
    // paged table per kind; the page selects them when it shows them.
    enum ProviderTable {
        // Each value is an index into m_providerTables, counted from 0. The model getters below
        // use the bare numbers while the delete methods use these names, so the two have to stay
        // in step.
        ApiKeys,
        EldProviders,
        QbProviders,
        TollProviders,
        FactoringProviders,
        LoadBoardProviders,
        FuelCardsProviders,
        EmailProviders,
        EdiProviders,
        ExpressCodeProviders,
        EdiPartnerships,
        ServiceProviders,
        // Not a table but the number of them, 12 with the present list, and the size of
        // m_providerTables. A new kind goes before this entry; added directly in front of it, it
        // leaves the existing indexes as they are.
        ProviderTableCount
    };
    // Index 0 is ApiKeys, 7 is EmailProviders and 11 is ServiceProviders. Inserting a kind in the
    // middle of the enum shifts the numbers after it, and these getters would then return their
    // neighbour's table. The pointers are null until the constructor has run
    // createProviderTables().
    HttpTableListModel *apiKeysModel() const { return m_providerTables[0]; }
    HttpTableListModel *eldProvidersModel() const { return m_providerTables[1]; }
    HttpTableListModel *qbProvidersModel() const { return m_providerTables[2]; }
    HttpTableListModel *tollProvidersModel() const { return m_providerTables[3]; }
    HttpTableListModel *factoringProvidersModel() const { return m_providerTables[4]; }
    HttpTableListModel *loadBoardProvidersModel() const { return m_providerTables[5]; }
    HttpTableListModel *fuelCardsProvidersModel() const { return m_providerTables[6]; }
    // The email table goes by two names: the model is emailServiceModel, while the enum and the
    // delete method call it EmailProviders.
    HttpTableListModel *emailServiceModel() const { return m_providerTables[7]; }
    HttpTableListModel *ediProvidersModel() const { return m_providerTables[8]; }
    HttpTableListModel *expressCodeProvidersModel() const { return m_providerTables[9]; }
    HttpTableListModel *ediPartnershipsModel() const { return m_providerTables[10]; }
    HttpTableListModel *serviceProvidersModel() const { return m_providerTables[11]; }
    // Deletes a record of a provider table and reloads that table; an empty
    // id or "0" sends nothing.
    Q_INVOKABLE void deleteApiKey(const QString &id) { deleteProviderRecord(ApiKeys, id); }
    Q_INVOKABLE void deleteEldProvider(const QString &id) { deleteProviderRecord(EldProviders, id); }
    Q_INVOKABLE void deleteQbProvider(const QString &id) { deleteProviderRecord(QbProviders, id); }
    Q_INVOKABLE void deleteTollProvider(const QString &id) { deleteProviderRecord(TollProviders, id); }
    Q_INVOKABLE void deleteFactoringProvider(const QString &id)
    {
        deleteProviderRecord(FactoringProviders, id);
    }
    Q_INVOKABLE void deleteLoadBoard(const QString &id) { deleteProviderRecord(LoadBoardProviders, id); }
    Q_INVOKABLE void deleteFuelCardsProvider(const QString &id)
    {
        deleteProviderRecord(FuelCardsProviders, id);
    }
    Q_INVOKABLE void deleteEmailProvider(const QString &id) { deleteProviderRecord(EmailProviders, id); }
    // Works on the EDI provider table, index 8, in spite of the likeness to deleteApiKey(), which
    // works on index 0. An id from one table must not be passed to the delete method of another,
    // since the id alone does not say which table it came from.
    Q_INVOKABLE void deleteEdiApiKey(const QString &id) { deleteProviderRecord(EdiProviders, id); }
    Q_INVOKABLE void deleteExpressCodeProvider(const QString &id)
    {
        deleteProviderRecord(ExpressCodeProviders, id);
    }
    Q_INVOKABLE void deleteEdiPartnership(const QString &id) { deleteProviderRecord(EdiPartnerships, id); }
    Q_INVOKABLE void deleteServiceProvider(const QString &id) { deleteProviderRecord(ServiceProviders, id); }

    // Returns the concrete class so that C++ callers can reach its own methods; QML sees a plain
    // QAbstractListModel through the property.
    HighlightsModel *highlightsModel() const { return m_highlightsModel; }

    // The pictures have no setter: QML can read them and changes them through addConfigImage() and
    // deleteConfigImage(). Each has its own signal, so replacing one does not make the page read
    // the other two again.
    QString invoiceCompanyLogo() const { return m_images[0]; }
    QString invoiceFactoringImage() const { return m_images[1]; }
    QString invoiceDirectImage() const { return m_images[2]; }
    // The service path of a picture of the chosen company; empty for none.
    Q_INVOKABLE QString getConfigImageEndpoint(PreferencesModel::ConfigFile type) const;
    Q_INVOKABLE void addConfigImage(PreferencesModel::ConfigFile type, const QString &fileName);
    Q_INVOKABLE void deleteConfigImage(PreferencesModel::ConfigFile type);
    Q_INVOKABLE void viewFile(PreferencesModel::ConfigFile type);

    // 0 means that no company has been chosen yet, and handleCompanies() replaces just that value.
    // A choice made by the user therefore survives "Reload config", which runs the same load
    // again.
    uint accountingInvoicingCompany() const { return m_accountingInvoicingCompany; }
    // Changes the choice but not the shown values. The page has to call
    // fillCurrentAccountingValues() afterwards; until then the fields still hold the company
    // recorded in m_accountingConfigCompany.
    void setAccountingInvoicingCompany(uint id);
    uint shopInvoicingCompany() const { return m_shopInvoicingCompany; }
    void setShopInvoicingCompany(uint id);
    uint bolInvoicingCompany() const { return m_bolInvoicingCompany; }
    void setBolInvoicingCompany(uint id);
    uint templateOrderGroupId() const { return m_templates[OrderTemplate].groupId; }
    void setTemplateOrderGroupId(uint id);
    uint templateDriverGroupId() const { return m_templates[DriverTemplate].groupId; }
    void setTemplateDriverGroupId(uint id);
    // Declared without a body because ComboBoxListModel is an incomplete type in this header, so a
    // pointer to one cannot be converted to QAbstractListModel * here. The getters below return
    // ComboBoxListModel * itself and can stay inline.
    QAbstractListModel *templateOrderGroupModel() const;
    QAbstractListModel *templateDriverGroupModel() const;
    // The choices of the planning week, the maps and rate confirmation
    // providers and the shop's label printer (blank first).
    ComboBoxListModel *weekTypeModel() const { return m_weekTypeModel; }
    ComboBoxListModel *mapsProviderModel() const { return m_mapsProviderModel; }
    ComboBoxListModel *smartRCProviderModel() const { return m_smartRCProviderModel; }
    ComboBoxListModel *shopActivePrinterModel() const { return m_shopActivePrinterModel; }

    // The message templates of order and driver groups (0: the company's
    // default): shown, reset to the service's built-in text, saved.
    Q_INVOKABLE void fillTemplateOrderGroup(uint groupId) { fillTemplate(OrderTemplate, groupId); }
    // The order and driver variants are thin wrappers that pass a TemplateKind on, so QML needs no
    // enum and both kinds run through the same code. A change of behaviour belongs in the private
    // method that takes the kind.
    Q_INVOKABLE void fillTemplateDriverGroup(uint groupId) { fillTemplate(DriverTemplate, groupId); }
    Q_INVOKABLE void setDefaultOrderGroupTemplate() { setBuiltInTemplate(OrderTemplate); }
    Q_INVOKABLE void setDefaultDriverGroupTemplate() { setBuiltInTemplate(DriverTemplate); }
    // False when nothing could be stored (the template was not read).
    Q_INVOKABLE bool saveOrderGroupTemplate() { return saveTemplate(OrderTemplate); }
    Q_INVOKABLE bool saveDriverGroupTemplate() { return saveTemplate(DriverTemplate); }

    // Shares its notify signal with the text property, so each edit makes the page ask again
    // whether the template is modified. Typing the stored text back in therefore clears the mark
    // without any extra call.
    bool templateOrderGroupModified() const { return templateModified(OrderTemplate); }
    bool templateDriverGroupModified() const { return templateModified(DriverTemplate); }
    // A count rather than a flag, because requests can overlap: with a read and a store both under
    // way the count is 2, and the template stays busy after the first answer, until it is back to
    // 0.
    bool templateOrderGroupBusy() const { return m_templates[OrderTemplate].requests > 0; }
    bool templateDriverGroupBusy() const { return m_templates[DriverTemplate].requests > 0; }
    QString templateOrderGroup() const { return m_templateOrderGroup; }
    // Generated by the setter macro in the cpp. It changes the shown text alone; nothing is sent
    // until the template is saved by itself or with the window.
    void setTemplateOrderGroup(const QString &text);
    QString templateDriverGroup() const { return m_templateDriverGroup; }
    void setTemplateDriverGroup(const QString &text);
    QString shopActivePrinter() const { return m_shopActivePrinter; }
    // The printer and the two paper sizes are plain members, not entries of m_values. They are
    // written when the window is saved, so a change here alone does not reach the settings.
    void setShopActivePrinter(const QString &printer);
    double shopPrinterPaperWidth() const { return m_shopPrinterPaperWidth; }
    void setShopPrinterPaperWidth(double width);
    double shopPrinterPaperHeight() const { return m_shopPrinterPaperHeight; }
    void setShopPrinterPaperHeight(double height);

    // Shows the chosen company's values of a group, keeping what the page
    // showed for the company shown before.
    Q_INVOKABLE void fillCurrentAccountingValues();
    // Call it after the matching setter. Example: the fields hold company 3 and
    // setShopInvoicingCompany(7) has run; the fill files the fields under 3 and then shows 7. The
    // company recorded in m_shopConfigCompany, not the new choice, decides where the old values
    // go.
    Q_INVOKABLE void fillCurrentShopAccountsValues();
    Q_INVOKABLE void fillCurrentBolValues();
    Q_INVOKABLE void setDefaultDirectBillingProviderSubject();

    // The number the service gives the next new order.
    Q_INVOKABLE void updateInitialOrderId(uint newId);
    // Asks the service to reload its configuration, then loads the page again.
    Q_INVOKABLE void reloadConfig();

    // The changed settings as bulk rows {"key": {"name", "companyId"}, "value"}.
    QList<QVariant> getConfigSaveList() const;
    // saveConfig() appends these per-company rows to those of getConfigSaveList() and posts them
    // together, so one request carries both kinds and has one outcome. If both lists are empty, no
    // request is sent and no report is awaited.
    QList<QVariant> getCompanyConfigSaveList();
    void addConfigToList(QList<QVariant> &list, ConfigurationManager::ConfigurationName name,
        const QVariant &value, uint companyId) const;

    // The three lists decide which names are read per company: handleCompanies() and
    // takeStoredCompanyValues() ask the configuration for exactly these. A new per-company setting
    // must be added to its list as well as given a property, otherwise its value is missing from
    // the maps.
    QList<ConfigurationManager::ConfigurationName> getAccountingConfigList() const;
    QList<ConfigurationManager::ConfigurationName> getShopConfigList() const;
    QList<ConfigurationManager::ConfigurationName> getBOLConfigList() const;

Q_SIGNALS:
    void companyNameChanged();
    void templateOrderGroupChanged();
    void templateDriverGroupChanged();
    void templateBusyChanged();
    void accountingInvoicingCompanyChanged();
    // Stands for the whole accounting group except the two notice switches with signals of their
    // own. One emission is enough after a fill, while a single edit makes the page read the group
    // again.
    void accountingValuesChanged();
    void invoiceNoticeForFactoringChanged();
    void invoiceNoticeForDirectChanged();
    void shopAccountsValuesChanged();
    void bolValuesChanged();
    void invoiceCompanyLogoChanged();
    void invoiceFactoringImageChanged();
    void invoiceDirectImageChanged();
    void showLogo(const QByteArray &fileData, const QString &fileName);

protected Q_SLOTS:
    // Runs for the first load and again after a configuration reload. It returns before the data
    // is complete; the end is loaded(false), sent once the companies, highlights and widgets have
    // all answered or failed.
    void loadNew() override;
    // Starts the parts of the save and returns at once. The outcome is the saved() signal, true
    // when no part left an error text; a failed part does not stop the others, so some settings
    // may be stored although the save as a whole failed.
    void saveModel() override;

private:
    using Name = ConfigurationManager::ConfigurationName;
    using Signal = void (PreferencesModel::*)();

    // Where a save stands with the service's report of the new configuration.
    enum class ConfigEvent {
        // A save moves None to InFlight in saveConfig(), to Awaiting when the request succeeds and
        // back to None in finishConfigEvent(). A failed request goes from InFlight straight to
        // None. A report that arrives in None belongs to no save of this page and takes no share.
        None,     // no configuration request of this save (or it is over)
        InFlight, // request sent: a report now may be this save's
        Awaiting, // request succeeded: the next report is this save's
    };

    // Uses value() and not operator[], so reading an unknown name does not add an empty entry to
    // the table.
    QVariant stored(Name name) const { return m_values.value(name); }
    // The signal is passed as a member pointer, which lets one function serve properties with
    // different notify signals. The table is updated before the signal goes out, because QML calls
    // the getter again from within the emission and must find the new value.
    template<typename T> void store(Name name, const T &value, Signal changed)
    {
        const QVariant next = QVariant::fromValue(value);
        // Stops here on an unchanged value. Without this check a control that writes its value
        // back when notified could go round in a loop, and each fill would announce changes that
        // did not happen.
        if (m_values.value(name) == next)
            return;
        m_values.insert(name, next);
        Q_EMIT(this->*changed)();
    }

    void createOptionLists();
    void createProviderTables();
    void configureProviderTables();
    void deleteProviderRecord(ProviderTable table, const QString &id);

    void requestCompanies();
    void handleCompanies(const HttpResult &result);
    // The three parts a load waits for; each counts once per load, and a
    // part that answers again later (a pushed highlight or widget setting)
    // ends nothing.
    enum LoadModule { CompaniesModule = 0x1, HighlightsModule = 0x2, WidgetsModule = 0x4 };
    // Takes one part at a time and is called for failures as well as successes. A part whose
    // failure did not get here would leave the page waiting for loaded().
    void checkModulesLoaded(LoadModule module);
    // The values of every invoicing company as the configuration holds them,
    // none of them shown yet: the next fill of each group shows its company.
    void takeStoredCompanyValues();
    void saveConfig();
    // Success covers the request's share of the save only; the service's report is counted
    // separately. On success the working maps become the new loaded state, while on failure the
    // loaded maps stay as they were and the edits still count as unsaved.
    void handleConfigSaved(const HttpResult &result);
    void handleConfigReloaded();
    void finishConfigEvent();
    // Takes exactly one share, so each participant has to call it once. An extra call would use up
    // another part's share and report the save as finished too early; a missing one would leave
    // saved() unsent.
    void saveFinished(const QString &error);

    // The dashboard widgets, in the order they are shown and sent.
    struct Widget
    {
        // Has to stay the first member: m_widgets is initialised with the name alone, and the
        // remaining members get the defaults written here.
        const char *name;
        bool active = false;
        // Null until createWidgetModels() has run in the constructor. The ticks the user sets live
        // in this model, so the selection is read from it and not from a copy in the struct.
        MultiComboBoxModel *userTypes = nullptr;
        // As last taken from the settings or saved: a widget that differs
        // holds an unsaved edit.
        bool takenActive = false;
        QStringList takenUserTypes {};
        // Stored user types the list does not offer (the custom users'
        // 0): kept and sent again with every save.
        QVariantList keptUserTypes {};
    };
    static QString sentUserTypes(const Widget &widget);
    static QStringList checkedTypes(const Widget &widget);
    bool widgetEdited(const Widget &widget) const;
    bool hasUnsavedWidgets() const;
    // Whether anything on the page differs from what was loaded or saved.
    bool hasUnsavedEdits() const;
    void createWidgetModels();

    // The values 0 and 1 index m_templates, so its first entry has to be the order template and
    // its second the driver template.
    enum TemplateKind { OrderTemplate, DriverTemplate };
    struct GroupTemplate
    {
        // The first five members have no defaults and are filled by position in the initialiser of
        // m_templates. Moving one of them means moving the values there too; the three texts share
        // a type, so the compiler would not notice a swap among them.
        const char *groups;      // the group list, "order-groups"
        const char *field;       // the group's template field
        const char *builtInPath; // the service's built-in text
        // The configuration entry that holds the default template; loadNew() shows the text of
        // these same two entries before any group is chosen.
        ConfigurationManager::ConfigurationName configName;
        // Lets code shared by both kinds notify the right property: the order entry carries
        // templateOrderGroupChanged and the driver entry templateDriverGroupChanged.
        Signal changed;
        uint groupId = 0;
        // Works as a serial number. Suppose fill 4 asks for one group and fill 5 for another: if
        // the answer to 4 arrives last, its number no longer matches and the text of the wrong
        // group is not shown.
        int fills = 0;           // the latest fill; older answers are dropped
        bool fillFailed = false; // the shown text is not the group's: nothing to save
        QString storedText {};   // the group's text as read or stored last
        int requests = 0;        // reads, resets and stores under way
        ComboBoxListModel *choices = nullptr;
    };
    void createTemplateChoosers();
    void setImage(int type, const QString &image, const QString &fileName);
    void fetchImages();
    // Gives out a writable reference. A write through it skips the public setters and so emits
    // nothing; the caller has to send the change signal, or the page keeps the old text.
    QString &templateText(TemplateKind kind);
    void showTemplate(TemplateKind kind, const QString &text);
    void fillTemplate(TemplateKind kind, uint groupId);
    // Shows both default templates with "Default Template" chosen.
    void showDefaultTemplates();
    void setBuiltInTemplate(TemplateKind kind);
    // Stores the shown template; as part of the window's save, its outcome
    // joins the save's result instead of being reported alone. False, with
    // the reason reported, for a template that could not be read.
    bool saveTemplate(TemplateKind kind, bool partOfSave = false);
    bool templateModified(TemplateKind kind) const;
    int saveModifiedTemplates();
    // The text as read or stored; the change signal follows when that
    // changes whether the shown text is an edit.
    void setStoredText(TemplateKind kind, const QString &text);
    void setTemplateRequests(TemplateKind kind, int delta);
    // The index is not checked, so it has to lie between 0 and 6, the positions m_widgets has.
    bool widgetActive(int index) const { return m_widgets[index].active; }
    void setWidgetActive(int index, bool active);
    // Takes the stored widget settings; `keepEdits` leaves a widget the user
    // changed as it is (a setting pushed while the page is open).
    void takeWidgetSettings(bool keepEdits = false);
    // Accounts for one of the shares saveModel() sets up, so it has to end in one saveFinished()
    // even when no widget was changed.
    void saveWidgets();

    // Per-company values: the group's shown values into its map, the
    // company's map entry into the shown values.
    CompanyConfig shownValues(const QList<PreferenceValues::Entry> &group, const CompanyConfig &before) const;
    void showValues(const QList<PreferenceValues::Entry> &group, const CompanyConfig &values);
    void fillCurrentAccountingCompanyConfig();
    void fillCurrentShopCompanyConfig();
    void fillCurrentBolCompanyConfig();
    bool hasUnsavedCompanyValues() const;

    // Keyed by configuration name as an int. It mixes company-wide values with those of whichever
    // companies the three groups show at the moment, so for a per-company name it answers only for
    // the shown company. Templates, widgets and printer values are kept elsewhere.
    QHash<int, QVariant> m_values;
    // Indexed by the numbers of ConfigFile, as is the array of file names below. The entries are
    // empty strings until a picture is set.
    QString m_images[3];
    QString m_imageFileNames[3];
    // Each picture's changes of this session (uploads and deletes): a fetch
    // answered after one of them brings the picture it replaced.
    unsigned m_imageChanges[3] = { 0, 0, 0 };
    // Indexed by TemplateKind: slot 0 for orders, slot 1 for drivers. Each entry names the group
    // list, the field within a group, the service path of the built-in text, the configuration
    // entry and the change signal; the per-group state after them starts from the defaults.
    GroupTemplate m_templates[2] = {
        { "order-groups", "orderPickupTemplate", "order-groups/order-message-template",
            ConfigurationManager::TemplateOrderPickup, &PreferencesModel::templateOrderGroupChanged },
        { "driver-groups", "settlementMessageTemplate", "driver-groups/settlement-message-template",
            ConfigurationManager::TemplateDriverSettlement, &PreferencesModel::templateDriverGroupChanged },
    };
    // The empty braces make all the pointers null at first. Because the size comes from the enum,
    // a new kind gets its slot automatically, but the slot stays null until a table is created for
    // it.
    std::array<HttpTableListModel *, ProviderTableCount> m_providerTables {};
    ComboBoxListModel *m_weekTypeModel = nullptr;
    ComboBoxListModel *m_mapsProviderModel = nullptr;
    ComboBoxListModel *m_smartRCProviderModel = nullptr;
    ComboBoxListModel *m_shopActivePrinterModel = nullptr;
    // Created with this object as its Qt parent, which deletes it; it must not be deleted by hand.
    // Its saved signal ends one share of the window's save.
    HighlightsModel *m_highlightsModel = nullptr;
    // The order is shared with the numbered accessors above: "QuickAccess" is the fourth entry and
    // so index 3. The size 7 is fixed, and an eighth widget needs a larger array as well as its
    // own accessors.
    std::array<Widget, 7> m_widgets { { { "DriversAndEquipment" }, { "Dispatch" }, { "Orders" },
        { "QuickAccess" }, { "DailyGross" }, { "TopTenRoutes" }, { "TopTenCustomers" } } };
    // The companies chosen on the page, one per group, so accounting can show company 3 while the
    // shop shows 7. 0 means not chosen yet, and it is replaced when the company list arrives.
    uint m_accountingInvoicingCompany = 0;
    uint m_shopInvoicingCompany = 0;
    uint m_bolInvoicingCompany = 0;
    // The companies whose values the fields hold right now. They differ from the choices above
    // between a change of choice and the next fill, and that difference tells the fill where the
    // old values belong. takeStoredCompanyValues() resets them to 0, so that nothing is filed
    // after a reload.
    uint m_accountingConfigCompany = 0;
    uint m_shopConfigCompany = 0;
    uint m_bolConfigCompany = 0;
    // Working copies by company id, holding the edits of companies that are not on the page at the
    // moment. For the company that is shown, the newest edits are still in m_values until they are
    // filed here.
    QMap<uint, CompanyConfig> m_accountingCompanyConfigs;
    QMap<uint, CompanyConfig> m_shopCompanyConfigs;
    QMap<uint, CompanyConfig> m_bolCompanyConfigs;
    // The values as loaded, to tell an unsaved edit of a company not shown.
    QMap<uint, CompanyConfig> m_loadedAccountingConfigs;
    // A difference between these and the working copies is an unsaved edit. Both sides are made
    // equal after a load and after a successful configuration request.
    QMap<uint, CompanyConfig> m_loadedShopConfigs;
    QMap<uint, CompanyConfig> m_loadedBolConfigs;
    QString m_defaultDirectBillingProviderSubject;
    // The texts as shown, edited or not; the last text read or stored is kept apart in
    // GroupTemplate::storedText, and comparing the two tells whether there is something to save.
    QString m_templateOrderGroup;
    QString m_templateDriverGroup;
    // The three printer values are read in loadNew() and written in saveModel() through the
    // configuration itself, so they are not among the rows sent to the service.
    QString m_shopActivePrinter;
    double m_shopPrinterPaperWidth = 0;
    double m_shopPrinterPaperHeight = 0;

    int m_modulesToLoad = 0; // the LoadModule parts still awaited
    // The shares of the running save that are still open; saved() is emitted on the step from 1 to
    // 0. saveModel() sets it afresh without looking at what was left, so a save should not be
    // started while another one is open.
    int m_pendingSaves = 0;
    // With the two flags below, this pairs a reload request with the service's report. If the
    // answer comes first, this flag is set and the next report starts the load; if the report
    // comes first, m_reloadEventSeen is set and the answer starts it.
    bool m_reloadConfigRequested = false;
    bool m_reloadInFlight = false;
    bool m_reloadEventSeen = false;
    ConfigEvent m_configEvent = ConfigEvent::None;
    // Set only while a save's request is in flight, and used when its answer arrives: if true, the
    // report is already here and the timer is not started.
    bool m_configEventSeen = false;
    // Held by value, so it goes away with the model and cannot fire into a deleted object. It runs
    // only in the Awaiting state and is stopped as soon as the report arrives.
    QTimer m_configEventTimer;
};

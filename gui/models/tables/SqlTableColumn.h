#pragma once

#include <QFlags>
#include <QObject>
#include <QString>

class ColumnsModel;

// One column of a table: header text, the key of the row field that fills
// it, width, alignment, display type and attribute bits, and its sort
// state. A table model builds its columns and hands them to a ColumnsModel,
// which adopts them; every run-time change of a column goes through that
// model, which also writes name, width, id and the two indexes directly.
class SqlTableColumn : public QObject
{
    Q_OBJECT

public:
    // How the cells of the column are shown. The numbers travel between C++
    // and QML (table delegates and search editors choose by them): never
    // renumber.
    enum Type {
        None = 0,
        Money = 1,
        YesNo = 2,
        Gender = 3,
        Date = 4,
        DateTime = 5,
        DriverType = 6,
        UserType = 7,
        CompanyType = 8,
        OrderBillingMethod = 9,
        OrderStatus = 10,
        OrderAccessorialType = 11,
        OrderHistoryAction = 12,
        ClaimStatus = 13,
        ClaimType = 14,
        ClaimFileType = 15,
        OrderType = 16,
        ChangeLogAction = 17,
        Integer = 18,
        Double = 19,
        AccountType = 20,
        PhoneNumber = 21,
        Color = 22,
        TruckFuelType = 23,
        Percent = 24,
        CustomerRating = 25,
        TicketStatus = 26,
        TicketDataQ = 27,
        CarrierSafetyRating = 28,
        AccidentStatus = 29,
        MaintenanceChargeType = 30,
        DriverRecurringChargeType = 31,
        DriverRecurringChargeSubtype = 32,
        DriverRecurringChargeRecurring = 33,
        DriverRecurringChargeDay = 34,
        TruckDeductionType = 35,
        TruckDeductionRecurring = 36,
        TruckDeductionDay = 37,
        TrailerDeductionType = 38,
        TrailerDeductionRecurring = 39,
        TrailerDeductionDay = 40,
        OrderFileType = 41,
        OrderBillingType = 42,
        OrderTarp = 43,
        TicketCourtResultType = 44,
        TruckInspectionType = 45,
        TrailerInspectionType = 46,
        CarrierInsuranceType = 47,
        TruckStatus = 48,
        TrailerType = 49,
        VehicleInspectionType = 50,
        InspectionStatus = 51,
        InspectionLevel = 52,
        InspectionCourtResult = 53,
        InspectionViolationUnit = 54,
        CustomerPaymentTerms = 55,
        Url = 56,
        TaxForm = 57,
        FuelCardsProvider = 58,
        FuelCardsPageProvider = 59,
        OrderTemperatureRange = 60,
        PhoneNumberWithExtension = 61,
        DriverMvrType = 62,
        PayMethod = 63,
        TruckPlanningCalendar = 64,
        BusinessType = 65,
        EldProvider = 66,
        TollProvider = 67,
        FactoringProvider = 68,
        ApiKeyType = 69,
        ApiServiceType = 70,
        SmtpType = 71,
        FuelCardTransactionType = 72,
        AcceptReject = 73,
        EquipmentType = 74,
        TenderStatus = 75,
        EdiUpdateInterval = 76,
        FuelCardType = 77,
        OrderBidStatus = 78,
        OrderStopType = 79,
        OrderStopStatus = 80,
        OrderStopLateReason = 81,
        ServiceType = 82,
        QbType = 83,
        OrderUpdateDriverStatus = 84,
        VendorType = 85,
        TimeZone = 86,
        LoadBoardProvider = 87,
        BookLoadBoard = 88,
        ScheduledJobStatus = 89,
        UrlList = 90,
        ExpressCodeType = 91,
        SettlementsPayee = 92,
        AccountClass = 93,
    };
    Q_ENUM(Type)

    // Attribute bits; 0x010 is unused. Sortable, Required, VisibleByDefault
    // and the No... bits are fixed at construction, the others change at run
    // time.
    enum Attribute {
        Sortable = 0x001,
        Hidden = 0x002,
        Required = 0x004,         // can never be hidden
        VisibleByDefault = 0x008, // shown in a fresh table
        NotSelectable = 0x020,    // left out of the column chooser
        SearchColumn = 0x040,     // the table's current search column
        SortedColumn = 0x080,     // the table's current sort column
        NotSearchable = 0x100,
        NoAverage = 0x200,
        NoTotal = 0x400,
        NotExportable = 0x800,
    };
    Q_ENUM(Attribute)
    Q_DECLARE_FLAGS(Attributes, Attribute)

    // A column made with this id takes its row in the columns model as id.
    static constexpr int AUTO_ID = -1;

    explicit SqlTableColumn(QObject *parent = nullptr);
    // `index` becomes id, base and visual index; a column without
    // VisibleByDefault starts hidden; SortedColumn makes it the default sort
    // column, in the direction `sortOrder` (a Qt::SortOrder value).
    SqlTableColumn(const int &index, const QString &title, const QString &name, const int &width,
        const QFlags<SqlTableColumn::Attribute> &attributes, const QFlags<Qt::AlignmentFlag> &alignment,
        const SqlTableColumn::Type &type, const int &precision, const QString &toolTip = QString(),
        unsigned int sortOrder = Qt::AscendingOrder);

    QString title() const { return m_title; }
    QString name() const { return m_name; }
    QString toolTip() const { return m_toolTip; }
    int width() const { return m_width; }
    int defaultWidth() const { return m_defaultWidth; }
    int id() const { return m_id; }
    int baseIndex() const { return m_baseIndex; }
    int visualIndex() const { return m_visualIndex; }
    int sortOrder() const { return m_sortOrder; }
    int defaultSortOrder() const { return m_defaultSortOrder; }
    int precision() const { return m_precision; }
    bool defaultSorted() const { return m_defaultSorted; }
    Qt::Alignment alignment() const { return m_alignment; }
    Type type() const { return m_type; }
    Attributes attributes() const { return m_attributes; }
    bool hasAttribute(Attribute attribute) const { return m_attributes.testFlag(attribute); }

    // Plain stores, no signal: the columns model announces the changes.
    void setHidden(bool hidden) { m_attributes.setFlag(Hidden, hidden); }
    void setSearchColumn(bool search) { m_attributes.setFlag(SearchColumn, search); }
    void setSortedColumn(bool sorted) { m_attributes.setFlag(SortedColumn, sorted); }
    void setSelectableColumn(bool selectable) { m_attributes.setFlag(NotSelectable, !selectable); }
    void setSortOrder(int order) { m_sortOrder = order; }
    void setDefaultSortOrder(int order) { m_defaultSortOrder = order; }
    void setDefaultSorted(bool sorted) { m_defaultSorted = sorted; }

private:
    friend class ColumnsModel;

    QString m_title;
    QString m_name;
    QString m_toolTip;
    int m_width = 0;
    int m_defaultWidth = 0;
    int m_id = 0;
    int m_baseIndex = 0;
    int m_visualIndex = 0;
    int m_sortOrder = 0;
    int m_defaultSortOrder = 0;
    int m_precision = 0;
    bool m_defaultSorted = false;
    Qt::Alignment m_alignment;
    Type m_type = None;
    Attributes m_attributes;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SqlTableColumn::Attributes)

#pragma once

#include <QFlags>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

class QQmlEngine;
class QJSEngine;

// The process-wide authority on what the signed-in user may do (QML singleton
// "Rights"). It holds the catalogue of rights, the fixed tree of groups the
// rights editor shows, and the signed-in user's id, type and rights, and it
// answers checks by right or by key text, for the signed-in user or for a
// rights string handed to it.
//
// A rights string is lower-case hexadecimal text, two digits per eight
// rights, most significant bit first; the bit index is the Right value. In
// memory the user's rights are kept expanded to a bit text (one '0' or '1'
// per right) so that a check is one character test.
//
// The answers only shape the user interface; the service enforces rights.
class RightsChecker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint userId READ getUserId CONSTANT)
    // The signed-in user's record among the company's users.
    Q_PROPERTY(uint userRecordId READ getUserRecordId CONSTANT)
    Q_PROPERTY(int userType READ getUserType CONSTANT)

public:
    // The value of a right is the index of its bit in a rights string: values
    // are never renumbered, and the gaps between them belong to no right.
    enum Right {
        Empty = 0,
        DriverView = 1,
        DriverAdd = 2,
        DriverEdit = 3,
        DriverDelete = 4,
        TruckView = 5,
        TruckAdd = 6,
        TruckEdit = 7,
        TruckDelete = 8,
        TrailerView = 9,
        TrailerAdd = 10,
        TrailerEdit = 11,
        TrailerDelete = 12,
        UserView = 17,
        UserAdd = 18,
        UserEdit = 19,
        UserDelete = 20,
        CustomerView = 21,
        CustomerAdd = 22,
        CustomerEdit = 23,
        CustomerDelete = 24,
        LocationView = 25,
        LocationAdd = 26,
        LocationEdit = 27,
        LocationDelete = 28,
        OrderView = 29,
        OrderAdd = 30,
        OrderEdit = 31,
        OrderDelete = 32,
        OrderInvoice = 34,
        OrderComplete = 35,
        OrderSendSMS = 36,
        OrderClear = 37,
        OrderVoid = 38,
        CompanyView = 39,
        CompanyAdd = 40,
        CompanyEdit = 41,
        CompanyDelete = 42,
        ClaimView = 43,
        ClaimAdd = 44,
        ClaimEdit = 45,
        ClaimDelete = 46,
        SmsHistoryView = 47,
        SmsHistoryEdit = 48,
        SmsHistoryUpdateStatus = 49,
        SmsHistoryDelete = 50,
        DistanceCalculator = 51,
        SendSMS = 52,
        OrderPlanningView = 53,
        OrderConnect = 54,
        OrderDispatch = 55,
        Invoicing = 56,
        DriversBasicReport = 57,
        DispatchReport = 58,
        TrucksBasicReport = 60,
        ChangesLogView = 61,
        QuickBooks = 63,
        DEPR_PaymentReport = 64,
        SendEmail = 65,
        OrderSendEmail = 66,
        FuelCardTransactionsView = 80,
        FuelCardTransactionsAdd = 81,
        FuelCardTransactionsEdit = 82,
        FuelCardTransactionsDelete = 83,
        FuelCardTransactionsImport = 84,
        ExpressCodesView = 85,
        ExpressCodesAdd = 86,
        ExpressCodesEdit = 87,
        ExpressCodesDelete = 88,
        ExpressCodesImport = 89,
        OrderGroupAdd = 90,
        OrderGroupEdit = 91,
        OrderGroupDelete = 92,
        OrderGroupView = 93,
        ReleasedTrailersReport = 94,
        OrderImport = 96,
        CustomerGroupAdd = 97,
        CustomerGroupEdit = 98,
        CustomerGroupDelete = 99,
        CustomerGroupView = 100,
        CarrierView = 101,
        CarrierAdd = 102,
        CarrierEdit = 103,
        CarrierDelete = 104,
        CarrierImport = 105,
        DriverGroupView = 106,
        DriverGroupAdd = 107,
        DriverGroupEdit = 108,
        DriverGroupDelete = 109,
        ELD = 110,
        Settlements = 111,
        AccountAdd = 112,
        AccountEdit = 113,
        AccountDelete = 114,
        AccountView = 115,
        OrderFileApprove = 120,
        MaintenanceAdd = 122,
        MaintenanceEdit = 123,
        MaintenanceDelete = 124,
        MaintenanceView = 125,
        SettlementView = 126,
        SettlementEdit = 127,
        SettlementDelete = 128,
        TollAdd = 129,
        TollEdit = 130,
        TollDelete = 131,
        TollView = 132,
        IFTAReport = 133,
        PartAdd = 134,
        PartEdit = 135,
        PartDelete = 136,
        PartView = 137,
        StockOrderAdd = 138,
        StockOrderEdit = 139,
        StockOrderDelete = 140,
        StockOrderView = 141,
        WorkOrderAdd = 142,
        WorkOrderEdit = 143,
        WorkOrderDelete = 144,
        WorkOrderView = 145,
        ServicesAdd = 146,
        ServicesEdit = 147,
        ServicesDelete = 148,
        ServicesView = 149,
        WorkOrderApprove = 150,
        WarehousesAdd = 151,
        WarehousesEdit = 152,
        WarehousesDelete = 153,
        WarehousesView = 154,
        TransitionOrderAdd = 155,
        TransitionOrderEdit = 156,
        TransitionOrderDelete = 157,
        TransitionOrderView = 158,
        TicketsAdd = 159,
        TicketsEdit = 160,
        TicketsDelete = 161,
        TicketsView = 162,
        AccidentsAdd = 163,
        AccidentsEdit = 164,
        AccidentsDelete = 165,
        AccidentsView = 166,
        InspectionsAdd = 167,
        InspectionsEdit = 168,
        InspectionsDelete = 169,
        InspectionsView = 170,
        OrderRollBack = 171,
        VehicleInspectionAdd = 172,
        VehicleInspectionEdit = 173,
        VehicleInspectionDelete = 174,
        VehicleInspectionView = 175,
        SendEmailToAll = 176,
        DriverRecurringChargeForAll = 177,
        OrderEditMovements = 178,
        DropTrailerReport = 179,
        GeneralTableTotal = 180,
        ExpressCodesVoid = 181,
        TrailerEditLocation = 182,
        ScanDocuments = 183,
        TruckEditLocation = 184,
        WireCodesAdd = 185,
        WireCodesEdit = 186,
        WireCodesDelete = 187,
        WireCodesView = 188,
        TollsReport = 189,
        CustomerEditCreditLimit = 190,
        DriverFinancialDataView = 191,
        DriverFinancialDataEdit = 192,
        ChargesReport = 193,
        OrderEditDistance = 194,
        ChargesCodesAdd = 195,
        ChargesCodesEdit = 196,
        ChargesCodesDelete = 197,
        ChargesCodesView = 198,
        LocationEditDropAndHook = 199,
        OrderEditFinalData = 200,
        MultiPointInspectionAdd = 201,
        MultiPointInspectionEdit = 202,
        MultiPointInspectionDelete = 203,
        MultiPointInspectionView = 204,
        MovemenstHistoryReport = 205,
        RecurringChargesAdd = 206,
        RecurringChargesEdit = 207,
        RecurringChargesDelete = 208,
        RecurringChargesView = 209,
        OrderRollBackInvoiced = 210,
        OrderExtraPay = 211,
        OrderClearInvCompl = 212,
        DriverChargesView = 213,
        MileageReport = 214,
        OrderEditGrossPay = 215,
        CustomerBlacklist = 216,
        CompanyFilesView = 217,
        CompanyFilesEdit = 218,
        TruckChargesEdit = 220,
        TruckChargesDelete = 221,
        TruckChargesView = 222,
        TrailerChargesEdit = 224,
        TrailerChargesDelete = 225,
        TrailerChargesView = 226,
        OrderPlanningEditNotes = 227,
        FuelCardsView = 228,
        FuelCardsAdd = 229,
        FuelCardsEdit = 230,
        FuelCardsDelete = 231,
        TendersView = 232,
        TendersAcceptReject = 233,
        VendorView = 234,
        VendorAdd = 235,
        VendorEdit = 236,
        VendorDelete = 237,
        VendorFilesView = 238,
        VendorFilesEdit = 239,
        VendorImport = 240,
        DriverImport = 241,
        CustomerImport = 242,
        LocationImport = 243,
        TollImport = 244,
        TrailerImport = 245,
        TruckImport = 246,
        DriverChargesEdit = 247,
        DriverChargesDelete = 248,
        RecurringChargesList = 249,
        LoadBoardsView = 250,
        LoadBoardsBook = 251,
        LoadBoardsPost = 252,
        SystemUserEdit = 253,
        UserChargesView = 254,
        UserChargesAdd = 255,
        UserChargesEdit = 256,
        UserChargesDelete = 257,
        SmartReport = 258,
        TranspondersAdd = 259,
        TranspondersEdit = 260,
        TranspondersDelete = 261,
        TranspondersView = 262,
        TruckGroupView = 264,
        TruckGroupAdd = 265,
        TruckGroupEdit = 266,
        TruckGroupDelete = 267
    };
    Q_ENUM(Right)

    // The groups the rights editor shows the catalogue in.
    enum GroupFlag {
        GroupGeneral = 0,
        GroupDrivers = 1,
        GroupDriverGroups = 2,
        GroupTrucks = 3,
        GroupTrailers = 4,
        GroupStaff = 5,
        GroupCustomers = 6,
        GroupCustomerGroups = 7,
        GroupLocations = 8,
        GroupOrders = 9,
        GroupOrderGroups = 10,
        GroupVendors = 11,
        GroupInvoicingCompanies = 12,
        GroupClaims = 13,
        GroupFuelCardTransactions = 14,
        GroupExpressCodes = 15,
        GroupMessageHistory = 16,
        GroupTools = 17,
        GroupEld = 18,
        GroupReports = 19,
        GroupCarriers = 20,
        GroupAccounts = 21,
        GroupMaintenance = 22,
        GroupSettlementsHistory = 23,
        GroupTolls = 24,
        GroupShop = 25,
        GroupTickets = 26,
        GroupAccidents = 27,
        GroupDriverInspections = 28,
        GroupWireCodes = 29,
        GroupChargesCodes = 30,
        GroupAssets = 31,
        GroupOperations = 32,
        GroupSafety = 33,
        GroupVehicleInspection = 34,
        GroupAccounting = 35,
        GroupStock = 36,
        GroupServices = 37,
        GroupWarehouses = 38,
        GroupStockOrders = 39,
        GroupWorkOrders = 40,
        GroupTransitionOrders = 41,
        GroupMultiPointVehicleInspection = 42,
        GroupOrderPlanning = 43,
        GroupFuelCards = 44,
        GroupEdiTenders = 45,
        GroupLoadBoards = 46,
        GroupTransponders = 47,
        GroupTruckGroups = 48,
    };
    Q_ENUM(GroupFlag)
    Q_DECLARE_FLAGS(GroupFlags, GroupFlag)

    // One catalogue entry.
    struct AppRight
    {
        Right right = Empty;
        QString key;
        QString label;
        GroupFlag group = GroupGeneral;

        bool operator==(const AppRight &) const = default;
    };

    // One node of the group tree. Nodes are owned through QObject parents and
    // end with the RightsChecker.
    class GroupNode : public QObject
    {
    public:
        explicit GroupNode(int group, QObject *parent = nullptr);
        ~GroupNode() override;

        // Adds a sub-group (owned by this node) and returns this node, so that
        // a group's sub-groups are added in one chain of calls.
        GroupNode *addChild(int group);
        void appendChild(GroupNode *node);

        int group() const { return m_group; }
        const QList<GroupNode *> &subGroups() const { return m_children; }

    private:
        int m_group;
        QList<GroupNode *> m_children;
    };

    static RightsChecker *getInstance();
    static RightsChecker *qmlInstance(QQmlEngine *, QJSEngine *);

    ~RightsChecker() override;

    static constexpr int administratorUserType = 4;

    // The signed-in user. The sign-in sets id, user record and address; every
    // access token sets type and rights again.
    void setUserId(unsigned int id);
    // The signed-in user's record among the company's users (0: none): what a
    // field that picks one of those users holds for them. It may differ from
    // the user id, which is the sign-in's.
    void setUserRecordId(unsigned int id);
    void setUserIp(const QString &address);
    // The account type, numbered as UserModel::Type numbers it; an
    // Administrator (administratorUserType) may do everything.
    void setUserType(int type);
    void setUserRights(const QString &rights);

    unsigned int getUserId() const { return m_userId; }
    unsigned int getUserRecordId() const { return m_userRecordId; }
    int getUserType() const { return m_userType; }
    QString getUserIp() const { return m_userIp; }

    // The right of the first catalogue entry with exactly this key, or Empty.
    Q_INVOKABLE RightsChecker::Right string2right(const QString &key) const;

    // May the signed-in user do this? An Administrator may do everything.
    Q_INVOKABLE bool hasRight(RightsChecker::Right right) const;
    Q_INVOKABLE bool hasRight(const QString &key) const;
    bool hasRight(const AppRight &right) const;

    // Does the given rights string hold this right? The user type plays no
    // part here.
    bool hasRight(const QString &rights, Right right) const;
    bool hasRight(const QString &rights, const QString &key) const;
    bool hasRight(const QString &rights, const AppRight &right) const;

    QMap<int, QString> getGroupsMap() const { return m_groupNames; }
    QList<AppRight> getGroupRights(GroupFlags group) const;
    const QList<AppRight> &catalogue() const { return m_catalogue; }
    const GroupNode *rootGroup() const { return m_root; }

    // Conversions between rights strings, bit texts and sets of rights. They
    // read no member; malformed input gives '0' bits, never an error.
    static QString binaryStringToHexString(QString bits);
    static QString hexStringToBinaryString(QString hex);
    static QString rightsToHexString(QList<Right> rights);

protected:
    RightsChecker();

private:
    bool userHolds(int right) const;

    GroupNode *m_root = nullptr;
    unsigned int m_userId = 0;
    unsigned int m_userRecordId = 0;
    QString m_userIp;
    int m_userType = 0;
    QString m_userBits;
    QList<AppRight> m_catalogue;
    QHash<QString, Right> m_byKey;
    mutable QSet<QString> m_warnedKeys;
    QMap<int, QString> m_groupNames;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RightsChecker::GroupFlags)

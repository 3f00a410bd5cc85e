import QtQuick
import QtQuick.Controls as T
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Qt.labs.qmlmodels
import qml
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils

// The company's home after sign-in: the menu bar (which the application
// window installs as its own) opens every list, report and tool the user's
// rights and the company's switches allow; beside the menus sit the record
// search and the notification bell; the ELD menu opens the providers'
// portals. Help checks for updates and shows the versions.
Page {
    id: page

    // The user may see the entry: rights and company switches, read once.
    readonly property bool administrator: {
        const rights = Rights;
        return rights.userType === User.Administrator;
    }

    // The bar the application window shows while this page is current.
    readonly property alias menuBar: mainMenuBar

    function companyName() {
        const value = Config.getValue(Config.CompanyName);
        return value === undefined || value === null ? "" : String(value);
    }
    // A company switch that reads "1".
    function configured(name) {
        const value = Config.getValue(name);
        return value !== undefined && value !== null && String(value) === "1";
    }
    // A company switch that is true.
    function enabledSwitch(name) {
        const value = Config.getValue(name);
        return value === true || value === 1 || value === "1" || value === "true";
    }
    function menuIndex(title) {
        for (let i = 0; i < mainMenuBar.count; ++i) {
            const menu = mainMenuBar.menuAt(i);
            if (menu && menu.title === title)
                return i;
        }
        return -1;
    }
    function openEldPortal(row) {
        eldModel.retrieveLoginInfo(row);
    }
    function openPreferences() {
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        // qmllint disable
        const window = factory.editViewWindow("config");
        // qmllint enable
        if (!window)
            return;
        const preferences = window.page;
        if (preferences && preferences["close"])
            preferences["close"].connect(() => page.title = page.companyName());
        factory.showWindow(window);
    }

    // Places the ELD menu in the bar while the user may use it and the
    // company has providers; takes it out again when not. Follows the
    // providers as they come and go, once the bar holds its menus.
    function placeEldMenu() {
        if (!priv.menusPlaced)
            return;
        const wanted = Rights.hasRight(Rights.ELD) && eldModel.rowCount() > 0;
        const shown = menuIndex(eldMenu.title) >= 0;
        if (wanted && !shown) {
            hiddenMenuBar.takeMenu(0);
            priv.eldIndex = mainMenuBar.count - 2;
            // Before the last two menus. The bar's insertMenu() puts a menu
            // out of order here, so the two step aside and come back after it.
            const last = mainMenuBar.takeMenu(mainMenuBar.count - 1);
            const secondToLast = mainMenuBar.takeMenu(mainMenuBar.count - 1);
            mainMenuBar.addMenu(eldMenu);
            mainMenuBar.addMenu(secondToLast);
            mainMenuBar.addMenu(last);
            page.leaveEscapeToTheBar();
            // Its first entry, made later, enables it.
            const item = mainMenuBar.itemAt(priv.eldIndex);
            if (item)
                item.enabled = eldMenu.count > 0;
        } else if (!wanted && shown) {
            eldMenu.close();
            mainMenuBar.takeMenu(menuIndex(eldMenu.title));
            hiddenMenuBar.addMenu(eldMenu);
            priv.eldIndex = -1;
        }
    }

    // Removes (and so destroys) a menu none of whose own entries the user may
    // use (entries standing for submenus do not count), with its separator.
    function showHideMenu(menu, parentMenu, separator) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i);
            if (item instanceof MenuItem && item.subMenu === null && item.enabled)
                return;
        }
        if (parentMenu === mainMenuBar) {
            mainMenuBar.removeMenu(menu);
            return;
        }
        parentMenu.removeMenu(menu);
        // Taking an item out of a menu also destroys it.
        if (separator)
            parentMenu.removeItem(separator);
    // A parent left empty has no entry of its own either: its own trim,
    // which follows, takes it out of the bar.
    }
    // The bar's menu that is open; -1 when none is.
    function openBarMenu() {
        for (let i = 0; i < mainMenuBar.count; ++i) {
            const menu = mainMenuBar.menuAt(i);
            if (menu && menu.opened)
                return i;
        }
        return -1;
    }
    // The bar's menus leave Escape to the bar (see barEscape).
    function leaveEscapeToTheBar() {
        for (let i = 0; i < mainMenuBar.count; ++i) {
            const menu = mainMenuBar.menuAt(i);
            if (menu)
                menu.closePolicy = menu.closePolicy & ~T.Popup.CloseOnEscape;
        }
    }
    function trimMenus() {
        showHideMenu(groupsMenu, assetsMenu, groupsSeparator);
        showHideMenu(assetsMenu, mainMenuBar, null);
        showHideMenu(operationMenu, mainMenuBar, null);
        showHideMenu(safetyMenu, mainMenuBar, null);
        showHideMenu(codesMenu, accountingMenu, codesSeparator);
        showHideMenu(accountingMenu, mainMenuBar, null);
        showHideMenu(reportsMenu, mainMenuBar, null);
        if (configured(Config.HideShop))
            mainMenuBar.removeMenu(shopMenu);
        else
            showHideMenu(shopMenu, mainMenuBar, null);
        showHideMenu(toolsMenu, mainMenuBar, null);
        showHideMenu(textMenu, messagingMenu, null);
        showHideMenu(messagingMenu, mainMenuBar, null);
    }

    analyticsName: "Dashboard"
    title: companyName()

    Component.onCompleted: {
        // Once the bar holds all its menus (one with a submenu last joins it
        // after the page is complete).
        menuTrimmer.start();
        // qmllint disable unqualified
        WindowFactory.mainWindow = page;
        // qmllint enable unqualified
    }

    WidgetsListModel {
        id: widgets
        objectName: "widgetsModel"
    }
    QtObject {
        id: priv

        // Where the ELD menu stands in the bar; -1 while it is out of it.
        property int eldIndex: -1
        // The bar holds its menus (trimmed): the ELD menu may join it.
        property bool menusPlaced: false
        // The provider whose portal was opened last.
        property string lastPage: ""
    }
    B.MenuBar {
        id: mainMenuBar
        objectName: "mainMenuBar"
        palette.button: "#374486"
        palette.mid: "#47569F"

        B.Menu {
            id: assetsMenu
            title: qsTr("Assets")

            Entry {
                iconName: "driver"
                shown: Rights.hasRight(Rights.DriverView)
                table: "drivers"
                text: qsTr("Drivers")
            }
            Entry {
                iconName: "truck"
                shown: Rights.hasRight(Rights.TruckView)
                table: "trucks"
                text: qsTr("Trucks")
            }
            Entry {
                iconName: "trailer"
                shown: Rights.hasRight(Rights.TrailerView)
                table: "trailers"
                text: qsTr("Trailers")
            }
            Entry {
                iconName: "fuel_card_transaction"
                shown: Rights.hasRight(Rights.FuelCardsView)
                table: "fuel_cards"
                text: qsTr("Fuel Cards")
            }
            Entry {
                iconName: "toll"
                shown: Rights.hasRight(Rights.TranspondersView)
                table: "transponders"
                text: qsTr("Transponders")
            }
            Entry {
                iconName: "vendor"
                shown: Rights.hasRight(Rights.CompanyView)
                table: "companies"
                text: qsTr("Invoicing Companies")
            }
            Entry {
                iconName: "vendor"
                shown: Rights.hasRight(Rights.VendorView)
                table: "vendors"
                text: qsTr("Vendors")
            }
            Entry {
                iconName: "user"
                shown: Rights.hasRight(Rights.UserView)
                table: "users"
                text: qsTr("Staff")
            }
            B.MenuSeparator {
                id: groupsSeparator
            }
            B.Menu {
                id: groupsMenu
                title: qsTr("Groups")

                Entry {
                    iconName: "driver_group"
                    shown: Rights.hasRight(Rights.DriverGroupView)
                    table: "driver_groups"
                    text: qsTr("Driver Groups")
                }
                Entry {
                    iconName: "truck"
                    shown: Rights.hasRight(Rights.TruckGroupView)
                    table: "truck_groups"
                    text: qsTr("Truck Groups")
                }
                Entry {
                    iconName: "order_group"
                    shown: Rights.hasRight(Rights.OrderGroupView)
                    table: "order_groups"
                    text: qsTr("Order Groups")
                }
                Entry {
                    iconName: "customer_group"
                    shown: Rights.hasRight(Rights.CustomerGroupView)
                    table: "customer_groups"
                    text: qsTr("Customer Groups")
                }
            }
        }
        B.Menu {
            id: operationMenu
            title: qsTr("Operation")

            Entry {
                iconName: "order"
                shown: Rights.hasRight(Rights.OrderView)
                table: "orders"
                text: qsTr("Orders")
            }
            Entry {
                iconName: "planning"
                pagePath: "planning/OrderPlanningPage"
                shown: Rights.hasRight(Rights.OrderPlanningView)
                text: qsTr("Order Planning")
            }
            Entry {
                iconName: "planning"
                objectName: "ediTenders"
                pagePath: "tenders/TendersPage"
                shown: page.configured(Config.EdiTendersEnabled) && Rights.hasRight(Rights.TendersView)
                text: qsTr("EDI Tenders")
            }
            Entry {
                iconName: "planning"
                pagePath: "loadboards/LoadBoardsPage"
                shown: Rights.hasRight(Rights.LoadBoardsView)
                text: qsTr("Load Boards")
            }
            Entry {
                iconName: "location"
                shown: Rights.hasRight(Rights.LocationView)
                table: "locations"
                text: qsTr("Locations")
            }
            Entry {
                iconName: "customer"
                shown: Rights.hasRight(Rights.CustomerView)
                table: "customers"
                text: qsTr("Customers")
            }
            Entry {
                iconName: "carrier"
                shown: Rights.hasRight(Rights.CarrierView)
                table: "carriers"
                text: qsTr("Carriers")
            }
        }
        B.Menu {
            id: safetyMenu
            title: qsTr("Safety")

            Entry {
                iconName: "ticket"
                shown: Rights.hasRight(Rights.TicketsView)
                table: "tickets"
                text: qsTr("Tickets")
            }
            Entry {
                iconName: "accident"
                shown: Rights.hasRight(Rights.AccidentsView)
                table: "accidents"
                text: qsTr("Accidents")
            }
            Entry {
                iconName: "claim"
                shown: Rights.hasRight(Rights.ClaimView)
                table: "claims"
                text: qsTr("Claims")
            }
            Entry {
                iconName: "inspection"
                shown: Rights.hasRight(Rights.InspectionsView)
                table: "inspections"
                text: qsTr("Driver Inspections")
            }
            Entry {
                iconName: "vehicle_inspection"
                shown: Rights.hasRight(Rights.VehicleInspectionView)
                table: "vehicle_inspections"
                text: qsTr("Vehicle Inspections")
            }
            Entry {
                iconName: "maintenance"
                shown: Rights.hasRight(Rights.MaintenanceView)
                table: "maintenances"
                text: qsTr("Maintenance")
            }
        }
        B.Menu {
            id: accountingMenu
            title: qsTr("Accounting")
            width: 200

            Entry {
                iconName: "accounting"
                pagePath: "planning/OrderAccountingPage"
                shown: Rights.hasRight(Rights.Invoicing)
                text: qsTr("Invoicing")
            }
            Entry {
                iconName: "settlement"
                pagePath: "planning/settlements/SettlementsPage"
                shown: Rights.hasRight(Rights.Settlements)
                text: qsTr("Generate Settlements")
            }
            Entry {
                iconName: "settlement"
                shown: Rights.hasRight(Rights.SettlementView)
                table: "settlements"
                text: qsTr("Settlements History")
            }
            Entry {
                iconName: "deductions"
                shown: Rights.hasRight(Rights.RecurringChargesList)
                table: "driver_recurring_charges"
                text: qsTr("Recurring Driver Charges")
            }
            Entry {
                iconName: "fuel_card_transaction"
                shown: Rights.hasRight(Rights.FuelCardTransactionsView)
                table: "fuel_card_transactions"
                text: qsTr("Fuel Card Transactions")
            }
            Entry {
                iconName: "toll"
                shown: Rights.hasRight(Rights.TollView)
                table: "tolls"
                text: qsTr("Tolls Transactions")
            }
            Entry {
                iconName: "express_code"
                shown: Rights.hasRight(Rights.ExpressCodesView)
                table: "express_codes"
                text: qsTr("Express Codes")
            }
            Entry {
                iconName: "account"
                shown: Rights.hasRight(Rights.AccountView)
                table: "accounts"
                text: qsTr("Accounts")
            }
            Entry {
                iconName: "quickbooks"
                pagePath: "quickbooks/QuickBooksPage"
                shown: Rights.hasRight(Rights.QuickBooks)
                text: qsTr("QuickBooks")
            }
            B.MenuSeparator {
                id: codesSeparator
            }
            B.Menu {
                id: codesMenu
                title: qsTr("Codes")

                Entry {
                    iconName: "express_code"
                    shown: Rights.hasRight(Rights.WireCodesView)
                    table: "wire_codes"
                    text: qsTr("Wire Codes")
                }
                Entry {
                    iconName: "charges"
                    shown: Rights.hasRight(Rights.ChargesCodesView)
                    table: "charges_codes"
                    text: qsTr("Charges Codes")
                }
            }
        }
        B.Menu {
            id: reportsMenu
            title: qsTr("Reports")

            Entry {
                iconName: "driver"
                pagePath: "reports/DriversReportPage"
                shown: Rights.hasRight(Rights.DriversBasicReport)
                text: qsTr("Drivers Report")
            }
            Entry {
                iconName: "trucks_report"
                pagePath: "reports/TrucksReportPage"
                shown: Rights.hasRight(Rights.TrucksBasicReport)
                text: qsTr("Trucks Report")
            }
            Entry {
                iconName: "dispatch_report"
                pagePath: "reports/DispatchReportPage"
                shown: Rights.hasRight(Rights.DispatchReport)
                text: qsTr("Dispatch Report")
            }
            Entry {
                iconName: "released_trailers_report"
                pagePath: "reports/TrailersReportPage"
                shown: Rights.hasRight(Rights.ReleasedTrailersReport)
                text: qsTr("Released Trailers")
            }
            Entry {
                iconName: "ifta"
                pagePath: "reports/IFTAReportPage"
                shown: Rights.hasRight(Rights.IFTAReport)
                text: qsTr("IFTA Report")
            }
            Entry {
                iconName: "movement_history"
                pagePath: "reports/MovementHistoryPage"
                shown: Rights.hasRight(Rights.MovemenstHistoryReport)
                text: qsTr("Movements History")
            }
            Entry {
                iconName: "drop_trailer_report"
                pagePath: "reports/DropTrailerReportPage"
                shown: Rights.hasRight(Rights.DropTrailerReport)
                text: qsTr("Drop Trailer Report")
            }
            Entry {
                iconName: "toll"
                pagePath: "reports/TollsReportPage"
                shown: Rights.hasRight(Rights.TollsReport)
                text: qsTr("Tolls Report")
            }
            Entry {
                iconName: "charges"
                pagePath: "reports/ChargesReportPage"
                shown: Rights.hasRight(Rights.ChargesReport)
                text: qsTr("Driver Charges Report")
            }
            Entry {
                iconName: "mileage-report"
                pagePath: "reports/MileageReportPage"
                shown: Rights.hasRight(Rights.MileageReport)
                text: qsTr("Mileage Report")
            }
            Entry {
                iconName: "ai"
                pagePath: "reports/SmartReportPage"
                shown: page.configured(Config.SmartReportEnabled) && Rights.hasRight(Rights.SmartReport)
                text: qsTr("Beta - Smart Report")
            }
        }
        B.Menu {
            id: shopMenu
            title: qsTr("Shop")

            Entry {
                iconName: "parts"
                shown: Rights.hasRight(Rights.PartView)
                table: "parts"
                text: qsTr("Stock")
            }
            Entry {
                iconName: "services"
                shown: Rights.hasRight(Rights.ServicesView)
                table: "services"
                text: qsTr("Services")
            }
            Entry {
                iconName: "warehouse"
                shown: Rights.hasRight(Rights.WarehousesView)
                table: "warehouses"
                text: qsTr("Warehouses")
            }
            Entry {
                iconName: "stock_order"
                shown: Rights.hasRight(Rights.StockOrderView)
                table: "stock_orders"
                text: qsTr("Stock Orders")
            }
            Entry {
                iconName: "work_order"
                shown: Rights.hasRight(Rights.WorkOrderView)
                table: "work_orders"
                text: qsTr("Work Orders")
            }
            Entry {
                iconName: "transition_orders"
                shown: Rights.hasRight(Rights.TransitionOrderView)
                table: "transition_orders"
                text: qsTr("Transition Orders")
            }
            Entry {
                iconName: "multipoint_inspection"
                shown: Rights.hasRight(Rights.MultiPointInspectionView)
                table: "multipoint_inspections"
                text: qsTr("Multi-Point Inspection")
            }
        }
        B.Menu {
            id: toolsMenu
            title: qsTr("Tools")

            Entry {
                id: preferencesEntry
                iconName: "config"
                objectName: "preferences"
                record: "config"
                shown: page.administrator
                text: qsTr("Preferences")

                onTriggered: page.openPreferences()
            }
            B.MenuSeparator {
                height: preferencesEntry.enabled ? implicitHeight : 0
                objectName: "preferencesSeparator"
                visible: preferencesEntry.enabled
            }
            Entry {
                iconName: "calc"
                pagePath: "DistanceMapPage"
                shown: Rights.hasRight(Rights.DistanceCalculator)
                text: qsTr("Distance Calculator")
            }
            Entry {
                iconName: "change_log"
                shown: Rights.hasRight(Rights.ChangesLogView)
                table: "changes_log"
                text: qsTr("Changes Log")
            }
            Entry {
                iconName: "scanner"
                pagePath: "scanner/ScanDocumentsPage"
                shown: Rights.hasRight(Rights.ScanDocuments) && Qt.platform.os === "windows"
                text: qsTr("Scan Documents")
            }
        }
        B.Menu {
            id: messagingMenu
            title: qsTr("Messaging")

            Entry {
                iconName: "send_sms"
                pagePath: "messengers/chat/ChatPage"
                text: qsTr("Chat")
            }
            Entry {
                iconName: "send_email"
                pagePath: "messengers/sms/SendEmailPage"
                shown: Rights.hasRight(Rights.SendEmail) && page.enabledSwitch(Config.EmailEnabled)
                text: qsTr("Send Email")
            }
            B.Menu {
                id: textMenu
                title: qsTr("Text")

                Entry {
                    iconName: "send_sms"
                    pagePath: "messengers/sms/SmsChatPage"
                    shown: Rights.hasRight(Rights.SendSMS) && page.enabledSwitch(Config.SmsEnabled)
                    text: qsTr("Messages")
                }
                Entry {
                    iconName: "send_sms"
                    pagePath: "messengers/sms/SendSmsPage"
                    shown: Rights.hasRight(Rights.SendSMS) && page.enabledSwitch(Config.SmsEnabled)
                    text: qsTr("Send Message")
                }
                Entry {
                    iconName: "send_sms"
                    shown: Rights.hasRight(Rights.SmsHistoryView) && page.enabledSwitch(Config.SmsEnabled)
                    table: "sms_history"
                    text: qsTr("Message History")
                }
            }
        }
        B.Menu {
            id: helpMenu
            title: qsTr("Help")

            MenuItem {
                enabled: !Updater.processing
                icon.color: "transparent"
                icon.name: "update"
                objectName: "checkForUpdates"
                text: qsTr("Check for Updates")

                onTriggered: {
                    Tracker.customScreenTriggered("Check for Updates", "Check for Updates");
                    updates.check();
                }
            }
            MenuItem {
                readonly property string address: Config.getTermsAndConditionsUrl()

                height: visible ? implicitHeight : 0
                icon.color: "transparent"
                icon.name: "terms_and_condition"
                objectName: "termsAndConditions"
                text: qsTr("Terms and Conditions")
                visible: address !== ""

                onTriggered: Qt.openUrlExternally(address)
            }
            MenuItem {
                readonly property string address: Config.getPrivacyPolicyUrl()

                height: visible ? implicitHeight : 0
                icon.color: "transparent"
                icon.name: "privacy_policy"
                objectName: "privacyPolicy"
                text: qsTr("Privacy Policy")
                visible: address !== ""

                onTriggered: Qt.openUrlExternally(address)
            }
            MenuItem {
                icon.color: "transparent"
                icon.name: "info"
                objectName: "about"
                text: qsTr("About")

                onTriggered: aboutPopup.open()
            }
        }
    }
    // The search box and the bell sit inside the menu bar, at its right end.
    GlobalSearchItem {
        id: searchItem
        anchors.right: parent.right
        anchors.rightMargin: bell.width + 10
        height: 30
        objectName: "globalSearch"
        parent: mainMenuBar
        width: Math.min(page.width / 3, page.width - mainMenuBar.contentWidth - bell.width - 10)
        y: 5
        z: 1
    }
    NotificationsItem {
        id: bell
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        objectName: "notifications"
        parent: mainMenuBar
        z: 1
    }
    // Holds the ELD menu while it is out of the main bar.
    B.MenuBar {
        id: hiddenMenuBar
        visible: false

        B.Menu {
            id: eldMenu
            objectName: "eldMenu"
            title: qsTr("ELD")

            // qmllint disable unqualified
            Instantiator {
                asynchronous: true
                model: eldModel

                delegate: MenuItem {
                    required property int index
                    required property string title

                    icon.color: "transparent"
                    icon.name: "eld"
                    text: title

                    onTriggered: page.openEldPortal(index)
                }

                onObjectAdded: (index, object) => {
                    eldMenu.insertItem(index, object);
                    if (index !== 0)
                        return;
                    priv.eldIndex = page.menuIndex(eldMenu.title);
                    const item = priv.eldIndex >= 0 ? mainMenuBar.itemAt(priv.eldIndex) : null;
                    if (item)
                        item.enabled = true;
                }
                onObjectRemoved: (index, object) => eldMenu.removeItem(object)
            }
            // qmllint enable unqualified
        }
    }
    Timer {
        id: menuTrimmer
        objectName: "menuTrimmer"
        interval: 0

        onTriggered: {
            page.trimMenus();
            priv.menusPlaced = true;
            page.placeEldMenu();
            page.leaveEscapeToTheBar();
        }
    }
    // Escape closes the bar's open menu as a second click on its title does,
    // through the bar. A menu that closed itself while the pointer rested on
    // its title left the bar taking the next title the pointer reached for an
    // open menu, and the click on that title for closing it: the click opened
    // nothing. A submenu's Escape still closes the submenu alone.
    Shortcut {
        id: barEscape
        enabled: page.openBarMenu() >= 0
        sequence: "Escape"

        onActivated: {
            const item = mainMenuBar.itemAt(page.openBarMenu());
            if (item)
                item.triggered();
        }
    }
    EldMenuModel {
        id: eldModel
        onFinished: (title, host, login, password) => {
            // qmllint disable unqualified
            const factory = WindowFactory;
            // qmllint enable unqualified
            const window = factory.createWindow("GPSTabPage", {
                    "title": "ELD " + title,
                    "login": login,
                    "password": password,
                    "host": host,
                    "clearCache": title !== priv.lastPage
                });
            priv.lastPage = title;
            factory.showWindow(window);
        }
        onFailed: message => notifier.showError(message)
        onModelReset: page.placeEldMenu()
        // The first provider connected brings the menu, the last one removed takes it away.
        onRowsInserted: page.placeEldMenu()
        onRowsRemoved: page.placeEldMenu()
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: dashboard.count > 0 ? 10 : 0

        T.ScrollView {
            Layout.fillHeight: true
            Layout.fillWidth: true
            T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff
            contentWidth: availableWidth
            visible: dashboard.count > 0

            GridView {
                id: dashboard
                boundsBehavior: Flickable.StopAtBounds
                cellHeight: 360
                cellWidth: 340
                model: widgets
                objectName: "dashboard"

                // The delegate of each widget kind; no widget is a line chart.
                delegate: DelegateChooser {
                    role: "type"

                    DelegateChoice {
                        roleValue: WidgetsListModel.DataList

                        WidgetDataListDelegate {
                            required name
                            required widgetModel

                            height: 350
                            width: 330
                        }
                    }
                    DelegateChoice {
                        roleValue: WidgetsListModel.QuickAccess

                        WidgetQuickAccessDelegate {
                            required name
                            required widgetModel

                            height: 350
                            width: 330
                        }
                    }
                    DelegateChoice {
                        roleValue: WidgetsListModel.BarChart

                        WidgetBarChartDelegate {
                            required name
                            required widgetModel

                            height: 350
                            showTimeSelectors: barChart !== null && barChart.showTimeSelectors
                            width: 330
                        }
                    }
                    DelegateChoice {
                        roleValue: WidgetsListModel.PieChart

                        WidgetPieChartDelegate {
                            required name
                            required widgetModel

                            height: 350
                            width: 330
                        }
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true
            visible: dashboard.count === 0
        }
    }
    Image {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        fillMode: Image.PreserveAspectFit
        height: 250
        objectName: "logo"
        source: "qrc:/logo.png"
        sourceSize.height: 250
        sourceSize.width: 250
        width: 250
        z: -1
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
    AboutPopup {
        id: aboutPopup
        width: Math.min(page.width, page.height) * 2 / 3
        x: (page.width - width) / 2
        y: page.height / 6
    }
    UpdateDialogs {
        id: updates
        notifier: notifier
    }

    // An entry of the menus: shown to users who may use it (`shown`), and
    // only once its window exists in this build. An entry that is not
    // offered is disabled as well, so that a menu left without an entry the
    // user can choose is taken out of the bar.
    component Entry: MenuItem {
        id: entry

        // qmllint disable unqualified
        readonly property bool available: {
            const factory = WindowFactory;
            if (table !== "")
                return factory.hasListWindow(table);
            if (pagePath !== "")
                return factory.hasPageWindow(pagePath);
            if (record !== "")
                return factory.hasRecordWindow(record);
            return true;
        }
        // qmllint enable unqualified
        property string iconName: ""
        property string pagePath: ""
        // A record window the entry opens by its own handler ("config").
        property string record: ""
        property bool shown: true
        property string table: ""

        enabled: shown && available
        height: enabled ? implicitHeight : 0
        // The theme's pictures in their own colours.
        icon.color: "transparent"
        icon.name: iconName
        visible: enabled

        onTriggered: {
            // qmllint disable unqualified
            const factory = WindowFactory;
            // qmllint enable unqualified
            if (table !== "")
                factory.openTable(table);
            else if (pagePath !== "")
                factory.openPage(pagePath);
        }
    }
}

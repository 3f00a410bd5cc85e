import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import qml
import ferrow.validators
import ferrow.components
import ferrow.components.dialogs
import ferrow.models
import ferrow.utils

// The company's preferences: nineteen tabs over one preferences model. The
// General tab is built with the page; every other tab is made on its first
// click (Accounting, RC/BOL and Message Templates also by a save, whose
// check covers their fields), and the list tabs read their lists again on
// every click. The values live in the model, which loads and saves them
// whether or not their tab was ever made; a tab made after the load shows
// what the model holds. EDI and Shop are offered as the company's settings
// read when the window opens, the administrator tab to the service's own
// staff only; a hidden tab keeps its place.
EditPage {
    id: page

    readonly property alias accountingLoader: accountingLoader
    readonly property alias apiKeysLoader: apiKeysLoader
    readonly property alias ediLoader: ediLoader
    readonly property bool ediShown: String(Config.getValue(Config.EdiTendersEnabled)) === "1"
    readonly property alias eldLoader: eldLoader
    readonly property alias emailServicesLoader: emailServicesLoader
    readonly property alias expressCodesLoader: expressCodesLoader
    readonly property alias factoringLoader: factoringLoader
    readonly property alias ferrowAdminLoader: ferrowAdminLoader
    readonly property alias fuelCardsLoader: fuelCardsLoader
    readonly property alias general: general
    readonly property alias highlightLoader: highlightLoader
    readonly property alias imageViewer: imageViewer
    readonly property alias loadBoardProvidersLoader: loadBoardProvidersLoader
    readonly property alias messagesTemplateLoader: messagesTemplateLoader
    readonly property alias orderIdSettingsDialog: orderIdSettingsDialog
    readonly property PreferencesModel preferences: editModel as PreferencesModel
    readonly property alias quickBooksLoader: quickBooksLoader
    readonly property alias rcBolLoader: rcBolLoader
    readonly property alias servicesLoader: servicesLoader
    readonly property alias shopLoader: shopLoader
    readonly property bool shopShown: String(Config.getValue(Config.HideShop)) !== "1"
    readonly property alias stack: stackLayout
    readonly property alias tollsLoader: tollsLoader
    readonly property alias widgetsLoader: widgetsLoader

    // The picture viewer's room, for the window.
    signal popupOpened(bool opened, int newWidth, int newHeight)

    // Makes a tab's content (once) and reads its lists again, in order.
    function showTab(loader, lists) {
        loader.active = true;
        if (!loader.item)
            return;
        for (const list of lists)
            list.select();
    }

    // A save checks the required fields of every tab. Accounting, RC/BOL
    // and Message Templates hold stored values of their own, so a save
    // makes them if they were never opened, and their fields are checked
    // like the others'.
    function prepareMandatoryCheck() {
        accountingLoader.active = true;
        rcBolLoader.active = true;
        messagesTemplateLoader.active = true;
    }

    analyticsName: "Preferences"
    implicitWidth: {
        const current = stackLayout.children[stackLayout.currentIndex];
        return (current ? current.implicitWidth : 0) + 10;
    }
    multipage: true
    parentAnalyticName: "Main"
    skipCreateItemAnalytic: true

    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            iconName: "highlighting"
            text: qsTr("Highlighting")

            onClicked: page.showTab(highlightLoader, [])
        }
        TabPanelElement {
            iconName: "accounting"
            text: qsTr("Accounting")

            onClicked: page.showTab(accountingLoader, [])
        }
        TabPanelElement {
            iconName: "factoring"
            text: qsTr("Factoring")

            onClicked: page.showTab(factoringLoader, [page.preferences.factoringProvidersModel])
        }
        TabPanelElement {
            iconName: "quickbooks"
            text: qsTr("QuickBooks")

            onClicked: page.showTab(quickBooksLoader, [page.preferences.qbProvidersModel])
        }
        TabPanelElement {
            iconName: "pmi"
            text: qsTr("RC/BOL")

            onClicked: page.showTab(rcBolLoader, [])
        }
        TabPanelElement {
            iconName: "send_email"
            text: qsTr("Email Service")

            onClicked: page.showTab(emailServicesLoader, [page.preferences.emailServiceModel])
        }
        TabPanelElement {
            iconName: "config"
            text: qsTr("Services")

            onClicked: page.showTab(servicesLoader, [page.preferences.serviceProvidersModel])
        }
        TabPanelElement {
            iconName: "express_code"
            text: qsTr("Express Codes")

            onClicked: page.showTab(expressCodesLoader, [page.preferences.expressCodeProvidersModel])
        }
        TabPanelElement {
            iconName: "eld"
            text: qsTr("ELD")

            onClicked: page.showTab(eldLoader, [page.preferences.eldProvidersModel])
        }
        TabPanelElement {
            iconName: "tab_fuel_card_transactions"
            text: qsTr("Fuel Cards")

            onClicked: page.showTab(fuelCardsLoader, [page.preferences.fuelCardsProvidersModel])
        }
        TabPanelElement {
            iconName: "toll"
            text: qsTr("Tolls")

            onClicked: page.showTab(tollsLoader, [page.preferences.tollProvidersModel])
        }
        TabPanelElement {
            iconName: "edi"
            text: qsTr("EDI")
            visible: page.ediShown

            onClicked: page.showTab(ediLoader, [page.preferences.ediProvidersModel, page.preferences.ediPartnershipsModel])
        }
        TabPanelElement {
            iconName: "load_board"
            text: qsTr("Load Boards")

            onClicked: page.showTab(loadBoardProvidersLoader, [page.preferences.loadBoardProvidersModel])
        }
        TabPanelElement {
            iconName: "tab_comments"
            text: qsTr("Message Templates")

            onClicked: page.showTab(messagesTemplateLoader, [])
        }
        TabPanelElement {
            iconName: "widgets"
            text: qsTr("Widgets")

            onClicked: page.showTab(widgetsLoader, [])
        }
        TabPanelElement {
            iconName: "parts"
            text: qsTr("Shop")
            visible: page.shopShown

            onClicked: page.showTab(shopLoader, [])
        }
        TabPanelElement {
            iconName: "api_keys"
            text: qsTr("API Keys")

            onClicked: page.showTab(apiKeysLoader, [page.preferences.apiKeysModel])
        }
        TabPanelElement {
            iconName: "admin"
            text: qsTr("Ferrow Admin")
            // qmllint disable
            visible: Rights.userId === 0

            // qmllint enable
            onClicked: page.showTab(ferrowAdminLoader, [])
        }
    }

    Component.onCompleted: Tracker.screenTriggered(page, page.title)

    // The tabs' components reach the ids of this file.
    // qmllint disable unqualified
    StackLayout {
        id: stackLayout
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        PreferencesGeneralTab {
            id: general
            editModel: page.preferences
        }
        Loader {
            id: highlightLoader
            active: false

            sourceComponent: HighlightingTab {
                editModel: page.preferences.highlightsModel as HighlightsModel
            }
        }
        Loader {
            id: accountingLoader
            active: false

            sourceComponent: PreferencesAccountingTab {
                companies: invoicingCompanies
                editModel: page.preferences
                viewer: imageViewer
            }
        }
        Loader {
            id: factoringLoader
            active: false

            sourceComponent: ProviderTab {
                editName: "factoring_providers"
                objectName: "factoringTab"
                popupHeight: 300
                popupWidth: 700
                tableModel: page.preferences.factoringProvidersModel

                onDeleteRequested: id => page.preferences.deleteFactoringProvider(id)
            }
        }
        Loader {
            id: quickBooksLoader
            active: false

            sourceComponent: ProviderTab {
                editName: "qb_providers"
                objectName: "quickBooksTab"
                popupHeight: 630
                popupWidth: 520
                tableModel: page.preferences.qbProvidersModel

                onDeleteRequested: id => page.preferences.deleteQbProvider(id)
            }
        }
        Loader {
            id: rcBolLoader
            active: false

            sourceComponent: PreferencesRcBolTab {
                companies: invoicingCompanies
                editModel: page.preferences
            }
        }
        Loader {
            id: emailServicesLoader
            active: false

            sourceComponent: ProviderTab {
                editName: "email_smtp_providers"
                newSaveEnabled: true
                objectName: "emailServiceTab"
                popupHeight: 450
                popupWidth: 400
                tableModel: page.preferences.emailServiceModel

                onDeleteRequested: id => page.preferences.deleteEmailProvider(id)
            }
        }
        Loader {
            id: servicesLoader
            active: false

            sourceComponent: ProviderTab {
                closeOnSave: true
                editName: "service_providers"
                objectName: "servicesTab"
                popupHeight: 400
                popupWidth: 400
                tableModel: page.preferences.serviceProvidersModel

                onDeleteRequested: id => page.preferences.deleteServiceProvider(id)
            }
        }
        Loader {
            id: expressCodesLoader
            active: false

            sourceComponent: ProviderTab {
                closeOnSave: true
                editName: "express_code_providers"
                objectName: "expressCodesTab"
                popupHeight: 400
                popupWidth: 400
                tableModel: page.preferences.expressCodeProvidersModel

                onDeleteRequested: id => page.preferences.deleteExpressCodeProvider(id)
            }
        }
        Loader {
            id: eldLoader
            active: false

            sourceComponent: ProviderTab {
                editName: "eld_providers"
                objectName: "eldTab"
                popupFitsPage: true
                popupHeight: 450
                popupWidth: 400
                tableModel: page.preferences.eldProvidersModel

                onDeleteRequested: id => page.preferences.deleteEldProvider(id)
            }
        }
        Loader {
            id: fuelCardsLoader
            active: false

            sourceComponent: ProviderTab {
                editName: "fuel_card_providers"
                objectName: "fuelCardsTab"
                popupHeight: 400
                popupWidth: 400
                reloadOnSaved: true
                tableModel: page.preferences.fuelCardsProvidersModel

                onDeleteRequested: id => page.preferences.deleteFuelCardsProvider(id)
            }
        }
        Loader {
            id: tollsLoader
            active: false

            sourceComponent: ProviderTab {
                closeOnSave: true
                editName: "toll_providers"
                objectName: "tollsTab"
                popupHeight: 300
                popupWidth: 400
                tableModel: page.preferences.tollProvidersModel

                onDeleteRequested: id => page.preferences.deleteTollProvider(id)
            }
        }
        Loader {
            id: ediLoader
            active: false

            sourceComponent: EdiTab {
                ediPartnershipsModel: page.preferences.ediPartnershipsModel
                ediProvidersModel: page.preferences.ediProvidersModel

                onDeletePartnership: id => page.preferences.deleteEdiPartnership(id)
                onDeleteProvider: id => page.preferences.deleteEdiApiKey(id)
            }
        }
        Loader {
            id: loadBoardProvidersLoader
            active: false

            sourceComponent: ProviderTab {
                editName: "loadboard_providers"
                objectName: "loadBoardsTab"
                popupHeight: 330
                popupWidth: 400
                tableModel: page.preferences.loadBoardProvidersModel

                onDeleteRequested: id => page.preferences.deleteLoadBoard(id)
            }
        }
        Loader {
            id: messagesTemplateLoader
            active: false

            sourceComponent: PreferencesTemplatesTab {
                editModel: page.preferences
            }
        }
        Loader {
            id: widgetsLoader
            active: false

            sourceComponent: WidgetsTab {
                editModel: page.preferences
            }
        }
        Loader {
            id: shopLoader
            active: false

            sourceComponent: PreferencesShopTab {
                companies: invoicingCompanies
                editModel: page.preferences
            }
        }
        Loader {
            id: apiKeysLoader
            active: false

            sourceComponent: ProviderTab {
                closeOnSave: true
                editName: "api_keys"
                objectName: "apiKeysTab"
                popupHeight: 250
                popupWidth: 400
                tableModel: page.preferences.apiKeysModel

                onDeleteRequested: id => page.preferences.deleteApiKey(id)
            }
        }
        Loader {
            id: ferrowAdminLoader
            active: false

            sourceComponent: FerrowAdminTab {
                editModel: page.preferences
                orderIdDialog: orderIdSettingsDialog
                // A reload replaces what the page holds: offered only when
                // nothing waits to be saved.
                reloadEnabled: page.saved
            }
        }
    }

    // qmllint enable unqualified

    // The invoicing companies the Accounting, RC/BOL and Shop tabs choose from.
    InvoicingCompanyListModel {
        id: invoicingCompanies
    }

    // The invoicing company's pictures, with editing: an edited picture is
    // stored back on its path, and the tab shows the stored ones again.
    FileViewerPopup {
        id: imageViewer
        enableEditing: true
        objectName: "imageViewer"

        onError: text => page.preferences.error(String(text), 0)
        onPopupOpened: (opened, newWidth, newHeight) => page.popupOpened(opened, newWidth, newHeight)
    }
    Connections {
        function onUpdated() {
            page.preferences.fillCurrentAccountingValues();
        }

        target: imageViewer.viewerController
    }
    Connections {
        function onShowLogo(fileData, fileName) {
            imageViewer.showFile(fileData, fileName);
        }

        target: page.preferences
    }
    TextDialog {
        id: orderIdSettingsDialog
        objectName: "orderIdSettingsDialog"
        parent: T.Overlay.overlay
        title: qsTr("Start Orders From")
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        // The service numbers orders up to the largest whole number it keeps.
        validator: IntValidator {
            bottom: 0
            top: 2147483647
        }

        onTextAccepted: text => page.preferences.updateInitialOrderId(parseInt(text))
    }
}

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils

// An outside carrier the company hands loads to: its profile, contract and
// registration, and its files, contacts, insurance policies, charges,
// settlements and scored comments.
EditPage {
    id: page

    readonly property alias charges: charges
    readonly property alias comments: commentsLoader
    readonly property alias contacts: contacts
    readonly property alias emailLoader: emailLoader
    readonly property alias emailPopup: emailPopup
    readonly property alias files: files
    readonly property alias general: general
    readonly property alias insurance: insurance
    // The settlement the e-mail composer was opened for.
    property string mailedSettlement: ""
    readonly property alias menu: menu
    readonly property alias settlements: settlements
    readonly property alias tabStack: tabStack

    signal popupOpened(bool opened, int newWidth, int newHeight)

    // Starts the e-mail of a settlement: an empty composer addressed to the
    // carrier, with the settlement's PDF and files attached once known. The
    // composer is made in the background: a sending asked for before it is
    // there waits for it.
    function mailSettlement(settlementId, row) {
        mailedSettlement = settlementId;
        priv.pendingCompanyId = page.editModel.settlementsModel.invoicingCompanyId(row);
        priv.sendPending = true;
        if (emailLoader.item)
            priv.startSending();
        emailPopup.open();
    }
    function settlementName() {
        return settlements.settlementName();
    }
    // Hands the model's news on to the e-mail composer, once it is there.
    function tellComposer(name, args) {
        const composer = emailLoader.item;
        if (composer && typeof composer[name] === "function")
            composer[name](...args);
    }

    analyticsName: "Carrier"
    extraMenu: menu
    implicitWidth: general.implicitWidth + 10

    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_files"
            text: qsTr("Files")

            onClicked: files.open()
        }
        TabPanelElement {
            counter: page.editModel.contactsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "inspection"
            text: qsTr("Contacts")

            onClicked: contacts.open()
        }
        TabPanelElement {
            counter: page.editModel.insuranceModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "insurance"
            text: qsTr("Insurance")

            onClicked: insurance.open()
        }
        TabPanelElement {
            counter: page.editModel.chargesModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_charges"
            text: qsTr("Charges")

            onClicked: charges.open()
        }
        TabPanelElement {
            counter: page.editModel.settlementsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "settlement"
            text: qsTr("Settlements")
            visible: Rights.hasRight(Rights.SettlementView)

            onClicked: settlements.open()
        }
        TabPanelElement {
            counter: page.editModel.commentsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_comments"
            text: qsTr("Comments")

            onClicked: commentsLoader.open()
        }
    }

    StackLayout {
        id: tabStack
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        CarrierGeneralTab {
            id: general
            editModel: page.editModel
        }
        FilesTabLoader {
            id: files
            editModel: page.editModel
            // The file page asks for an expiration date too.
            popupHeight: 230
            readOnly: page.readOnly
            rights: Rights.CarrierView
        }
        PartnerRecordTab {
            id: contacts
            editModel: page.editModel
            editName: "carrier_contacts"
            parentKey: "carrierId"
            popupHeight: 370
            readOnly: page.readOnly
            rights: Rights.CarrierView
            tableModel: page.editModel.contactsModel

            onRemoveRequested: id => page.editModel.deleteContact(id)
        }
        PartnerRecordTab {
            id: insurance
            editModel: page.editModel
            editName: "carrier_insurance"
            parentKey: "carrierId"
            popupHeight: 350
            readOnly: page.readOnly
            rights: Rights.CarrierView
            tableModel: page.editModel.insuranceModel

            onRemoveRequested: id => page.editModel.deleteInsurance(id)
        }
        PartnerRecordTab {
            id: charges
            editModel: page.editModel
            editName: "carrier_charges"
            newId: 0
            parentKey: "carrierId"
            popupHeight: 300
            popupWidth: 500
            readOnly: page.readOnly
            rights: Rights.CarrierView
            tableModel: page.editModel.chargesModel

            onRemoveRequested: id => page.editModel.deleteCharge(id)
        }
        CarrierSettlementsTab {
            id: settlements
            carrierName: page.general.nameField.text
            editModel: page.editModel

            onSendRequested: (settlementId, row) => page.mailSettlement(settlementId, row)
        }
        SubRecordTab {
            id: commentsLoader

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            tableComponent: CommentsTableView {
                actionDateVisible: true
                objectName: "commentsView"
                readOnly: page.readOnly
                rights: Rights.CarrierView
                scoreVisible: true
                tableModel: page.editModel.commentsModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
    }
    QtObject {
        id: priv

        // The invoicing company of the settlement to send.
        property var pendingCompanyId: 0
        // A sending waits for the composer.
        property bool sendPending: false

        function startSending() {
            const composer = emailLoader.item;
            if (!sendPending || !composer)
                return;
            sendPending = false;
            page.tellComposer("clearAll", []);
            composer.companyId = pendingCompanyId;
            composer.subject = "Settlement: " + page.mailedSettlement;
            page.editModel.sendSettlement(page.mailedSettlement);
        }
    }
    Popup {
        id: emailPopup
        focus: true
        height: 570
        modal: true
        objectName: "emailPopup"
        parent: T.Overlay.overlay
        width: 870
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToHide: page.popupOpened(false, 0, 0)
        onAboutToShow: page.popupOpened(true, 870, 570)

        Loader {
            id: emailLoader
            active: EditFactory.hasWindowPage("messengers/sms/SendEmailPage")
            anchors.centerIn: parent
            asynchronous: true
            source: "qrc:/qml/pages/messengers/sms/SendEmailPage.qml"

            onLoaded: {
                const composer = item;
                composer.width = 850;
                composer.height = 550;
                composer["emailType"] = EmailConfigType.Settlements;
                composer["subject"] = qsTr("Settlement");
                composer["waitForFile"] = Qt.binding(() => page.editModel.waitForFile === true);
                composer["emailSent"].connect(() => page.editModel.updateEmailSentDate(page.mailedSettlement));
                priv.startSending();
            }
        }
    }
    Connections {
        function onAddAttachment(name, file) {
            page.tellComposer("addAttachment", [name, file]);
        }
        function onAddContact(email, name) {
            page.tellComposer("addContact", [email, name]);
        }
        function onAddUrl(name, url, size) {
            page.tellComposer("addUrl", [name, url, size]);
        }

        target: page.editModel
    }
    T.Menu {
        id: menu
        objectName: "extraMenu"

        MenuItem {
            enabled: page.editModel.itemId !== "" && Rights.hasRight(Rights.OrderView)
            objectName: "ordersItem"
            text: qsTr("Orders")
            toolTipText: qsTr("Show the list of Orders for this Carrier")

            // The factory's list windows take a filter as their second argument.
            // qmllint disable type
            onTriggered: WindowFactory.showWindow(WindowFactory.tableWindow("orders", page.editModel.ordersFilterModel(), null))
            // qmllint enable type
        }
    }
}

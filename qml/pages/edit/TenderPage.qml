import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.validators
import qml
import ferrow.utils

// One EDI load tender as the customer sent it, read-only: the offer and its
// state, the order made from it, shipper and consignee with their windows,
// rate and miles, the load and its equipment, billing and the dispatch
// notes; beside them the tender's stops and their route on the map. The
// window's Accept and Reject answer it; a rejection asks for its reason
// here. Wider than 800, the sections stand in two columns.
EditPage {
    id: page

    readonly property alias d: d
    readonly property alias formArea: formArea
    readonly property alias listView: listView
    readonly property alias rejectTenderDialog: rejectTenderDialog
    readonly property alias secondListView: secondListView
    readonly property alias stopsList: stopsList
    readonly property alias webMap: webMap

    analyticsName: "Tenders"
    implicitHeight: 600

    // The sections come to their column in any order: put them in theirs.
    Component.onCompleted: d.resortItems()

    QtObject {
        id: d

        // The sections in their one-column order.
        readonly property var generalColumnModel: [offerSection, statusSection, shipperSection, consigneeSection, financialsSection, loadSection, billingSection, notesSection]
        // Wide when the form's larger share of the window passes the
        // threshold, so the choice does not feed back on the form's width.
        readonly property bool wide: (contentRow.width - contentRow.spacing) * 0.7 > widthThreshold
        readonly property int widthThreshold: 800

        function isVisible(key) {
            const fields = page.editModel ? page.editModel.fieldsModel : null;
            return !fields || fields.isVisible(key);
        }
        // Even sections to the first column, odd ones to the second; narrow,
        // all of them in order in the first.
        function resortItems() {
            // Taken out first, so that each column receives its sections in order.
            for (const section of generalColumnModel)
                section.parent = holder;
            for (let i = 0; i < generalColumnModel.length; ++i)
                generalColumnModel[i].parent = wide && i % 2 === 1 ? secondListView : listView;
        }

        onWideChanged: resortItems()
    }
    Connections {
        function onStartReject() {
            rejectTenderDialog.open();
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
    RowLayout {
        id: contentRow
        anchors.fill: parent
        spacing: 10

        Flickable {
            id: formArea
            Layout.fillHeight: true
            Layout.preferredWidth: Math.floor((contentRow.width - contentRow.spacing) * (d.wide ? 0.7 : 0.5))
            clip: true
            contentHeight: mainLayout.implicitHeight
            contentWidth: width
            flickableDirection: Flickable.VerticalFlick
            objectName: "formArea"

            T.ScrollIndicator.vertical: T.ScrollIndicator {
            }


            RowLayout {
                id: mainLayout
                spacing: 10
                width: formArea.width

                ColumnLayout {
                    id: listView
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.preferredWidth: 150
                    objectName: "firstColumn"
                    spacing: 10
                }
                ColumnLayout {
                    id: secondListView
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.preferredWidth: 150
                    objectName: "secondColumn"
                    spacing: 10
                    visible: d.wide
                }
            }
        }
        ColumnLayout {
            id: stopsLayout
            Layout.fillHeight: true
            Layout.fillWidth: true

            TenderStopsList {
                id: stopsList
                Layout.fillHeight: true
                Layout.fillWidth: true
                model: page.editModel ? page.editModel.tenderStopModel : null
                objectName: "stopsList"
                webMap: webMap
            }
            Item {
                Layout.fillHeight: true
                Layout.fillWidth: true

                WebMap {
                    id: webMap
                    anchors.fill: parent
                    draggable: false
                    objectName: "webMap"
                }
            }
        }
    }
    Item {
        id: holder
        visible: false
    }

    // The sections; resortItems() places them in the columns.
    GridLayout {
        id: offerSection
        Layout.fillWidth: true
        columnSpacing: 10
        columns: 2
        objectName: "offerSection"
        parent: listView

        Label {
            text: qsTr("Offer Date")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "offerDate"
            bindingTarget: page.editModel
            objectName: "offerDateField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Offer Expiration")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "offerExpiration"
            bindingTarget: page.editModel
            objectName: "offerExpirationField"
            type: DateTimeValidator.DateTime
        }
    }
    GridLayout {
        id: statusSection
        Layout.fillWidth: true
        columnSpacing: 10
        columns: 2
        objectName: "statusSection"
        parent: listView

        Label {
            text: qsTr("Status")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "status"
            bindingTarget: page.editModel
            objectName: "statusField"
        }
        Label {
            text: qsTr("Order ID")
            visible: orderField.visible
        }
        TextField {
            id: orderField
            Layout.fillWidth: true
            objectName: "orderField"
            readOnly: true
            text: page.editModel ? page.editModel.orderId : ""
            visible: text !== ""

            MouseArea {
                anchors.fill: parent
                objectName: "orderArea"

                onDoubleClicked: WindowFactory.openEditView("orders", page.editModel.orderId)
            }
        }
        Item {
            Layout.columnSpan: 2
            Layout.minimumHeight: 30
            objectName: "orderSpacer"
            visible: d.wide && !orderField.visible
        }
    }
    T.GroupBox {
        id: shipperSection
        Layout.fillWidth: true
        objectName: "shipperSection"
        parent: listView

        GridLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Shipper")
            }
            SearchTextField {
                Layout.fillWidth: true
                bindingProperty: "pickupId"
                bindingTarget: page.editModel
                field: "Name"
                mandatory: true
                objectName: "shipperField"
                table: "locations"
            }
            Label {
                text: ""
            }
            TextField {
                Layout.fillWidth: true
                objectName: "pickupAddressField"
                text: page.editModel ? page.editModel.pickupAddress : ""
            }
            Label {
                text: qsTr("From")
            }
            DateField {
                Layout.fillWidth: true
                autoFillYear: true
                bindingProperty: "pickupFrom"
                bindingTarget: page.editModel
                objectName: "pickupFromField"
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("To")
            }
            DateField {
                Layout.fillWidth: true
                autoFillYear: true
                bindingProperty: "pickupTo"
                bindingTarget: page.editModel
                objectName: "pickupToField"
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("Phone")
                visible: pickupPhone.visible
            }
            PhoneNumberField {
                id: pickupPhone
                Layout.fillWidth: true
                bindingProperty: "pickupPhone"
                bindingTarget: page.editModel
                extentionEnabled: true
                objectName: "pickupPhoneField"
                visible: d.isVisible("ShipperPhone")
            }
        }
    }
    T.GroupBox {
        id: consigneeSection
        Layout.fillWidth: true
        objectName: "consigneeSection"
        parent: listView

        GridLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Consignee")
            }
            SearchTextField {
                Layout.fillWidth: true
                bindingProperty: "deliveryId"
                bindingTarget: page.editModel
                field: "Name"
                mandatory: true
                objectName: "consigneeField"
                table: "locations"
            }
            Label {
                text: ""
            }
            TextField {
                Layout.fillWidth: true
                objectName: "deliveryAddressField"
                text: page.editModel ? page.editModel.deliveryAddress : ""
            }
            Label {
                text: qsTr("From")
            }
            DateField {
                Layout.fillWidth: true
                autoFillYear: true
                bindingProperty: "deliveryFrom"
                bindingTarget: page.editModel
                objectName: "deliveryFromField"
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("To")
            }
            DateField {
                Layout.fillWidth: true
                autoFillYear: true
                bindingProperty: "deliveryTo"
                bindingTarget: page.editModel
                objectName: "deliveryToField"
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("Phone")
                visible: deliveryPhone.visible
            }
            PhoneNumberField {
                id: deliveryPhone
                Layout.fillWidth: true
                bindingProperty: "deliveryPhone"
                bindingTarget: page.editModel
                extentionEnabled: true
                objectName: "deliveryPhoneField"
                visible: d.isVisible("ConsigneePhone")
            }
        }
    }
    ExpandingGroupBox {
        id: financialsSection
        Layout.fillWidth: true
        objectName: "financialsSection"
        parent: listView
        title: qsTr("Financials and Miles")

        GridLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Rate")
            }
            MoneyField {
                Layout.fillWidth: true
                Layout.preferredWidth: 200
                bindingProperty: "rate"
                bindingTarget: page.editModel
                objectName: "rateField"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Loaded Miles")
            }
            DoubleField {
                Layout.fillWidth: true
                bindingProperty: "loadedMiles"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "loadedMilesField"
            }
            Label {
                text: qsTr("RpLM")
            }
            MoneyField {
                Layout.fillWidth: true
                money: page.editModel ? page.editModel.ratePerMile : 0
                objectName: "ratePerMileField"
            }
        }
    }
    ExpandingGroupBox {
        id: loadSection
        Layout.fillWidth: true
        objectName: "loadSection"
        parent: listView
        title: qsTr("Load and Equipment Details")

        GridLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Load Number")
            }
            TextField {
                Layout.fillWidth: true
                Layout.preferredWidth: 200
                bindingProperty: "loadNumber"
                bindingTarget: page.editModel
                maximumLength: 100
                objectName: "loadNumberField"
            }
            Label {
                text: qsTr("BOL Number")
                visible: bolField.visible
            }
            TextField {
                id: bolField
                Layout.fillWidth: true
                bindingProperty: "bolNumber"
                bindingTarget: page.editModel
                maximumLength: 100
                objectName: "bolNumberField"
                visible: d.isVisible("BolNumber")
            }
            Label {
                text: qsTr("Seal Number")
                visible: sealField.visible
            }
            TextField {
                id: sealField
                Layout.fillWidth: true
                bindingProperty: "sealNumber"
                bindingTarget: page.editModel
                maximumLength: 255
                objectName: "sealNumberField"
                visible: d.isVisible("SealNumber")
            }
            Label {
                text: qsTr("Trailer Number")
                visible: trailerNumberField.visible
            }
            TextField {
                id: trailerNumberField
                Layout.fillWidth: true
                bindingProperty: "trailerNumber"
                bindingTarget: page.editModel
                maximumLength: 255
                objectName: "trailerNumberField"
                visible: page.editModel ? page.editModel.powerOnly : true
            }
            Label {
                text: qsTr("Equipment Type")
                visible: equipmentField.visible
            }
            TextField {
                id: equipmentField
                Layout.fillWidth: true
                bindingProperty: "equipmentType"
                bindingTarget: page.editModel
                objectName: "equipmentTypeField"
                visible: d.isVisible("EquipmentType")
            }
            Label {
                text: qsTr("Trailer Length")
                visible: trailerNumberField.visible
            }
            TextField {
                Layout.fillWidth: true
                objectName: "trailerLengthField"
                text: page.editModel ? String(page.editModel.trailerLength) : ""
                visible: trailerNumberField.visible
            }
            Label {
                text: qsTr("Trailer Height")
                visible: trailerNumberField.visible
            }
            TextField {
                Layout.fillWidth: true
                objectName: "trailerHeightField"
                text: page.editModel ? String(page.editModel.trailerHeight) : ""
                visible: trailerNumberField.visible
            }
            Label {
                text: qsTr("Trailer Width")
                visible: trailerNumberField.visible
            }
            TextField {
                Layout.fillWidth: true
                objectName: "trailerWidthField"
                text: page.editModel ? String(page.editModel.trailerWidth) : ""
                visible: trailerNumberField.visible
            }
            Label {
                text: qsTr("Weight")
                visible: weightField.visible
            }
            TextField {
                id: weightField
                Layout.fillWidth: true
                objectName: "weightField"
                text: page.editModel ? String(page.editModel.weight) : ""
                visible: d.isVisible("Weight")
            }
            Label {
                text: qsTr("Pieces")
                visible: piecesField.visible
            }
            TextField {
                id: piecesField
                Layout.fillWidth: true
                maximumLength: 255
                objectName: "piecesField"
                text: page.editModel ? String(page.editModel.pieces) : ""
                visible: d.isVisible("Pieces")
            }
            Label {
                text: qsTr("Pallets")
                visible: palletsField.visible
            }
            TextField {
                id: palletsField
                Layout.fillWidth: true
                objectName: "palletsField"
                text: page.editModel ? String(page.editModel.pallets) : ""
                visible: d.isVisible("Pallets")
            }
        }
    }
    ExpandingGroupBox {
        id: billingSection
        Layout.fillWidth: true
        objectName: "billingSection"
        parent: listView
        title: qsTr("Billing")

        GridLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Invoicing Company")
            }
            SearchTextField {
                Layout.fillWidth: true
                Layout.preferredWidth: 265
                bindingProperty: "invoicingCompanyId"
                bindingTarget: page.editModel
                field: "Name"
                objectName: "invoicingCompanyField"
                table: "companies"
            }
            Label {
                text: qsTr("Bill-to Customer")
            }
            SearchTextField {
                Layout.fillWidth: true
                bindingProperty: "billToCustomerId"
                bindingTarget: page.editModel
                field: "Name"
                objectName: "billToCustomerField"
                table: "customers"
            }
        }
    }
    ExpandingGroupBox {
        id: notesSection
        Layout.fillWidth: true
        objectName: "notesSection"
        parent: listView
        title: qsTr("Dispatch Notes")

        TextArea {
            anchors.left: parent.left
            anchors.right: parent.right
            bindingProperty: "comments"
            bindingTarget: page.editModel
            maximumLength: 3000
            objectName: "commentsArea"
        }
    }
    RejectTenderDialog {
        id: rejectTenderDialog
        model: page.editModel ? page.editModel.rejectTenderModel : null

        onAccepted: page.editModel.reject()
        onRejected: page.editModel.rejectTenderModel.clear()
    }
}

import QtQuick
import QtQuick.Layouts
import ferrow.enums
import ferrow.utils

// The order's form: the status row, shipper and consignee, then three
// columns (load and tracking; groups, billing, assets and carrier; money
// and miles) and the notes.
ColumnLayout {
    id: root

    required property bool billingInfoLoaded
    readonly property alias carrierBox: carrierBox
    readonly property alias consigneeBox: consigneeBox
    readonly property alias driverBox: driverBox
    required property var editModel
    readonly property alias financialsBox: financialsBox
    readonly property alias groupsBox: groupsBox
    readonly property bool isQuote: editModel.status === Order.Quote
    // The statuses in which the order's places and plan may change.
    readonly property bool isStatusEditable: [Order.Unassigned, Order.Assigned, Order.InProgress, Order.Quote].indexOf(editModel.status) >= 0
    // Those, and the finished ones whose dates and billing may still be
    // corrected (an invoiced order only with the right to edit final data).
    readonly property bool isStatusDatesEditable: isStatusEditable || editModel.status === Order.Delivered || editModel.status === Order.TONU || (editModel.status === Order.Invoiced && Rights.hasRight(Rights.OrderEditFinalData))
    // The order came from an EDI tender.
    readonly property bool isTender: isSet(editModel.tenderId)
    readonly property alias loadBox: loadBox
    readonly property alias macropointBox: macropointBox
    required property bool movementsLoaded
    readonly property alias shipperBox: shipperBox
    // A trimmed text that is wholly a US zip or a Canadian postal code.
    readonly property var zipPattern: /^([0-9]{5}|[A-VXY][0-9][A-Z] [0-9][A-Z][0-9])$/i

    // Whether a typed shipper or consignee text is a zip code to make a
    // location of.
    function checkLocation(text) {
        return zipPattern.test(String(text).trim()) && !editModel.loading;
    }
    function isDateSet(date) {
        return date instanceof Date && !isNaN(date.getTime());
    }
    // Ids are texts; "0" stands for none.
    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }

    spacing: 10

    OrderStatusRow {
        Layout.fillWidth: true
        editModel: root.editModel
        general: root
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        OrderLocationBox {
            id: shipperBox
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 50
            editModel: root.editModel
            general: root
            kind: "Pickup"
        }
        OrderLocationBox {
            id: consigneeBox
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 50
            editModel: root.editModel
            general: root
            kind: "Delivery"
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 50
            spacing: 10

            OrderLoadBox {
                id: loadBox
                editModel: root.editModel
                general: root
            }
            OrderMacropointBox {
                id: macropointBox
                editModel: root.editModel
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 50
            spacing: 10

            OrderGroupsBox {
                id: groupsBox
                billingInfoLoaded: root.billingInfoLoaded
                editModel: root.editModel
                general: root
            }
            OrderDriverBox {
                id: driverBox
                editModel: root.editModel
                general: root
            }
            OrderCarrierBox {
                id: carrierBox
                editModel: root.editModel
                general: root
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 50
            spacing: 10

            OrderFinancialsBox {
                id: financialsBox
                editModel: root.editModel
                general: root
            }
        }
    }
    OrderNotesRow {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 120
        editModel: root.editModel
    }
}

import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// One stop of an order: its type, place, scheduled and actual times, the
// trailer, the split gross pay and the late reason. A stop that came with
// an EDI load tender is shown as it came and gets new dates only through
// "Update appointment".
EditPage {
    id: page

    readonly property alias appointmentButton: appointmentButton
    readonly property alias appointmentDialog: appointmentDialog
    readonly property alias commentField: commentField
    readonly property alias dateFromField: dateFromField
    readonly property alias dateToField: dateToField
    readonly property alias detailsField: detailsField
    readonly property bool dispatched: stop.status === OrderStop.Dispatched || stop.status === OrderStop.CheckedIn
    readonly property alias grossPayField: grossPayField
    readonly property bool isSplit: stop.type === OrderStop.SplitDrop || stop.type === OrderStop.SplitPickup
    readonly property bool isTender: isSet(stop.tenderStopId)
    readonly property alias lateReasonField: lateReasonField
    readonly property alias locationField: locationField
    readonly property alias locationFilter: locationFilter
    readonly property alias realDateFromField: realDateFromField
    readonly property alias realDateToField: realDateToField
    readonly property alias statusField: statusField
    readonly property var stop: editModel
    readonly property alias stopNumberField: stopNumberField
    readonly property alias trailerField: trailerField
    readonly property alias typeField: typeField

    // Whether a scheduled date field must be filled: by the stop's type, the
    // company's setting, or because the other field or this one holds text.
    function dateMandatory(own, other) {
        return stop.areStopDatesMandatory || [OrderStop.Stop, OrderStop.OrderPickup, OrderStop.OrderDelivery].indexOf(stop.type) < 0 || String(Config.getValue(Config.OrderTimeLocationContinuity)) === "1" || isValid(other.date) || own.text !== "";
    }
    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }
    function isValid(date) {
        return date instanceof Date && !isNaN(date.getTime());
    }
    function openAppointment() {
        appointmentDialog.dateFrom = dateFromField.date;
        appointmentDialog.dateTo = dateToField.date;
        appointmentDialog.lateReason = "";
        appointmentDialog.lateReasonField.text = "";
        appointmentDialog.lateReasonVisible = Qt.binding(() => isValid(appointmentDialog.dateFrom) && isValid(dateToField.date) && appointmentDialog.dateFrom.getTime() > dateToField.date.getTime());
        appointmentDialog.messageNotifier.hideMessage();
        appointmentDialog.open();
    }
    function sendAppointment() {
        const from = appointmentDialog.dateFrom;
        const to = appointmentDialog.dateTo;
        const same = (a, b) => (isNaN(a) && isNaN(b)) || a === b;
        if (same(time(from), time(dateFromField.date)) && same(time(to), time(dateToField.date)))
            return;
        stop.updateAppointment(from, to, appointmentDialog.lateReason);
    }
    function time(date) {
        return isValid(date) ? date.getTime() : NaN;
    }

    analyticsName: "Order Stop"
    implicitHeight: grid.implicitHeight

    TableFilterModel {
        id: locationFilter
        TableFilterColumn {
            name: page.stop.trailerDropLimitation && page.stop.type === OrderStop.SplitDrop ? "DropAndHook" : ""
            value: 1
        }
    }
    GridLayout {
        id: grid
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Button {
            id: appointmentButton
            Layout.alignment: Qt.AlignRight
            Layout.columnSpan: 2
            enabled: !page.dispatched
            objectName: "appointmentButton"
            text: qsTr("Update appointment")
            visible: page.isTender

            onClicked: page.openAppointment()
        }
        Label {
            text: qsTr("Type*")
            toolTipText: qsTr("Please select the type of the Stop")
        }
        ComboBox {
            id: typeField
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.stop
            isReadOnly: !(!page.isTender && (page.stop.status === OrderStop.Available || page.stop.status === OrderStop.InProgress) && (page.stop.type !== OrderStop.SplitDrop || !page.isSet(page.stop.pairedStopId)) && page.stop.type !== OrderStop.OrderPickup && page.stop.type !== OrderStop.OrderDelivery && page.stop.type !== OrderStop.SplitPickup)
            mandatory: true
            model: page.stop.typesModel
            objectName: "typeField"
            toolTipText: qsTr("Stop - General stop type with no required FROM and TO dates") + "\n" + qsTr("Pickup - Additional pickup stop, Date From and Date To Must be in between planned Shipper and Consignee date/time") + "\n" + qsTr("Delivery - Additional delivery stop, Date From and Date To Must be in between planned Shipper and Consignee date/time") + "\n" + qsTr("Split Drop - Drop Trailer or LTL load at selected location and will disconnect the Driver/Truck/Trailer and put the Order with it's following movements back in the Available status")
        }
        Label {
            text: qsTr("LTL Order")
            visible: page.isSet(page.stop.ltlOrderId)
        }
        TextField {
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "ltlOrderField"
            text: page.stop.ltlOrderId
            visible: page.isSet(page.stop.ltlOrderId)
        }
        Label {
            text: qsTr("Location*")
        }
        CompositeLocationSearchTextField {
            id: locationField
            Layout.fillWidth: true
            bindingProperty: "locationId"
            bindingTarget: page.stop
            extraFields: ["address", "city", "state", "zip", "country"]
            field: "name"
            filterModel: locationFilter
            isReadOnly: page.dispatched || page.stop.type === OrderStop.SplitPickup || page.isTender
            mandatory: true
            objectName: "locationField"
            suggestionsFields: ["address", "city", "state", "zip", "country"]
            table: "locations"

            onEditingFinished: page.stop.createLocation(text)
            onFieldValuesChanged: {
                const value = name => {
                    const text = helper.fieldValue(name);
                    return text === undefined || text === null ? "" : String(text);
                };
                page.stop.updateAddress(value("address"), value("city"), value("state"), value("zip"), value("country"));
            }
        }
        Item {
            implicitWidth: 1
        }
        TextArea {
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            isReadOnly: true
            objectName: "addressField"
            text: page.stop.address
        }
        Label {
            text: qsTr("Date From") + (dateFromField.mandatory ? "*" : "")
        }
        DateField {
            id: dateFromField
            Layout.fillWidth: true
            autoFillYear: true
            bindingProperty: "dateFrom"
            bindingTarget: page.stop
            isReadOnly: page.isTender
            mandatory: page.dateMandatory(dateFromField, dateToField)
            objectName: "dateFromField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Date To") + (dateToField.mandatory ? "*" : "")
        }
        DateField {
            id: dateToField
            Layout.fillWidth: true
            autoFillYear: true
            bindingProperty: "dateTo"
            bindingTarget: page.stop
            // A day picked from the calendar runs to its end.
            defaultDate: new Date(2000, 0, 1, 23, 59)
            isReadOnly: page.isTender
            mandatory: page.dateMandatory(dateToField, dateFromField)
            objectName: "dateToField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Container/Trailer")
            toolTipText: qsTr("Add Trailer number or Container number")
        }
        TextField {
            id: trailerField
            Layout.fillWidth: true
            bindingProperty: "trailer"
            bindingTarget: page.stop
            isReadOnly: page.isTender
            maximumLength: 50
            objectName: "trailerField"
        }
        Label {
            text: qsTr("Stop number")
        }
        TextField {
            id: stopNumberField
            Layout.fillWidth: true
            bindingProperty: "stopNumber"
            bindingTarget: page.stop
            isReadOnly: page.isTender
            maximumLength: 50
            objectName: "stopNumberField"
        }
        Label {
            text: qsTr("Actual Date From") + (page.stop.status === OrderStop.Dispatched ? "*" : "")
            toolTipText: qsTr("Actual date of arrival")
        }
        DateField {
            id: realDateFromField
            Layout.fillWidth: true
            autoFillYear: true
            bindingProperty: "realDateFrom"
            bindingTarget: page.stop
            enabled: page.stop.status === OrderStop.Dispatched
            isReadOnly: page.stop.isShipperConsigneeStop || page.isTender
            mandatory: page.stop.status === OrderStop.Dispatched
            objectName: "realDateFromField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Actual Date To") + (page.stop.status === OrderStop.Dispatched ? "*" : "")
            toolTipText: qsTr("Actual date of departure")
        }
        DateField {
            id: realDateToField
            Layout.fillWidth: true
            autoFillYear: true
            bindingProperty: "realDateTo"
            bindingTarget: page.stop
            enabled: page.stop.status === OrderStop.Dispatched
            isReadOnly: page.stop.isShipperConsigneeStop || page.isTender
            mandatory: page.stop.status === OrderStop.Dispatched
            objectName: "realDateToField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Status")
        }
        ComboBox {
            id: statusField
            Layout.fillWidth: true
            bindingProperty: "status"
            bindingTarget: page.stop
            isReadOnly: true
            model: page.stop.statusModel
            objectName: "statusField"
        }
        Label {
            text: qsTr("Gross Pay*")
            visible: page.isSplit
        }
        MoneyField {
            id: grossPayField
            Layout.fillWidth: true
            bindingProperty: "payUnit"
            bindingTarget: page.stop
            enabled: page.stop.status === OrderStop.Available || page.stop.status === OrderStop.InProgress || (Rights.hasRight(Rights.OrderEditFinalData) && page.stop.orderStatus !== Order.Completed)
            isReadOnly: page.isTender || (!page.stop.isNew && !Rights.hasRight(Rights.OrderEditGrossPay))
            mandatory: page.isSplit
            objectName: "grossPayField"
            placeholderText: qsTr("max: ") + MoneyConverter.money2String(page.stop.maxPayUnit)
            type: page.isSplit ? MoneyValidator.UnsignedPositive : MoneyValidator.Unsigned
            visible: page.isSplit
        }
        Label {
            text: qsTr("Late Reason") + (page.stop.isShipperConsigneeStop ? "" : "*")
            visible: page.stop.isLateReasonMandatory
        }
        SuggestionEditField {
            id: lateReasonField
            Layout.fillWidth: true
            bindingProperty: "lateReason"
            bindingTarget: page.stop
            enabled: page.stop.isLateReasonMandatory && !page.isTender
            expandEnabled: !page.stop.isShipperConsigneeStop
            isReadOnly: page.stop.isShipperConsigneeStop
            mandatory: page.stop.isLateReasonMandatory && !page.stop.isShipperConsigneeStop
            objectName: "lateReasonField"
            visible: page.stop.isLateReasonMandatory

            model: SuggestionsListFilterModel {
                searchText: lateReasonField.text

                model: lateReasons
            }

            HoverHandler {
                id: lateReasonHover
            }
            ToolTip {
                text: qsTr("Late reason sent to EDI partner on check in. To edit send a new EDI update from dispatch window")
                visible: lateReasonHover.hovered && page.isTender
            }
        }
        Label {
            text: qsTr("Late Reason Details")
            visible: page.stop.isLateReasonMandatory
        }
        TextArea {
            id: detailsField
            Layout.fillWidth: true
            Layout.minimumHeight: 50
            bindingProperty: "additionalDetails"
            bindingTarget: page.stop
            isReadOnly: page.stop.isShipperConsigneeStop || page.isTender
            maximumLength: 255
            objectName: "detailsField"
            visible: page.stop.isLateReasonMandatory
        }
        Label {
            text: qsTr("Comment")
        }
        TextArea {
            id: commentField
            Layout.fillHeight: true
            Layout.fillWidth: true
            bindingProperty: "comments"
            bindingTarget: page.stop
            isReadOnly: page.isTender
            maximumLength: 255
            objectName: "commentField"
        }
        Item {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }
    }
    UpdateAppointmentDialog {
        id: appointmentDialog
        objectName: "appointmentDialog"

        onAccepted: page.sendAppointment()
    }
    Connections {
        // The host clears only the marks of fields mandatory at that moment.
        function onLoaded() {
            dateToField.highlightMandatory = false;
            dateFromField.highlightMandatory = false;
            grossPayField.highlightMandatory = false;
        }

        target: page.stop
    }
    // The reasons the service knows, for the reason field.
    LateReasonListModel {
        id: lateReasons
    }
}

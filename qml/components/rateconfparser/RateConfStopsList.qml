import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.validators

// The stops read from a rate confirmation, each in a box the user edits and
// drags by its grip to another place; the shipper and the consignee keep
// their type and cannot be removed.
ListView {
    id: list

    // The row of the stop the user just added, until its delegate is made.
    property int addedRow: -1

    // A stop was added below another; newItem is its delegate.
    signal addedStop(var newItem)

    // Asks the owner to confirm removing the stop at index.
    signal removeStop(var index)

    // Moves a dropped stop, keeping the list where it was; it runs in the
    // list, which outlives the row a model may make anew on a move.
    function moveStop(from, to) {
        const keep = list.contentY;
        list.model.move(from, to, 1);
        list.contentY = keep;
    }

    clip: true
    spacing: 10

    // The rows of the delegates reach the list by its id.
    // qmllint disable unqualified
    delegate: DraggableItem {
        id: entry

        required property string address
        required property string city
        required property string country
        required property date dateFrom
        required property date dateTo
        required property int index
        required property var model
        required property string name
        // The shipper and the consignee are the order's own stops.
        readonly property bool orderStop: type === OrderStop.OrderPickup || type === OrderStop.OrderDelivery
        required property string phone
        required property string state
        required property int type
        required property string zip

        draggedItemParent: list
        objectName: "stop_" + index
        width: list.width

        // The delegate of a stop just added is made when the list next lays
        // itself out, which may be well after the click on a busy machine:
        // it is announced then, once the layouts of that pass have settled
        // its place and height.
        Component.onCompleted: {
            if (index !== list.addedRow)
                return;
            list.addedRow = -1;
            Qt.callLater(() => list.addedStop(entry));
        }

        onMoveItemRequested: (from, to) => list.moveStop(from, to)

        T.GroupBox {
            id: box
            width: entry.width

            label: RowLayout {
                width: box.availableWidth

                Image {
                    Layout.leftMargin: 10
                    objectName: "grip"
                    opacity: 0.8
                    source: "qrc:/images/drawer.png"

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                        propagateComposedEvents: true

                        onPressed: mouse => mouse.accepted = false
                    }
                }
                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    elide: Text.ElideRight
                    objectName: "stopTitle"
                    text: {
                        switch (entry.type) {
                        case OrderStop.OrderPickup:
                            return qsTr("Shipper*");
                        case OrderStop.Pickup:
                            return qsTr("Pickup");
                        case OrderStop.OrderDelivery:
                            return qsTr("Consignee*");
                        case OrderStop.Delivery:
                            return qsTr("Delivery");
                        default:
                            return qsTr("Stop");
                        }
                    }
                }
                Button {
                    Layout.bottomMargin: 5
                    flat: true
                    highlighted: true
                    icon.name: "add"
                    objectName: "addStopButton"
                    toolTipText: qsTr("Add stop")

                    onClicked: {
                        list.addedRow = entry.index + 1;
                        list.model.addStop(list.addedRow);
                    }
                }
                Button {
                    Layout.bottomMargin: 5
                    flat: true
                    highlighted: true
                    icon.color: "red"
                    icon.name: "delete"
                    objectName: "removeStopButton"
                    visible: !entry.orderStop

                    onClicked: list.removeStop(entry.index)
                }
            }

            GridLayout {
                columnSpacing: 10
                columns: 2
                width: box.availableWidth

                Label {
                    text: qsTr("Type*")
                    visible: !entry.orderStop
                }
                ComboBox {
                    Layout.fillWidth: true
                    bindingProperty: "type"
                    // The order's own stops keep their type.
                    bindingTarget: entry.orderStop ? null : entry.model
                    mandatory: true
                    model: list.model ? list.model.typesModel : null
                    objectName: "typeField"
                    visible: !entry.orderStop
                }
                Label {
                    text: qsTr("Name*")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "name"
                    bindingTarget: entry.model
                    mandatory: true
                    maximumLength: 100
                    noUpper: true
                    objectName: "nameField"
                    trim: true
                }
                Label {
                    text: qsTr("Address*")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "address"
                    bindingTarget: entry.model
                    mandatory: true
                    maximumLength: 100
                    noUpper: true
                    objectName: "addressField"
                    trim: true
                }
                Label {
                    text: qsTr("City* / State*")
                }
                RowLayout {
                    Layout.fillWidth: true

                    TextField {
                        Layout.fillWidth: true
                        bindingProperty: "city"
                        bindingTarget: entry.model
                        mandatory: true
                        maximumLength: 50
                        noUpper: true
                        objectName: "cityField"
                        trim: true
                    }
                    TextField {
                        Layout.preferredWidth: 50
                        bindingProperty: "state"
                        bindingTarget: entry.model
                        mandatory: true
                        noUpper: false
                        objectName: "stateField"

                        validator: RegularExpressionValidator {
                            regularExpression: /[A-Z]{2}/i
                        }
                    }
                }
                Label {
                    text: qsTr("Zip")
                }
                ZipTextField {
                    Layout.fillWidth: true
                    bindingProperty: "zip"
                    bindingTarget: entry.model
                    objectName: "zipField"

                    // Only a zip the user picks brings its place; the
                    // look-up of the parsed zip leaves the stop as read.
                    onValuesChanged: {
                        if (!textActiveFocus)
                            return;
                        entry.model.zip = zip;
                        entry.model.city = city;
                        entry.model.state = state;
                        entry.model.country = countryName;
                    }
                }
                Label {
                    text: qsTr("Country*")
                }
                CountryTextField {
                    Layout.fillWidth: true
                    bindingProperty: "country"
                    bindingTarget: entry.model
                    mandatory: true
                    maximumLength: 100
                    objectName: "countryField"
                }
                Label {
                    text: qsTr("From")
                }
                DateField {
                    Layout.fillWidth: true
                    autoFillYear: true
                    bindingProperty: "dateFrom"
                    bindingTarget: entry.model
                    objectName: "dateFromField"
                    type: DateTimeValidator.DateTime
                }
                Label {
                    text: qsTr("To")
                }
                DateField {
                    Layout.fillWidth: true
                    autoFillYear: true
                    bindingProperty: "dateTo"
                    bindingTarget: entry.model
                    objectName: "dateToField"
                    type: DateTimeValidator.DateTime
                }
                Label {
                    text: qsTr("Phone")
                }
                PhoneNumberField {
                    Layout.fillWidth: true
                    bindingProperty: "phone"
                    bindingTarget: entry.model
                    extentionEnabled: true
                    objectName: "phoneField"
                }
            }
        }
    }

    // qmllint enable unqualified
}

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators
import qml

// One movement of an order: the driver's gross pay and distance, where an
// empty move starts, the coordinator, the drivers or the carrier, the
// driver groups and the trailer. While the distance of a new origin is
// worked out, nothing can be saved.
EditPage {
    id: page

    readonly property bool anySettlement: editModel.driverSettlementGenerated || editModel.coDriverSettlementGenerated || editModel.carrierSettlementGenerated
    readonly property bool calculating: editModel.distanceCalculating
    readonly property bool carrier: editModel.carrierConnected
    readonly property bool driverMandatory: !carrier && !editModel.driverNotRequired
    readonly property bool trailerMandatory: trailerShown && !editModel.trailerNotRequired
    readonly property bool trailerShown: !carrier && !editModel.powerOnly

    implicitHeight: grid.implicitHeight
    processing: calculating

    GridLayout {
        id: grid
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Gross Pay*")
            toolTipText: qsTr("Edit the Driver's Gross Pay for the Movement")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "targetCost"
            bindingTarget: page.editModel
            isReadOnly: !Rights.hasRight(Rights.OrderEditGrossPay)
            mandatory: true
            objectName: "grossPayField"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Distance")
            toolTipText: qsTr("Edit the Movement's Distance in how it is tied to the Driver's pay")
        }
        DoubleField {
            Layout.fillWidth: true
            bindingProperty: "distance"
            bindingTarget: page.editModel
            decimals: 3
            enabled: Rights.hasRight(Rights.OrderEditDistance) && !page.calculating && !page.editModel.isLtlOrder
            max: 9999999.999
            min: 0
            objectName: "distanceField"
        }
        Label {
            text: qsTr("Origin*")
            toolTipText: qsTr("Edit Movement's Origin. Available on the Empty Moves only")
        }
        SearchTextField {
            Layout.fillWidth: true
            bindingProperty: "originId"
            bindingTarget: page.editModel
            enabled: String(Config.getValue(Config.OrderTimeLocationContinuity)) !== "1" && page.editModel.editOriginEnabled && !page.calculating
            field: "name"
            mandatory: true
            objectName: "originField"
            table: "locations"

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "id"
                    operation: "<>"
                    value: page.editModel.destinationId
                }
            }
        }
        Label {
            text: qsTr("Coordinator")
            toolTipText: qsTr("Edit Coordinator assigned to the Movement")
        }
        SearchTextField {
            Layout.fillWidth: true
            bindingProperty: "coordinatorId"
            bindingTarget: page.editModel
            field: "name"
            objectName: "coordinatorField"
            table: "users"

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "type"
                    operation: "="
                    value: User.Dispatcher
                }
                TableFilterColumn {
                    name: "systemUser"
                    operation: "="
                    value: true
                }
            }
        }
        Label {
            text: page.driverMandatory ? qsTr("Driver*") : qsTr("Driver")
            toolTipText: qsTr("Edit Driver on the Movement")
            visible: !page.carrier
        }
        SearchTextField {
            id: driverField
            Layout.fillWidth: true
            bindingProperty: "driverId"
            bindingTarget: page.editModel
            enabled: !page.editModel.driverSettlementGenerated
            field: "driverFullName"
            mandatory: page.driverMandatory
            objectName: "driverField"
            table: "drivers"
            visible: !page.carrier

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "id"
                    operation: "<>"
                    value: coDriverField.itemId
                }
            }
        }
        Label {
            text: qsTr("Co-driver")
            toolTipText: qsTr("Edit Co-Driver on the Movement")
            visible: !page.carrier
        }
        SearchTextField {
            id: coDriverField
            Layout.fillWidth: true
            bindingProperty: "coDriverId"
            bindingTarget: page.editModel
            enabled: !page.editModel.coDriverSettlementGenerated
            field: "driverFullName"
            objectName: "coDriverField"
            table: "drivers"
            visible: !page.carrier

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "id"
                    operation: "<>"
                    value: driverField.itemId
                }
            }
        }
        Label {
            text: qsTr("Driver Groups")
            toolTipText: qsTr("A Group assigned to the Driver")
            visible: groupsBox.visible
        }
        MultiComboBox {
            id: groupsBox
            Layout.fillWidth: true
            model: page.editModel.driverGroupsModel
            objectName: "driverGroupsField"
            visible: String(page.editModel.driverId ?? "") !== ""
        }
        Label {
            text: qsTr("Carrier*")
            visible: page.carrier
        }
        SearchTextField {
            Layout.fillWidth: true
            bindingProperty: "carrierId"
            bindingTarget: page.editModel
            enabled: !page.editModel.carrierSettlementGenerated
            field: "name"
            mandatory: page.carrier
            objectName: "carrierField"
            table: "carriers"
            visible: page.carrier
        }
        Label {
            text: page.trailerMandatory ? qsTr("Trailer*") : qsTr("Trailer")
            toolTipText: qsTr("User is able to edit Trailer on the past Orders. Please Roll Back Order for this purpose")
            visible: page.trailerShown
        }
        // A MouseArea's enabled only stops its own mouse handling: the field
        // inside follows its own enabled, and takes the presses while the
        // area is off.
        MouseArea {
            id: trailerArea
            Layout.fillWidth: true
            enabled: !page.editModel.isOldOrder
            hoverEnabled: true
            implicitHeight: trailerField.implicitHeight
            objectName: "trailerArea"
            visible: page.trailerShown

            onEntered: trailerTip.visible = true
            onExited: trailerTip.visible = false

            SearchTextField {
                id: trailerField
                anchors.fill: parent
                bindingProperty: "trailerId"
                bindingTarget: page.editModel
                enabled: page.editModel.isOldOrder && Rights.hasRight(Rights.OrderEditMovements)
                field: "unitNumber"
                mandatory: page.trailerMandatory
                objectName: "trailerField"
                table: "trailers"
            }
            ToolTip {
                id: trailerTip
                objectName: "trailerTip"
                text: qsTr("User is able to edit Trailer only on the past Orders. Please roll back Order for this purpose")
                width: trailerArea.width
            }
        }
        Label {
            Layout.bottomMargin: 10
            Layout.columnSpan: 2
            Layout.fillWidth: true
            color: "#EB5858"
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            objectName: "settlementNotice"
            text: qsTr("Settlement for this Movement has already been created, the changes will have no effect on the settlement already created")
            visible: page.anySettlement
            wrapMode: Text.WordWrap
        }
        Item {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }
    }
}

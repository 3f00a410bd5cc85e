import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// A trailer's cargo space, rear door and equipment.
GridLayout {
    id: root

    required property var editModel

    columnSpacing: 10
    columns: 3

    T.GroupBox {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        objectName: "insideCargoBox"
        title: qsTr("Inside Cargo")

        GridLayout {
            anchors.fill: parent
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Length (ft)")
                toolTipText: qsTr("Inside Cargo Trailer's length")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "cargoLength"
                bindingTarget: root.editModel
                objectName: "cargoLengthField"

                validator: IntValidator {
                    bottom: 0
                }
            }
            Label {
                text: qsTr("Width (ft)")
                toolTipText: qsTr("Inside Cargo Trailer's width")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "cargoWidth"
                bindingTarget: root.editModel
                objectName: "cargoWidthField"

                validator: IntValidator {
                    bottom: 0
                }
            }
            Label {
                text: qsTr("Height (ft)")
                toolTipText: qsTr("Inside Cargo Trailer's height")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "cargoHeight"
                bindingTarget: root.editModel
                objectName: "cargoHeightField"

                validator: IntValidator {
                    bottom: 0
                }
            }
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        spacing: 5

        CheckBox {
            bindingProperty: "airRide"
            bindingTarget: root.editModel
            objectName: "airRideBox"
            text: qsTr("Air Ride")
            toolTipText: qsTr("Trailer's air ride")
        }
        CheckBox {
            bindingProperty: "loadBars"
            bindingTarget: root.editModel
            objectName: "loadBarsBox"
            text: qsTr("Load Bars")
            toolTipText: qsTr("Whether load bars available for this trailer or not")
        }
        CheckBox {
            bindingProperty: "platedTrailer"
            bindingTarget: root.editModel
            objectName: "platedTrailerBox"
            text: qsTr("Plated Trailer")
            toolTipText: qsTr("Plated trailer yes/no")
        }
    }
    T.GroupBox {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        objectName: "rearDoorBox"
        title: qsTr("Rear Door")

        GridLayout {
            anchors.fill: parent
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Width (ft)")
                toolTipText: qsTr("Rear Door Trailer's width")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "rearDoorWidth"
                bindingTarget: root.editModel
                objectName: "rearDoorWidthField"

                validator: IntValidator {
                    bottom: 0
                }
            }
            Label {
                text: qsTr("Height (ft)")
                toolTipText: qsTr("Rear Door Trailer's height")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "rearDoorHeight"
                bindingTarget: root.editModel
                objectName: "rearDoorHeightField"

                validator: IntValidator {
                    bottom: 0
                }
            }
            Label {
                text: qsTr("Type")
                toolTipText: qsTr("Trailer's Rear Door Type")
            }
            ComboBox {
                Layout.fillWidth: true
                bindingProperty: "rearDoorType"
                bindingTarget: root.editModel
                model: root.editModel.cargoTypesModel
                objectName: "rearDoorTypeBox"
            }
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        spacing: 5

        CheckBox {
            bindingProperty: "straps"
            bindingTarget: root.editModel
            objectName: "strapsBox"
            text: qsTr("Straps")
            toolTipText: qsTr("Whether straps available for this trailer or not")
        }
        CheckBox {
            bindingProperty: "liftGate"
            bindingTarget: root.editModel
            objectName: "liftGateBox"
            text: qsTr("Lift Gate")
            toolTipText: qsTr("Whether the liftgate is available for this trailer, or not")
        }
        CheckBox {
            bindingProperty: "dockHigh"
            bindingTarget: root.editModel
            objectName: "dockHighBox"
            text: qsTr("Dock High")
        }
    }
    Label {
        text: qsTr("Weight Capacity (lbs)")
        toolTipText: qsTr("Trailer's weight capacity")
    }
    TextField {
        Layout.fillWidth: true
        bindingProperty: "weightCapacity"
        bindingTarget: root.editModel
        objectName: "weightCapacityField"

        validator: IntValidator {
            bottom: 0
        }
    }
    CheckBox {
        bindingProperty: "palletJacks"
        bindingTarget: root.editModel
        objectName: "palletJacksBox"
        text: qsTr("Pallet Jacks")
    }
}

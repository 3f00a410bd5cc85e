import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils

// The route map of the order's movements with, on a wide enough tab, a
// side panel of each movement's points, the totals and the buttons that
// reset or store the routes.
RowLayout {
    id: root

    readonly property bool completed: editModel.status === Order.Completed
    required property var editModel
    readonly property alias map: webMap
    readonly property alias movements: movements
    // The question before the routes are stored, made on the first Save.
    readonly property alias saveDialog: made.saveDialog
    property bool sidePanelShown: false

    function fixed(number) {
        return Number(number).toLocaleString(Qt.locale(), 'f', 3);
    }

    spacing: 0

    OrderMovementsListModel {
        id: movements
    }
    Binding {
        property: "orderId"
        target: movements
        value: Number(root.editModel.itemId) || 0
    }
    OrderRouteBuilder {
        list: movements
        map: webMap
    }
    WebMap {
        id: webMap
        Layout.fillHeight: true
        Layout.fillWidth: true
        draggable: Rights.hasRight(Rights.OrderEditDistance) && movements.saveEnabled && !root.completed
        hazMatType: root.editModel.hazMatType
        objectName: "movementsMap"
    }
    Rectangle {
        Layout.fillHeight: true
        Layout.preferredWidth: 300
        color: "#374486"
        objectName: "movementsSidePanel"
        visible: root.sidePanelShown

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            T.ScrollView {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.topMargin: 20
                T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff
                clip: true

                background: Rectangle {
                    color: "#374486"
                }

                ListView {
                    model: movements
                    objectName: "sidePanelMovements"

                    delegate: Column {
                        id: entry

                        required property int movementId
                        required property var waypointsModel

                        height: 80 * points.count + title.height + 20
                        width: 300

                        Label {
                            id: title
                            bottomPadding: 10
                            color: "#0D98DA"
                            font.bold: true
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTr("Movement: ") + entry.movementId
                            topPadding: 10
                            width: parent.width
                        }
                        ListView {
                            id: points
                            boundsBehavior: Flickable.StopAtBounds
                            clip: true
                            height: 80 * count
                            keyNavigationEnabled: true
                            model: entry.waypointsModel
                            objectName: "movementPoints"
                            width: parent.width

                            // The delegate reaches the ids of this file.
                            // qmllint disable unqualified
                            delegate: MapListMenuItemDelegate {
                                required property int index
                                required property var model

                                backgroundColor: "#374486"
                                distanceText: model.distance ? root.fixed(model.distance) : ""
                                extraText: model.extraText ?? ""
                                height: 80
                                lastItem: index === points.count - 1
                                text: model.text ?? ""
                                width: points.width

                                onClicked: points.currentIndex = index
                            }
                            // qmllint enable unqualified
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 10

                ColumnLayout {
                    Layout.alignment: Qt.AlignBottom
                    Layout.fillWidth: true
                    objectName: "routeTotals"

                    OrderMovementsTotal {
                        name: qsTr("Distance:")
                        value: root.fixed(movements.totalDistance)
                    }
                    OrderMovementsTotal {
                        name: qsTr("Toll Distance:")
                        shown: webMap.showTollInfo && !movements.carrierMode
                        value: root.fixed(movements.totalTollDistance)
                    }
                    OrderMovementsTotal {
                        name: qsTr("Toll Cost:")
                        shown: webMap.showTollInfo && !movements.carrierMode
                        value: MoneyConverter.money2String(movements.totalTollCost)
                    }
                    OrderMovementsTotal {
                        name: qsTr("Fuel (gallons):")
                        shown: !movements.carrierMode
                        value: root.fixed(movements.averageMpG > 0 ? movements.totalDistance / movements.averageMpG : 0)
                    }
                    OrderMovementsTotal {
                        name: qsTr("Average MpG:")
                        shown: !movements.carrierMode
                        value: movements.averageMpG.toFixed(2)
                    }
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignBottom
                    enabled: !webMap.processing
                    visible: root.editModel.movementsModel.totalCount > 0

                    Button {
                        enabled: movements.saveEnabled && !root.completed
                        hoverEnabled: true
                        icon.name: "refresh"
                        objectName: "resetRouteButton"
                        toolTipText: qsTr("Reset Route")

                        onClicked: movements.load(root.editModel.movements(), true)
                    }
                    Button {
                        enabled: movements.saveEnabled && !root.completed
                        highlighted: true
                        icon.name: "save_photo"
                        objectName: "saveRouteButton"
                        toolTipText: qsTr("Save Route")

                        onClicked: {
                            if (!made.saveDialog)
                                made.saveDialog = saveDialogComponent.createObject(root) as T.Dialog;
                            made.saveDialog.open();
                        }
                    }
                }
            }
        }
    }
    QtObject {
        id: made

        property T.Dialog saveDialog: null
    }
    Component {
        id: saveDialogComponent
        T.Dialog {
            anchors.centerIn: parent
            height: 120
            modal: true
            objectName: "saveRouteDialog"
            standardButtons: T.Dialog.Yes | T.Dialog.No
            title: qsTr("Save Route")
            width: 250

            // qmllint disable unqualified
            onAccepted: webMap.model.saveMiles(Number(root.editModel.itemId) || 0)
            // qmllint enable unqualified

            Label {
                anchors.fill: parent
                text: qsTr("Do you want to save changes to order?")
                wrapMode: Text.WordWrap
            }
        }
    }
}

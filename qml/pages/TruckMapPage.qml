import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils

// The company's trucks at their last reported positions: a searchable list
// with a check box per truck beside the map of their markers. The list
// reloads five minutes after each load has been drawn.
Page {
    id: page

    // For tests.
    readonly property alias drawerButton: drawerButton
    readonly property alias refreshTimer: refreshTimer
    readonly property alias searchField: searchField
    readonly property alias trucksList: trucksList
    readonly property alias trucksMapModel: trucksMapModel
    readonly property alias webMap: webMap

    analyticsName: "Truck Map"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Truck Map")
    windowName: "TruckMapPage"

    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 2
    }
    TruckMapListModel {
        id: trucksMapModel
        onAddTruck: (truck, info, coord) => webMap.addMarker(truck, info, coord)
        onDisplayMap: {
            refreshTimer.start();
            webMap.calculate();
        }
        onError: errorString => notifier.showError(errorString)
        onHideTruck: truck => webMap.hideMarker(truck)
        onShowTruck: truck => webMap.showMarker(truck)
    }
    TruckMapListFilterModel {
        id: filterModel
        searchText: searchField.text
        sourceModel: trucksMapModel
    }
    Timer {
        id: refreshTimer
        interval: Timing.ms(300000)
        repeat: false

        onTriggered: {
            webMap.clear();
            trucksMapModel.refresh();
        }
    }
    RowLayout {
        anchors.fill: parent
        spacing: 5

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 290
            color: "#374486"

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 5

                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        Layout.fillWidth: true
                        color: "#0D98DA"
                        font.bold: true
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Trucks")
                    }
                    Button {
                        id: drawerButton
                        enabled: searchField.text === "" && !trucksMapModel.processing
                        icon.name: "drawer"
                        objectName: "drawerButton"

                        onClicked: checkMenu.popup()

                        T.Menu {
                            id: checkMenu
                            T.MenuItem {
                                enabled: trucksList.count > 0
                                text: qsTr("Check All")

                                onTriggered: trucksMapModel.checkAll()
                            }
                            T.MenuItem {
                                enabled: trucksList.count > 0
                                text: qsTr("Uncheck All")

                                onTriggered: trucksMapModel.uncheckAll()
                            }
                        }
                    }
                }
                TextField {
                    id: searchField
                    Layout.fillWidth: true
                    enabled: trucksList.count > 0 || text !== ""
                    placeholderText: qsTr("Search...")
                }
                T.ScrollView {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff

                    ListView {
                        id: trucksList
                        clip: true
                        enabled: !trucksMapModel.processing && !webMap.processing
                        model: filterModel

                        // The rows reach the page by its id.
                        // qmllint disable unqualified
                        delegate: ListMenuItemDelegate {
                            id: truckRow

                            required property int index
                            readonly property string itemId: model.itemId
                            required property var model

                            backgroundColor: "#374486"
                            checkable: true
                            checked: model.checked
                            extraText: model.extraText
                            height: 50
                            text: model.text
                            width: ListView.view ? ListView.view.width : 0
                            wordWrapExtraText: Text.NoWrap
                            wordWrapText: Text.NoWrap

                            onClicked: {
                                trucksList.currentIndex = truckRow.index;
                                webMap.scrollToMarker(truckRow.text);
                            }
                            onToggled: {
                                if (truckRow.checked)
                                    trucksMapModel.uncheck(truckRow.itemId);
                                else
                                    trucksMapModel.check(truckRow.itemId);
                            }
                        }

                        // qmllint enable unqualified
                        onCountChanged: currentIndex = count - 1
                    }
                }
            }
        }
        WebMap {
            id: webMap
            Layout.fillHeight: true
            Layout.fillWidth: true
        }
    }
}

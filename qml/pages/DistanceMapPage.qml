import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.models
import ferrow.utils

// "Distance Calculator": routes through the places the user adds (typed
// addresses or saved locations) and shows the miles, the tolls where the
// map provider reports them, and the fuel at the chosen miles per gallon.
Page {
    id: page

    // For tests.
    readonly property alias addressDialog: addressDialog
    readonly property alias fuelText: fuelValue.text
    readonly property alias locationDialog: locationDialog
    readonly property alias locationsList: locationsList
    readonly property alias locationsModel: locationsModel
    readonly property alias mpgSlider: mpgSlider
    // The toll rows: only a provider that reports tolls (Trimble) has them.
    readonly property bool tollRowsShown: webMap.showTollInfo
    readonly property alias totalMilesText: totalMilesValue.text
    readonly property alias webMap: webMap

    function calculate() {
        webMap.clear();
        if (locationsModel.rowCount() < 2)
            return;
        for (let row = 0; row < locationsModel.rowCount(); ++row) {
            const location = locationsModel.data(locationsModel.index(row, 0), ListMenuItemsModel.ValueRole);
            if (location)
                webMap.addLocation(location);
        }
        webMap.calculate();
    }
    function distanceText(index) {
        const miles = webMap.pointsDistance[index];
        return miles === undefined || !miles ? "" : miles.toLocaleString(Qt.locale(), "f", 3);
    }
    function fuel(miles, mpg) {
        return mpg > 0 ? Math.round(miles * 1000) / 1000 / mpg : 0;
    }
    function numberOf(name) {
        const value = Number(locationDialog.helper.fieldValue(name));
        return isNaN(value) ? 0 : value;
    }
    function textOf(name) {
        const value = locationDialog.helper.fieldValue(name);
        return value === undefined || value === null ? "" : String(value);
    }

    analyticsName: "Distance Calculator"
    minimumHeight: 400
    minimumWidth: 700
    preferredHeight: 500
    preferredWidth: 700
    title: qsTr("Distance Calculator")
    windowName: "DistanceMapPage"

    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 2
    }
    MapLocationsListModel {
        id: locationsModel
        onLocationsChanged: page.calculate()
    }
    // The dialog's search field brings its own helper.
    // qmllint disable required
    TableDialog {
        id: locationDialog
        anchors.centerIn: parent
        extraFields: ["address", "city", "state", "zip", "country", "latitude", "longitude", "fullAddress"]
        field: "name"
        table: "locations"
        title: qsTr("Select Location")

        onIdAccepted: (id, text) => locationsModel.addLocation(page.textOf("address"), page.textOf("city"), page.textOf("state"), page.textOf("zip"), page.textOf("country"), page.numberOf("latitude"), page.numberOf("longitude"), text, page.textOf("fullAddress"))
    }
    // qmllint enable required
    TextDialog {
        id: addressDialog
        anchors.centerIn: parent
        title: qsTr("Address")

        onTextAccepted: text => locationsModel.addAddress(text)
    }
    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 300
            color: "#374486"

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 5
                    Layout.topMargin: 10

                    Button {
                        highlighted: true
                        icon.name: "add"
                        objectName: "addButton"

                        onClicked: addMenu.popup()

                        T.Menu {
                            id: addMenu
                            T.MenuItem {
                                text: qsTr("Address")

                                onTriggered: addressDialog.open()
                            }
                            T.MenuItem {
                                text: qsTr("Location")

                                onTriggered: locationDialog.open()
                            }
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        color: "#0D98DA"
                        font.bold: true
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Locations")
                    }
                    Button {
                        icon.name: "refresh"
                        objectName: "refreshButton"

                        onClicked: page.calculate()
                    }
                }
                ListView {
                    id: locationsList
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    keyNavigationEnabled: true
                    model: locationsModel

                    // The rows reach the page by its id.
                    // qmllint disable unqualified
                    delegate: MapListMenuItemDelegate {
                        id: placeRow

                        required property int index
                        required property var model

                        backgroundColor: "#374486"
                        deleteFeature: true
                        distanceText: page.distanceText(placeRow.index)
                        extraText: model.extraText
                        lastItem: placeRow.index === locationsList.count - 1
                        text: model.text

                        onClicked: locationsList.currentIndex = placeRow.index
                        onDeleteClicked: {
                            webMap.clear();
                            locationsModel.remove(placeRow.index);
                        }
                    }
                }
                // qmllint enable unqualified
                GridLayout {
                    Layout.fillWidth: true
                    Layout.margins: 10
                    columns: 2

                    Label {
                        color: "#FEFEFE"
                        font.pixelSize: 14
                        text: qsTr("Total Miles:")
                    }
                    Label {
                        id: totalMilesValue
                        color: "#FEFEFE"
                        font.bold: true
                        font.pixelSize: 14
                        text: webMap.processing ? qsTr("Calculating...") : webMap.totalDistance.toLocaleString(Qt.locale(), "f", 3)
                    }
                    Label {
                        color: "#FEFEFE"
                        font.pixelSize: 14
                        text: qsTr("Toll Distance:")
                        visible: page.tollRowsShown
                    }
                    Label {
                        color: "#FEFEFE"
                        font.bold: true
                        font.pixelSize: 14
                        text: webMap.processing ? qsTr("Calculating...") : webMap.tollDistance.toLocaleString(Qt.locale(), "f", 3)
                        visible: page.tollRowsShown
                    }
                    Label {
                        color: "#FEFEFE"
                        font.pixelSize: 14
                        text: qsTr("Toll Cost:")
                        visible: page.tollRowsShown
                    }
                    Label {
                        color: "#FEFEFE"
                        font.bold: true
                        font.pixelSize: 14
                        text: webMap.processing ? qsTr("Calculating...") : MoneyConverter.money2String(webMap.tollCost, "", 2)
                        visible: page.tollRowsShown
                    }
                    Label {
                        color: "#FEFEFE"
                        font.pixelSize: 14
                        text: qsTr("Fuel (gallons):")
                    }
                    Label {
                        id: fuelValue
                        color: "#FEFEFE"
                        font.bold: true
                        font.pixelSize: 14
                        text: page.fuel(webMap.totalDistance, mpgSlider.value).toLocaleString(Qt.locale(), "f", 3)
                    }
                    Label {
                        color: "#FEFEFE"
                        font.pixelSize: 14
                        text: qsTr("MpG:")
                    }
                    Label {
                        color: "#FEFEFE"
                        font.bold: true
                        font.pixelSize: 14
                        text: mpgSlider.value.toLocaleString(Qt.locale(), "f", 1)
                    }
                    T.Slider {
                        id: mpgSlider
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        from: 0
                        stepSize: 0.1
                        to: 20
                        value: 5.5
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

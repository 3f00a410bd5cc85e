import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The scanner's settings: colour, resolution, output format and, from the
// feeder only, both sides.
Popup {
    id: root

    readonly property bool feeder: root.scannerModel !== null && root.scannerModel.source === "Feeder"
    property ScannerModel scannerModel: null

    closeButtonVisible: true
    height: 200
    modal: true
    objectName: "configPopup"
    parent: T.Overlay.overlay
    width: 350
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: bothSides.checked = root.feeder && root.scannerModel.activeScannerScanBothSides

    GridLayout {
        anchors.bottomMargin: 15
        anchors.fill: parent
        anchors.topMargin: 20
        columns: 2

        T.Label {
            text: qsTr("Color")
        }
        T.ComboBox {
            Layout.fillWidth: true
            currentIndex: find(root.scannerModel.activeScannerColor)
            model: root.scannerModel.scannerColorsModel
            textRole: "display"

            onActivated: index => root.scannerModel.activeScannerColor = textAt(index)
        }
        T.Label {
            text: qsTr("Resolution")
        }
        T.ComboBox {
            Layout.fillWidth: true
            currentIndex: find(root.scannerModel.activeScannerResolution)
            model: root.scannerModel.scannerResolutionsModel
            textRole: "display"

            onActivated: index => root.scannerModel.activeScannerResolution = textAt(index)
        }
        T.Label {
            text: qsTr("Output Format")
        }
        T.ComboBox {
            Layout.fillWidth: true
            currentIndex: find(root.scannerModel.activeScannerOutputFormat)
            model: root.scannerModel.scannerOutputFormatModel
            textRole: "display"

            onActivated: index => root.scannerModel.activeScannerOutputFormat = textAt(index)
        }
        T.Label {
            enabled: root.feeder
            text: qsTr("Scan both sides")
        }
        T.Switch {
            id: bothSides
            Layout.alignment: Qt.AlignRight
            enabled: root.feeder
            objectName: "bothSidesSwitch"

            onToggled: if (root.feeder)
                root.scannerModel.activeScannerScanBothSides = checked
        }
    }
}

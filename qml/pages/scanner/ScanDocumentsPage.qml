import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.items
import ferrow.models

// Scans paper documents page by page, lets the user review, reorder, turn
// and remove the pages and submits them as one file of a record (of an
// order with its document type). The scanner work is the model's.
Page {
    id: root

    readonly property alias mainView: mainView
    readonly property alias scannerModel: scannerModel
    readonly property alias scansList: scansList

    function showCurrent() {
        const index = scannerModel.index(scansList.currentIndex, 0);
        if (scansList.currentIndex >= 0 && index.valid) {
            mainView.imageSource = scannerModel.data(index, Scanner.OriginImageRole);
            mainView.rotation = scannerModel.data(index, Scanner.RotationRole) - orientationItem.angle;
        } else {
            mainView.imageSource = "";
        }
    }

    // Turns the current page by a quarter to the right (1) or left (-1).
    function turnCurrent(direction) {
        const index = scannerModel.index(scansList.currentIndex, 0);
        if (scansList.currentIndex < 0 || !index.valid)
            return;
        const turned = scannerModel.data(index, Scanner.RotationRole) + direction * 90;
        scannerModel.setData(index, turned, Scanner.RotationRole);
        mainView.rotation = turned - orientationItem.angle;
    }

    analyticsName: "Scan Documents"
    enabled: scannerModel.readyToScan
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 700
    preferredWidth: 860
    title: qsTr("Scan Documents")

    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
    ScannerModel {
        id: scannerModel
        onError: error => notifier.showError(error)
        onImgChanged: {
            scansList.currentIndex = scansList.count - 1;
            root.showCurrent();
        }
        onMessage: message => notifier.showMessage(message)
        onWarning: warning => notifier.showWarning(warning)
    }
    OrientationItem {
        id: orientationItem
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
                anchors.margins: 10

                ScanCaption {
                    text: qsTr("Scanner")
                }
                RowLayout {
                    Layout.fillWidth: true

                    T.ComboBox {
                        Layout.fillWidth: true
                        currentIndex: scannerModel.scannerIdx
                        model: scannerModel.scannersModel
                        objectName: "scannerBox"
                        textRole: "display"

                        onActivated: index => scannerModel.scannerIdx = index
                    }
                    Button {
                        display: T.AbstractButton.IconOnly
                        enabled: scannerModel.scannerIdx >= 0
                        icon.name: "config"
                        objectName: "configButton"

                        onClicked: configPopup.open()
                    }
                }
                ScanCaption {
                    text: qsTr("Source")
                }
                T.ComboBox {
                    Layout.fillWidth: true
                    currentIndex: find(scannerModel.source)
                    model: scannerModel.sourcesModel
                    objectName: "sourceBox"
                    textRole: "display"

                    onActivated: index => scannerModel.source = textAt(index)
                }
                ScanCaption {
                    text: qsTr("Scan To")
                }
                T.ComboBox {
                    id: scanToBox
                    Layout.fillWidth: true
                    currentIndex: find(scannerModel.table)
                    model: scannerModel.scanToModel
                    objectName: "scanToBox"
                    textRole: "display"

                    onActivated: index => scannerModel.table = textAt(index)
                }
                ScanCaption {
                    text: qsTr("ID*")
                    visible: idField.visible
                }
                // The record of the chosen kind, found by its id.
                SearchTextField {
                    id: idField
                    Layout.fillWidth: true
                    field: "id"
                    mandatory: true
                    objectName: "idField"
                    table: scannerModel.table
                    // Once the record kind is chosen.
                    visible: scannerModel.table !== ""

                    onItemIdChanged: scannerModel.id = idField.helper.isValidItemId ? Number(itemId) : 0
                }
                ScanCaption {
                    objectName: "typeCaption"
                    text: qsTr("Type")
                    visible: scannerModel.table === "orders"
                }
                ComboBox {
                    Layout.fillWidth: true
                    bindingProperty: "typeOrderFile"
                    bindingTarget: scannerModel
                    model: scannerModel.typeOrderFileModel
                    objectName: "typeBox"
                    visible: scannerModel.table === "orders"
                }
                T.ScrollView {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff

                    ListView {
                        id: scansList
                        clip: true
                        currentIndex: -1
                        model: scannerModel
                        objectName: "scansList"

                        // The rows reach the page by its ids.
                        // qmllint disable unqualified
                        delegate: ScanPageDelegate {
                            list: scansList
                            panelColor: "#374486"

                            onMoveRequested: (from, to) => {
                                const kept = scansList.contentY;
                                scannerModel.move(from, to, 1);
                                scansList.contentY = kept;
                            }
                            onRemoveRequested: row => {
                                if (scansList.currentIndex === row)
                                    scansList.currentIndex = -1;
                                scannerModel.remove(row);
                            }
                        }

                        // qmllint enable unqualified
                        onCurrentIndexChanged: root.showCurrent()
                    }
                }
                Button {
                    Layout.fillWidth: true
                    enabled: scannerModel.scannerIdx >= 0 && scannerModel.scanButtonEnabled
                    highlighted: true
                    objectName: "scanButton"
                    text: qsTr("Scan")

                    onClicked: scannerModel.scanPage()
                }
                Button {
                    Layout.fillWidth: true
                    enabled: scansList.count > 0 && Number(scannerModel.id) > 0 && scannerModel.submitButtonEnabled
                    highlighted: true
                    objectName: "submitButton"
                    text: qsTr("Submit")

                    onClicked: scannerModel.submitScan()
                }
            }
        }
        Item {
            id: imageArea
            Layout.fillHeight: true
            Layout.fillWidth: true

            ImageItem {
                id: mainView

                readonly property bool upright: Math.abs(mainView.rotation % 180) === 0

                anchors.centerIn: parent
                maxHeight: mainView.upright ? imageArea.height : imageArea.width
                maxWidth: mainView.upright ? imageArea.width : imageArea.height
                objectName: "mainView"
                usePredefinedSize: false
            }
            ColumnLayout {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5
                anchors.left: parent.left
                anchors.right: parent.right

                // Turning, while a page is shown; the progress of a scan
                // shows below it whether or not a page is.
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "turnButtons"
                    spacing: 5
                    visible: scansList.currentIndex >= 0

                    T.RoundButton {
                        T.ToolTip.delay: 2000
                        T.ToolTip.text: qsTr("Rotate Right")
                        T.ToolTip.timeout: 5000
                        T.ToolTip.visible: hovered
                        enabled: scannerModel.scanButtonEnabled
                        icon.source: "qrc:/images/rotate_right.png"
                        implicitHeight: Math.max(20, implicitContentHeight + topPadding + bottomPadding)
                        implicitWidth: Math.max(20, implicitContentWidth + leftPadding + rightPadding)
                        objectName: "rotateRightButton"

                        onClicked: root.turnCurrent(1)
                    }
                    T.RoundButton {
                        T.ToolTip.delay: 2000
                        T.ToolTip.text: qsTr("Rotate Left")
                        T.ToolTip.timeout: 5000
                        T.ToolTip.visible: hovered
                        enabled: scannerModel.scanButtonEnabled
                        icon.source: "qrc:/images/rotate_left.png"
                        implicitHeight: Math.max(20, implicitContentHeight + topPadding + bottomPadding)
                        implicitWidth: Math.max(20, implicitContentWidth + leftPadding + rightPadding)
                        objectName: "rotateLeftButton"

                        onClicked: root.turnCurrent(-1)
                    }
                }
                T.ProgressBar {
                    Layout.fillWidth: true
                    objectName: "scanProgress"
                    from: 0
                    to: scannerModel.progressMaximum
                    value: scannerModel.progress
                    visible: scannerModel.progress !== -1
                }
            }
        }
    }
    ScanConfigPopup {
        id: configPopup
        scannerModel: scannerModel
    }
}

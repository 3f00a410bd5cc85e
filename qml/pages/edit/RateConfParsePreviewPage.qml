import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils

// A parsed rate confirmation beside its document: the load, its stops, the
// bill-to customer and the financials to check before the order is made,
// and, when some stops only resemble stored locations, the choice of the
// locations to use (the two sides then trade places).
EditPage {
    id: page

    readonly property alias billTo: billTo
    readonly property alias d: d
    readonly property alias form: form
    readonly property alias locationsPopup: locationsPopup
    readonly property alias parseErrorDialog: parseErrorDialog
    readonly property alias removeStopDialog: removeStopDialog
    readonly property alias stack: stack
    readonly property alias stopsList: stopsList
    readonly property alias suggestionsList: suggestionsList
    readonly property alias viewer: viewer

    // The page's window is told the size of the locations pop-up.
    signal popupOpened(bool opened, int newWidth, int newHeight)

    analyticsName: "Rate Confirmation Parser"
    processing: page.editModel.customerModel.saving

    states: State {
        name: "swapped"
        when: stack.currentIndex === 1

        PropertyChanges {
            stack.x: Math.round(viewer.width + 5)
            viewer.x: 0
        }
    }
    transitions: Transition {
        NumberAnimation {
            duration: 200
            properties: "x"
        }
    }

    QtObject {
        id: d
        function highlight(target) {
            const view = host();
            if (view)
                view.highlightMandatoryFields(target);
        }

        // The record window hosting the page.
        function host() {
            for (let item = page.parent; item; item = item.parent) {
                if (typeof item.highlightMandatoryFields === "function")
                    return item;
            }
            return null;
        }
        function setBackVisible(visible) {
            const view = host();
            if (view)
                view.backButtonVisible = visible;
        }
        function showError(message) {
            const view = host();
            if (view)
                view.messageNotifier.showError(message);
        }
    }
    Item {
        id: stack

        property int currentIndex: 0

        clip: true
        height: page.height
        width: Math.round(page.width / 2) - 5
        x: 0

        StackLayout {
            anchors.fill: parent
            currentIndex: stack.currentIndex

            // The form.
            Item {
                enabled: !page.editModel.loading && !page.editModel.saving

                RowLayout {
                    anchors.fill: parent

                    Flickable {
                        id: form
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        Layout.preferredWidth: 500
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        contentHeight: column.implicitHeight
                        contentWidth: width

                        T.ScrollIndicator.vertical: T.ScrollIndicator {
                        }

                        onMovementStarted: forceActiveFocus()

                        ColumnLayout {
                            id: column
                            spacing: 10
                            width: form.width

                            RateConfLoadBox {
                                Layout.fillWidth: true
                                editModel: page.editModel
                            }
                            T.GroupBox {
                                id: stopsBox
                                Layout.fillWidth: true
                                Layout.preferredHeight: stopsList.contentHeight + 55
                                title: qsTr("Stops")

                                RateConfStopsList {
                                    id: stopsList
                                    anchors.fill: parent
                                    interactive: false
                                    model: page.editModel.stopsModel
                                    objectName: "stopsList"

                                    onAddedStop: newItem => {
                                        form.contentY = Math.max(0, Math.round(stopsBox.y + newItem.y - page.height / 2 + newItem.height / 2));
                                        d.highlight(stopsBox);
                                    }
                                    onRemoveStop: index => {
                                        removeStopDialog.stopIndex = index;
                                        removeStopDialog.open();
                                    }
                                }
                            }
                            RateConfBillToBox {
                                id: billTo
                                Layout.fillWidth: true
                                editModel: page.editModel

                                onLocationsRequested: locationsPopup.open()
                                onRefused: message => d.showError(message)
                            }
                            RateConfFinancialsBox {
                                Layout.fillWidth: true
                                editModel: page.editModel
                            }
                        }
                    }
                }
            }
            // The location suggestions.
            ColumnLayout {
                enabled: !page.editModel.loading && !page.editModel.saving

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    font.bold: true
                    font.pointSize: 14
                    text: qsTr("Suggested Locations")
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("We've found similar locations already created in your Ferrow.")
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Please review the suggestions and choose which locations to use.")
                }
                RateConfSuggestLocationsList {
                    id: suggestionsList
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    model: page.editModel.suggestLocationsModel
                    objectName: "suggestionsList"
                }
            }
        }
    }
    PdfViewPage {
        id: viewer
        clip: true
        height: page.height
        objectName: "viewer"
        width: Math.round(page.width / 2)
        x: Math.round(stack.width + 5)
    }
    T.Dialog {
        id: removeStopDialog

        property int stopIndex: -1

        anchors.centerIn: T.Overlay.overlay
        height: 100
        modal: true
        objectName: "removeStopDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Do you want to remove stop?")
        width: 300

        onAccepted: {
            if (stopIndex >= 0)
                page.editModel.stopsModel.removeStop(stopIndex);
        }
    }
    MessageDialog {
        id: parseErrorDialog
        anchors.centerIn: T.Overlay.overlay
        objectName: "parseErrorDialog"
        parent: T.Overlay.overlay
        title: qsTr("Finished with errors")

        onClosed: page.editModel.forceClose()
    }
    Popup {
        id: locationsPopup
        anchors.centerIn: T.Overlay.overlay
        focus: true
        height: 400
        modal: true
        objectName: "locationsPopup"
        parent: T.Overlay.overlay
        width: 700

        onClosed: page.popupOpened(false, 0, 0)
        onOpened: {
            const table = locationsLoader.item;
            if (table)
                table.tableModel.select();
            page.popupOpened(true, 700, 400);
        }

        Loader {
            id: locationsLoader
            active: locationsPopup.visible
            anchors.fill: parent

            sourceComponent: TableViewPage {
                id: locationsTable
                addButtonVisible: false
                columnsEnabled: false
                deleteButtonVisible: false
                editButtonVisible: false
                exportEnabled: false
                importButtonVisible: false
                margins: 0
                objectName: "locationsTable"
                tableModel: TablesFactory.model("locations", null, "", locationsTable)
                viewButtonVisible: false

                onRowDoubleClicked: itemId => {
                    const customer = page.editModel.customerModel;
                    if (typeof customer.fillLocationData === "function")
                        customer.fillLocationData(itemId, false);
                    locationsPopup.close();
                }
            }
        }
    }
    Connections {
        function onCloseSuggestLocationDialog() {
            d.setBackVisible(false);
            stack.currentIndex = 0;
        }
        function onFileDataChanged() {
            viewer.loadData(page.editModel.fileData);
        }
        function onLoaded() {
            highlightTimer.restart();
        }
        function onOpenSuggestLocationDialog() {
            d.setBackVisible(true);
            stack.currentIndex = 1;
        }
        function onParseError(errString) {
            parseErrorDialog.detailedText = errString;
            parseErrorDialog.open();
        }

        target: page.editModel
    }
    Timer {
        id: highlightTimer
        interval: 100

        onTriggered: d.highlight(column)
    }
}

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils

// The page of an import window: shows the preview that the import model
// names, runs the import, guards closing while the model works and reports
// the outcome; after any outcome the list reloads and the window closes.
Page {
    id: page

    property var importModel: null
    readonly property alias messageDialog: messageDialog
    readonly property alias terminateDialog: terminateDialog
    readonly property alias view: viewLoader.item

    signal close
    signal imported

    function load(source, fromFile) {
        if (!importModel)
            return;
        if (fromFile === undefined || fromFile)
            importModel.load(source);
        else
            importModel.loadFromProvider(source);
    }
    function loadView() {
        if (importModel && viewLoader.status === Loader.Null)
            viewLoader.setSource(importModel.viewSource, {
                    "importModel": importModel
                });
    }
    function showOutcome(title, text, height) {
        messageDialog.title = title;
        messageDialog.detailedText = text;
        messageDialog.height = height;
        messageDialog.open();
    }

    minimumHeight: 400
    minimumWidth: 500
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Import")

    Component.onCompleted: loadView()
    onClosing: close => {
        if (!importModel || !importModel.processing)
            return;
        close.accepted = false;
        terminateDialog.open();
    }
    onImportModelChanged: loadView()

    Connections {
        function onError(text) {
            const lines = String(text).split("<br>").length;
            page.showOutcome(qsTr("Finished with errors"), text, Math.min(180 + 20 * lines, 400));
        }
        function onSaved() {
            page.imported();
            page.close();
        }
        function onSuccess(tableName) {
            page.showOutcome(qsTr("Finished"), qsTr("All ") + tableName + qsTr(" were imported successfully."), 200);
        }

        ignoreUnknownSignals: true
        target: page.importModel
    }
    Flickable {
        id: flickable
        anchors.bottom: buttons.top
        anchors.left: parent.left
        anchors.margins: 10
        anchors.right: parent.right
        anchors.top: parent.top
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentHeight: Math.max(viewLoader.implicitHeight, height)
        contentWidth: width
        interactive: contentHeight > height

        T.ScrollIndicator.vertical: T.ScrollIndicator {
        }

        Loader {
            id: viewLoader
            height: flickable.contentHeight
            width: flickable.contentWidth
        }
    }
    RowLayout {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 10
        anchors.right: parent.right
        spacing: 5

        Item {
            Layout.fillWidth: true
        }
        Button {
            Layout.fillWidth: true
            Layout.maximumWidth: 110
            enabled: page.importModel !== null && !page.importModel.processing && (!page.importModel.checkable || page.importModel.valuesChecked)
            objectName: "importButton"
            text: qsTr("Import")

            onClicked: {
                Tracker.customScreenTriggered(page, page.analyticsName.replace(" List", "") + " " + page.title, "item_import");
                page.importModel.save();
            }
        }
        Button {
            Layout.fillWidth: true
            Layout.maximumWidth: 110
            enabled: page.importModel !== null
            objectName: "cancelButton"
            text: qsTr("Cancel")

            onClicked: {
                if (page.importModel.processing)
                    terminateDialog.open();
                else
                    page.close();
            }
        }
    }
    MessageDialog {
        id: messageDialog
        anchors.centerIn: parent
        closePolicy: T.Popup.NoAutoClose
        parent: page
        textFormat: TextEdit.RichText
        width: 500

        onAboutToHide: {
            page.imported();
            page.close();
        }
    }
    T.Dialog {
        id: terminateDialog
        anchors.centerIn: parent
        modal: true
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Terminating Process")
        // A width of its own: the button box sizes its buttons by the
        // dialog's width, which would otherwise follow the buttons.
        width: 400

        onAccepted: {
            page.importModel.terminate();
            page.forceClose();
        }

        Label {
            text: qsTr("Do you want to terminate process?")
        }
    }
}

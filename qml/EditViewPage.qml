import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.utils

// The page of every record window: loads the record view that the record
// model names, frames it with the tab bar, the button row, the busy
// indicator and the message strip, and runs what every record shares:
// rights, edit tracking, the required-field check, saving, closing with
// unsaved changes, reloading, copying and the QuickBooks operations.
Page {
    id: page

    property bool alwaysEnabled: false
    property bool backButtonVisible: false
    readonly property bool canAcceptReject: editModel !== null && editModel["canAcceptReject"] === true && Rights.hasRight(Rights.TendersAcceptReject)
    property bool cloneable: false
    property bool closeOnSave: false
    // The height that shows the whole record view above the buttons, for a
    // pop-up that takes the height of its form.
    readonly property real fittingHeight: viewLoader.implicitHeight + buttons.height + 25
    readonly property alias configDialog: configDialog
    readonly property alias d: d
    property var editModel: null
    // The window's file viewer, handed to the record view and its tabs.
    readonly property alias fileViewerPopup: fileViewer.popup
    readonly property alias item: viewLoader.item
    readonly property alias messageNotifier: messageNotifier
    readonly property bool modified: d.modified
    property string name: ""
    // The window's message line, as the record view and its tabs know it.
    readonly property alias notifier: messageNotifier
    property string processingText: ""
    readonly property bool readOnly: !d.editable || (editModel !== null && editModel.readOnly)
    property bool refreshEnabled: true
    property string saveAndCloseButtonText: qsTr("Ok")
    readonly property alias saveTabDialog: saveTabDialog
    readonly property alias tabPanel: tabPanel
    property alias tabPanelCompactMode: tabPanel.compactMode
    readonly property alias unsavedDialog: unsavedDialog
    readonly property alias viewLoader: viewLoader

    signal back
    signal close
    signal copy(string name, string itemId)
    signal idChanged(string itemId)
    signal listDataChanged
    signal popupOpened(bool opened, int newWidth, int newHeight)
    signal saved

    function accept(id) {
        editModel.accept(id);
    }
    function clone(id) {
        editModel.clone(id);
        d.saveEnabled = true;
    }
    function handleLoaded(reconnectSignals) {
        const error = editModel.errorText();
        if (error !== "") {
            messageNotifier.showError(error);
            return;
        }
        d.itemId = editModel.isNew ? "" : editModel.itemId;
        d.modified = false;
        d.applyReadOnly();
        const view = viewLoader.item;
        const walk = !d.signalsConnected || reconnectSignals;
        if (!readOnly && walk) {
            d.connectLoadedView(view, d.itemId !== "");
        } else if (!readOnly) {
            if (d.itemId !== "")
                d.checkMandatoryEdits(view);
            else
                d.resetHighlightMandatory(view);
        } else if (walk) {
            d.connectPopupOpenedForTabs(view);
            d.signalsConnected = true;
        }
        if (view && typeof view["onLoaded"] === "function")
            view["onLoaded"]();
    }
    function handleSaved(success) {
        if (!success) {
            d.closeAfterSave = false;
            const error = editModel.errorText();
            if (error !== "")
                messageNotifier.showError(error);
            return;
        }
        d.saveEnabled = false;
        d.modified = false;
        if (d.itemId !== editModel.itemId) {
            d.itemId = editModel.itemId;
            title = title + " - " + d.itemId;
            idChanged(d.itemId);
        }
        saved();
        const tabs = d.tabsModel();
        if (d.closeAfterSave) {
            closeTimer.start();
        } else if (d.openTabAfterSaveAtRow > 0 && d.openTabAfterSaveAtRow < tabPanel.count) {
            tabPanel.currentIndex = d.openTabAfterSaveAtRow;
            if (tabs)
                tabs.data[d.openTabAfterSaveAtRow].clicked();
        }
    }
    // Scrolls the form so that a control of it that takes the focus (Tab
    // follows reading order) is in sight.
    function ensureVisible(item) {
        let inside = item;
        while (inside && inside !== viewLoader)
            inside = inside.parent;
        if (!inside || item === viewLoader)
            return;
        const area = item.mapToItem(flickable.contentItem, 0, 0, item.width, item.height);
        const margin = 10;
        if (area.y < flickable.contentY)
            flickable.contentY = Math.max(0, area.y - margin);
        else if (area.y + area.height > flickable.contentY + flickable.height)
            flickable.contentY = Math.max(0, Math.min(flickable.contentHeight - flickable.height, area.y + area.height - flickable.height + margin));
    }
    function highlightMandatoryFields(target) {
        return d.checkMandatoryEdits(target);
    }
    function load(id, saveEnabled) {
        d.saveEnabled = !!saveEnabled;
        if (editModel)
            editModel.load(id === undefined || id === null ? "" : String(id));
    }
    function openTab(tabName) {
        const tabs = d.tabsModel();
        if (tabPanel.count === 0 || !tabs)
            return;
        for (let row = 0; row < tabs.data.length; ++row) {
            if (tabs.data[row].text === tabName) {
                tabPanel.currentIndex = row;
                tabs.data[row].clicked();
                return;
            }
        }
    }
    function reject(id) {
        editModel.reject(id);
    }
    function save() {
        if (d.checkMandatoryEdits(viewLoader.item)) {
            editModel.save();
            return;
        }
        d.closeAfterSave = false;
        messageNotifier.showError(qsTr("Please fill all required fields correctly."));
    }
    function saveAndClose() {
        if (buttons.applyEnabled) {
            d.closeAfterSave = true;
            save();
        } else {
            d.requestClose();
        }
    }

    // The height that shows the whole form and the buttons without
    // scrolling (a pop-up that hosts the page grows to it).
    readonly property real wholeHeight: viewLoader.implicitHeight + buttons.height + 20

    implicitHeight: flickable.contentHeight + buttons.height + 25
    implicitWidth: flickable.contentWidth + (tabPanel.visible ? tabPanel.compactWidth : 0) + 20
    minimumHeight: 100
    minimumWidth: 400
    preferredHeight: 700
    preferredWidth: 700

    // Names given at creation arrive before the handlers below run.
    Component.onCompleted: {
        if (!editModel && name !== "")
            d.makeModel();
        else
            d.loadView();
    }
    onClosing: close => {
        if (!d.modified)
            return;
        close.accepted = false;
        unsavedDialog.open();
    }
    onEditModelChanged: d.loadView()
    onNameChanged: d.makeModel()
    onReadOnlyChanged: d.applyReadOnly()

    Connections {
        function onActiveFocusItemChanged() {
            page.ensureVisible(page.Window.activeFocusItem);
        }

        target: page.Window
    }
    EditViewPagePrivate {
        id: d
        page: page
        processing: page.editModel !== null && (page.editModel.loading || page.editModel.saving) || (viewLoader.item !== null && viewLoader.item["processing"] === true)
        tabPanel: tabPanel
        view: viewLoader.item

        onPopupSize: (opened, newWidth, newHeight) => page.popupOpened(opened, newWidth, newHeight)
        onTableError: text => messageNotifier.showError(text)
    }
    Connections {
        function onError(errString, size) {
            messageNotifier.showError(errString, size);
        }
        function onForcedClose() {
            d.requestClose();
        }
        function onListDataChanged() {
            page.listDataChanged();
        }
        function onLoaded(reconnectSignals) {
            page.handleLoaded(reconnectSignals);
        }
        function onMessage(message, size) {
            messageNotifier.showMessage(message, size);
        }
        function onModified() {
            if (!d.modified && viewLoader.enabled)
                d.modified = true;
        }
        function onQbUpdated(success) {
            buttons.qbBusy = false;
            if (success)
                messageNotifier.showMessage(qsTr("QuickBooks operation has been successfully completed!"));
            else
                messageNotifier.showError(page.editModel.errorText() || qsTr("QuickBooks operation has been failed!"));
        }
        function onReadOnlyChanged() {
            if (page.editModel.readOnly && d.signalsConnected)
                d.resetHighlightMandatory(viewLoader.item);
        }
        function onSaveEnabled(enabled) {
            d.modified = enabled;
        }
        function onSaved(success) {
            page.handleSaved(success);
        }
        function onWarning(warning, size) {
            messageNotifier.showWarning(warning, size);
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
    Connections {
        function onOpenSaveDialog(selectedTabRow) {
            d.openTabAfterSaveAtRow = selectedTabRow;
            saveTabDialog.open();
        }

        ignoreUnknownSignals: true
        target: d.tabsModel()
    }
    TabPanel {
        id: tabPanel
        enabled: !d.processing
        visible: count > 0

        onCurrentIndexChanged: flickable.contentY = 0
    }
    Flickable {
        id: flickable
        anchors.bottom: buttons.top
        anchors.bottomMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: (tabPanel.visible ? tabPanel.compactWidth : 0) + 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 10
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentHeight: Math.max(viewLoader.implicitHeight, height)
        contentWidth: Math.max(viewLoader.implicitWidth, width)
        interactive: contentHeight > height || contentWidth > width

        T.ScrollIndicator.horizontal: T.ScrollIndicator {
        }
        T.ScrollIndicator.vertical: T.ScrollIndicator {
        }

        onMovementStarted: forceActiveFocus()

        Loader {
            id: viewLoader
            enabled: !d.processing || page.alwaysEnabled
            height: flickable.contentHeight
            width: flickable.contentWidth

            onLoaded: {
                d.applyReadOnly();
                d.handOverTools();
            }
        }
    }
    EditViewButtons {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        // Beside the tab bar, which lies over the page's left edge.
        anchors.leftMargin: tabPanel.visible ? tabPanel.compactWidth : 0
        anchors.right: parent.right
        page: page
        pageState: d
    }
    // A record page that reports the room its own pop-ups need.
    Connections {
        function onPopupOpened(opened, newWidth, newHeight) {
            page.popupOpened(opened, newWidth, newHeight);
        }

        ignoreUnknownSignals: true
        target: viewLoader.item
    }
    RecordFileViewer {
        id: fileViewer
        editModel: page.editModel
        notifier: messageNotifier

        onPopupOpened: (opened, newWidth, newHeight) => page.popupOpened(opened, newWidth, newHeight)
    }
    MessageNotifier {
        id: messageNotifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 3
    }
    EditViewConfigDialog {
        id: configDialog
        anchors.centerIn: T.Overlay.overlay
        fieldsModel: page.editModel ? page.editModel.fieldsModel : null
        modal: true
        parent: T.Overlay.overlay
        tabsModel: page.editModel ? page.editModel.tabsModel : null
    }
    T.Dialog {
        id: unsavedDialog
        anchors.centerIn: parent
        modal: true
        objectName: "unsavedDialog"
        standardButtons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel
        title: qsTr("Save Changes")
        width: 300

        onAccepted: page.saveAndClose()
        onDiscarded: {
            close();
            page.forceClose();
        }

        Label {
            text: qsTr("Do you want to save changes?")
            wrapMode: Text.WordWrap
        }
    }
    T.Dialog {
        id: saveTabDialog
        anchors.centerIn: T.Overlay.overlay
        height: 100
        modal: true
        objectName: "saveTabDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Save Changes")
        width: 225

        onAccepted: page.save()
        onRejected: d.openTabAfterSaveAtRow = -1

        Label {
            text: qsTr("Do you want to save changes?")
            wrapMode: Text.WordWrap
        }
    }
    Timer {
        id: closeTimer
        interval: 10

        onTriggered: d.requestClose()
    }
}

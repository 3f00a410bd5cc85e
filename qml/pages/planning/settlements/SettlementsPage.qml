import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import qml
import ferrow.utils

// Generate Settlements: a pay run of drivers, carriers or staff. The left
// panel picks the payees, the period, the company and the sending, and
// approves and processes them; the tables show the chosen payee's items.
// The mediator keeps one payee list per kind for as long as the window.
Page {
    id: page

    readonly property alias closeDialog: closeDialog
    readonly property alias controller: controller
    readonly property alias d: d
    readonly property alias leftPanel: leftPanel
    readonly property alias notifier: notifier
    readonly property alias tables: tables

    analyticsName: "Generate Settlements"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Settlements")

    onClosing: close => {
        if (!leftPanel.processing || d.closeAfterRun)
            return;
        close.accepted = false;
        closeDialog.open();
    }

    QtObject {
        id: d

        // Set once the user chose to end a run by closing the window: the
        // window closes when the run has stopped.
        property bool closeAfterRun: false
        readonly property var itemModel: controller.selectedItemModel

        // The window factory singleton, by a name that inside this module
        // is also that of the factory's own document.
        function factory() {
            const windows = WindowFactory;
            return windows;
        }
        // A record window opened from the screen; its save reloads the
        // payee's tables.
        function openEditView(name, id) {
            const window = factory().editViewWindow(name, id);
            if (!window)
                return;
            window.page.saved.connect(() => {
                    if (d.itemModel)
                        d.itemModel.select();
                });
            window.page.parentAnalyticName = page.analyticsName;
            factory().showWindow(window);
        }
    }
    SettlementsPageMediator {
        id: controller
        onShowError: errorText => notifier.showError(errorText)
    }
    Connections {
        function onRunningChanged() {
            const list = controller.selectedListModel;
            if (d.closeAfterRun && list && !list.running)
                page.forceClose();
        }

        target: controller.selectedListModel
    }
    RowLayout {
        anchors.fill: parent
        spacing: 5

        SettlementsLeftPanel {
            id: leftPanel
            Layout.fillHeight: true
            Layout.preferredWidth: 275
            controller: controller
            openEditView: d.openEditView

            onPosted: message => notifier.showMessage(message)
        }
        SettlementsTables {
            id: tables
            Layout.fillHeight: true
            Layout.fillWidth: true
            controller: controller
            openEditView: d.openEditView
        }
    }
    // Closing during a run ends the run first: the payee in hand gets its
    // answer and the run's job is decided before the window goes.
    T.Dialog {
        id: closeDialog
        modal: true
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Terminating Process")
        width: 300
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: {
            d.closeAfterRun = true;
            leftPanel.cancelRun();
            const list = controller.selectedListModel;
            if (!list || !list.running)
                page.forceClose();
        }

        Label {
            anchors.fill: parent
            text: qsTr("Do you want to terminate process?")
            wrapMode: Text.WordWrap
        }
    }
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 3
    }
}

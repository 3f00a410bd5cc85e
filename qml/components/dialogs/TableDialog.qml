import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils

// "Select...": one record of a list, found by typing in a search field. OK
// is offered once a record is chosen and its fields are fetched; accepting
// hands over the record's id and display text. It opens in the middle of
// its window: it moves onto the window's overlay (below), so a place
// reckoned by the page or tab that declares it would be off that middle.
T.Dialog {
    id: root

    readonly property bool dataRetrieving: priv.retrieving
    property string defaultItemId: "0"
    property alias extraFields: searchField.extraFields
    property string field: ""
    property alias filterModel: searchField.filterModel
    property alias helper: searchField.helper
    property alias itemId: searchField.itemId
    property alias message: messageLabel.text
    readonly property alias messageNotifier: notifier
    property string path: ""
    readonly property alias searchField: searchField
    property string table: ""
    property alias textFieldVisible: searchField.visible

    signal fieldValuesChanged
    signal handleRelatedFields
    signal idAccepted(string id, string text)

    function chosen() {
        const id = searchField.itemId;
        return id !== undefined && id !== null && String(id) !== "" && Number(id) !== 0;
    }

    anchors.centerIn: parent
    height: 170
    modal: true
    standardButtons: chosen() && !priv.retrieving ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Select...")
    width: 300

    // Declared inside a page, shown on the window's overlay; the page stays
    // known for the usage analytics of the field. A page made before it is
    // in a window (in a loader, a pop-up or a window still being made) has
    // no overlay yet: the dialog stays with the page until the overlay is
    // there, and moves then.
    Component.onCompleted: {
        priv.origin = parent;
        priv.moveTo(T.Overlay.overlay);
    }
    T.Overlay.onOverlayChanged: priv.moveTo(T.Overlay.overlay)
    onAboutToShow: {
        // qmllint disable unqualified
        const windows = WindowFactory;
        // qmllint enable unqualified
        const analytics = priv.origin ? windows.getParentAnalyticsName(priv.origin) : undefined;
        if (analytics)
            searchField.parentAnalyticName = analytics;
        searchField.itemId = defaultItemId;
        searchField.forceActiveFocus();
    }
    onAccepted: {
        if (chosen())
            idAccepted(String(searchField.itemId), searchField.text);
    }

    QtObject {
        id: priv

        property Item origin: null
        property bool retrieving: false

        function moveTo(overlay: Item) {
            if (overlay && root.parent !== overlay)
                root.parent = overlay;
        }
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            id: messageLabel
            Layout.fillWidth: true
            objectName: "messageLabel"
            visible: text !== ""
            wrapMode: Text.WordWrap
        }
        ExtraDataSearchTextField {
            id: searchField
            Layout.fillWidth: true
            field: root.field
            objectName: "searchField"
            path: root.path
            table: root.table

            onAccepted: {
                if (root.chosen())
                    root.accept();
            }
            onError: errorText => notifier.showError(errorText)
            onFieldValuesChanged: {
                priv.retrieving = false;
                root.fieldValuesChanged();
            }
            onHandleRelatedFields: root.handleRelatedFields()
            onItemIdChanged: priv.retrieving = root.chosen()
        }
        Item {
            Layout.fillHeight: true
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

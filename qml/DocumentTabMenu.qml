import QtQuick
import QtQuick.Controls as T

// The context menu of a row of the document tab. Items that do not apply
// take no room; the tab carries out what is chosen.
T.Menu {
    id: menu

    property int hiddenCount: 0
    property bool importKnown: false
    property bool mayEdit: false
    // The row the menu is open for (a DocumentTabRow).
    property var row: null
    readonly property bool rowHasFile: menu.row !== null && menu.row.hasFile
    readonly property bool rowHidden: menu.row !== null && menu.row.hidden
    // Types below 100 are the service's own: never renamed or removed.
    readonly property bool rowIsOwnType: menu.row !== null && Number(menu.row.documentTypeId) >= 100
    property bool showHidden: false

    signal addMultiple
    signal addType
    signal download
    signal editFileRequested
    signal editType
    signal hideOrShow
    signal removeType
    signal toggleHidden
    signal upload
    signal view

    objectName: "rowMenu"

    DocumentTabMenuItem {
        objectName: "addTypeItem"
        shown: menu.mayEdit
        text: qsTr("Add document type")

        onTriggered: menu.addType()
    }
    DocumentTabMenuItem {
        objectName: "addMultipleItem"
        shown: menu.mayEdit && menu.importKnown
        text: qsTr("Add multiple")

        onTriggered: menu.addMultiple()
    }
    DocumentTabMenuItem {
        objectName: "hideItem"
        shown: menu.mayEdit
        text: menu.rowHidden ? qsTr("Show") : qsTr("Hide")

        onTriggered: menu.hideOrShow()
    }
    DocumentTabMenuItem {
        objectName: "removeTypeItem"
        shown: menu.mayEdit && menu.rowIsOwnType
        text: qsTr("Remove document type")
        textColor: "red"

        onTriggered: menu.removeType()
    }
    T.MenuSeparator {
        height: visible ? implicitHeight : 0
        visible: menu.mayEdit
    }
    DocumentTabMenuItem {
        objectName: "viewItem"
        shown: menu.rowHasFile
        text: qsTr("View")

        onTriggered: menu.view()
    }
    DocumentTabMenuItem {
        objectName: "editFileItem"
        shown: menu.rowHasFile
        text: qsTr("Edit File")

        onTriggered: menu.editFileRequested()
    }
    DocumentTabMenuItem {
        objectName: "editTypeItem"
        shown: menu.mayEdit && menu.rowIsOwnType
        text: qsTr("Edit Type")

        onTriggered: menu.editType()
    }
    DocumentTabMenuItem {
        objectName: "downloadItem"
        shown: menu.rowHasFile
        text: qsTr("Download")

        onTriggered: menu.download()
    }
    DocumentTabMenuItem {
        objectName: "uploadItem"
        shown: menu.mayEdit
        text: qsTr("Upload")
        textColor: "green"

        onTriggered: menu.upload()
    }
    T.MenuSeparator {
        height: visible ? implicitHeight : 0
        visible: menu.hiddenCount > 0
    }
    DocumentTabMenuItem {
        objectName: "hiddenItem"
        shown: menu.hiddenCount > 0
        text: menu.showHidden ? qsTr("Don't show hidden") : qsTr("Show hidden")

        onTriggered: menu.toggleHidden()
    }
}

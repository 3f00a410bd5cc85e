import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import qml

// The record view of the tests' customer model: a required name on the
// first tab, a note on the second.
EditPage {
    id: page

    property int loadedCalls: 0
    readonly property alias nameField: nameField
    readonly property alias lastField: lastField
    readonly property alias noteField: noteField

    function onLoaded() {
        ++loadedCalls;
    }

    extraMenu: T.Menu {
        T.MenuItem {
            text: "Extra"
        }
    }
    tabPanelModel: TabPanelModel {
        showSaveDialog: page.editModel.isNew

        TabPanelElement {
            text: "General"
        }
        TabPanelElement {
            text: "Notes"
        }
    }

    StackLayout {
        currentIndex: page.tabPanel ? Math.max(page.tabPanel.currentIndex, 0) : 0
        width: parent.width

        ColumnLayout {
            TextField {
                id: nameField
                Layout.fillWidth: true
                bindingProperty: "name"
                bindingTarget: page.editModel
                mandatory: true
                objectName: "nameField"
            }
            // Room enough that the last field lies below a small window.
            Item {
                implicitHeight: 600
            }
            TextField {
                id: lastField
                Layout.fillWidth: true
                bindingProperty: ""
                objectName: "lastField"
            }
        }
        ColumnLayout {
            TextField {
                id: noteField
                Layout.fillWidth: true
                bindingProperty: ""
                objectName: "noteField"
            }
        }
    }
}

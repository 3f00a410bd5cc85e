import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// Which fields of a record form show and are required, and which of its
// tabs show: for administrators, per kind of record. Every tick is written
// to the service at once by the field and tab models.
Popup {
    id: root

    property alias fieldsModel: fieldsFilter.model
    readonly property alias searchField: searchField
    property var tabsModel: null

    closeButtonVisible: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    focus: true
    height: 400
    width: 300

    onOpened: {
        searchField.text = "";
        searchField.forceActiveFocus();
    }

    EditFieldsFilterModel {
        id: fieldsFilter
        searchText: searchField.text
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        T.TabBar {
            id: bar
            Layout.fillWidth: true

            TabButton {
                objectName: "fieldsTab"
                text: qsTr("Fields")
            }
            TabButton {
                enabled: root.tabsModel !== null && tabsList.count > 0
                objectName: "tabsTab"
                text: qsTr("Tabs")
            }
        }
        StackLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            currentIndex: bar.currentIndex

            ColumnLayout {
                spacing: 10

                TextField {
                    id: searchField
                    Layout.fillWidth: true
                    noUpper: true
                    placeholderText: qsTr("Search...")
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    spacing: 10

                    Label {
                        Layout.fillWidth: true
                        font.bold: true
                        text: qsTr("Name")
                    }
                    Label {
                        font.bold: true
                        text: qsTr("Visible")
                    }
                    Label {
                        font.bold: true
                        text: qsTr("Required")
                    }
                }
                ListView {
                    id: fieldsList
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    model: fieldsFilter
                    objectName: "fieldsList"
                    spacing: 10

                    T.ScrollBar.vertical: T.ScrollBar {
                    }
                    delegate: RowLayout {
                        id: fieldRow

                        required property var model

                        spacing: 30
                        width: ListView.view.width

                        Label {
                            Layout.preferredWidth: 145
                            elide: Text.ElideRight
                            text: fieldRow.model.text
                        }
                        CheckBox {
                            Layout.preferredHeight: 30
                            checked: fieldRow.model.visible || fieldRow.model.required
                            enabled: fieldRow.model.editableVisible && !fieldRow.model.required
                            objectName: "visibleBox"

                            onCheckedChanged: {
                                if (fieldRow.model.visible !== checked)
                                    fieldRow.model.visible = checked;
                            }
                        }
                        CheckBox {
                            Layout.preferredHeight: 30
                            checked: fieldRow.model.required
                            enabled: fieldRow.model.editableRequired
                            objectName: "requiredBox"

                            onCheckedChanged: {
                                // A required field is shown: the row says so
                                // before the Visible box follows it.
                                if (checked && !fieldRow.model.visible)
                                    fieldRow.model.visible = true;
                                if (fieldRow.model.required !== checked)
                                    fieldRow.model.required = checked;
                            }
                        }
                    }
                }
            }
            ColumnLayout {
                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30

                    Label {
                        Layout.fillWidth: true
                        font.bold: true
                        text: qsTr("Name")
                    }
                    Label {
                        font.bold: true
                        text: qsTr("Visible")
                    }
                }
                ListView {
                    id: tabsList
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    model: root.tabsModel
                    objectName: "tabsList"

                    T.ScrollBar.vertical: T.ScrollBar {
                    }
                    delegate: RowLayout {
                        id: tabRow

                        required property var model

                        height: 30
                        width: ListView.view.width

                        Label {
                            Layout.fillWidth: true
                            text: tabRow.model.text
                        }
                        CheckBox {
                            Layout.preferredHeight: 30
                            checked: tabRow.model.checked
                            objectName: "tabVisibleBox"

                            onCheckedChanged: {
                                if (tabRow.model.checked !== checked)
                                    tabRow.model.checked = checked;
                            }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// For each address that needs it, the choice of the location to use: one of
// the stored locations that resemble it, a new location made as entered, or
// a location the user looks up.
ListView {
    id: list
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    spacing: 10

    T.ScrollBar.vertical: T.ScrollBar {
    }

    // The rows of the delegates reach the list by its id.
    // qmllint disable unqualified
    delegate: T.GroupBox {
        id: entry

        required property var currentLocationId
        readonly property bool hasCurrent: currentLocationId !== undefined && currentLocationId !== null && String(currentLocationId) !== "" && String(currentLocationId) !== "0"
        required property int index
        // "Choose manually" is the choice, with or without a location found yet.
        property bool manualChosen: false
        required property var model
        required property string name
        required property string originalAddress
        required property bool originalLocationVisible
        required property var suggestedIds
        required property var suggestedLocationsModel

        function choose(id) {
            if (String(entry.currentLocationId) !== String(id))
                entry.model.currentLocationId = id;
        }
        function isCurrent(id) {
            return hasCurrent && String(currentLocationId) === String(id);
        }

        objectName: "suggestion_" + index
        title: name
        width: list.width

        ColumnLayout {
            width: entry.availableWidth

            ListView {
                Layout.fillWidth: true
                Layout.preferredHeight: contentHeight
                interactive: false
                model: entry.suggestedLocationsModel
                objectName: "candidates"
                spacing: 10

                delegate: RowLayout {
                    id: candidate

                    required property string fullAddress
                    readonly property string locationId: String(model.id)
                    required property var model

                    height: 30
                    width: ListView.view ? ListView.view.width : 0

                    // The radio buttons show the entry's choice; a click
                    // changes the choice, never the button directly.
                    RadioButton {
                        checkable: false
                        checked: !entry.manualChosen && entry.isCurrent(candidate.locationId)
                        objectName: "candidate_" + candidate.locationId

                        onClicked: {
                            entry.manualChosen = false;
                            entry.choose(candidate.locationId);
                        }
                    }
                    TextField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        readOnly: true
                        text: candidate.fullAddress
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: entry.originalLocationVisible

                RadioButton {
                    id: asEntered
                    checkable: false
                    checked: !entry.manualChosen && !entry.hasCurrent
                    objectName: "createAsEntered"
                    text: qsTr("Create new as entered")

                    Component.onCompleted: onCheckedChanged()
                    onCheckedChanged: {
                        if (entry.originalLocationVisible && entry.model.createAsEntered !== checked)
                            entry.model.createAsEntered = checked;
                    }
                    onClicked: {
                        entry.manualChosen = false;
                        entry.choose(0);
                    }
                }
                TextField {
                    id: originalText
                    Layout.fillWidth: true
                    isReadOnly: true
                    objectName: "originalAddress"
                    readOnly: true
                    text: entry.originalAddress
                }
            }
            RowLayout {
                Layout.fillWidth: true

                RadioButton {
                    id: manual
                    checkable: false
                    checked: entry.manualChosen
                    objectName: "chooseManually"
                    text: qsTr("Choose manually")

                    onClicked: {
                        entry.manualChosen = true;
                        entry.choose(manualField.itemId !== "" ? manualField.itemId : 0);
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true

                    SearchTextField {
                        id: manualField
                        Layout.fillWidth: true
                        extraFields: ["id", "name", "address", "city", "state", "zip", "country"]
                        field: "name"
                        mandatory: manual.checked
                        objectName: "manualField"
                        suggestionsFields: ["address", "zip", "city", "state", "country"]
                        table: "locations"

                        filterModel: TableFilterModel {
                            TableFilterColumn {
                                name: "id"
                                operation: "NOT IN"
                                value: entry.suggestedIds
                            }
                        }

                        onFieldValuesChanged: {
                            const read = key => {
                                const value = manualField.helper.fieldValue(key);
                                return value === undefined || value === null ? "" : String(value);
                            };
                            const id = read("id");
                            manualText.text = id === "" ? "" : "ID: " + id + ", " + list.model.fullAddress(read("address"), read("city"), read("state"), read("zip"), read("country"));
                        }
                        onItemIdChanged: {
                            if (itemId !== "" && itemId !== "0") {
                                entry.manualChosen = true;
                                entry.choose(itemId);
                            } else {
                                manualText.text = "";
                            }
                        }
                    }
                    TextField {
                        id: manualText
                        Layout.fillWidth: true
                        isReadOnly: true
                        objectName: "manualAddress"
                        readOnly: true
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}

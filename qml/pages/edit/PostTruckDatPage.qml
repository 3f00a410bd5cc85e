import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.validators
import qml

// A truck's availability on the DAT load board: the lane (origin, and a
// destination city, states or anywhere), the equipment, the days it is free,
// the reference and how to reach the carrier. The record window's Ok and
// Apply post it, or update it once posted; a posted truck's lane, equipment
// and reference stay as posted, and the posting can be refreshed on the
// board or deleted.
EditPage {
    id: page

    readonly property alias actionRow: actionRow
    readonly property alias availableFromField: availableFromField
    readonly property alias availableToField: availableToField
    readonly property alias commentsField: commentsField
    readonly property alias commentsLabel: commentsLabel
    readonly property alias contactBox: contactBox
    readonly property alias datesRow: datesRow
    readonly property alias deleteButton: bDelete
    readonly property alias deleteTruckDialog: deleteTruckDialog
    readonly property alias destinationField: destinationField
    readonly property alias equipmentField: eEquipmentType
    readonly property alias lengthField: lengthField
    readonly property alias ltlBox: ltlBox
    readonly property alias minRpmField: minRpmField
    readonly property alias originField: originField
    readonly property alias postDateField: postDateField
    readonly property bool posted: editModel.postingId !== ""
    readonly property alias referenceField: referenceField
    readonly property alias refreshButton: bRefresh
    readonly property alias statesBox: statesBox
    readonly property alias updateDateField: updateDateField
    readonly property alias visibleBox: visibleBox
    readonly property alias weightField: weightField
    readonly property alias zipField: zipField

    analyticsName: "Post Truck"
    implicitHeight: mainLayout.implicitHeight + 10

    // An edited posting is saved before it is refreshed: any change of its
    // fields holds Refresh off until the model's next run ends.
    Connections {
        function onDataChanged() {
            bRefresh.buttonEnabled = false;
        }
        function onProcessingChanged() {
            bRefresh.buttonEnabled = !page.editModel.processing;
        }

        target: page.editModel
    }
    ColumnLayout {
        id: mainLayout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top

        GridLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 4

            RowLayout {
                id: actionRow
                Layout.alignment: Qt.AlignRight
                Layout.columnSpan: 4
                objectName: "actionRow"
                visible: page.posted

                ButtonWithToolTip {
                    id: bRefresh
                    Layout.preferredWidth: 70
                    buttonEnabled: !page.editModel.processing
                    buttonWidth: 70
                    objectName: "bRefresh"
                    text: qsTr("Refresh")
                    toolTipText: buttonEnabled ? "" : qsTr("Please, save your changes!")

                    onButtonClicked: page.editModel.refresh()
                }
                Button {
                    id: bDelete
                    Layout.preferredWidth: 70
                    color: ButtonColors.Red
                    enabled: !page.editModel.processing
                    objectName: "bDelete"
                    text: qsTr("Delete")

                    onClicked: deleteTruckDialog.open()
                }
            }
            RowLayout {
                id: datesRow
                Layout.columnSpan: 4
                Layout.fillWidth: true
                objectName: "datesRow"
                spacing: 10
                visible: page.posted

                Label {
                    text: qsTr("Post date")
                }
                DateField {
                    id: postDateField
                    Layout.fillWidth: true
                    bindingProperty: "postDate"
                    bindingTarget: page.editModel
                    isReadOnly: true
                    objectName: "postDateField"
                    readOnly: true
                    type: DateTimeValidator.DateTime
                }
                Label {
                    text: qsTr("Update date")
                }
                DateField {
                    id: updateDateField
                    Layout.fillWidth: true
                    bindingProperty: "updateDate"
                    bindingTarget: page.editModel
                    isReadOnly: true
                    objectName: "updateDateField"
                    readOnly: true
                    type: DateTimeValidator.DateTime
                }
                CheckBox {
                    id: visibleBox
                    bindingProperty: "isExposed"
                    bindingTarget: page.editModel
                    objectName: "visibleBox"
                    text: qsTr("Visible")
                }
            }
            T.GroupBox {
                Layout.columnSpan: 4
                Layout.fillWidth: true
                title: qsTr("Lane")

                GridLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    columnSpacing: 10
                    columns: 4

                    Label {
                        text: qsTr("Origin*")
                    }
                    DynamicSuggestionEditField {
                        id: originField
                        Layout.fillWidth: true
                        bindingProperty: "origin"
                        bindingTarget: page.editModel
                        clearOnFocusChanged: true
                        enabled: !page.posted
                        mandatory: true
                        maximumLength: 50
                        minSearchTextLength: 3
                        model: page.editModel.originSuggestionModel
                        objectName: "originField"

                        validator: ZipCityStateValidator {
                        }

                        onInvalidSuggestionClicked: page.editModel.clearOriginInfo()
                        onTextEdited: (text, index) => page.editModel.fillOriginInfo(index)
                        onUpdateSuggestion: text => page.editModel.originSuggestionModel.fillSuggestion(text)
                    }
                    Label {
                        text: qsTr("Min RpM")
                    }
                    MoneyField {
                        id: minRpmField
                        Layout.maximumWidth: 70
                        bindingProperty: "minRpM"
                        bindingTarget: page.editModel
                        objectName: "minRpmField"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Destination*")
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10

                        DynamicSuggestionEditField {
                            id: destinationField
                            Layout.fillWidth: true
                            bindingProperty: "destination"
                            bindingTarget: page.editModel
                            clearOnFocusChanged: true
                            enabled: page.editModel.destinationEditable && !page.posted
                            mandatory: true
                            maximumLength: 50
                            minSearchTextLength: 3
                            model: page.editModel.destinationSuggestionModel
                            objectName: "destinationField"
                            placeholderText: "City"

                            validator: ZipCityStateValidator {
                            }

                            onInvalidSuggestionClicked: page.editModel.clearDestinationInfo()
                            onTextEdited: (text, index) => page.editModel.fillDestinationInfo(index)
                            onUpdateSuggestion: text => page.editModel.destinationSuggestionModel.fillSuggestion(text)
                        }
                        MultiComboBox {
                            id: statesBox
                            Layout.fillWidth: true
                            Layout.preferredWidth: 120
                            enabled: !page.posted && (page.editModel.destinationZip === "" || page.editModel.destination === "")
                            model: page.editModel.statesModel
                            objectName: "statesBox"
                        }
                    }
                    ZipTextField {
                        id: zipField
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        bindingProperty: "destinationZip"
                        bindingTarget: page.editModel
                        enabled: page.editModel.destinationEditable
                        loaded: !page.posted
                        objectName: "zipField"
                        placeholderText: "Zip"
                        readOnly: page.posted

                        // A ZIP filled in by a load or a save keeps the
                        // destination as it came.
                        onValuesChanged: {
                            if (!loaded)
                                page.editModel.updateDestination(city, state);
                        }
                        onZipChanged: loaded = page.editModel.processing
                    }
                }
            }
            T.GroupBox {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                title: qsTr("Equipment")

                GridLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("Equipment Type*")
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10

                        SuggestionEditField {
                            id: eEquipmentType
                            Layout.fillWidth: true
                            bindingProperty: "equipmentType"
                            bindingTarget: page.editModel
                            enabled: !page.posted
                            expandEnabled: true
                            mandatory: true
                            objectName: "eEquipmentType"

                            model: SuggestionsListFilterModel {
                                model: page.editModel.equipmentTypeModel
                                searchText: eEquipmentType.text
                            }
                        }
                        CheckBox {
                            id: ltlBox
                            bindingProperty: "ltl"
                            bindingTarget: page.editModel
                            objectName: "ltlBox"
                            text: qsTr("LTL")
                        }
                    }
                    Label {
                        text: qsTr("Length*")
                    }
                    TextField {
                        id: lengthField
                        Layout.fillWidth: true
                        bindingProperty: "length"
                        bindingTarget: page.editModel
                        mandatory: true
                        objectName: "lengthField"

                        validator: IntValidator {
                            bottom: 1
                            top: 199
                        }
                    }
                    Label {
                        text: qsTr("Weight*")
                    }
                    TextField {
                        id: weightField
                        Layout.fillWidth: true
                        bindingProperty: "weight"
                        bindingTarget: page.editModel
                        mandatory: true
                        objectName: "weightField"

                        validator: IntValidator {
                            bottom: 1
                            top: 2147483647
                        }
                    }
                    Label {
                        id: commentsLabel
                        text: qsTr("Comments") + (page.editModel.isCommentMandatory ? "*" : "")
                    }
                    TextField {
                        id: commentsField
                        Layout.fillWidth: true
                        bindingProperty: "comments"
                        bindingTarget: page.editModel
                        mandatory: page.editModel.isCommentMandatory
                        maximumLength: 70
                        noUpper: true
                        objectName: "commentsField"
                    }
                }
            }
            T.GroupBox {
                Layout.alignment: Qt.AlignTop
                Layout.columnSpan: 2
                Layout.fillWidth: true
                title: qsTr("Exposure")

                GridLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("Available from")
                    }
                    DateField {
                        id: availableFromField
                        Layout.fillWidth: true
                        bindingProperty: "availableFrom"
                        bindingTarget: page.editModel
                        objectName: "availableFromField"
                        type: DateTimeValidator.Date
                    }
                    Label {
                        text: qsTr("Available to")
                    }
                    DateField {
                        id: availableToField
                        Layout.fillWidth: true
                        bindingProperty: "availableTo"
                        bindingTarget: page.editModel
                        objectName: "availableToField"
                        type: DateTimeValidator.Date
                    }
                }
            }
            Label {
                text: qsTr("Reference ID")
            }
            TextField {
                id: referenceField
                Layout.fillWidth: true
                bindingProperty: "referenceId"
                bindingTarget: page.editModel
                maximumLength: 8
                objectName: "referenceField"
                readOnly: page.posted
            }
            Label {
                text: qsTr("Contact via")
            }
            ComboBox {
                id: contactBox
                Layout.fillWidth: true
                bindingProperty: "contactVia"
                bindingTarget: page.editModel
                model: page.editModel.contactModel
                objectName: "contactBox"
            }
        }
    }
    T.Dialog {
        id: deleteTruckDialog
        anchors.centerIn: T.Overlay.overlay
        height: 100
        modal: true
        objectName: "deleteTruckDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Do you want to delete the selected truck?")
        width: 300

        onAccepted: page.editModel.deleteTruck()
    }
}

import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import qml

// One violation found at a roadside inspection, edited in the inspection
// page's pop-up: the unit in violation, the code from the violation
// catalogue, what was found, the state citation and three flags.
EditPage {
    id: page

    readonly property alias codeField: eSuggestionField
    readonly property alias discoveredField: discoveredField
    readonly property alias mainLayout: mainLayout
    readonly property alias unitField: unitField

    implicitHeight: mainLayout.implicitHeight
    implicitWidth: mainLayout.implicitWidth

    GridLayout {
        id: mainLayout
        anchors.fill: parent
        anchors.margins: 5
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Unit*")
        }
        ComboBox {
            id: unitField
            Layout.fillWidth: true
            bindingProperty: "unit"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.unitsModel
            objectName: "unitField"
        }
        Label {
            text: qsTr("Violation Code")
        }
        SuggestionEditField {
            id: eSuggestionField
            Layout.fillWidth: true
            bindingProperty: "violationCode"
            bindingTarget: page.editModel
            expandEnabled: true
            objectName: "violationCodeField"

            model: SuggestionsListFilterModel {
                model: page.editModel.violationModel
                searchText: eSuggestionField.text
            }

            // Down opens the list of the codes the text matches (all of
            // them for an empty text).
            Keys.onDownPressed: {
                if (text === "")
                    model.showAll = true;
                openSuggestionList();
            }
            // A stored code the catalogue lacks shows as the bare code, so
            // the field does not look empty over a value it keeps.
            onItemIdChanged: bareCode.restart()
        }
        // After the field has shown the catalogue's text of the code.
        Timer {
            id: bareCode
            interval: 0

            onTriggered: {
                if (eSuggestionField.itemId !== "" && eSuggestionField.text === "")
                    eSuggestionField.text = eSuggestionField.itemId;
            }
        }
        Label {
            text: qsTr("Violation Category")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "violationCategory"
            bindingTarget: page.editModel
            maximumLength: 100
            objectName: "categoryField"
        }
        Label {
            text: qsTr("Violation Discovered*")
        }
        TextField {
            id: discoveredField
            Layout.fillWidth: true
            bindingProperty: "violationDiscovered"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 255
            objectName: "discoveredField"
        }
        Label {
            text: qsTr("State Citation Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "stateCitationNumber"
            bindingTarget: page.editModel
            maximumLength: 50
            objectName: "citationNumberField"
        }
        Label {
            text: qsTr("State Citation Result")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "stateCitationResult"
            bindingTarget: page.editModel
            maximumLength: 100
            objectName: "citationResultField"
        }
        Label {
            text: qsTr("IEP")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "iep"
            bindingTarget: page.editModel
            maximumLength: 50
            objectName: "iepField"
        }
        RowLayout {
            Layout.columnSpan: 2
            spacing: 10

            CheckBox {
                bindingProperty: "oos"
                bindingTarget: page.editModel
                objectName: "oosField"
                text: qsTr("OOS")
            }
            CheckBox {
                bindingProperty: "certify"
                bindingTarget: page.editModel
                objectName: "certifyField"
                text: qsTr("Certify")
            }
            CheckBox {
                bindingProperty: "postCrash"
                bindingTarget: page.editModel
                objectName: "postCrashField"
                text: qsTr("Post Crash")
            }
        }
    }
}

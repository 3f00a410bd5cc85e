import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing

// Pictures of the fields for a person to look at, taken only when
// FERROW_SCREENSHOTS names a folder (run under Xvfb, where the Imagine
// style draws its images; the command is in docs/screenshots.md): open search
// suggestions, the table pop-up, the missing-name dialog, and a form of a
// marked search field, an open suggestion field, a ZIP field and swatches.
TestCase {
    id: testCase
    function init() {
        if (SearchFixture.screenshotFolder() === "")
            skip("FERROW_SCREENSHOTS is not set");
    }
    function save(name) {
        wait(300);
        const path = SearchFixture.screenshotFolder() + "/" + name;
        grabImage(testCase.Window.window.contentItem).save(path);
    }
    function test_form() {
        marked.forceActiveFocus();
        zip.forceActiveFocus();
        type("60606");
        tryCompare(zip, "city", "Chicago", 5000);
        equipment.forceActiveFocus();
        type("re");
        tryVerify(() => findChild(equipment, "suggestionPopup").opened);
        save("fields.png");
        findChild(equipment, "suggestionPopup").close();
    }
    function test_nameDialog() {
        const component = Qt.createComponent("qrc:/qml/pages/orders/AbsentLocationNameDialog.qml");
        const dialog = createTemporaryObject(component, testCase, {
                "city": "Winslow",
                "state": "AZ",
                "zip": "86047",
                "country": "US"
            });
        dialog.open();
        tryCompare(dialog, "opened", true);
        save("namedialog.png");
        dialog.close();
    }
    function test_suggestions() {
        driver.forceActiveFocus();
        type("MA");
        tryVerify(() => findChild(driver, "suggestionPopup").opened, 5000);
        save("suggestions.png");
        findChild(driver, "suggestionPopup").close();
    }
    function test_tablePopup() {
        // The search button of an empty field lists every driver.
        lastName.openPopup();
        const popup = findChild(lastName, "tablePopup");
        tryVerify(() => popup.opened, 5000);
        tryVerify(() => findChild(popup.contentItem, "tableLoader").item && findChild(popup.contentItem, "tableLoader").item.tableModel.count > 0, 5000);
        save("tablepopup.png");
        popup.close();
    }
    function type(text) {
        for (const character of text)
            keyClick(character);
    }

    height: 700
    visible: true
    when: windowShown
    width: 1000

    SuggestionsListModel {
        id: types
        Component.onCompleted: {
            for (const entry of [["1", "Flatbed"], ["2", "Reefer"], ["3", "Dry van"], ["4", "Flat reefer"], ["5", "Reefer with a very long name that is cut off"]])
                addItem(entry[0], entry[1]);
        }
    }
    SuggestionsListFilterModel {
        id: typeFilter
        model: types
        searchText: equipment.text
    }
    Column {
        spacing: 12
        x: 20
        y: 20

        Label {
            text: "Driver (mandatory, left empty)"
        }
        SearchTextField {
            id: marked
            field: "fullName"
            mandatory: true
            table: "drivers"
            width: 260
        }
        Label {
            text: "ZIP, city, state and country"
        }
        Row {
            spacing: 8

            ZipTextField {
                id: zip
                width: 120
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: zip.city + ", " + zip.state + ", " + zip.country
            }
        }
        Label {
            text: "Colours: none, red, a colour name, disabled"
        }
        Row {
            spacing: 8

            ColorField {
                width: 30
            }
            ColorField {
                color: "#e9573f"
                width: 30
            }
            ColorField {
                color: "steelblue"
                width: 30
            }
            ColorField {
                color: "#3bafda"
                enabled: false
                width: 30
            }
        }
        Label {
            text: "Equipment type (open)"
        }
        SuggestionEditField {
            id: equipment
            expandEnabled: true
            model: typeFilter
            width: 260
        }
    }
    SearchTextField {
        id: driver
        field: "fullName"
        table: "drivers"
        width: 260
        x: 500
        y: 40
    }
    SearchTextField {
        id: lastName
        field: "lastName"
        table: "drivers"
        width: 260
        x: 720
        y: 640
    }
}

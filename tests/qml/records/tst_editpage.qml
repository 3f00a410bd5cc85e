import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils
import qml

// The base of record views: the read-only switch gives every control its
// own binding back, spares what is already read-only or has the right to
// stay enabled, and the page's height follows the current tab.
TestCase {
    id: testCase
    function test_heightFollowsTheCurrentTab() {
        const page = createTemporaryObject(tabbedPage, testCase);
        compare(page.implicitHeight, 110);
        page.stack.currentIndex = 1;
        compare(page.implicitHeight, 210);
        page.second.implicitHeight = 300;
        compare(page.implicitHeight, 310);
    }
    // A button that names a list of rights stays enabled on a read-only
    // page only when the user holds every one of them.
    function test_readOnlyButtonWithAListOfRights() {
        verify(RecordsFixture.signIn("custom@northwind.example.com"));
        try {
            verify(Rights.hasRight(Rights.DriverView));
            verify(!Rights.hasRight(Rights.DriverDelete));
            const page = createTemporaryObject(rightsPage, testCase);
            page.readOnly = true;
            verify(page.heldButton.enabled, "every right held");
            verify(!page.partlyButton.enabled, "one right lacking");
            verify(!page.emptyButton.enabled, "no right named");
            page.readOnly = false;
            verify(page.partlyButton.enabled);
        } finally {
            verify(RecordsFixture.signIn("admin@northwind.example.com"));
        }
    }
    function test_readOnlyGivesBindingsBack() {
        const page = createTemporaryObject(formPage, testCase);
        verify(page.box.enabled);
        page.readOnly = true;
        verify(!page.box.enabled);
        verify(page.field.readOnly);
        verify(!page.plainButton.enabled);
        verify(page.exemptButton.enabled);
        page.readOnly = false;
        verify(page.box.enabled);
        // The combo box follows its own expression again.
        page.allowed = false;
        verify(!page.box.enabled);
        page.allowed = true;
        verify(page.box.enabled);
        verify(!page.field.readOnly);
        // A field read-only by itself stays so.
        verify(page.locked.readOnly);
        page.readOnly = true;
        page.readOnly = false;
        verify(page.locked.readOnly);
    }

    height: 400
    visible: true
    when: windowShown
    width: 400

    QtObject {
        id: model

        property bool isNew: false
        property string itemId: "5"

        signal loaded
        signal modified
        signal saveEnabled(bool enabled)
        signal saved(bool success)
    }
    Component {
        id: formPage
        EditPage {
            property bool allowed: true
            readonly property alias box: box
            readonly property alias exemptButton: exemptButton
            readonly property alias field: field
            readonly property alias locked: locked
            readonly property alias plainButton: plainButton

            editModel: model

            Column {
                ComboBox {
                    id: box
                    enabled: parent.parent.allowed
                    model: ["One", "Two"]
                }
                TextField {
                    id: field
                }
                TextField {
                    id: locked
                    isReadOnly: true
                    readOnly: true
                }
                Button {
                    id: plainButton
                    text: "Plain"
                }
                Button {
                    id: exemptButton
                    alwaysEnabledOnReadOnly: true
                    text: "Exempt"
                }
            }
        }
    }
    Component {
        id: rightsPage
        EditPage {
            readonly property alias emptyButton: emptyButton
            readonly property alias heldButton: heldButton
            readonly property alias partlyButton: partlyButton

            editModel: model

            Column {
                Button {
                    id: heldButton
                    rights: [Rights.DriverView, Rights.DriverView]
                    text: "Held"
                }
                Button {
                    id: partlyButton
                    rights: [Rights.DriverView, Rights.DriverDelete]
                    text: "Partly"
                }
                Button {
                    id: emptyButton
                    rights: []
                    text: "Empty"
                }
            }
        }
    }
    Component {
        id: tabbedPage
        EditPage {
            readonly property alias second: second
            readonly property alias stack: stack

            editModel: model

            StackLayout {
                id: stack
                Item {
                    implicitHeight: 100
                }
                Item {
                    id: second
                    implicitHeight: 200
                }
            }
        }
    }
}

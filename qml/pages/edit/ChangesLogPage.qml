import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators
import qml

// One entry of the change log: who changed which record of which table,
// when and how, and the record's state before and after the change side
// by side, the differing lines marked. Only read: the window never saves.
EditPage {
    id: page

    readonly property alias actionField: actionField
    readonly property alias dateField: dateField
    readonly property alias diffView: diffView
    // How many draws were asked for, and how many of them the web page has
    // finished (each draw replaces the last).
    readonly property int draws: d.draws
    readonly property int drawsDone: d.drawsDone
    readonly property alias idField: idField
    readonly property alias itemIdField: itemIdField
    readonly property alias tableField: tableField
    readonly property alias userEmailField: userEmailField
    readonly property alias userField: userField

    // Draws the view from the entry's states; the model has made each a
    // body of a double-quoted script literal, so the page only adds quotes.
    function checkDiff() {
        ++d.draws;
        diffView.runJavaScript("diffUsingJS(\"" + page.editModel.before + "\", \"" + page.editModel.after + "\");", () => ++d.drawsDone);
    }

    analyticsName: "Changes Log"
    implicitHeight: grid.implicitHeight

    QtObject {
        id: d

        property int draws: 0
        // The signed-in user's id is a uint, a type qmllint does not know.
        // qmllint disable type
        readonly property var userId: Rights.userId
        // qmllint enable type
        property int drawsDone: 0
    }
    Connections {
        // Whichever of the entry and the difference page ends last draws.
        function onLoaded() {
            if (diffView.loadProgress === 100)
                page.checkDiff();
            else
                diffView.runDiff = true;
        }

        target: page.editModel
    }
    GridLayout {
        id: grid
        anchors.fill: parent
        columnSpacing: 10
        columns: 4

        Label {
            text: qsTr("ID")
        }
        TextField {
            id: idField
            Layout.fillWidth: true
            objectName: "idField"
            readOnly: true
            text: page.editModel.itemId
        }
        Label {
            text: qsTr("Date")
        }
        DateField {
            id: dateField
            Layout.fillWidth: true
            bindingProperty: "date"
            bindingTarget: page.editModel
            objectName: "dateField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Table")
        }
        TextField {
            id: tableField
            Layout.fillWidth: true
            bindingProperty: "table"
            bindingTarget: page.editModel
            noUpper: true
            objectName: "tableField"
        }
        Label {
            text: qsTr("Item ID")
        }
        TextField {
            id: itemIdField
            Layout.fillWidth: true
            bindingProperty: "itemID"
            bindingTarget: page.editModel
            objectName: "itemIdField"
        }
        Label {
            text: qsTr("User")
        }
        TextField {
            id: userField
            Layout.fillWidth: true
            bindingProperty: "user"
            bindingTarget: page.editModel
            noUpper: true
            objectName: "userField"
        }
        Label {
            text: qsTr("Action")
        }
        TextField {
            id: actionField
            Layout.fillWidth: true
            bindingProperty: "action"
            bindingTarget: page.editModel
            objectName: "actionField"
        }
        Label {
            text: qsTr("User Email")
            visible: userEmailField.visible
        }
        TextField {
            id: userEmailField
            Layout.fillWidth: true
            bindingProperty: "userEmail"
            bindingTarget: page.editModel
            noUpper: true
            objectName: "userEmailField"
            visible: d.userId === 0
        }
        Item {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: userEmailField.visible
        }
        ChangesLogDiffView {
            id: diffView
            Layout.columnSpan: 4
            Layout.fillHeight: true
            Layout.fillWidth: true
            objectName: "diffView"

            onPageLoaded: {
                if (diffView.runDiff)
                    page.checkDiff();
            }
        }
    }
}

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils

// The search form of the change log; closing it in any way applies it. The
// upper time bound includes its whole minute.
SearchDialog {
    id: root
    function setFilter() {
        const list = [];
        const add = condition => {
            if (condition !== "")
                list.push(condition);
        };
        add(fromField.filter);
        add(withSeconds(toField.filter));
        for (const field of [itemIdField, stateBeforeField, stateAfterField]) {
            field.formFilter();
            add(field.filter);
        }
        add(actionsField.filter);
        add(usersField.filter);
        add(tablesField.filter);
        updateFilterLog(grid);
        filter = HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, list);
    }
    // The condition with ":59" after its "yyyy-MM-dd h:mm" value.
    function withSeconds(condition) {
        const end = condition.indexOf("\"}}");
        return end < 0 ? condition : condition.slice(0, end) + ":59" + condition.slice(end);
    }

    height: 600
    objectName: "ChangesLogSearchDialog"
    preferedWidth: 350
    standardButtons: T.Dialog.Ok | T.Dialog.Reset
    title: qsTr("Search Changes Log")
    width: 350

    onClosed: setFilter()
    onOpened: fromField.forceActiveFocus()
    onReset: resetFilter(grid)

    GridLayout {
        id: grid
        columnSpacing: 10
        columns: 2
        rowSpacing: 5

        Label {
            text: qsTr("From")
        }
        Moment {
            id: fromField
            defaultComboBoxValue: HttpFilterFormatter.GreaterThanOrEqual
            objectName: "fromField"
            searchName: "timeStamp"
        }
        Label {
            text: qsTr("To")
        }
        Moment {
            id: toField
            defaultComboBoxValue: HttpFilterFormatter.LowerThanOrEqual
            // A day picked into the empty field ends the day.
            defaultDateFrom: new Date(2000, 0, 1, 23, 59)
            objectName: "toField"
            searchName: "timeStamp"
        }
        Label {
            text: qsTr("Users")
        }
        Choices {
            id: usersField
            objectName: "usersField"
            searchName: "userId"

            model: ChangesLogUsersModel {
            }
        }
        Label {
            text: qsTr("Actions")
        }
        Choices {
            id: actionsField
            objectName: "actionsField"
            searchName: "actionId"
            type: SqlTableColumn.ChangeLogAction
        }
        Label {
            text: qsTr("Tables")
        }
        Choices {
            id: tablesField
            objectName: "tablesField"
            searchName: "tableName"

            model: ChangesLogTablesModel {
            }
        }
        Label {
            text: qsTr("Item ID")
        }
        Search {
            id: itemIdField
            defaultComboBoxValue: HttpFilterFormatter.Equal
            objectName: "itemIdField"
            searchName: "itemID"
        }
        Label {
            text: qsTr("State Before")
        }
        Search {
            id: stateBeforeField
            objectName: "stateBeforeField"
            searchName: "stateBefore"
        }
        Label {
            text: qsTr("State After")
        }
        Search {
            id: stateAfterField
            objectName: "stateAfterField"
            searchName: "stateAfter"
        }
    }

    component Choices: MultiComboBoxSearch {
        Layout.fillWidth: true
        Layout.preferredWidth: 200
    }
    component Moment: DateSearch {
        Layout.fillWidth: true
        Layout.preferredWidth: 200
        showSelector: false
        type: "datetime"
        useJson: true
    }
    component Search: TextFieldSearch {
        Layout.fillWidth: true
        Layout.preferredWidth: 200
        defaultComboBoxValue: HttpFilterFormatter.Contains
        showSelector: false
        useJson: true
    }
}

import QtQuick
import QtTest
import ferrow.models
import ferrow.utils

TestCase {
    id: testCase
    function test_declaredItemsCountAndShow() {
        compare(actions.rowCount(), 3);
        compare(actions.displayText, "INSERT, DELETE");
        compare(actions.checkedValues(), ["I", "D"]);
        compare(actionsText.count, 0);
    }
    function test_orderGroupsFillAndRestoreTheStoredGroup() {
        Config.setLocalValue("OrderPlanningOrderGroups", "");
        const first = createTemporaryObject(orderGroups, testCase);
        tryVerify(() => first.rowCount() > 0);
        const groups = first.rowCount();
        compare(first.displayText, "");
        // Tick the demo group "Grain" (the row whose tick shows that name)
        // and keep the choice.
        let grainRow = -1;
        for (let r = 0; r < groups && grainRow < 0; ++r) {
            verify(first.setData(first.index(r, 0), true, 258));
            if (first.displayText === "Grain")
                grainRow = r;
            else
                verify(first.setData(first.index(r, 0), false, 258));
        }
        verify(grainRow >= 0, "the order group Grain");
        compare(first.displayText, "Grain");
        const grain = first.checkedValues()[0];
        verify(grain > 0);
        first.storeValues("OrderPlanningOrderGroups");
        compare(Config.getLocalValue("OrderPlanningOrderGroups"), String(grain));
        const second = createTemporaryObject(orderGroups, testCase);
        compare(second.rowCount(), 0);
        tryCompare(second, "displayText", "Grain");
        compare(second.rowCount(), groups);
        compare(second.checkedValues(), [grain]);
    }
    function test_tickingThroughTheModel() {
        verify(actions.setData(actions.index(1, 0), true, 258));
        compare(actions.displayText, "INSERT, UPDATE, DELETE");
        compare(actionsText.count, 1);
        actions.uncheckAll();
        compare(actions.displayText, "");
        compare(actionsText.count, 2);
    }

    name: "MultiSelect"

    // A fixed list as the change-log search declares it.
    MultiComboBoxModel {
        id: actions
        MultiComboBoxItem {
            checked: true
            name: "INSERT"
            value: "I"
        }
        MultiComboBoxItem {
            name: "UPDATE"
            value: "U"
        }
        MultiComboBoxItem {
            checked: true
            name: "DELETE"
            value: "D"
        }
    }
    SignalSpy {
        id: actionsText
        signalName: "displayTextChanged"
        target: actions
    }
    Component {
        id: orderGroups
        OrderGroupsModel {
            // As the planning page: restore once the rows are there.
            onModelReset: restoreValues("OrderPlanningOrderGroups")
        }
    }
}

import QtQuick
import QtTest
import ferrow.models
import ferrow.enums

TestCase {
    id: testCase
    function test_comboBoxListModelReadByRole() {
        const combo = Qt.createQmlObject("import ferrow.models; ComboBoxListModel {}", testCase);
        combo.addItem("Weekly", 1);
        combo.addItem("Monthly", "3", "red", 7);
        const valueRole = Qt.createQmlObject("import QtQml; import ferrow.models; QtObject { readonly property int role: ComboBoxListModel.ValueRole }", testCase).role;
        compare(valueRole, 258);
        compare(combo.rowCount(), 2);
        compare(combo.data(combo.index(0, 0), valueRole), 1);
        compare(combo.data(combo.index(1, 0), valueRole), "3");
        compare(combo.data(combo.index(1, 0), valueRole + 2), 7);
        combo.removeItem("3");
        compare(combo.rowCount(), 1);
        combo.destroy();
    }
    function test_enumerations() {
        compare(Recurring.Weekly, 1);
        compare(Recurring.OneTime, 4);
        compare(ChargesType.Reimbursement, 2);
        compare(PlanningCalendarHoursModel.EightHours, 3);
    }
    function test_lateReasonsFilterAsTheTextChanges() {
        compare(lateReasonFilter.rowCount(), 12);
        lateReasonFilter.searchText = "pick";
        compare(lateReasonFilter.rowCount(), 2);
        compare(lateReasonFilter.data(lateReasonFilter.index(0, 0), 257), "Insufficient Pick-up Time");
        compare(lateReasonFilter.data(lateReasonFilter.index(1, 0), 258), "AY");
        lateReasonFilter.searchText = "pick-up t";
        compare(lateReasonFilter.rowCount(), 1);
        lateReasonFilter.showAll = true;
        compare(lateReasonFilter.rowCount(), 12);
        compare(lateReasonFilter.getIndexById("BG"), 11);
        lateReasonFilter.searchText = "";
        verify(!lateReasonFilter.showAll);
        compare(lateReasonFilter.getNameById("B1"), "Consignee Closed");
    }
    function test_suggestionsDeclaredInQml() {
        suggestions.addItem("V", "Van");
        suggestions.addItem("R", "Reefer");
        compare(suggestions.rowCount(), 2);
        compare(suggestions.data(suggestions.index(1, 0), 258), "R");
    }

    name: "Lists"

    LateReasonListModel {
        id: lateReasons
    }
    SuggestionsListFilterModel {
        id: lateReasonFilter
        model: lateReasons
    }
    SuggestionsListModel {
        id: suggestions
    }
}

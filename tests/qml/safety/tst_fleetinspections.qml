import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The truck and trailer inspection pop-ups of their record pages: the
// reefer's service hours shown for its PM service only, and the type,
// date and comments a save needs.
SafetyTestCase {
    id: testCase

    // Opens the inspections pop-up of stored record `unit` of `owner` for a new inspection.
    function openPopup(owner, unit) {
        const page = open(owner, idOf(owner, "unitNumber", unit));
        const hosting = page.inspectionPopup;
        hosting.openRecord("0");
        tryVerify(() => hosting.opened && hosting.page.item !== null && !hosting.page.editModel.loading, 10000);
        return hosting.page;
    }
    function test_needsTypeDateComments(data) {
        // Demo: truck 101.
        const view = openPopup("trucks", "101");
        const model = view.editModel;
        model.type = data.type;
        model.comment = data.comment;
        if (!data.date)
            view.item.dateField.text = "";
        view.item.commentField.textChanged();
        view.save();
        compare(view.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("trucks/*/inspections", "POST"), 0);
    }
    function test_needsTypeDateComments_data() {
        return [{
                "tag": "blank type",
                "type": 0,
                "comment": "Checked",
                "date": true
            }, {
                "tag": "no comments",
                "type": 2,
                "comment": "",
                "date": true
            }, {
                "tag": "no date",
                "type": 2,
                "comment": "Checked",
                "date": false
            }];
    }
    function test_serviceHours() {
        // Demo: reefer trailer 5301.
        const view = openPopup("trailers", "5301");
        const field = view.item.serviceHoursField;
        verify(!field.visible);
        view.editModel.type = 4;
        verify(field.visible);
        view.editModel.type = 1;
        verify(!field.visible);
    }
}

import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components.dialogs

// The percent, distance-rate and detention dialogs: what each accepts and
// what it reports, products rounded to cents.
TestCase {
    id: testCase
    function cleanup() {
        for (const dialog of [percentDialog, distanceDialog, detentionDialog])
            dialog.close();
        percentSpy.clear();
        moneySpy.clear();
        detentionSpy.clear();
    }
    function okShown(dialog) {
        return (dialog.standardButtons & T.Dialog.Ok) !== 0;
    }
    function openDialog(dialog) {
        dialog.open();
        tryVerify(() => dialog.opened, 5000);
    }
    function test_detention(data) {
        detentionDialog.rate = 0;
        detentionDialog.hours = 0;
        openDialog(detentionDialog);
        detentionDialog.hoursField.text = data.hours;
        detentionDialog.rateField.text = data.rate;
        compare(okShown(detentionDialog), data.ok);
        detentionDialog.accept();
        compare(detentionSpy.count, data.reported === null ? 0 : 1);
        if (data.reported !== null)
            compare(detentionSpy.signalArguments[0][0], data.reported);
    }
    function test_detentionHoursForm() {
        openDialog(detentionDialog);
        const field = detentionDialog.hoursField;
        field.text = "";
        field.forceActiveFocus();
        for (const key of ["1", "2", "3"])
            keyClick(key);
        compare(field.text, "12", "three digits cannot be typed");
        keyClick(Qt.Key_Period);
        for (const key of ["5", "5", "5"])
            keyClick(key);
        compare(field.text, "12.55", "nor a third decimal");
    }
    function test_detention_data() {
        return [{
                "tag": "2.5 hours at 40",
                "hours": "2.5",
                "rate": "$40.00",
                "ok": true,
                "reported": 100
            }, {
                "tag": "12. read as 12",
                "hours": "12.",
                "rate": "$10.00",
                "ok": true,
                "reported": 120
            }, {
                "tag": "rounded to cents",
                "hours": "1.25",
                "rate": "$10.33",
                "ok": true,
                "reported": 12.91
            }, {
                "tag": "empty hours",
                "hours": "",
                "rate": "$40.00",
                "ok": false,
                "reported": null
            }, {
                "tag": "hours 0 and no rate",
                "hours": "0",
                "rate": "",
                "ok": true,
                "reported": null
            }];
    }
    function test_distanceRate(data) {
        distanceDialog.rate = 0;
        distanceDialog.distance = 0;
        openDialog(distanceDialog);
        distanceDialog.rateField.text = data.rate;
        distanceDialog.distanceField.text = data.distance;
        compare(okShown(distanceDialog), data.ok);
        distanceDialog.accept();
        compare(moneySpy.count, data.reported === null ? 0 : 1);
        if (data.reported !== null)
            compare(moneySpy.signalArguments[0][0], data.reported);
    }
    function test_distanceRate_data() {
        return [{
                "tag": "1.25 x 123.456",
                "rate": "$1.25",
                "distance": "123.456",
                "ok": true,
                "reported": 154.32
            }, {
                "tag": "2.35 x 100.333 rounded",
                "rate": "$2.35",
                "distance": "100.333",
                "ok": true,
                "reported": 235.78
            }, {
                "tag": "empty rate: nothing",
                "rate": "",
                "distance": "100",
                "ok": true,
                "reported": null
            }, {
                "tag": "distance not acceptable",
                "rate": "$2.00",
                "distance": "-5",
                "ok": false,
                "reported": null
            }];
    }
    function test_percent(data) {
        percentDialog.percent = 0;
        openDialog(percentDialog);
        percentDialog.field.text = data.text;
        compare(okShown(percentDialog), data.ok);
        percentDialog.accept();
        compare(percentSpy.count, data.ok ? 1 : 0);
        if (data.ok)
            compare(percentSpy.signalArguments[0][0], data.reported);
    }
    function test_percent_data() {
        return [{
                "tag": "0 is reported",
                "text": "0",
                "ok": true,
                "reported": 0
            }, {
                "tag": "12.5",
                "text": "12.5",
                "ok": true,
                "reported": 12.5
            }, {
                "tag": "100.00",
                "text": "100.00",
                "ok": true,
                "reported": 100
            }, {
                "tag": "101 refused",
                "text": "101",
                "ok": false
            }, {
                "tag": "empty",
                "text": "",
                "ok": false
            }];
    }

    height: 400
    name: "AmountDialogs"
    visible: true
    when: windowShown
    width: 600

    PercentDialog {
        id: percentDialog
        title: "Enter percent..."
    }
    DistanceRateDialog {
        id: distanceDialog
        title: "Enter distance and rate..."
    }
    DetentionDialog {
        id: detentionDialog
        title: "Enter hours and rate"
    }
    SignalSpy {
        id: percentSpy
        signalName: "percentAccepted"
        target: percentDialog
    }
    SignalSpy {
        id: moneySpy
        signalName: "money"
        target: distanceDialog
    }
    SignalSpy {
        id: detentionSpy
        signalName: "detentionAccepted"
        target: detentionDialog
    }
}

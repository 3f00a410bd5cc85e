import QtQuick
import QtTest
import ferrow.components.dialogs

// The pay dialogs of the settlement tables on their own: the amounts they
// work out, what reopening resets, and when OK and Enter accept.
TestCase {
    id: testCase
    function cleanup() {
        miles.close();
        gross.close();
        flat.close();
        milesAccepted.clear();
        flatAccepted.clear();
    }
    function openMiles(distance) {
        miles.totalDistance = distance;
        miles.open();
        tryVerify(() => miles.opened);
    }
    function test_flatSalaryReadsTheTypedUnits() {
        flat.units = 1;
        flat.rate = 900;
        flat.open();
        tryVerify(() => flat.opened);
        compare(flat.moneyField.text, "$900.00");
        verify(flat.unitsField.activeFocus, "the units take the focus");
        flat.unitsField.text = "2";
        flat.accept();
        compare(flatAccepted.count, 1);
        compare(flatAccepted.signalArguments[0][1], 900);
        compare(flatAccepted.signalArguments[0][2], 2);
        compare(flatAccepted.signalArguments[0][0], 900);
    }
    function test_grossPayPercent() {
        gross.totalGross = 800;
        gross.open();
        tryVerify(() => gross.opened);
        compare(gross.percentField.text, "");
        verify(gross.percentField.activeFocus);
        gross.percentField.text = "12.5";
        fuzzyCompare(gross.distribute, 100, 1e-9);
        compare(gross.distributeField.text, "$100.00");
        gross.close();
        gross.open();
        tryVerify(() => gross.opened);
        compare(gross.percentField.text, "");
        compare(gross.distribute, 0);
    }
    function test_milesDistribute(data) {
        openMiles(123.456);
        miles[data.first].text = data.firstText;
        miles[data.second].text = data.secondText;
        compare(miles.distributeField.text, "$71.73");
        fuzzyCompare(miles.distribute, 71.728, 1e-9);
    }
    function test_milesDistribute_data() {
        return [{
                "tag": "rate first",
                "first": "ratePerMileField",
                "firstText": "0.50",
                "second": "fixedChargeField",
                "secondText": "10"
            }, {
                "tag": "fixed charge first",
                "first": "fixedChargeField",
                "firstText": "10",
                "second": "ratePerMileField",
                "secondText": "0.50"
            }];
    }
    function test_milesEnterNeedsAnAmount() {
        openMiles(0);
        miles.ratePerMileField.forceActiveFocus();
        miles.ratePerMileField.text = "0.50";
        keyClick(Qt.Key_Return);
        compare(milesAccepted.count, 0, "nothing to charge");
        verify(miles.visible);
        miles.totalDistance = 10;
        miles.ratePerMileField.text = "0.5";
        keyClick(Qt.Key_Return);
        compare(milesAccepted.count, 1);
    }
    function test_milesFixedChargeWaitsForARate() {
        openMiles(100);
        miles.fixedChargeField.text = "10";
        compare(miles.distribute, 0);
        compare(miles.distributeField.text, "$");
        miles.ratePerMileField.text = "1";
        fuzzyCompare(miles.distribute, 110, 1e-9);
        // Clearing the rate leaves the fixed charge alone.
        miles.ratePerMileField.text = "";
        fuzzyCompare(miles.distribute, 10, 1e-9);
    }
    function test_milesReopensFromZero() {
        openMiles(50);
        miles.ratePerMileField.text = "2";
        miles.ratePerMileField.highlightMandatory = true;
        miles.accept();
        tryVerify(() => !miles.visible);
        openMiles(50);
        compare(miles.fixedChargeField.text, "$0.00");
        compare(miles.ratePerMileField.text, "$");
        compare(miles.distributeField.text, "$");
        verify(!miles.ratePerMileField.highlightMandatory);
        verify(miles.ratePerMileField.activeFocus, "the rate takes the focus");
    }

    height: 600
    name: "SettlementDialogs"
    when: windowShown
    width: 800

    MilesChargeDialog {
        id: miles
    }
    GrossPayChargeDialog {
        id: gross
    }
    FlatSalaryDialog {
        id: flat
    }
    SignalSpy {
        id: milesAccepted
        signalName: "accepted"
        target: miles
    }
    SignalSpy {
        id: flatAccepted
        signalName: "moneyAccepted"
        target: flat
    }
}

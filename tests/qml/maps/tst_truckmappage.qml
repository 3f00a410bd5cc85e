import QtQuick
import QtTest
import ferrow.testing

// The truck map against the local service: the trucks' markers follow the
// list's check boxes and the trucks' new positions after the (scaled)
// five-minute reload; the check menu waits for an empty search.
TestCase {
    id: testCase

    property var page: null
    readonly property Component pageComponent: Qt.createComponent("qrc:/qml/pages/TruckMapPage.qml")

    function cleanupTestCase() {
        if (page)
            page.destroy();
    }
    function evaluate(script) {
        let result;
        let done = false;
        page.webMap.view.runJavaScript(script, value => {
                result = value;
                done = true;
            });
        tryVerify(() => done, 10000);
        return result;
    }
    function initTestCase() {
        signedIn.clear();
        MapsTest.signIn("admin@northwind.example.com");
        signedIn.wait(30000);
        compare(pageComponent.status, Component.Ready, pageComponent.errorString());
        page = pageComponent.createObject(testCase, {
                "width": 1100,
                "height": 600
            });
        verify(page);
        waitIdle();
        verify(page.refreshTimer.running, "the first load plans the reload");
        // The reload (scaled to 3 s) checks every truck again and makes
        // the rows anew: the cases of the check boxes run without it.
        page.refreshTimer.stop();
    }
    function markerAt(unit) {
        return evaluate("(function (m) { return m ? [m.getLatLng().lat, m.getLatLng().lng] : null; })(markersMap[" + JSON.stringify(unit) + "])");
    }
    function markerShown(unit) {
        const name = JSON.stringify(unit);
        return evaluate("markersMap[" + name + "] !== undefined && googleMap.hasLayer(markersMap[" + name + "])");
    }
    function rowOf(unit) {
        const list = page.trucksList;
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i);
            if (row && row.text === unit)
                return row;
        }
        return null;
    }
    function test_a_uncheckingHidesTheMarker() {
        // The active trucks: 105 is not.
        verify(rowOf("102"), "truck 102 in the list");
        verify(!rowOf("105"), "the inactive truck 105 is left out");
        const row = rowOf("101");
        verify(row, "truck 101 in the list");
        tryVerify(() => markerShown("101"), 10000);
        row.toggled(); // the row's check box clicked
        tryVerify(() => !markerShown("101"), 10000);
        verify(!rowOf("101").checked);
        verify(markerShown("102"), "the other trucks stay");
        rowOf("101").toggled();
        tryVerify(() => markerShown("101"), 10000);
    }
    function test_b_drawerWaitsForAnEmptySearch() {
        const all = page.trucksList.count;
        verify(page.drawerButton.enabled);
        page.searchField.text = "106";
        verify(!page.drawerButton.enabled);
        tryCompare(page.trucksList, "count", 1);
        page.searchField.text = "";
        verify(page.drawerButton.enabled);
        compare(page.trucksList.count, all);
    }
    function test_c_aMovedTruckAppearsAtItsNewPlace() {
        const row = rowOf("102");
        verify(row, "truck 102 in the list");
        moved.clear();
        MapsTest.moveTruck(row.itemId, 44.9778, -93.265, "Minneapolis, MN");
        moved.wait(10000);
        page.refreshTimer.start();
        reloaded.clear();
        reloaded.wait(30000);
        waitIdle();
        tryVerify(() => {
                const at = markerAt("102");
                return !!at && Math.abs(at[0] - 44.9778) < 1e-6 && Math.abs(at[1] + 93.265) < 1e-6;
            }, 15000);
        compare(rowOf("102").extraText, "Minneapolis, MN");
        verify(page.refreshTimer.running, "the next reload is planned");
    }
    function waitIdle() {
        tryVerify(() => !page.trucksMapModel.processing && !page.webMap.processing && page.trucksList.count > 0, 30000);
    }

    height: 600
    name: "TruckMapPage"
    when: windowShown
    width: 1100

    SignalSpy {
        id: signedIn
        signalName: "ready"
        target: MapsTest
    }
    SignalSpy {
        id: moved
        signalName: "moved"
        target: MapsTest
    }
    SignalSpy {
        id: reloaded
        signalName: "displayMap"
        target: testCase.page ? testCase.page.trucksMapModel : null
    }
}

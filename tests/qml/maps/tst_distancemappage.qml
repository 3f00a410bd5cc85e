import QtQuick
import QtTest
import ferrow.testing

// The distance calculator against the local service: the route follows the
// places, the fuel follows the slider, the toll rows follow the provider.
TestCase {
    id: testCase

    property var page: null
    readonly property Component pageComponent: Qt.createComponent("qrc:/qml/pages/DistanceMapPage.qml")

    function addPlace(name, lat, lng) {
        page.locationsModel.addLocation("", name, "IL", "", "US", lat, lng, name, name + ", US");
    }
    function openPage() {
        compare(pageComponent.status, Component.Ready, pageComponent.errorString());
        page = createTemporaryObject(pageComponent, testCase, {
                "width": 700,
                "height": 500
            });
        verify(page);
        finished.target = page.webMap;
        finished.clear();
    }
    function signIn(email) {
        signedIn.clear();
        MapsTest.signIn(email);
        signedIn.wait(30000);
    }
    function test_a_theRouteFollowsThePlaces() {
        signIn("admin@northwind.example.com");
        openPage();
        addPlace("Chicago", 41.8781, -87.6298);
        // Time in which the web map would have computed a route: it passes
        // on purpose (the map tells of a route, not of computing none).
        wait(200);
        compare(finished.count, 0, "one place computes nothing");
        compare(page.locationsList.count, 1);
        addPlace("Joliet", 41.525, -88.0817);
        finished.wait(30000);
        const twoPlaces = page.webMap.totalDistance;
        verify(twoPlaces > 0);
        compare(page.totalMilesText, twoPlaces.toLocaleString(Qt.locale(), "f", 3));
        addPlace("Peoria", 40.6936, -89.589);
        finished.wait(30000);
        const threePlaces = page.webMap.totalDistance;
        verify(threePlaces > twoPlaces);
        const first = page.locationsList.itemAtIndex(0);
        verify(first.distanceText !== "", "the miles to the next place");
        verify(page.locationsList.itemAtIndex(2).lastItem);
        compare(page.locationsList.itemAtIndex(2).distanceText, "");

        // Deleting the middle place clears the map and routes Chicago - Peoria.
        finished.clear();
        page.locationsList.itemAtIndex(1).deleteClicked();
        compare(page.locationsList.count, 2);
        finished.wait(30000);
        verify(page.webMap.totalDistance > 0);
        verify(Math.abs(page.webMap.totalDistance - threePlaces) > 0.001);
        compare(page.webMap.pointsDistance.length, 1);
    }
    function test_b_fuel() {
        openPage();
        compare(page.fuel(110, 5.5).toLocaleString(Qt.locale(), "f", 3), "20.000");
        page.mpgSlider.value = 0;
        compare(page.fuelText, "0.000");
        verify(!page.tollRowsShown, "no tolls from this provider");
    }
    function test_c_tollRowsWithTolls() {
        signIn("dispatch@bluecanyon.example.com");
        openPage();
        verify(page.tollRowsShown);
    }

    height: 500
    name: "DistanceMapPage"
    when: windowShown
    width: 700

    SignalSpy {
        id: signedIn
        signalName: "ready"
        target: MapsTest
    }
    SignalSpy {
        id: finished
        signalName: "finished"
    }
}

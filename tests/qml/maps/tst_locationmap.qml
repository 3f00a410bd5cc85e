import QtQuick
import QtPositioning
import QtTest
import ferrow.components

// The map of one place: its pin only at a valid coordinate, its load
// errors in its banner.
TestCase {
    id: testCase
    function pinShown(map) {
        let result;
        let done = false;
        map.view.runJavaScript("pinShown()", value => {
                result = value;
                done = true;
            });
        tryVerify(() => done, 10000);
        return result;
    }
    function test_errorsShowInTheBanner() {
        const map = createTemporaryObject(mapComponent, testCase);
        map.errorString = "The map could not be loaded.";
        compare(map.notifier.text, "The map could not be loaded.");
    }
    function test_pinOnlyAtAValidCoordinate() {
        const map = createTemporaryObject(mapComponent, testCase);
        verify(map);
        tryVerify(() => map.loaded, 30000);
        compare(map.zoomLevel, 17);
        verify(!pinShown(map));
        map.pinCoordinate = QtPositioning.coordinate(41.8781, -87.6298);
        tryVerify(() => pinShown(map), 10000);
        map.pinCoordinate = QtPositioning.coordinate();
        tryVerify(() => !pinShown(map), 10000);
        compare(map.plugin.name, "osm");
        compare(map.plugin.parameters["osm.useragent"], Qt.application.name);
    }

    height: 400
    name: "LocationMap"
    when: windowShown
    width: 400

    Component {
        id: mapComponent
        Map {
            anchors.fill: parent
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components
import ferrow.testing

TestCase {
    id: testCase
    function test_errorPageShowsFileAndText() {
        const page = createTemporaryObject(errorPageComponent, testCase);
        page.showError("report.xyz", "Unsupported type of file!");
        const label = page.contentItem.children[0];
        compare(label.text, "report.xyz\nUnsupported type of file!");
        compare(label.font.pixelSize, 14);
        compare(page.implicitWidth, 800);
        compare(page.implicitHeight, 600);
    }
    function test_pageDefaults() {
        const page = createTemporaryObject(pageComponent, testCase);
        compare(page.maximumWidth, 16777215);
        compare(page.maximumHeight, 16777215);
        compare(page.analyticsName, "");
    }
    function test_pageSize(data) {
        const page = createTemporaryObject(pageComponent, testCase, {
                "preferredWidth": data.preferred,
                "preferredHeight": data.preferred,
                "minimumWidth": data.minimum,
                "minimumHeight": data.minimum
            });
        compare(page.implicitWidth, data.size);
        compare(page.implicitHeight, data.size);
    }
    function test_pageSize_data() {
        return [{
                "tag": "nothing set",
                "preferred": -1,
                "minimum": 0,
                "size": 200
            }, {
                "tag": "preferred",
                "preferred": 500,
                "minimum": 300,
                "size": 500
            }, {
                "tag": "minimum above preferred",
                "preferred": 100,
                "minimum": 300,
                "size": 300
            }];
    }
    function test_screenViews(data) {
        const before = TestSession.reportedPlaces().length;
        createTemporaryObject(data.component, testCase, {
                "analyticsName": data.analyticsName,
                "visible": data.visible,
                "title": "Drivers"
            });
        compare(TestSession.reportedPlaces().slice(before), data.places);
    }
    function test_screenViews_data() {
        return [{
                "tag": "list page",
                "component": pageComponent,
                "analyticsName": "Drivers",
                "visible": true,
                "places": ["Drivers"]
            }, {
                "tag": "page without a name",
                "component": pageComponent,
                "analyticsName": "",
                "visible": true,
                "places": []
            }, {
                "tag": "hidden page",
                "component": pageComponent,
                "analyticsName": "Drivers",
                "visible": false,
                "places": []
            }, {
                "tag": "page with its own record model",
                "component": recordPageComponent,
                "analyticsName": "Order",
                "visible": true,
                "places": []
            }];
    }

    height: 700
    name: "Pages"
    visible: true
    when: windowShown
    width: 900

    Component {
        id: pageComponent
        Page {
        }
    }
    Component {
        id: recordPageComponent
        Page {
            property QtObject editModel: null
        }
    }
    Component {
        id: errorPageComponent
        ErrorPage {
        }
    }
}

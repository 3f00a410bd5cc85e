import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components

TestCase {
    id: testCase

    // A 4 x 2 picture.
    readonly property string picture: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAEElEQVR4nGM4IScHRwzIHABvCgghBqXSdgAAAABJRU5ErkJggg=="

    function initialsOf(icon) {
        for (let i = 0; i < icon.children.length; ++i) {
            const child = icon.children[i];
            if (child instanceof Text)
                return child;
        }
        return null;
    }
    function lockTimer(button) {
        for (let i = 0; i < button.data.length; ++i) {
            if (button.data[i] instanceof Timer)
                return button.data[i];
        }
        return null;
    }
    function make(component, properties) {
        const object = createTemporaryObject(component, testCase, properties || {});
        verify(object);
        return object;
    }
    function test_clickIsPassedOn() {
        const wrapper = make(toolTipButtonComponent, {
                "iconName": "next",
                "color": 1
            });
        const clicks = make(spyComponent, {
                "target": wrapper,
                "signalName": "buttonClicked"
            });
        mouseClick(wrapper);
        compare(clicks.count, 1);
        compare(wrapper.data[1].icon.name, "next");
        compare(wrapper.implicitWidth, wrapper.data[1].implicitWidth);
    }
    function test_closeCross() {
        const popup = make(popupComponent, {
                "closeButtonVisible": true,
                "x": 10,
                "y": 10
            });
        popup.open();
        tryCompare(popup, "opened", true);
        const cross = popup.contentItem.childAt(popup.contentItem.width - 5, 5);
        verify(cross);
        verify(cross.visible);
        mouseClick(cross);
        tryCompare(popup, "visible", false);
    }
    function test_delayButtonIsEnabledAgainAfterTheDelay() {
        const button = make(delayComponent);
        mouseClick(button);
        verify(!button.enabled);
        tryCompare(button, "enabled", true);
        button.enabledWhen = false;
        verify(!button.enabled, "follows enabledWhen after the delay");
    }
    function test_delayButtonStartsDisabledWhenItsPageSaysSo() {
        const button = make(delayComponent, {
                "enabledWhen": false
            });
        verify(!button.enabled);
        button.enabledWhen = true;
        verify(button.enabled);
    }
    function test_delayButtonStaysDisabledUntilEnabledWhen() {
        const button = make(delayComponent);
        const lockEnded = make(spyComponent, {
                "target": lockTimer(button),
                "signalName": "triggered"
            });
        mouseClick(button);
        button.enabledWhen = false;
        lockEnded.wait();
        verify(!button.enabled);
        button.enabledWhen = true;
        verify(button.enabled);
    }

    // ---- ButtonWithToolTip
    function test_disabledButtonShowsTheToolTipAtOnce() {
        const wrapper = make(toolTipButtonComponent, {
                "buttonEnabled": false
            });
        const tip = wrapper.data[0];
        mouseMove(wrapper, 5, 5);
        verify(tip.visible, "no delay");
        compare(tip.text, "Sends it");
        mouseMove(testCase, testCase.width - 5, testCase.height - 5);
        verify(!tip.visible);
    }
    function test_enabledButtonShowsItsOwnToolTip() {
        const wrapper = make(toolTipButtonComponent);
        mouseMove(wrapper, 5, 5);
        verify(!wrapper.data[0].visible);
        const button = wrapper.data[1];
        let ownTip = null;
        for (let i = 0; i < button.data.length; ++i) {
            if (button.data[i].toolTipShown !== undefined)
                ownTip = button.data[i].item;
        }
        tryCompare(ownTip, "visible", true);
    }
    function test_initials(data) {
        const icon = make(iconComponent, {
                "name": data.name
            });
        compare(initialsOf(icon).text, data.text);
        verify(initialsOf(icon).visible);
    }
    function test_initialsColour(data) {
        const icon = make(iconComponent, {
                "name": "Ann Lee",
                "color": data.color
            });
        compare(initialsOf(icon).color, Qt.color(data.text));
    }
    function test_initialsColour_data() {
        return [{
                "tag": "white icon",
                "color": "white",
                "text": "#0d98da"
            }, {
                "tag": "dark icon",
                "color": "#374486",
                "text": "#ffffff"
            }];
    }

    // ---- Icon
    function test_initials_data() {
        return [{
                "tag": "three words",
                "name": "Mary Ann Smith",
                "text": "MA"
            }, {
                "tag": "one word",
                "name": "Cher",
                "text": "C"
            }, {
                "tag": "empty",
                "name": "",
                "text": "?"
            }];
    }
    function test_pictureHidesTheInitials() {
        const icon = make(iconComponent, {
                "name": "Ann Lee"
            });
        icon.source = picture;
        verify(!initialsOf(icon).visible);
        const image = icon.children[0];
        compare(image.width, 40);
        compare(image.height, 20);
        icon.source = undefined;
        verify(initialsOf(icon).visible);
    }

    // ---- Popup

    // This Qt keeps in-window pop-ups inside by itself and reports the
    // position it drew them at; the pop-up's own rule changes nothing then.
    function test_popupAboveTheWindowIsDrawnFromItsTop() {
        const popup = make(popupComponent, {
                "x": 40,
                "y": -50
            });
        popup.open();
        tryCompare(popup, "opened", true);
        const overlay = popup.Overlay.overlay;
        compare(popup.contentItem.mapToItem(overlay, 0, 0).y, popup.topPadding);
        compare(popup.contentItem.mapToItem(overlay, 0, 0).x, 40 + popup.leftPadding);
        popup.y = 20;
        compare(popup.contentItem.mapToItem(overlay, 0, 0).y, 20 + popup.topPadding);
    }
    function test_popupLeftOfTheWindowIsMovedIn() {
        const popup = make(popupComponent, {
                "x": -30,
                "y": 10
            });
        popup.open();
        tryCompare(popup, "opened", true);
        compare(popup.contentItem.mapToItem(popup.Overlay.overlay, 0, 0).x, popup.leftPadding);
    }
    function test_popupPastTheRightAndBottomEdgesIsNotMoved() {
        const popup = make(popupComponent, {
                "x": testCase.width - 20,
                "y": testCase.height - 20
            });
        popup.open();
        tryCompare(popup, "opened", true);
        const position = popup.contentItem.mapToItem(popup.Overlay.overlay, 0, 0);
        compare(position.x, testCase.width - 20 + popup.leftPadding);
        compare(position.y, testCase.height - 20 + popup.topPadding);
    }
    function test_popupRecordsTheScreenPathOfItsPage() {
        const page = make(pageComponent);
        const popup = make(popupComponent, {
                "parent": page
            });
        popup.open();
        tryCompare(popup, "opened", true);
        compare(page.parentAnalyticName, "Drivers/Comments");
    }

    // ---- ButtonWithDelay
    function test_twoQuickClicksGiveOneClick() {
        const button = make(delayComponent, {
                "interval": 100000
            });
        const clicks = make(spyComponent, {
                "target": button,
                "signalName": "clicked"
            });
        mouseClick(button);
        mouseClick(button);
        compare(clicks.count, 1);
        verify(!button.enabled);
    }

    height: 400
    name: "Variants"
    visible: true
    when: windowShown
    width: 600

    Component {
        id: popupComponent
        Popup {
            height: 80
            width: 120
        }
    }
    Component {
        id: iconComponent
        Icon {
            height: 40
            width: 40
        }
    }
    Component {
        id: delayComponent
        ButtonWithDelay {
            text: "Save"
        }
    }
    Component {
        id: toolTipButtonComponent
        ButtonWithToolTip {
            text: "Send"
            toolTipText: "Sends it"
        }
    }

    // Stands in for a record page around a pop-up.
    Component {
        id: pageComponent
        Item {
            property string analyticsName: "Drivers"
            property string parentAnalyticName: ""
            property string tabAnalyticsName: "Comments"

            height: 300
            width: 300
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}

import QtQuick
import QtQuick.Controls
import ferrow.components
import ferrow.models

// The date and time fields: an open calendar, a marked date field, the open
// time picker and the opening-hours card with one wrong day.
ApplicationWindow {
    id: window
    function find(item, name) {
        const children = item.data;
        if (!children)
            return null;
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (child.objectName === name)
                return child;
            const inner = find(child, name);
            if (inner)
                return inner;
        }
        return null;
    }

    height: 760
    title: "Dates"
    visible: true
    width: 1000

    Component.onCompleted: {
        calendarField.openCalendar();
        find(timeField, "timePicker").prepare("09:40");
        find(timeField, "timePicker").open();
        hours.load([{
                    "weekDay": "Monday",
                    "openTime": "08:00",
                    "closeTime": "17:00"
                }, {
                    "weekDay": "Wednesday",
                    "openTime": "17:00",
                    "closeTime": "09:00"
                }, {
                    "weekDay": "Friday",
                    "openTime": "9:00",
                    "closeTime": "15:30"
                }]);
    }

    Page {
        anchors.fill: parent
    }
    DateField {
        id: calendarField
        date: new Date(2026, 4, 14)
        width: 220
        x: 60
        y: 330
    }
    DateField {
        highlightMandatory: true
        mandatory: true
        width: 220
        x: 60
        y: 400
    }
    TimeField {
        id: timeField
        timeValue: "09:40"
        width: 220
        x: 340
        y: 330
    }
    LocationOpenHoursModel {
        id: hours
    }
    OpenHoursCard {
        model: hours
        width: 400
        x: 590
        y: 20
    }
}

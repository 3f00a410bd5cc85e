import QtQml
import QtQuick
import QtQml.Models
import QtQuick.Window
import QtQuick.Controls as T
import "DateDays.js" as DateDays

// The month calendar of the date field's pop-up: one month at a time, the
// arrows step a month, the month name and the year open lists to jump, a
// click on an allowed day selects it. Dates are compared by calendar day,
// each cell's day taken at local midnight (DateDays.fixDate).
Rectangle {
    id: root

    property int cellSize: 30
    property var maximumDate: DateDays.fixDate(new Date(2200, 12, 31))
    property var minimumDate: DateDays.fixDate(new Date(1800, 12, 31))
    property var selectedDate: DateDays.today()
    property color selectedDateColor: "#4fc1e9"

    signal dateSelected

    // Sets the time of date to midnight, in place, and returns it.
    function dateWithoutTime(date) {
        date.setHours(0, 0, 0, 0);
        return date;
    }
    function dayNumber(date) {
        return dateWithoutTime(new Date(date)).getTime();
    }
    // A range set while the selector is made needs no reset: the view
    // takes the model once, when it is complete.
    function resetModel() {
        if (!calendar.ready)
            return;
        calendar.resetting = true;
        calendar.resetting = false;
        calendar.goToLastPickedDate();
    }
    function setCurrentDate() {
        selectedDate = new Date(calendar.currentYear, calendar.currentMonth, calendar.currentDay);
        dateSelected();
    }

    border.color: "#ddd"
    border.width: 1
    clip: true
    height: 250
    width: 240

    onSelectedDateChanged: {
        const date = new Date(selectedDate);
        if (isNaN(date.getTime()))
            return;
        calendarModel.setYear(date.getFullYear());
        calendarModel.setMonth(date.getMonth());
    }

    T.CalendarModel {
        id: calendarModel

        readonly property var first: new Date(root.minimumDate)
        readonly property var last: new Date(root.maximumDate)

        function decrementMonth() {
            if (calendar.currentYear === first.getFullYear() && calendar.currentMonth === first.getMonth())
                return;
            if (calendar.currentMonth === 0) {
                calendar.currentMonth = 11;
                calendar.currentYear -= 1;
            } else {
                calendar.currentMonth -= 1;
            }
            calendar.goToLastPickedDate();
        }
        function getCurrentModelIndex() {
            return indexOf(calendar.currentYear, calendar.currentMonth);
        }
        function incrementMonth() {
            if (calendar.currentYear === last.getFullYear() && calendar.currentMonth === last.getMonth())
                return;
            if (calendar.currentMonth === 11) {
                calendar.currentMonth = 0;
                calendar.currentYear += 1;
            } else {
                calendar.currentMonth += 1;
            }
            calendar.goToLastPickedDate();
        }
        function setMonth(newMonth) {
            if (calendar.currentYear === first.getFullYear() && newMonth < first.getMonth())
                return;
            if (calendar.currentYear === last.getFullYear() && newMonth > last.getMonth())
                return;
            calendar.currentMonth = newMonth;
            calendar.goToLastPickedDate();
        }
        function setYear(newYear) {
            if (newYear < first.getFullYear() || newYear > last.getFullYear())
                return;
            calendar.currentYear = newYear;
            calendar.goToLastPickedDate();
        }

        // qmllint disable type
        from: root.minimumDate
        to: root.maximumDate

        // qmllint enable type
        onFromChanged: root.resetModel()
        onToChanged: root.resetModel()
    }
    ListView {
        id: calendar

        property int currentDay: new Date().getDate()
        property int currentMonth: new Date().getMonth()
        property int currentYear: new Date().getFullYear()
        readonly property var months: ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"]
        property bool ready: false
        property bool resetting: false

        function goToLastPickedDate() {
            const index = calendarModel.getCurrentModelIndex();
            if (index >= 0 && index < count)
                positionViewAtIndex(index, ListView.Center);
        }

        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.top: parent.top
        anchors.topMargin: 5
        // Only the page shown is made: the view never scrolls by itself.
        cacheBuffer: 0
        height: 250
        interactive: false
        // Pages are made only while the selector is shown: a date field
        // makes its selector at once, and most are never opened.
        model: ready && root.visible && !resetting ? calendarModel : null
        objectName: "monthView"
        orientation: ListView.Horizontal
        snapMode: ListView.SnapToItem
        spacing: root.cellSize

        // Pages, cells and rows reach the selector by its ids.
        // qmllint disable unqualified
        delegate: Item {
            id: page

            required property int month
            required property int year

            height: 210
            width: 210

            Item {
                id: title
                height: 25
                width: parent.width

                Button {
                    id: previousButton
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    height: 25
                    objectName: "previousButton"
                    width: 35

                    contentItem: Image {
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/images/previous.png"
                    }

                    onClicked: calendarModel.decrementMonth()
                }
                Row {
                    anchors.left: previousButton.right
                    anchors.leftMargin: 30
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0

                    Item {
                        height: 25
                        width: monthTitle.width + monthArrow.width

                        T.Label {
                            id: monthTitle
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 13
                            horizontalAlignment: Text.AlignRight
                            objectName: "monthTitle"
                            text: calendar.months[page.month]
                            textFormat: Text.PlainText
                            width: 35
                        }
                        Image {
                            id: monthArrow
                            anchors.left: monthTitle.right
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/images/arrow.png"
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor

                            onClicked: monthsList.show()
                        }
                    }
                    Item {
                        height: 25
                        width: 10
                    }
                    Item {
                        height: 25
                        width: yearTitle.width + yearArrow.width

                        T.Label {
                            id: yearTitle
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 13
                            objectName: "yearTitle"
                            text: page.year
                            textFormat: Text.PlainText
                        }
                        Image {
                            id: yearArrow
                            anchors.left: yearTitle.right
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/images/arrow.png"
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor

                            onClicked: yearsList.show()
                        }
                    }
                }
                Button {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    height: 25
                    objectName: "nextButton"
                    width: 35

                    contentItem: Image {
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/images/next.png"
                    }

                    onClicked: calendarModel.incrementMonth()
                }
            }
            Rectangle {
                color: "#ddd"
                height: 1
                width: parent.width
                y: title.height + 2
            }
            T.DayOfWeekRow {
                id: weekDays
                height: root.cellSize
                // qmllint disable type
                locale: grid.locale
                // qmllint enable type
                width: 210
                y: title.height

                delegate: Text {
                    required property string shortName

                    font.pixelSize: 12
                    height: 18
                    horizontalAlignment: Text.AlignHCenter
                    text: shortName
                    verticalAlignment: Text.AlignVCenter
                    width: 25
                }
            }
            Rectangle {
                color: "#ddd"
                height: 1
                width: parent.width
                y: weekDays.y + weekDays.height - 2
            }
            T.MonthGrid {
                id: grid
                height: 180
                // qmllint disable type
                locale: Qt.locale("en_US")
                // qmllint enable type
                month: page.month
                objectName: "monthGrid"
                spacing: 0
                width: 210
                y: weekDays.y + weekDays.height
                year: page.year

                delegate: Rectangle {
                    id: cell

                    readonly property bool dateEnabled: {
                        const day = root.dayNumber(fixedDate);
                        return root.dayNumber(root.minimumDate) <= day && day <= root.dayNumber(root.maximumDate);
                    }
                    readonly property var fixedDate: DateDays.fixDate(model.date)
                    readonly property bool highlighted: root.dayNumber(fixedDate) === root.dayNumber(root.selectedDate)
                    required property var model

                    color: highlighted ? root.selectedDateColor : "white"
                    height: root.cellSize
                    opacity: model.month === grid.month && dateEnabled ? 1 : 0.5
                    radius: root.cellSize / 2
                    width: root.cellSize

                    Text {
                        anchors.centerIn: parent
                        color: cell.highlighted ? "white" : "black"
                        font.pixelSize: 11
                        scale: cell.highlighted ? 1.25 : 1
                        text: cell.model.day

                        textFormat: Text.PlainText
                        Behavior on scale  {
                            NumberAnimation {
                                duration: 150
                            }
                        }
                    }
                }

                onClicked: date => {
                    const fixed = DateDays.fixDate(date);
                    const day = root.dayNumber(fixed);
                    if (day < root.dayNumber(root.minimumDate) || day > root.dayNumber(root.maximumDate))
                        return;
                    calendar.currentDay = fixed.getDate();
                    calendar.currentMonth = fixed.getMonth();
                    calendar.currentYear = fixed.getFullYear();
                    root.setCurrentDate();
                }
            }
        }

        // qmllint enable unqualified
        Component.onCompleted: ready = true
        onModelChanged: {
            if (model)
                goToLastPickedDate();
        }
    }
    ListView {
        id: monthsList

        property int currentMonth: 0
        readonly property ListModel names: ListModel {
            id: monthsModel
        }

        function hide() {
            visible = false;
            calendar.visible = true;
        }
        function show() {
            if (monthsModel.count === 0) {
                for (const name of calendar.months)
                    monthsModel.append({
                            "monthName": name
                        });
            }
            visible = true;
            calendar.visible = false;
            currentMonth = calendar.currentMonth;
            forceLayout();
            positionViewAtIndex(currentMonth, ListView.Center);
        }

        anchors.fill: parent
        anchors.margins: 10
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // qmllint enable unqualified
        // Filled on the first opening; rows are made only while it is shown.
        model: visible ? monthsModel : null
        objectName: "monthsList"
        visible: false

        // Pages, cells and rows reach the selector by its ids.
        // qmllint disable unqualified
        delegate: Item {
            id: monthRow

            required property int index
            required property string monthName

            height: root.cellSize * 1.5
            width: root.width

            Text {
                anchors.centerIn: parent
                color: root.selectedDateColor
                font.pixelSize: 15
                scale: monthRow.index === monthsList.currentMonth ? 1.5 : 1
                text: monthRow.monthName
                textFormat: Text.PlainText
            }
            MouseArea {
                anchors.fill: parent

                onClicked: {
                    calendarModel.setMonth(monthRow.index);
                    monthsList.hide();
                }
            }
        }
    }
    ListView {
        id: yearsList

        property int currentYear: 0

        function hide() {
            visible = false;
            calendar.visible = true;
        }
        function show() {
            const first = new Date(root.minimumDate).getFullYear();
            const last = new Date(root.maximumDate).getFullYear();
            if (yearsModel.count === 0) {
                if (last - first === 0) {
                    yearsModel.append({
                            "name": String(first),
                            "value": first
                        });
                } else {
                    const now = new Date().getFullYear();
                    for (let year = now - 100; year <= now + 100; ++year)
                        yearsModel.append({
                                "name": String(year),
                                "value": year
                            });
                }
            }
            visible = true;
            calendar.visible = false;
            currentYear = calendar.currentYear;
            forceLayout();
            let index = Math.floor(yearsModel.count / 2);
            for (let i = 0; i < yearsModel.count; ++i) {
                if (yearsModel.get(i).value === currentYear) {
                    index = i;
                    break;
                }
            }
            positionViewAtIndex(index, ListView.Center);
        }

        anchors.fill: parent
        anchors.margins: 10
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        objectName: "yearsList"
        visible: false

        // Pages, cells and rows reach the selector by its ids.
        // qmllint disable unqualified
        delegate: Item {
            id: yearRow

            required property string name
            required property int value

            height: root.cellSize * 1.5
            width: root.width

            Text {
                anchors.centerIn: parent
                color: root.selectedDateColor
                font.pixelSize: 15
                scale: yearRow.value === yearsList.currentYear ? 1.5 : 1
                text: yearRow.name
                textFormat: Text.PlainText
            }
            MouseArea {
                anchors.fill: parent

                onClicked: {
                    calendarModel.setYear(yearRow.value);
                    yearsList.hide();
                }
            }
        }
        // qmllint enable unqualified
        model: ListModel {
            id: yearsModel
        }
    }
}

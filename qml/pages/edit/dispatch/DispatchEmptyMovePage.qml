import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators
import qml

// An empty move behind a loaded movement: the movement's truck drives empty
// from where the movement ends to the destination picked here, dropping its
// trailer there or, without one, picking one up at the origin.
EditPage {
    id: page

    readonly property alias dropTrailerBox: cbDropAndHookTrailer
    readonly property bool hasTrailer: DispatchDates.idNumber(editModel.trailerId) !== 0
    readonly property alias newTrailerField: eNewTrailer
    readonly property alias trailerToolTip: trailerTip

    analyticsName: "Dispatch Empty Move"
    implicitHeight: grid.implicitHeight + 10

    GridLayout {
        id: grid
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Truck*")
        }
        ComboBox {
            id: cTrucks
            Layout.fillWidth: true
            bindingProperty: "truckId"
            bindingTarget: page.editModel
            enabled: false
            model: page.editModel.trucksModel
            objectName: "truckBox"

            onCurrentIndexChanged: cbDropAndHookTrailer.checked = false
        }
        Label {
            text: qsTr("Driver Group")
            toolTipText: qsTr("A Group assigned to the Driver")
            visible: driverGroups.visible
        }
        MultiComboBox {
            id: driverGroups
            Layout.fillWidth: true
            model: page.editModel.driverGroupsModel
            objectName: "driverGroupsField"
            // The groups loaded with the movement go out with the move.
            visible: count > 0
        }
        Label {
            text: qsTr("Origin")
        }
        SearchTextField {
            Layout.fillWidth: true
            bindingProperty: "originId"
            bindingTarget: page.editModel
            field: "name"
            isReadOnly: true
            objectName: "originField"
            readOnly: true
            table: "locations"
        }
        Label {
            text: qsTr("Destination*")
        }
        ExtraDataSearchTextField {
            id: destination
            Layout.fillWidth: true
            bindingProperty: "destinationId"
            bindingTarget: page.editModel
            enabled: !page.editModel.distanceCalculating
            extraFields: ["fullAddress", "dropAndHook"]
            field: "name"
            mandatory: true
            objectName: "destinationField"
            table: "locations"

            onHandleRelatedFields: page.editModel.addDestinationInfo(String(helper.fieldValue("fullAddress") ?? ""), helper.fieldValue("dropAndHook") === true || helper.fieldValue("dropAndHook") === 1 || helper.fieldValue("dropAndHook") === "1")
        }
        Label {
            text: qsTr("Distance")
        }
        DoubleField {
            Layout.fillWidth: true
            bindingProperty: "distance"
            bindingTarget: page.editModel
            decimals: 3
            enabled: !page.editModel.distanceCalculating
            isReadOnly: !Rights.hasRight(Rights.OrderEditDistance)
            max: 9999999.999
            objectName: "distanceField"
            readOnly: !Rights.hasRight(Rights.OrderEditDistance)
        }
        Label {
            text: qsTr("Start Date")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "startDate"
            bindingTarget: page.editModel
            isReadOnly: true
            objectName: "startDateField"
            readOnly: true
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("End Date*")
        }
        DateField {
            id: eDate
            Layout.fillWidth: true
            autoFillYear: true
            bindingProperty: "endDate"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "endDateField"
            type: DateTimeValidator.DateTime
        }
        Item {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            implicitHeight: trailerRow.implicitHeight

            RowLayout {
                id: trailerRow
                anchors.fill: parent
                spacing: 10

                CheckBox {
                    id: cbDropAndHookTrailer
                    Layout.minimumWidth: 96
                    bindingProperty: "dropAndHookTrailer"
                    bindingTarget: page.editModel
                    enabled: !page.hasTrailer || page.editModel.dropTrailerEnabled
                    objectName: "dropTrailerBox"
                    text: page.hasTrailer ? qsTr("Drop Trailer") : qsTr("Pickup Trailer")

                    onCheckedChanged: page.editModel.newTrailerId = ""
                }
                DispatchTrailerField {
                    id: eNewTrailer
                    address: page.editModel.destinationFullLocationName
                    bindingProperty: "newTrailerId"
                    bindingTarget: page.editModel
                    enabled: cbDropAndHookTrailer.checked && cbDropAndHookTrailer.enabled && DispatchDates.idNumber(page.editModel.originId) !== 0
                    locationDate: eDate.date
                    locationId: DispatchDates.idNumber(page.editModel.originId)
                    mandatory: cbDropAndHookTrailer.checked && !page.hasTrailer
                    objectName: "newTrailerField"
                    visible: !page.hasTrailer
                }
            }
            // Why the trailer box cannot be used.
            MouseArea {
                acceptedButtons: Qt.NoButton
                anchors.fill: parent
                hoverEnabled: true

                onContainsMouseChanged: trailerTip.visible = containsMouse && !cbDropAndHookTrailer.enabled
            }
            ToolTip {
                id: trailerTip
                text: DispatchDates.idNumber(page.editModel.destinationId) !== 0 ? qsTr("You are able to drop trailers only on the Drop&Hook locations") : qsTr("Choose a location")
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import "DispatchDates.js" as DispatchDates

// A trailer to pick up at a stop: only trailers on no truck and, when the
// company keeps time and location continuity, only those standing at the
// stop's location since before the given date.
SearchTextField {
    id: root

    property string address: ""
    readonly property bool continuity: String(Config.getValue(Config.OrderTimeLocationContinuity)) === "1"
    property var locationDate
    property int locationId: 0

    Layout.fillWidth: true
    field: "unitNumber"
    messageForEmptyResult: qsTr("No available trailers at the selected location ") + address
    table: "trailers"

    filterModel: TableFilterModel {
        TableFilterColumn {
            name: "id"
            operation: "NOT INSQL"
            value: "unassignedTrailers"
        }
        TableFilterColumn {
            name: root.continuity ? "locationId" : ""
            operation: "="
            value: root.locationId
        }
        TableFilterColumn {
            name: root.continuity ? "locationDate" : ""
            operation: "<="
            value: DispatchDates.isValid(root.locationDate) ? root.locationDate : ""
        }
    }
}

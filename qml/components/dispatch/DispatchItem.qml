import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import Qt.labs.qmlmodels
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import "DispatchDates.js" as DispatchDates

// One order being dispatched: its dispatch rows and mileage on the left;
// driver, truck and trailer (or carrier), the send options, the truck's
// hours of service and the map with the order's routes on the right. The
// panel owns the order's dispatch list, feeds its routes to the map, writes
// the rows' edits into it and reports its results to the page's model.
Item {
    id: root

    property bool current: false
    readonly property alias dispatchListModel: listModel
    property var editModel: null

    // Figures of the mileage block, as shown.
    readonly property alias emptyMilesText: emptyMiles.text
    readonly property alias fuelText: fuel.text
    property int hazMatType: 0
    readonly property alias loadedMilesText: loadedMiles.text
    readonly property alias mpgText: mpgValue.text
    property alias orderId: listModel.orderId
    readonly property alias orderList: orderList
    readonly property bool processing: webMap.processing
    readonly property alias totalMilesText: totalMiles.text
    readonly property alias webMap: webMap

    QtObject {
        id: d

        readonly property real empty: listModel.emptyDistance || 0
        property bool loaded: false
        readonly property real loadedMiles: listModel.loadedDistance || 0
        readonly property bool showEmptyDistance: !listModel.carrierMode && !listModel.planningMode

        function fixed(value, decimals) {
            return Number(value).toLocaleString(Qt.locale(), "f", decimals);
        }
        function hasTenderUpdateLock(model) {
            return !(DispatchDates.idNumber(model.tenderStopId) === 0 || !model.ediUpdated || model.sendLocationUpdate);
        }
    }
    OrderDispatchListModel {
        id: listModel
        autoCheckFirstStop: root.current

        onAddRoute: (route, locations, routePolylines, editable) => {
            for (const location of locations) {
                if (location !== null && location !== undefined)
                    webMap.addLocation(location, route);
            }
            webMap.setRoutePolylines(routePolylines, route);
            webMap.setLocked(!editable, route);
            webMap.setSaveEnabled(editable, route);
        }
        // The signals' text has a default, which the linter reads as no argument.
        // qmllint disable signal
        onLoaded: errorText => {
            if (errorText !== "" && root.editModel)
                root.editModel.error(errorText);
            d.loaded = true;
        }
        onModelAboutToBeReset: d.loaded = false
        onRoutesChanged: webMap.calculate()
        onSaved: errorText => {
            if (root.editModel)
                root.editModel.onModelSaved(errorText, root.current, listModel.wasStopDispatched);
        }
        // qmllint enable signal
        onStartRoutesChanging: webMap.clear()
    }
    RowLayout {
        anchors.fill: parent
        spacing: 10

        ColumnLayout {
            Layout.fillHeight: true
            Layout.maximumWidth: 400
            Layout.preferredWidth: 400
            spacing: 5

            T.ScrollView {
                Layout.fillHeight: true
                Layout.fillWidth: true
                T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff
                contentWidth: 400

                ListView {
                    id: orderList
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    keyNavigationEnabled: true
                    model: listModel
                    objectName: "orderList"
                    spacing: 10

                    // The rows reach the ids of this file.
                    // qmllint disable unqualified
                    delegate: DelegateChooser {
                        role: "pointType"

                        DelegateChoice {
                            roleValue: OrderDispatchListModel.Stop

                            DispatchStopDelegate {
                                id: stopRow

                                required property int index
                                readonly property bool isLastDeliveryStop: index === listModel.lastDeliveryStopIndex
                                required property var model

                                actualDateFrom: model.actualDateFrom
                                actualDateTo: model.actualDateTo
                                additionalDetails: model.additionalDetails
                                address: model.address
                                autoChecked: model.autoChecked
                                carrierConnected: listModel.carrierMode
                                checkable: model.checkable && !listModel.planningMode
                                checked: model.checked && !listModel.planningMode
                                dateToMandatory: model.dateToMandatory
                                dispatchModel: listModel
                                dropAndHookTrailer: model.dropAndHookTrailer
                                dropAndHookTrailerEnabled: model.dropAndHookTrailerEnabled
                                dropAndHookTrailerVisible: {
                                    if (listModel.carrier !== "")
                                        return false;
                                    if (listModel.powerOnly)
                                        return truckTrailer !== 0 || dropTrailerId > 0 || (isLastDeliveryStop && DispatchDates.isValid(actualDateTo));
                                    return firstPickupStop || (isLastDeliveryStop && (listModel.trailer !== "" || DispatchDates.isValid(actualDateTo)));
                                }
                                dropTrailerId: DispatchDates.idNumber(model.dropTrailerId)
                                dropTrailerLabel: (!firstPickupStop || listModel.trailer !== "" || dropTrailerId > 0) && DispatchDates.idNumber(model.pickupTrailerId) === 0 && listModel.truckTrailer !== "" ? qsTr("Drop Trailer") : qsTr("Pickup Trailer")
                                firstPickupStop: index === listModel.firstPickupStopIndex
                                inProgress: model.inProgress
                                isPickup: firstPickupStop && truckTrailer === 0
                                lastDeliveryStop: isLastDeliveryStop
                                lateReason: model.lateReason
                                lateReasonEnabled: !d.hasTenderUpdateLock(model)
                                locationId: DispatchDates.idNumber(model.locationId)
                                locationPoint: model.locationPoint
                                locationPointDate: model.locationPointDate
                                locationPointVisible: index === 0 || index === orderList.count - 1
                                ltlOrderId: DispatchDates.idNumber(model.ltlOrderId)
                                milesToNextStop: model.milesToNextStop
                                name: model.name
                                newTrailer: model.newTrailer
                                pickupTrailerId: DispatchDates.idNumber(model.pickupTrailerId)
                                plannedDateFrom: model.plannedDateFrom
                                plannedDateTo: model.plannedDateTo
                                powerOnly: listModel.powerOnly
                                sendLocationUpdate: model.sendLocationUpdate
                                sendLocationUpdateVisible: model.enableLocationUpdate && checkable
                                startPoint: index === 0
                                toolTipDropAndHookTrailer: listModel.trailer !== "" ? qsTr("You are able to drop trailers only on the Drop&Hook locations") : firstPickupStop ? qsTr("You are able to pickup trailers only on the Drop&Hook locations") : qsTr("You do not have a trailer that can be dropped")
                                truckTrailer: DispatchDates.idNumber(listModel.truckTrailer)
                                type: model.type

                                onActualDateFromChanged: model.actualDateFrom = actualDateFrom
                                onActualDateToChanged: model.actualDateTo = actualDateTo
                                onAdditionalDetailsChanged: model.additionalDetails = additionalDetails
                                onCheckedChanged: model.checked = checked
                                onDropAndHookTrailerChanged: model.dropAndHookTrailer = dropAndHookTrailer
                                onLateReasonChanged: model.lateReason = lateReason
                                onLocationPointChanged: model.locationPoint = locationPoint
                                onLocationPointDateChanged: model.locationPointDate = locationPointDate
                                onNewTrailerChanged: model.newTrailer = newTrailer
                                onSendLocationUpdateChanged: model.sendLocationUpdate = sendLocationUpdate
                            }
                        }
                        DelegateChoice {
                            roleValue: OrderDispatchListModel.SplitDrop

                            DispatchSplitDropDelegate {
                                required property int index
                                required property var model

                                actualDateFrom: model.actualDateFrom
                                actualDateTo: model.actualDateTo
                                additionalDetails: model.additionalDetails
                                address: model.address
                                autoChecked: model.autoChecked
                                carrierConnected: listModel.carrierMode
                                checkable: model.checkable && !listModel.planningMode
                                checked: model.checked && !listModel.planningMode
                                dateToMandatory: model.dateToMandatory
                                dispatchModel: listModel
                                endPoint: model.locationPoint
                                endPointDate: model.locationPointDate
                                grossPay: model.grossPay
                                inProgress: model.inProgress
                                lateReason: model.lateReason
                                lateReasonEnabled: !d.hasTenderUpdateLock(model)
                                locationId: DispatchDates.idNumber(model.locationId)
                                ltlOrderId: DispatchDates.idNumber(model.ltlOrderId)
                                ltlPayUnitModel: model.ltlPayUnitModel || null
                                maxGrossPay: Number(model.maxGrossPay) || 0
                                milesToNextStop: model.milesToNextStop
                                name: model.name
                                newTrailer: model.newTrailer
                                plannedDateFrom: model.plannedDateFrom
                                plannedDateTo: model.plannedDateTo
                                sendLocationUpdate: model.sendLocationUpdate
                                sendLocationUpdateVisible: model.enableLocationUpdate && checkable

                                onActualDateFromChanged: {
                                    model.actualDateFrom = actualDateFrom;
                                    model.dropAndHookTrailer = listModel.truckTrailer !== "" && !listModel.powerOnly;
                                }
                                onActualDateToChanged: model.actualDateTo = actualDateTo
                                onAdditionalDetailsChanged: model.additionalDetails = additionalDetails
                                onCheckedChanged: model.checked = checked
                                onEndPointChanged: model.locationPoint = endPoint
                                onEndPointDateChanged: model.locationPointDate = endPointDate
                                onGrossPayChanged: model.grossPay = grossPay
                                onLateReasonChanged: model.lateReason = lateReason
                                onNewTrailerChanged: model.newTrailer = newTrailer
                                onSendLocationUpdateChanged: model.sendLocationUpdate = sendLocationUpdate
                            }
                        }
                        DelegateChoice {
                            roleValue: OrderDispatchListModel.SplitPickup

                            DispatchSplitPickupDelegate {
                                required property int index
                                required property var model

                                actualDateFrom: model.actualDateFrom
                                actualDateTo: model.actualDateTo
                                additionalDetails: model.additionalDetails
                                address: model.address
                                autoChecked: model.autoChecked
                                carrierConnected: listModel.carrierMode
                                checkable: model.checkable && !listModel.planningMode
                                checked: model.checked && !listModel.planningMode
                                dateToMandatory: model.dateToMandatory
                                dispatchModel: listModel
                                grossPay: model.grossPay
                                inProgress: model.inProgress
                                lateReason: model.lateReason
                                lateReasonEnabled: !d.hasTenderUpdateLock(model)
                                locationId: DispatchDates.idNumber(model.locationId)
                                maxGrossPay: Number(model.maxGrossPay) || 0
                                milesToNextStop: model.milesToNextStop
                                name: model.name
                                plannedDateFrom: model.plannedDateFrom
                                plannedDateTo: model.plannedDateTo
                                sendLocationUpdate: model.sendLocationUpdate
                                sendLocationUpdateVisible: model.enableLocationUpdate && checkable
                                startPoint: model.locationPoint
                                startPointDate: model.locationPointDate
                                type: model.type

                                onActualDateFromChanged: {
                                    model.actualDateFrom = actualDateFrom;
                                    model.dropAndHookTrailer = listModel.truckTrailer !== "" && listModel.powerOnly;
                                }
                                onActualDateToChanged: model.actualDateTo = actualDateTo
                                onAdditionalDetailsChanged: model.additionalDetails = additionalDetails
                                onCheckedChanged: model.checked = checked
                                onGrossPayChanged: model.grossPay = grossPay
                                onLateReasonChanged: model.lateReason = lateReason
                                onSendLocationUpdateChanged: model.sendLocationUpdate = sendLocationUpdate
                                onStartPointChanged: model.locationPoint = startPoint
                                onStartPointDateChanged: model.locationPointDate = startPointDate
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: d.loaded

                GridLayout {
                    Layout.fillWidth: true
                    columnSpacing: 10
                    columns: 2
                    objectName: "milesBlock"
                    rowSpacing: 2

                    Label {
                        font.bold: true
                        objectName: "emptyMilesLabel"
                        text: qsTr("Empty Miles:")
                        visible: d.showEmptyDistance
                    }
                    Label {
                        id: emptyMiles
                        text: d.fixed(d.empty, 3)
                        visible: d.showEmptyDistance
                    }
                    Label {
                        font.bold: true
                        text: qsTr("Loaded Miles:")
                    }
                    Label {
                        id: loadedMiles
                        text: d.fixed(d.loadedMiles, 3)
                    }
                    Label {
                        font.bold: true
                        text: qsTr("Total Miles:")
                        visible: d.showEmptyDistance
                    }
                    Label {
                        id: totalMiles
                        text: d.fixed(d.empty + d.loadedMiles, 3)
                        visible: d.showEmptyDistance
                    }
                    Label {
                        font.bold: true
                        text: qsTr("Toll Distance:")
                        visible: webMap.showTollInfo && !listModel.carrierMode
                    }
                    Label {
                        text: d.fixed(webMap.tollDistance, 3)
                        visible: webMap.showTollInfo && !listModel.carrierMode
                    }
                    Label {
                        font.bold: true
                        text: qsTr("Toll Cost:")
                        visible: webMap.showTollInfo && !listModel.carrierMode
                    }
                    Label {
                        id: tollCost
                        visible: webMap.showTollInfo && !listModel.carrierMode

                        Connections {
                            function onTollCostChanged() {
                                tollCost.text = MoneyConverter.money2String(webMap.tollCost);
                            }

                            target: webMap
                        }
                    }
                    Label {
                        font.bold: true
                        text: qsTr("Fuel (gallons):")
                        visible: !listModel.carrierMode
                    }
                    Label {
                        id: fuel
                        text: d.fixed(listModel.mpg > 0 ? (d.empty + d.loadedMiles) / listModel.mpg : 0, 3)
                        visible: !listModel.carrierMode
                    }
                    Label {
                        font.bold: true
                        text: qsTr("MpG:")
                        visible: !listModel.carrierMode
                    }
                    Label {
                        id: mpgValue
                        text: Number(listModel.mpg || 0).toFixed(2)
                        visible: !listModel.carrierMode
                    }
                }
                ButtonWithToolTip {
                    Layout.alignment: Qt.AlignBottom
                    buttonEnabled: d.loaded
                    iconName: "refresh"
                    objectName: "resetRouteButton"
                    toolTipText: qsTr("Reset Route")
                    visible: webMap.editable && !listModel.carrierMode

                    onButtonClicked: listModel.clearWaypoints()
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            spacing: 5

            RowLayout {
                Layout.fillWidth: true
                objectName: "headerRow"
                visible: d.loaded && !listModel.planningMode

                GridLayout {
                    Layout.fillWidth: true
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("Carrier: ")
                        visible: listModel.carrier !== ""
                    }
                    Label {
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        objectName: "carrierLabel"
                        text: listModel.carrier
                        visible: listModel.carrier !== ""
                    }
                    Label {
                        text: qsTr("Driver: ")
                        visible: listModel.carrier === ""
                    }
                    Label {
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        objectName: "driverLabel"
                        text: listModel.driver
                        visible: listModel.carrier === ""
                    }
                    Label {
                        text: qsTr("Truck: ")
                        visible: listModel.carrier === ""
                    }
                    Label {
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        objectName: "truckLabel"
                        text: listModel.truck
                        visible: listModel.carrier === ""
                    }
                    Label {
                        text: qsTr("Trailer: ")
                        visible: listModel.carrier === ""
                    }
                    Label {
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        objectName: "trailerLabel"
                        text: listModel.trailer
                        visible: listModel.carrier === ""
                    }
                }
                ColumnLayout {
                    visible: root.current

                    CheckBox {
                        bindingProperty: "sendEmail"
                        bindingTarget: root.editModel
                        objectName: "sendEmailBox"
                        text: qsTr("Send Email")
                        // Offered while the e-mail composer it opens is built.
                        visible: root.editModel !== null && root.editModel.emailFeature === true && listModel.carrier === "" && EditFactory.hasWindowPage("messengers/sms/SendEmailPage")
                    }
                    CheckBox {
                        bindingProperty: "sendMessage"
                        bindingTarget: root.editModel
                        objectName: "sendMessageBox"
                        text: qsTr("Send Message")
                        visible: root.editModel !== null && root.editModel.smsFeature === true && EditFactory.hasWindowPage("messengers/sms/SendSmsPage")
                    }
                }
            }
            EldLogStatus {
                Layout.fillWidth: true
                objectName: "eldLogStatus"
                eldLog: listModel.eldLogModel ? (listModel.eldLogModel as EldLogModel).eldLog : null
                visible: eldLog !== null
            }
            WebMap {
                id: webMap

                readonly property bool editable: listModel.orderStatus === Order.Unassigned || listModel.orderStatus === Order.Assigned || listModel.orderStatus === Order.InProgress

                Layout.fillHeight: true
                Layout.fillWidth: true
                draggable: Rights.hasRight(Rights.OrderEditDistance) && editable
                hazMatType: root.hazMatType
                objectName: "webMap"

                Component.onCompleted: {
                    if (model)
                        listModel.setWebMap(model);
                }
                onModelChanged: {
                    if (model)
                        listModel.setWebMap(model);
                }
            }
        }
    }
}

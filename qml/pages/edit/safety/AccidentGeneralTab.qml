import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// An accident's own fields. Each field the company's settings hide goes with
// its caption, a group left without fields takes no room, and a required
// field's caption reads with "*". A towing location and a PADA facility are
// asked for only while their box is checked; a fatality or a bodily injury
// turns PADA on and makes the facility required.
ColumnLayout {
    id: root

    readonly property alias caseNumberField: caseNumberField
    readonly property alias checkGrid: checkGrid
    readonly property alias claimantField: claimantField
    readonly property alias companyField: companyField
    readonly property alias damagesField: damagesField
    readonly property alias descriptionField: descriptionField
    readonly property alias driverField: driverField
    required property var editModel
    readonly property alias equipmentBox: equipmentBox
    readonly property alias generalBox: generalBox
    readonly property alias injuryBox: injuryBox
    readonly property alias injuryField: injuryField
    readonly property alias orderField: orderField
    readonly property alias padaBox: padaBox
    readonly property alias padaFacilityField: padaFacilityField
    readonly property alias statusField: statusField
    readonly property alias towingBox: towingBox
    readonly property alias towingLocationField: towingLocationField
    readonly property alias trailerField: trailerField
    readonly property alias truckField: truckField

    // An order column as setOrderInfo takes it: empty for a missing, null
    // or zero value.
    function orderValue(name) {
        const value = orderField.helper.fieldValue(name);
        if (value === undefined || value === null || value === false || value === 0)
            return "";
        const text = String(value);
        return text === "0" ? "" : text;
    }
    function required(id) {
        const fields = root.editModel.fieldsModel;
        return !!fields && fields.isRequired(id);
    }
    function shown(id) {
        const fields = root.editModel.fieldsModel;
        return !!fields && fields.isVisible(id);
    }

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Label {
            text: qsTr("ID")
        }
        TextField {
            Layout.fillWidth: true
            Layout.preferredWidth: 195
            isReadOnly: true
            objectName: "idField"
            readOnly: true
            text: root.editModel.itemId
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 10

            FleetGroupBox {
                id: generalBox
                Layout.maximumWidth: hasVisibleField ? 100000 : 0
                objectName: "generalBox"
                title: qsTr("General")

                Label {
                    text: qsTr("File #") + (caseNumberField.mandatory ? "*" : "")
                    toolTipText: qsTr("Accident File number provided by inspector")
                    visible: caseNumberField.visible
                }
                TextField {
                    id: caseNumberField
                    Layout.fillWidth: true
                    bindingProperty: "caseNumber"
                    bindingTarget: root.editModel
                    mandatory: root.required("FileNumber")
                    maximumLength: 50
                    objectName: "caseNumberField"
                    visible: root.shown("FileNumber")
                }
                Label {
                    text: qsTr("3rd Party File #") + (fileNumberField.mandatory ? "*" : "")
                    visible: fileNumberField.visible
                }
                TextField {
                    id: fileNumberField
                    Layout.fillWidth: true
                    bindingProperty: "fileNumber"
                    bindingTarget: root.editModel
                    mandatory: root.required("3rdPartyFileNumber")
                    maximumLength: 50
                    objectName: "fileNumberField"
                    visible: root.shown("3rdPartyFileNumber")
                }
                Label {
                    text: qsTr("Status") + (statusField.mandatory ? "*" : "")
                    visible: statusField.visible
                }
                ComboBox {
                    id: statusField
                    Layout.fillWidth: true
                    bindingProperty: "status"
                    bindingTarget: root.editModel
                    mandatory: root.required("Status")
                    model: root.editModel.statusModel
                    objectName: "statusField"
                    visible: root.shown("Status")
                }
                Label {
                    text: qsTr("Date of Loss") + (dateField.mandatory ? "*" : "")
                    visible: dateField.visible
                }
                DateField {
                    id: dateField
                    Layout.fillWidth: true
                    bindingProperty: "dateOfLost"
                    bindingTarget: root.editModel
                    mandatory: root.required("DateOfLoss")
                    objectName: "dateOfLossField"
                    type: DateTimeValidator.DateTime
                    visible: root.shown("DateOfLoss")
                }
                Label {
                    text: qsTr("Location") + (locationField.mandatory ? "*" : "")
                    toolTipText: qsTr("Location where the accident occurred")
                    visible: locationField.visible
                }
                SearchTextField {
                    id: locationField
                    Layout.fillWidth: true
                    bindingProperty: "locationId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("Location")
                    objectName: "locationField"
                    table: "locations"
                    visible: root.shown("Location")
                }
                Label {
                    showFullToolTip: true
                    text: qsTr("Location Description") + (locationDescriptionField.mandatory ? "*" : "")
                    toolTipText: qsTr("Use if there is not the exact location, ie \"northbound Highway 84\"")
                    visible: locationDescriptionField.visible
                }
                TextField {
                    id: locationDescriptionField
                    Layout.fillWidth: true
                    bindingProperty: "locationDescription"
                    bindingTarget: root.editModel
                    mandatory: root.required("LocationDescription")
                    maximumLength: 50
                    objectName: "locationDescriptionField"
                    visible: root.shown("LocationDescription")
                }
                Label {
                    text: qsTr("Claimant Name") + (claimantField.mandatory ? "*" : "")
                    visible: claimantField.visible
                }
                SearchTextField {
                    id: claimantField
                    Layout.fillWidth: true
                    bindingProperty: "claimantId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("ClaimantName")
                    objectName: "claimantField"
                    table: "vendors"
                    visible: root.shown("ClaimantName")
                }
                Label {
                    text: qsTr("Towing Location") + (towingLocationField.mandatory ? "*" : "")
                    toolTipText: qsTr("Select the location from which the vehicle was towed")
                    visible: towingRow.visible
                }
                RowLayout {
                    id: towingRow
                    Layout.fillWidth: true
                    spacing: 10
                    visible: root.shown("TowingLocation")

                    SearchTextField {
                        id: towingLocationField
                        Layout.fillWidth: true
                        bindingProperty: "towingLocationId"
                        bindingTarget: root.editModel
                        enabled: mandatory
                        field: "name"
                        mandatory: towingBox.checked
                        objectName: "towingLocationField"
                        table: "locations"
                    }
                    CheckBox {
                        id: towingBox
                        bindingProperty: "towing"
                        bindingTarget: root.editModel
                        // A required towing location keeps the box on.
                        enabled: !mandatory
                        mandatory: root.required("TowingLocation")
                        objectName: "towingBox"
                        text: qsTr("Towing")
                    }
                }
                Label {
                    text: qsTr("PADA Facility") + (padaFacilityField.mandatory ? "*" : "")
                    toolTipText: qsTr("Location where the driver was tested in accordance with Post Accident Drugs and Alcohol Policy")
                    visible: padaRow.visible
                }
                RowLayout {
                    id: padaRow
                    Layout.fillWidth: true
                    spacing: 10
                    visible: root.shown("PadaFacility")

                    SearchTextField {
                        id: padaFacilityField
                        Layout.fillWidth: true
                        Layout.maximumWidth: towingLocationField.width
                        bindingProperty: "padaCompanyId"
                        bindingTarget: root.editModel
                        enabled: mandatory
                        field: "name"
                        mandatory: padaBox.checked
                        objectName: "padaFacilityField"
                        table: "vendors"
                    }
                    CheckBox {
                        id: padaBox
                        bindingProperty: "pada"
                        bindingTarget: root.editModel
                        enabled: !mandatory
                        mandatory: root.required("PadaFacility")
                        objectName: "padaBox"
                        // An injury that makes the test compulsory stars it.
                        text: qsTr("PADA") + (root.editModel.padaEnabled ? "" : "*")
                        toolTipText: qsTr("Post-Accident Drug/Alcohol")
                    }
                }
                Label {
                    text: qsTr("Insurance Reported") + (reportedField.mandatory ? "*" : "")
                    visible: reportedField.visible
                }
                DateField {
                    id: reportedField
                    Layout.fillWidth: true
                    bindingProperty: "insuranceReportedDate"
                    bindingTarget: root.editModel
                    mandatory: root.required("InsuranceReported")
                    objectName: "insuranceReportedField"
                    type: DateTimeValidator.DateTime
                    visible: root.shown("InsuranceReported")
                }
                CheckBox {
                    id: injuryBox
                    bindingProperty: "injury"
                    bindingTarget: root.editModel
                    enabled: !mandatory
                    mandatory: root.required("Injury")
                    objectName: "injuryBox"
                    text: qsTr("Injury") + (mandatory ? "*" : "")
                    toolTipText: qsTr("Select the type if someone was injured")
                    visible: root.shown("Injury")
                }
                MultiComboBox {
                    id: injuryField
                    Layout.fillWidth: true
                    enabled: injuryBox.checked
                    mandatory: root.required("Injury")
                    model: root.editModel.injuryModel
                    visible: root.shown("Injury")
                }
                Label {
                    text: qsTr("Damages Cost") + (damagesField.mandatory ? "*" : "")
                    toolTipText: qsTr("Cost of incurred Damages")
                    visible: damagesField.visible
                }
                MoneyField {
                    id: damagesField
                    Layout.fillWidth: true
                    bindingProperty: "damagesCost"
                    bindingTarget: root.editModel
                    mandatory: root.required("DamagesCost")
                    objectName: "damagesCostField"
                    type: MoneyValidator.Unsigned
                    visible: root.shown("DamagesCost")
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 10

            GridLayout {
                id: checkGrid
                Layout.fillWidth: true
                // Level with the first row of the General box.
                Layout.topMargin: generalBox.opacity === 1 ? generalBox.implicitLabelHeight : 10
                columnSpacing: 10
                columns: 2
                objectName: "checkGrid"

                CheckBox {
                    bindingProperty: "loses"
                    bindingTarget: root.editModel
                    objectName: "losesBox"
                    text: qsTr("Loses")
                }
                CheckBox {
                    bindingProperty: "cargoDamage"
                    bindingTarget: root.editModel
                    objectName: "cargoDamageBox"
                    text: qsTr("Cargo Damage")
                }
                CheckBox {
                    bindingProperty: "policeCalled"
                    bindingTarget: root.editModel
                    objectName: "policeCalledBox"
                    text: qsTr("Police Called")
                }
                CheckBox {
                    bindingProperty: "citation"
                    bindingTarget: root.editModel
                    objectName: "citationBox"
                    text: qsTr("Citation")
                }
                CheckBox {
                    bindingProperty: "witnesses"
                    bindingTarget: root.editModel
                    objectName: "witnessesBox"
                    text: qsTr("Witnesses")
                }
                CheckBox {
                    bindingProperty: "otherPassengers"
                    bindingTarget: root.editModel
                    objectName: "otherPassengersBox"
                    text: qsTr("Other Passengers")
                }
                CheckBox {
                    bindingProperty: "dotRecordable"
                    bindingTarget: root.editModel
                    objectName: "dotRecordableBox"
                    text: qsTr("DOT Recordable")
                }
            }
            FleetGroupBox {
                id: equipmentBox
                Layout.maximumWidth: hasVisibleField ? 100000 : 0
                objectName: "equipmentBox"
                title: qsTr("Driver & Equipment")

                Label {
                    text: qsTr("Company") + (companyField.mandatory ? "*" : "")
                    toolTipText: qsTr("Select Carrier's Company")
                    visible: companyField.visible
                }
                SearchTextField {
                    id: companyField
                    Layout.fillWidth: true
                    bindingProperty: "companyId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("Company")
                    objectName: "companyField"
                    table: "companies"
                    visible: root.shown("Company")
                }
                Label {
                    text: qsTr("Order ID") + (orderField.mandatory ? "*" : "")
                    visible: orderField.visible
                }
                ExtraDataSearchTextField {
                    id: orderField
                    Layout.fillWidth: true
                    bindingProperty: "orderId"
                    bindingTarget: root.editModel
                    extraFields: ["driverId", "truckId", "trailerId", "invoicingCompanyId"]
                    field: "id"
                    mandatory: root.required("OrderId")
                    objectName: "orderField"
                    table: "orders"
                    visible: root.shown("OrderId")

                    // A newly chosen order fills what the accident lacks;
                    // showing the stored one fills nothing.
                    onHandleRelatedFields: {
                        if (root.editModel.loading || itemId === "")
                            return;
                        root.editModel.setOrderInfo(root.orderValue("driverId"), root.orderValue("truckId"), root.orderValue("trailerId"), root.orderValue("invoicingCompanyId"));
                    }
                }
                Label {
                    text: qsTr("Driver") + (driverField.mandatory ? "*" : "")
                    visible: driverField.visible
                }
                SearchTextField {
                    id: driverField
                    Layout.fillWidth: true
                    bindingProperty: "driverId"
                    bindingTarget: root.editModel
                    field: "driverFullName"
                    mandatory: root.required("Driver")
                    objectName: "driverField"
                    table: "drivers"
                    visible: root.shown("Driver")
                }
                Label {
                    text: qsTr("Truck") + (truckField.mandatory ? "*" : "")
                    visible: truckField.visible
                }
                SearchTextField {
                    id: truckField
                    Layout.fillWidth: true
                    bindingProperty: "truckId"
                    bindingTarget: root.editModel
                    field: "unitNumber"
                    mandatory: root.required("Truck")
                    objectName: "truckField"
                    table: "trucks"
                    visible: root.shown("Truck")
                }
                Label {
                    text: qsTr("Trailer") + (trailerField.mandatory ? "*" : "")
                    visible: trailerField.visible
                }
                SearchTextField {
                    id: trailerField
                    Layout.fillWidth: true
                    bindingProperty: "trailerId"
                    bindingTarget: root.editModel
                    field: "unitNumber"
                    mandatory: root.required("Trailer")
                    objectName: "trailerField"
                    table: "trailers"
                    visible: root.shown("Trailer")
                }
            }
        }
    }
    Label {
        text: qsTr("Description") + (descriptionField.mandatory ? "*" : "")
        visible: descriptionField.visible
    }
    TextArea {
        id: descriptionField
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 70
        bindingProperty: "description"
        bindingTarget: root.editModel
        mandatory: root.required("Description")
        maximumLength: 6000
        objectName: "descriptionField"
        visible: root.shown("Description")
    }
}

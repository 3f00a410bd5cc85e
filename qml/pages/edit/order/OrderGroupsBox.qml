import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils

// Who plans and entered the order, its groups, the invoicing company, the
// bill-to customer with its rating, comments, billing method and type, the
// invoice number and the customer's sales people.
T.GroupBox {
    id: root

    required property bool billingInfoLoaded
    required property var editModel
    required property var general
    readonly property bool billingEnabled: !editModel.readOnly && general.isStatusDatesEditable && billingInfoLoaded
    readonly property alias billToField: billToField

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    title: qsTr("Groups and Billing")

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: coordinator.mandatory ? qsTr("Coordinator *") : qsTr("Coordinator")
            toolTipText: qsTr("Dispatcher assigned to the Order")
            visible: coordinator.visible
        }
        SearchTextField {
            id: coordinator
            Layout.fillWidth: true
            bindingProperty: "dispatcher"
            bindingTarget: root.editModel
            field: "name"
            mandatory: root.editModel.fieldsModel.isRequired("PlanningUser")
            objectName: "coordinatorField"
            table: "users"
            visible: root.editModel.fieldsModel.isVisible("PlanningUser")

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "type"
                    value: User.Dispatcher
                }
                TableFilterColumn {
                    name: "systemUser"
                    value: true
                }
            }
        }
        Label {
            text: qsTr("Driver Group")
            toolTipText: qsTr("A Group assigned to the Driver")
            visible: driverGroups.visible
        }
        MultiComboBox {
            id: driverGroups
            Layout.fillWidth: true
            model: root.editModel.driverGroupsModel
            objectName: "driverGroupsField"
            visible: root.general.isSet(root.editModel.driverId)
        }
        Label {
            text: qsTr("Order Groups") + (orderGroups.mandatory ? "*" : "")
            toolTipText: qsTr("Assign the Order to an Order Group")
            visible: orderGroups.visible
        }
        MultiComboBox {
            id: orderGroups
            Layout.fillWidth: true
            Layout.preferredWidth: 50
            mandatory: root.editModel.fieldsModel.isRequired("Group") && count > 0
            model: root.editModel.groupModel
            objectName: "orderGroupsField"
            visible: root.editModel.fieldsModel.isVisible("Group")

            onDisplayTextChanged: root.editModel.fillMainGroups()
        }
        Label {
            text: qsTr("Default Order Group") + (orderGroups.mandatory ? "*" : "")
            toolTipText: qsTr("Assign the Order to the Default Group for which color coding will be visible on lists")
            visible: mainGroup.visible
        }
        ComboBox {
            id: mainGroup
            Layout.fillWidth: true
            bindingProperty: "mainGroup"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("Group") && count > 0
            model: root.editModel.mainGroupModel
            objectName: "mainGroupField"
            visible: root.editModel.fieldsModel.isVisible("Group")
        }
        Label {
            text: enteredBy.mandatory ? qsTr("Entered By *") : qsTr("Entered By")
            toolTipText: qsTr("User that created the Order")
            visible: enteredBy.visible
        }
        SearchTextField {
            id: enteredBy
            Layout.fillWidth: true
            bindingProperty: "createdBy"
            bindingTarget: root.editModel
            field: "name"
            isReadOnly: true
            mandatory: root.editModel.fieldsModel.isRequired("CreatedBy")
            objectName: "enteredByField"
            readOnly: true
            table: "users"
            visible: root.editModel.fieldsModel.isVisible("CreatedBy")

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "systemUser"
                    value: true
                }
            }
        }
        Label {
            text: qsTr("General Order")
            visible: generalOrder.visible
        }
        TextField {
            id: generalOrder
            Layout.fillWidth: true
            objectName: "generalOrderField"
            readOnly: true
            text: root.editModel.generalOrderId
            visible: root.general.isSet(root.editModel.generalOrderId)

            TapHandler {
                // The window factory is the program's singleton.
                // qmllint disable
                onDoubleTapped: WindowFactory.openEditView("orders", root.editModel.generalOrderId)
                // qmllint enable
            }
        }
        Label {
            text: qsTr("Invoicing Company") + (invoicingCompany.mandatory ? "*" : "")
            toolTipText: qsTr("QuickBooks Invoicing Company")
        }
        SearchTextField {
            id: invoicingCompany
            Layout.fillWidth: true
            Layout.preferredWidth: 265
            bindingProperty: "invoicingCompanyId"
            bindingTarget: root.editModel
            enabled: root.general.isStatusDatesEditable
            field: "name"
            isReadOnly: root.general.isTender
            mandatory: !root.general.isQuote
            objectName: "invoicingCompanyField"
            table: "companies"
        }
        Label {
            text: qsTr("Bill-to Customer") + (billToField.mandatory ? "*" : "")
            toolTipText: qsTr("Customer, ie Broker")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: rating.visible || customerComments.visible ? 5 : 0

            ExtraDataSearchTextField {
                id: billToField
                Layout.fillWidth: true
                bindingProperty: "billToCustomerId"
                bindingTarget: root.editModel
                enabled: root.general.isStatusDatesEditable
                extraFields: ["creditRating", "billingMethod", "billingType", "comments"]
                field: "name"
                isReadOnly: root.general.isTender
                mandatory: !root.general.isQuote
                objectName: "billToField"
                table: "customers"

                // The service names the method and type by their keys.
                function code(value, keys) {
                    const key = keys.indexOf(String(value));
                    return key > 0 ? key : Number(value) || 0;
                }
                function plain(value) {
                    return value === undefined || value === null ? "" : String(value);
                }

                onFieldValuesChanged: {
                    if (root.general.isSet(itemId))
                        root.editModel.setBillingInfo(plain(helper.fieldValue("creditRating")), plain(helper.fieldValue("comments")), code(helper.fieldValue("billingType"), ["", "Factoring", "Direct"]), code(helper.fieldValue("billingMethod"), ["", "Prepaid", "Collect", "COD"]));
                }
            }
            TextField {
                id: rating
                Layout.maximumWidth: 35
                objectName: "ratingField"
                readOnly: true
                text: root.editModel.customerRating
                toolTipText: qsTr("Credit Rating")
                visible: root.general.isSet(root.editModel.billToCustomerId) && root.editModel.customerRating !== ""
            }
            Image {
                id: customerComments
                Layout.preferredHeight: 40
                Layout.preferredWidth: 40
                objectName: "customerCommentsIcon"
                source: "qrc:/images/info_hover.png"
                visible: root.general.isSet(root.editModel.billToCustomerId) && root.editModel.customerComments !== ""

                HoverHandler {
                    id: commentsHover
                }
                ToolTip {
                    text: root.editModel.customerComments
                    visible: commentsHover.hovered
                }
            }
        }
        Label {
            text: qsTr("Billing Method") + (billingMethod.mandatory ? "*" : "")
            toolTipText: qsTr("Default billing Method used by the Customer")
        }
        ComboBox {
            id: billingMethod
            Layout.fillWidth: true
            bindingProperty: "billingMethod"
            bindingTarget: root.editModel
            enabled: root.billingEnabled
            mandatory: !root.general.isQuote
            model: root.editModel.billingMethodModel
            objectName: "billingMethodField"
        }
        Label {
            text: qsTr("Billing Type") + (billingType.mandatory ? "*" : "")
            toolTipText: qsTr("Default billing type used by the Customer")
        }
        ComboBox {
            id: billingType
            Layout.fillWidth: true
            bindingProperty: "billingType"
            bindingTarget: root.editModel
            enabled: root.billingEnabled
            mandatory: !root.general.isQuote
            model: root.editModel.billingTypeModel
            objectName: "billingTypeField"
        }
        Label {
            text: qsTr("Invoice #")
            toolTipText: qsTr("Order's Invoice number manually entered by user, automatically matched to Order ID, or pulled from Quickbooks Invoice # sequence")
            visible: invoiceNumber.visible
        }
        TextField {
            id: invoiceNumber
            Layout.fillWidth: true
            bindingProperty: "invoiceNumber"
            bindingTarget: root.editModel
            isReadOnly: root.editModel.status === Order.Completed
            maximumLength: 25
            objectName: "invoiceNumberField"
            visible: root.editModel.fieldsModel.isVisible("QBInvoiceRefNumber")

            validator: RegularExpressionValidator {
                regularExpression: /[0-9a-zA-Z\-#()\.&_\+$ —]+/i
            }

            // Enter and then leaving the field check the number once.
            property bool finishHandled: false

            onActiveFocusChanged: {
                if (activeFocus)
                    finishHandled = false;
            }
            onEditingFinished: {
                if (finishHandled)
                    return;
                finishHandled = true;
                root.editModel.checkInvoiceNumber();
            }
            onTextEdited: finishHandled = false
        }
        Label {
            text: qsTr("Sales")
            visible: sales.visible
        }
        MultiComboBox {
            id: sales
            Layout.fillWidth: true
            enabled: root.billingEnabled
            model: root.editModel.salesModel
            objectName: "salesField"
            readOnly: true
            visible: count > 0
        }
    }
}

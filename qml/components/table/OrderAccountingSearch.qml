import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils

// The filter panel of the order accounting page: invoicing company, status,
// billing type, coordinator, customer, delivery dates, invoice numbers,
// invoice age and the three "hide" switches, combined into one filter of the
// accounting list. Nothing is formed before the invoicing companies have
// arrived (or failed to).
Item {
    id: root

    property int companyId: 0
    property string filter: ""
    property bool hideHold: true
    property bool hideScheduled: true
    property bool hideSubmitted: false
    // The moment invoice ages count from.
    property var now: () => new Date()
    property int status: 4
    property string textColor: "#000000"

    signal changed

    function formFilter() {
        if (!priv.companiesArrived)
            return;
        const list = [];
        const add = condition => {
            if (condition !== "")
                list.push(condition);
        };
        const statusValue = statusField.currentIndex >= 0 ? statusChoices.get(statusField.currentIndex).cost : "";
        status = statusValue === "" ? 0 : Number(statusValue);
        if (statusValue !== "")
            add(HttpFilterFormatter.formatColumnFilter("status", HttpFilterFormatter.Equal, statusValue));
        const company = priv.companyValue();
        companyId = company === "" ? 0 : Number(company);
        if (company !== "")
            add(HttpFilterFormatter.formatColumnFilter("invoicingCompanyId", HttpFilterFormatter.Equal, company));
        add(priv.recordCondition(customerField, "billCustomerId"));
        add(priv.recordCondition(coordinatorField, "planningUserId"));
        add(deliveryFrom.filter);
        add(deliveryTo.filter);
        const age = priv.ages[ageField.currentIndex];
        if (age !== undefined && age.low !== undefined) {
            const at = root.now();
            const lower = new Date(at.getTime() - age.high * priv.dayMs);
            lower.setUTCHours(0, 0, 0, 0);
            const upper = new Date(at.getTime() - age.low * priv.dayMs);
            upper.setUTCHours(23, 59, 59, 999);
            add(HttpFilterFormatter.formatColumnFilter("emailSentDate", HttpFilterFormatter.Between, lower.toISOString(), upper.toISOString()));
        }
        for (const box of [hideSubmittedBox, hideHoldBox, hideScheduledBox]) {
            if (box.checked)
                add(box.getJsonSearchLine());
        }
        const billing = billingField.currentIndex >= 0 ? billingChoices.get(billingField.currentIndex).cost : -1;
        if (billing !== -1)
            add(HttpFilterFormatter.formatColumnFilter("billingType", HttpFilterFormatter.Equal, billing));
        const numbers = priv.invoiceNumbers(invoiceNumberField.text);
        if (numbers !== "")
            add(HttpFilterFormatter.formatColumnFilter("qBInvoiceRefNumber", HttpFilterFormatter.In, numbers));
        const next = HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, list);
        if (next !== filter) {
            filter = next;
            changed();
        }
    }

    implicitHeight: column.implicitHeight
    implicitWidth: 220
    objectName: "OrderAccountingSearch"

    QtObject {
        id: priv

        // " " is no condition; the others are (low, high) days back.
        readonly property var ages: [{
                "text": " "
            }, {
                "text": qsTr("0-30 days"),
                "low": 0,
                "high": 30
            }, {
                "text": qsTr("31-60 days"),
                "low": 31,
                "high": 60
            }, {
                "text": qsTr("61-90 days"),
                "low": 61,
                "high": 90
            }, {
                "text": qsTr("90+ days"),
                "low": 91,
                "high": 99999
            }]
        property bool companiesArrived: false
        readonly property real dayMs: 24 * 60 * 60 * 1000

        function companyValue() {
            const row = companyField.currentIndex;
            if (row < 0 || row >= companies.rowCount())
                return "";
            const value = companies.data(companies.index(row, 0), ComboBoxListModel.ValueRole);
            return value === undefined || value === null ? "" : String(value);
        }
        // The numbers of a comma-separated text as a list of quoted texts
        // ("'1001','O''Neil'"); blanks around the commas are no part of them.
        function invoiceNumbers(text) {
            if (text === "")
                return "";
            const parts = [];
            for (const part of text.split(/\s*,\s*/)) {
                if (part.trim() !== "")
                    parts.push("'" + part.replace(/'/g, "''") + "'");
            }
            return parts.join(",");
        }
        function recordCondition(field, name) {
            const id = field.itemId;
            if (id === undefined || id === null || String(id) === "" || Number(id) === 0)
                return "";
            return HttpFilterFormatter.formatColumnFilter(name, HttpFilterFormatter.Equal, String(id));
        }
    }
    Connections {
        function onModelReset() {
            priv.companiesArrived = true;
            if (companies.rowCount() > 0 && companyField.currentIndex !== 0)
                companyField.currentIndex = 0;
            root.formFilter();
        }

        target: companies
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 5

        Caption {
            color: root.textColor
            text: qsTr("Invoicing Company")
        }
        ComboBoxSearch {
            id: companyField
            Layout.fillWidth: true
            objectName: "companyField"
            searchName: "invoicingCompanyId"
            useJson: true

            model: InvoicingCompanyListModel {
                id: companies
            }

            onChanged: root.formFilter()
        }
        Caption {
            color: root.textColor
            text: qsTr("Status")
        }
        ComboBoxSearch {
            id: statusField
            Layout.fillWidth: true
            currentIndex: 1
            model: statusChoices
            objectName: "statusField"
            searchName: "status"
            useJson: true

            onChanged: root.formFilter()
        }
        Caption {
            color: root.textColor
            text: qsTr("Billing Type")
        }
        ComboBoxSearch {
            id: billingField
            Layout.fillWidth: true
            model: billingChoices
            objectName: "billingField"
            searchName: "billingType"
            useJson: true

            onChanged: root.formFilter()
        }
        Caption {
            color: root.textColor
            text: qsTr("Coordinator")
        }
        SearchTextField {
            id: coordinatorField
            Layout.fillWidth: true
            field: "name"
            objectName: "coordinatorField"
            searchById: true
            searchName: "planningUserId"
            table: "users"

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "type"
                    value: UserModel.Dispatcher
                }
                TableFilterColumn {
                    name: "systemUser"
                    value: true
                }
            }

            onItemIdChanged: root.formFilter()
        }
        Caption {
            color: root.textColor
            text: qsTr("Customer")
        }
        SearchTextField {
            id: customerField
            Layout.fillWidth: true
            field: "name"
            objectName: "customerField"
            searchById: true
            searchName: "billCustomerId"
            table: "customers"

            onItemIdChanged: root.formFilter()
        }
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: 5
            columns: 2
            rowSpacing: 5

            Caption {
                color: root.textColor
                text: qsTr("Delivery From")
            }
            Caption {
                color: root.textColor
                text: qsTr("Delivery To")
            }
            DateSearch {
                id: deliveryFrom
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                defaultComboBoxValue: HttpFilterFormatter.GreaterThanOrEqualDateOnly
                objectName: "deliveryFrom"
                searchByDateOnly: true
                searchName: "realDeliveryDateFrom"
                showSelector: false
                useJson: true

                onChanged: root.formFilter()
            }
            DateSearch {
                id: deliveryTo
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                defaultComboBoxValue: HttpFilterFormatter.LowerThanOrEqualDateOnly
                objectName: "deliveryTo"
                searchByDateOnly: true
                searchName: "realDeliveryDateFrom"
                showSelector: false
                useJson: true

                onChanged: root.formFilter()
            }
        }
        Caption {
            color: root.textColor
            text: qsTr("Invoice Number")
        }
        TextField {
            id: invoiceNumberField
            Layout.fillWidth: true
            objectName: "invoiceNumberField"
            placeholderText: qsTr("Comma separated numbers")

            onEditingFinished: root.formFilter()
        }
        Caption {
            color: root.textColor
            text: qsTr("Invoice Age")
        }
        ComboBox {
            id: ageField
            Layout.fillWidth: true
            model: priv.ages.map(age => age.text)
            objectName: "ageField"

            onCurrentIndexChanged: root.formFilter()
        }
        CheckBox {
            id: hideSubmittedBox
            Layout.fillWidth: true
            bindingProperty: "hideSubmitted"
            bindingTarget: root
            defaultFilter: HttpFilterFormatter.IsNull
            objectName: "hideSubmittedBox"
            palette.windowText: root.textColor
            searchName: "emailSentDate"
            text: qsTr("Hide Submitted")

            onCheckedChanged: root.formFilter()
        }
        CheckBox {
            id: hideHoldBox
            Layout.fillWidth: true
            bindingProperty: "hideHold"
            bindingTarget: root
            defaultFilter: HttpFilterFormatter.NotEqual
            objectName: "hideHoldBox"
            palette.windowText: root.textColor
            searchName: "hold"
            text: qsTr("Hide Hold")
            toolTipText: qsTr("Hide Orders with the Hold status")

            onCheckedChanged: root.formFilter()
        }
        CheckBox {
            id: hideScheduledBox
            Layout.fillWidth: true
            bindingProperty: "hideScheduled"
            bindingTarget: root
            defaultFilter: HttpFilterFormatter.IsNull
            objectName: "hideScheduledBox"
            palette.windowText: root.textColor
            searchName: "scheduledJobID"
            text: qsTr("Hide Scheduled")

            onCheckedChanged: root.formFilter()
        }
        Item {
            Layout.fillHeight: true
        }
    }
    ListModel {
        id: statusChoices
        ListElement {
            cost: "3"
            text: qsTr("Delivered")
        }
        ListElement {
            cost: "4"
            text: qsTr("Invoiced")
        }
        ListElement {
            cost: "5"
            text: qsTr("Completed")
        }
        ListElement {
            cost: "8"
            text: qsTr("TONU")
        }
    }
    ListModel {
        id: billingChoices
        ListElement {
            cost: -1
            text: " "
        }
        ListElement {
            cost: 1
            text: qsTr("Factoring")
        }
        ListElement {
            cost: 2
            text: qsTr("Direct")
        }
    }

    component Caption: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
    }
}

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The RC/BOL tab of the preferences: what rate confirmations print as the
// sender (whole company) with their instructions and agreement, and what
// bills of lading print, per invoicing company (empty: the company's
// profile). Choosing another company keeps what was edited for the one
// before; the choice itself is no edit.
ColumnLayout {
    id: root

    readonly property alias agreementArea: agreementArea
    readonly property alias bol: bol
    readonly property alias bolCompanyBox: bolCompanyBox
    // The invoicing companies, one list for the tabs that choose one.
    required property InvoicingCompanyListModel companies
    required property PreferencesModel editModel
    readonly property alias instructionsArea: instructionsArea
    readonly property alias rc: rc

    // Shows the chosen company's values; the group is disabled meanwhile, so
    // that the refilled fields count as no edit.
    function showCompany() {
        gbBol.enabled = false;
        root.editModel.fillCurrentBolValues();
        gbBol.enabled = true;
    }

    spacing: 10

    // The list came before the tab: the tab shows its company now.
    Component.onCompleted: {
        if (root.companies.rowCount() > 0)
            root.showCompany();
    }

    Connections {
        function onBolValuesChanged() {
            bol.shown();
        }
        function onLoaded() {
            rc.shown();
            bol.shown();
        }

        target: root.editModel
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        T.GroupBox {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            title: qsTr("RC")

            AddressGroup {
                id: rc
                anchors.fill: parent
                editModel: root.editModel
                prefix: "rc"
            }
        }
        T.GroupBox {
            id: gbBol
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            objectName: "gbBol"
            title: qsTr("BOL")

            ColumnLayout {
                anchors.fill: parent
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        text: qsTr("Invoicing Company")
                    }
                    ComboBox {
                        id: bolCompanyBox
                        Layout.fillWidth: true
                        // qmllint disable
                        actualValue: String(root.editModel.bolInvoicingCompany)
                        model: root.companies
                        // qmllint enable
                        objectName: "bolCompanyBox"

                        onActivated: {
                            root.editModel.bolInvoicingCompany = Number(actualValue);
                            root.showCompany();
                        }
                    }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    font.bold: true
                    text: qsTr("By default, company profile data will be used.")
                    topPadding: font.pixelSize
                }
                AddressGroup {
                    id: bol
                    Layout.fillWidth: true
                    companyNameShown: false
                    editModel: root.editModel
                    prefix: "bol"
                }
            }
        }
    }
    Connections {
        function onModelReset() {
            root.showCompany();
        }

        target: root.companies
    }
    Label {
        text: qsTr("Instructions")
    }
    TextArea {
        id: instructionsArea
        Layout.fillWidth: true
        Layout.minimumHeight: 300
        bindingProperty: "rcInstructions"
        bindingTarget: root.editModel
        objectName: "instructionsArea"
    }
    Label {
        text: qsTr("Agreement")
    }
    TextArea {
        id: agreementArea
        Layout.fillWidth: true
        Layout.minimumHeight: 300
        bindingProperty: "rcAgreement"
        bindingTarget: root.editModel
        objectName: "agreementArea"
    }

    // The rows keep their own heights in a taller window.
    Item {
        Layout.fillHeight: true
    }
}

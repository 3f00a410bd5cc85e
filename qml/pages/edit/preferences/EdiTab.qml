import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// The EDI tab of the preferences: the company's EDI providers and its EDI
// partnerships (a customer tied to a provider), each a list of its own
// with its own pop-up and delete question. The page reads both lists on
// every click of the tab, the providers first.
ColumnLayout {
    id: root

    required property var ediPartnershipsModel
    required property var ediProvidersModel
    readonly property alias partnerships: partnerships
    readonly property alias providers: providers

    signal deletePartnership(string id)
    signal deleteProvider(string id)

    T.GroupBox {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        title: qsTr("Providers")

        ProviderTab {
            id: providers
            anchors.fill: parent
            closeOnSave: true
            editName: "edi_providers"
            objectName: "ediProvidersTab"
            popupHeight: 250
            popupWidth: 400
            tableModel: root.ediProvidersModel

            onDeleteRequested: id => root.deleteProvider(id)
        }
    }
    T.GroupBox {
        Layout.bottomMargin: 5
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        title: qsTr("Partnerships")

        ProviderTab {
            id: partnerships
            anchors.fill: parent
            closeOnSave: true
            editName: "edi_partnerships"
            objectName: "ediPartnershipsTab"
            popupHeight: 250
            popupWidth: 400
            tableModel: root.ediPartnershipsModel

            onDeleteRequested: id => root.deletePartnership(id)
        }
    }
}

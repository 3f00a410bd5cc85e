import QtQuick
import QtQuick.Controls as T

// The EDI tab of the preferences: the company's EDI providers and its EDI
// partnerships (a customer tied to a provider), each a list of its own
// with its own pop-up and delete question. The page reads both lists on
// every click of the tab, the providers first.
Item {
    id: root

    required property var ediPartnershipsModel
    required property var ediProvidersModel
    readonly property alias partnerships: partnerships
    readonly property alias providers: providers

    signal deletePartnership(string id)
    signal deleteProvider(string id)

    // The two lists share the tab's height evenly, whatever their rows (laid
    // out by their own heights, the partnerships' rows left the providers a
    // strip with the pager over the header).
    T.GroupBox {
        id: providersBox
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.max(0, (root.height - 10) / 2)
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
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: providersBox.bottom
        anchors.topMargin: 5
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

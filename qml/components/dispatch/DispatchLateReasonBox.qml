import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// Why the truck came after the planned window: a reason from the late-reason
// list and free details. Shown by the row only for a late arrival.
T.GroupBox {
    id: root

    property alias additionalDetails: details.text
    property var bindingTarget: null
    property bool checked: false
    property alias detailsArea: details
    property string lateReason: ""
    property alias reasonEnabled: reason.enabled
    property alias reasonField: reason
    readonly property bool reasonMandatory: reason.mandatory

    Layout.fillWidth: true
    Layout.minimumHeight: 150
    title: qsTr("Late Reason") + (reason.mandatory ? "*" : "")

    ColumnLayout {
        anchors.fill: parent
        spacing: 5

        SuggestionEditField {
            id: reason
            Layout.fillWidth: true
            bindingTarget: root.bindingTarget
            expandEnabled: true
            implicitHeight: 40
            mandatory: root.visible && root.checked && enabled
            objectName: "lateReasonField"

            model: SuggestionsListFilterModel {
                searchText: reason.text

                Component.onCompleted: model = reasons
                onModelChanged: reason.itemId = root.lateReason
            }

            onItemIdChanged: {
                if (root.lateReason !== itemId)
                    root.lateReason = itemId;
            }
        }
        TextArea {
            id: details
            Layout.fillHeight: true
            Layout.fillWidth: true
            bindingTarget: root.bindingTarget
            maximumLength: 255
            objectName: "detailsArea"
            placeholderText: qsTr("Additional details")
            readOnly: !root.checked || !reason.enabled
        }
    }
    LateReasonListModel {
        id: reasons
    }
}

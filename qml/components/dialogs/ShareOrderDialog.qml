import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators

// Live tracking of one order: without a tracking id it asks when tracking
// starts and ends and starts it; with one it shows the tracking link to
// open, copy or send by e-mail, and stops tracking.
T.Dialog {
    id: root

    required property var orderModel
    readonly property bool processing: priv.processing
    readonly property bool tracking: String(orderModel.trackingId ?? "") !== ""

    // Only web links are handed to the browser; the service's link is
    // copied as it stands whatever it holds.
    function openLink(link) {
        if (/^https?:\/\//i.test(String(link)))
            Qt.openUrlExternally(link);
    }
    function share() {
        if (startField.date > endField.date) {
            notifier.showError(qsTr("Start Tracking must be earlier than End Tracking."));
            return;
        }
        // What the fields show is what is sent.
        orderModel.startTracking = startField.date;
        orderModel.endTracking = endField.date;
        priv.processing = true;
        orderModel.startOrderTracking();
    }

    anchors.centerIn: T.Overlay.overlay
    height: 220
    modal: true
    parent: T.Overlay.overlay
    title: qsTr("Share Order")
    width: 365

    QtObject {
        id: priv

        property bool processing: false
    }
    Connections {
        function onTrackingChanged(message) {
            priv.processing = false;
            if (message !== undefined && message !== null && String(message) !== "")
                notifier.showWarning(String(message));
        }
        function onTrackingEmailPreviewChanged(previewData) {
            // qmllint disable unqualified
            const windows = WindowFactory;
            // qmllint enable unqualified
            const window = windows.createWindow("messengers/sms/SendEmailPage", {
                    "subject": previewData.subject,
                    "message": previewData.body
                });
            if (!window)
                return;
            const recipients = previewData.recipients || [];
            for (let i = 0; i < recipients.length; ++i)
                window.page.addContact(recipients[i].email, recipients[i].name);
            windows.showWindow(window);
        }

        enabled: root.opened
        ignoreUnknownSignals: true
        target: root.orderModel
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Label {
            Layout.fillWidth: true
            color: "#d6a800"
            font.italic: true
            horizontalAlignment: Text.AlignHCenter
            objectName: "eldNotice"
            text: qsTr("Driver/Truck ELD is not connected. Live truck location will be unavailable")
            visible: String(root.orderModel.truckEldId ?? "") === ""
            wrapMode: Text.WordWrap
        }
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2
            objectName: "startFace"
            visible: !root.tracking

            Label {
                text: qsTr("Start Tracking*")
            }
            DateField {
                id: startField
                Layout.fillWidth: true
                autoFillYear: true
                bindingProperty: "startTracking"
                bindingTarget: root.orderModel
                implicitHeight: 30
                mandatory: true
                objectName: "startTrackingField"
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("End Tracking*")
            }
            DateField {
                id: endField
                Layout.fillWidth: true
                autoFillYear: true
                bindingProperty: "endTracking"
                bindingTarget: root.orderModel
                implicitHeight: 30
                mandatory: true
                objectName: "endTrackingField"
                type: DateTimeValidator.DateTime
            }
            Button {
                Layout.alignment: Qt.AlignRight
                Layout.columnSpan: 2
                enabled: !root.processing && !isNaN(startField.date.getTime()) && !isNaN(endField.date.getTime())
                icon.name: "send_email"
                objectName: "shareButton"
                text: qsTr("Share")

                onClicked: root.share()
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            objectName: "linkFace"
            spacing: 10
            visible: root.tracking

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Tracking link:")
            }
            RowLayout {
                Layout.fillWidth: true

                HyperLabel {
                    id: linkLabel
                    Layout.fillWidth: true
                    objectName: "trackingLink"
                    // The link comes from the tracking provider: shown as it
                    // stands, so that it opens only the address it shows.
                    othersText: true
                    richText: String(root.orderModel.trackingLink ?? "")
                    wrapMode: Text.WrapAnywhere

                    onLinkActivated: link => root.openLink(link)
                }
                Button {
                    icon.name: "copy"
                    objectName: "copyLinkButton"
                    toolTipText: qsTr("Copy")

                    onClicked: linkLabel.copy()
                }
            }
            RowLayout {
                Layout.fillWidth: true

                Button {
                    icon.name: "send_email"
                    objectName: "sendEmailButton"
                    text: qsTr("Send via Email")
                    // Offered while the e-mail composer it opens is built.
                    visible: EditFactory.hasWindowPage("messengers/sms/SendEmailPage")

                    onClicked: root.orderModel.trackingEmailPreview()
                }
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    enabled: !root.processing
                    icon.name: "tab_stops"
                    objectName: "stopTrackingButton"
                    text: qsTr("Stop Tracking")

                    onClicked: {
                        priv.processing = true;
                        root.orderModel.stopTracking();
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 5
        objectName: "shareNotifier"
        z: 3
    }
}

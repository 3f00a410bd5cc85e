import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.utils

// Consent to the service's changed terms of service and privacy policy:
// OK, enabled only while the box is ticked, accepts; there is no other way
// to close it. The box keeps its tick between openings.
T.Dialog {
    id: root

    // The addresses, read once from the configuration; the title names the
    // documents whose address is set.
    property string privacyLink: Config.getPrivacyPolicyUrl()
    property string termsLink: Config.getTermsAndConditionsUrl()

    closePolicy: T.Popup.NoAutoClose
    modal: true
    title: {
        if (termsLink !== "" && privacyLink !== "")
            return qsTr("We've updated our Privacy Policy and Terms of Services");
        if (termsLink !== "")
            return qsTr("We've updated our Terms of Services");
        if (privacyLink !== "")
            return qsTr("We've updated our Privacy Policy");
        return "";
    }
    width: 400

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.AcceptRole
            enabled: policiesCheckBox.accepted
            flat: true
            objectName: "okButton"
            text: qsTr("OK")
        }
    }

    AcceptPoliciesCheckBox {
        id: policiesCheckBox
        anchors.left: parent.left
        anchors.right: parent.right
        objectName: "policiesCheckBox"
        privacyLink: root.privacyLink
        termsLink: root.termsLink
    }
}

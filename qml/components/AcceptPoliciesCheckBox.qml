import QtQuick
import QtQuick.Layouts
import ferrow.utils

// A check box whose text links to the service's terms and privacy policy;
// a link opens in the system's web browser and leaves the box as it is.
RowLayout {
    id: root

    property alias accepted: box.checked
    // The addresses, read once from the configuration; an empty one is left
    // out of the text.
    property string privacyLink: Config.getPrivacyPolicyUrl()
    property string termsLink: Config.getTermsAndConditionsUrl()

    function consentText() {
        const terms = "<a href='" + label.escapeHtml(termsLink) + "'>" + qsTr("Terms and Conditions") + "</a>";
        const privacy = "<a href='" + label.escapeHtml(privacyLink) + "'>" + qsTr("Privacy Policy") + "</a>";
        if (termsLink !== "" && privacyLink !== "")
            return qsTr("I have read and agree to the %1 & %2").arg(terms).arg(privacy);
        if (termsLink !== "")
            return qsTr("I have read and agree to the %1").arg(terms);
        if (privacyLink !== "")
            return qsTr("I have read and agree to the %1").arg(privacy);
        return "";
    }

    spacing: 5

    CheckBox {
        id: box
        objectName: "policiesBox"
    }
    HyperLabel {
        id: label
        Layout.fillWidth: true
        objectName: "policiesText"
        richText: root.consentText()

        onLinkActivated: link => Qt.openUrlExternally(link)
    }
}

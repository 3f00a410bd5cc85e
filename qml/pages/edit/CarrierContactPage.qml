import QtQuick
import qml

// One contact person of a carrier, edited in the carrier's contacts pop-up.
EditPage {
    id: page

    readonly property alias form: form

    implicitHeight: form.implicitHeight

    ContactForm {
        id: form
        carrier: true
        editModel: page.editModel
    }
}

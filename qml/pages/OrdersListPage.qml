import QtQuick
import qml

// The orders list. Creating orders from dropped rate confirmations joins it
// with the rate-confirmation parser.
TableViewPage {
    id: page
}

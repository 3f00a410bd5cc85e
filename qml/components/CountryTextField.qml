import QtQuick
import ferrow.utils

// A country field that takes only USA or Canada, in any case, and completes
// a first letter typed into the empty field.
TextField {
    id: root
    validator: RegularExpressionValidator {
        regularExpression: /(USA)|(CANADA)/i
    }

    onTextEdited: {
        if (edits.previousLength === 0) {
            if (text === "U" || text === "u")
                text = "USA";
            else if (text === "C" || text === "c")
                text = Config.getValue(Config.UppercaseFields) === "1" ? "CANADA" : "Canada";
        }
        edits.previousLength = text.length;
    }

    QtObject {
        id: edits

        // The text's length after the previous edit.
        property int previousLength: 0
    }
}

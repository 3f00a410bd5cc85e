import QtQuick
import QtQuick.Controls as T
import ferrow.utils
import ferrow.validators

// An amount in dollars: always shows "$" in front, keeps the amount as a
// number (money, NaN for no amount), formats it with group separators and
// a fixed number of decimals when editing ends, and mirrors the amount,
// not the text, into bindingTarget's property.
TextField {
    id: root

    property alias decimals: moneyValidator.decimals
    // 1 when there is no amount or the amount is 0, else 0.
    readonly property int isEmpty: money === 0 || isNaN(money) ? 1 : 0
    property alias max: moneyValidator.top
    property alias min: moneyValidator.bottom
    property real money: NaN
    // The record page turns an empty amount into 0 before it saves.
    property bool noEmpty: true
    readonly property string prefix: "$"
    property alias type: moneyValidator.type

    // The amount the text holds when editing ends: NaN for no amount.
    function amountOfText() {
        return text === "" || text === prefix ? NaN : MoneyConverter.string2Money(text);
    }
    function clear() {
        money = NaN;
    }
    function getMoney() {
        return MoneyConverter.string2Money(text);
    }
    function getStringMoney() {
        if (isNaN(money) || (type === MoneyValidator.UnsignedPositive && money === 0))
            return prefix;
        return MoneyConverter.money2String(money, prefix, decimals);
    }
    function readMirrored(value) {
        return value === undefined || value === null || value === "" ? NaN : Number(value);
    }
    function setMoney(m) {
        const differs = isNaN(m) !== isNaN(money) || (!isNaN(m) && m !== money);
        if (differs) {
            money = m;
            return;
        }
        const shown = getStringMoney();
        if (text !== shown)
            text = shown;
    }
    function setPlaceholderMoney(m) {
        placeholderText = MoneyConverter.money2String(m, "", decimals);
    }

    mirroredProperty: "money"
    text: prefix

    validator: MoneyValidator {
        id: moneyValidator
        mandatory: root.mandatory
    }

    Component.onCompleted: {
        // The model's amount, whatever the order in which the field was set up.
        if (bindingTarget !== null && bindingProperty !== "")
            money = readMirrored(bindingTarget[bindingProperty]);
        text = getStringMoney();
    }
    // Tab commits the amount before the focus moves on. A read-only field
    // commits nothing: its text is the amount shown, rounded.
    Keys.onTabPressed: event => {
        if (acceptableInput && !readOnly)
            setMoney(amountOfText());
        event.accepted = false;
    }
    // Qt does not finish editing on a text the validator refuses.
    onActiveFocusChanged: {
        if (!activeFocus && !acceptableInput && !readOnly)
            setMoney(amountOfText());
    }
    onEditingFinished: {
        if (!readOnly)
            setMoney(amountOfText());
    }
    onMoneyChanged: {
        text = getStringMoney();
        const stored = bindingTarget !== null && bindingProperty !== "" ? bindingTarget[bindingProperty] : undefined;
        if (!(isNaN(money) && typeof stored === "number" && isNaN(stored)))
            writeMirrored(money);
    }
    onTextEdited: {
        if (text.length < prefix.length)
            text = prefix;
    }
    // An amount the new type refuses is no amount: the field shows "$" and
    // holds NaN, so that what is saved is what is shown.
    onTypeChanged: typeCheck.restart()

    // Judges the text under the new type once the event that changed it is over.
    Timer {
        id: typeCheck
        interval: 0

        onTriggered: {
            // A read-only field shows its model's amount, whatever the type.
            if (root.readOnly)
                return;
            if (moneyValidator.validateText(root.text, root.text.length)) {
                root.text = root.getStringMoney();
            } else {
                root.text = root.prefix;
                root.money = NaN;
            }
        }
    }
    T.Label {
        anchors.verticalCenter: parent.verticalCenter
        color: "#aaa"
        leftPadding: 25
        text: root.placeholderText
        textFormat: Text.PlainText
        visible: root.placeholderText !== "" && root.text === root.prefix
    }
}

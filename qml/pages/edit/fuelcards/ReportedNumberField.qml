import QtQuick
import ferrow.components

// A number of a provider's record as the provider reported it: below zero
// as well (a credit's gallons), with the decimals its page gives.
DoubleField {
    min: -max
}

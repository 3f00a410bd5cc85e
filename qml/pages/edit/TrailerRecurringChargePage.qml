import qml

// One recurring charge of a trailer: the truck recurring charge form.
TruckRecurringChargePage {
    analyticsName: "Trailer Recurring Charge"
}

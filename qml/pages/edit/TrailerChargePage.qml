import qml

// One one-time charge of a trailer: the truck charge form.
TruckChargePage {
    analyticsName: "Trailer Charge"
}

.pragma library

// The built-in choices of the combo-box column searches, by column type
// (SqlTableColumn::Type): rows [text, stored value] after the blank row.

const choices = {
    // YesNo
    "2": [[qsTr("Yes"), "1"], [qsTr("No"), "0"]],
    // Gender
    "3": [[qsTr("Male"), "1"], [qsTr("Female"), "2"]],
    // DriverType
    "6": [[qsTr("Company Driver"), "1"], [qsTr("Owner-Operator"), "2"], [qsTr("Lease-Purchase"), "3"]],
    // UserType
    "7": [[qsTr("Custom User"), "0"], [qsTr("Coordinator"), "1"], [qsTr("Safety"), "2"], [qsTr("Accounting"), "3"], [qsTr("Administrator"), "4"], [qsTr("Trial"), "5"], [qsTr("Shop User"), "6"], [qsTr("Manager"), "7"], [qsTr("Data Entry"), "8"]],
    // OrderBillingMethod
    "9": [[qsTr("Prepaid"), "1"], [qsTr("Collect"), "2"], [qsTr("COD"), "3"]],
    // OrderStatus
    "10": [[qsTr("Unassigned"), "0"], [qsTr("Assigned"), "1"], [qsTr("In Progress"), "2"], [qsTr("Delivered"), "3"], [qsTr("Invoiced"), "4"], [qsTr("Completed"), "5"], [qsTr("Void"), "6"], [qsTr("Quote"), "7"], [qsTr("TONU"), "8"]],
    // OrderAccessorialType
    "11": [[qsTr("Other"), "0"], [qsTr("Detention"), "1"], [qsTr("Lumper"), "2"], [qsTr("Re-Delivery"), "3"], [qsTr("TONU"), "4"], [qsTr("Additional Stops"), "5"], [qsTr("Advance Notice"), "6"], [qsTr("After Hours Delivery"), "7"], [qsTr("Blind Shipment"), "8"], [qsTr("Reconsignment"), "9"], [qsTr("Driver Load/Unload"), "10"], [qsTr("Fuel Surcharge"), "11"], [qsTr("Layover"), "12"], [qsTr("Liftgate"), "13"], [qsTr("Pallet Jack"), "14"], [qsTr("Tarps"), "15"], [qsTr("Hazmat"), "16"], [qsTr("Limited Access"), "17"], [qsTr("BOL Correction"), "18"], [qsTr("Reclass/Reweigh"), "19"], [qsTr("Tolls"), "20"], [qsTr("Sort/Segregate"), "21"], [qsTr("Oversize/Overweight"), "22"], [qsTr("Overlength"), "23"], [qsTr("Special Equipment"), "24"], [qsTr("Storage"), "25"], [qsTr("Inside Delivery"), "26"], [qsTr("Residential"), "27"], [qsTr("Metro Pickup/Delivery"), "28"], [qsTr("Diversion Miles"), "29"], [qsTr("Deadhead"), "30"]],
    // OrderHistoryAction
    "12": [[qsTr("Preassign"), "1"], [qsTr("Info Sent"), "2"], [qsTr("Order Pickup"), "3"], [qsTr("Order Delivery"), "4"], [qsTr("Depart Stop"), "5"], [qsTr("Split Drop"), "6"], [qsTr("Trailer Drop"), "7"], [qsTr("Order Roll Back"), "8"], [qsTr("Empty Move"), "9"], [qsTr("Order Clear"), "10"], [qsTr("Order Void"), "11"], [qsTr("Order Hold"), "12"], [qsTr("Extra Pay"), "13"], [qsTr("Accessorial"), "14"], [qsTr("TONU"), "15"], [qsTr("Express Code"), "16"], [qsTr("Invoice"), "17"], [qsTr("Billing"), "18"], [qsTr("Order Completed"), "19"], [qsTr("Settlement Paid"), "20"], [qsTr("QuickBooks"), "21"], [qsTr("Order Invoiced"), "22"], [qsTr("Trailer Pickup"), "23"], [qsTr("Movement Edit"), "24"], [qsTr("Split Pickup"), "25"], [qsTr("Power Only"), "26"], [qsTr("Order Group"), "27"], [qsTr("Order Rate"), "28"], [qsTr("Gross Pay"), "29"], [qsTr("Unassign"), "30"], [qsTr("Document Upload"), "31"], [qsTr("Photo Upload"), "32"], [qsTr("Check-In/Check-Out Time Edit"), "33"], [qsTr("Check-In/Check-Out"), "34"]],
    // ClaimStatus
    "13": [[qsTr("Open"), "0"], [qsTr("Close"), "1"], [qsTr("Pending"), "2"]],
    // ClaimType
    "14": [[qsTr("None"), "0"], [qsTr("Cargo Claim"), "1"], [qsTr("Property Damage / Liability"), "2"], [qsTr("Physical Damage"), "3"], [qsTr("Occupational"), "4"]],
    // ClaimFileType
    "15": [[qsTr("NONE"), "0"], [qsTr("RC"), "1"], [qsTr("BOL"), "2"], [qsTr("Claim Report"), "3"], [qsTr("Release Letter"), "4"], [qsTr("Invoice"), "5"], [qsTr("Other"), "6"]],
    // TruckFuelType
    "23": [[qsTr("Diesel"), "diesel"], [qsTr("Gasoline"), "gasoline"], [qsTr("Propane"), "propane"], [qsTr("LNG"), "lng"], [qsTr("CNG"), "cng"], [qsTr("Ethanol"), "ethanol"], [qsTr("Methanol"), "methanol"], [qsTr("E-85"), "e85"], [qsTr("M-85"), "m85"], [qsTr("A55"), "a55"], [qsTr("Biodiesel"), "biodiesel"], [qsTr("Gasohol"), "gasohol"], [qsTr("Other"), "other"]],
    // CustomerRating
    "25": [[qsTr("A (Excellent)"), "A"], [qsTr("B (Above Average)"), "B"], [qsTr("C (Average)"), "C"], [qsTr("D (Below Average)"), "D"], [qsTr("N (No RTS Credit Established)"), "N"], [qsTr("F (Poor)"), "F"], [qsTr("I (Ineligible)"), "I"]],
    // TicketStatus
    "26": [[qsTr("Open"), "0"], [qsTr("Pending"), "1"], [qsTr("Close"), "2"]],
    // CarrierSafetyRating
    "28": [[qsTr("Satisfactory"), "1"], [qsTr("Conditional"), "2"], [qsTr("Unsatisfactory"), "3"]],
    // AccidentStatus
    "29": [[qsTr("Open"), "0"], [qsTr("Pending"), "1"], [qsTr("Close"), "2"]],
    // MaintenanceChargeType
    "30": [[qsTr("Deduction"), "1"], [qsTr("Reimbursement"), "2"]],
    // DriverRecurringChargeType
    "31": [[qsTr("Deduction"), "1"], [qsTr("Reimbursement"), "2"], [qsTr("Earnings"), "3"]],
    // DriverRecurringChargeSubtype
    "32": [[qsTr("Equipment Leasing (per miles)"), "1"], [qsTr("Escrow/Security Deposit"), "2"], [qsTr("Equipment Leasing (per odometer)"), "3"], [qsTr("Reefer Deduction"), "4"], [qsTr("Advance"), "5"]],
    // DriverRecurringChargeRecurring
    "33": [[qsTr("Weekly"), "1"], [qsTr("Biweekly"), "2"], [qsTr("Monthly"), "3"], [qsTr("One Time"), "4"]],
    // DriverRecurringChargeDay
    "34": [[qsTr("None"), "0"], [qsTr("Monday"), "1"], [qsTr("Tuesday"), "2"], [qsTr("Wednesday"), "3"], [qsTr("Thursday"), "4"], [qsTr("Friday"), "5"], [qsTr("Saturday"), "6"], [qsTr("Sunday"), "7"]],
    // TruckDeductionType
    "35": [[qsTr("Deduction"), "1"], [qsTr("Reimbursement"), "2"], [qsTr("Earnings"), "3"]],
    // TrailerDeductionType
    "38": [[qsTr("Deduction"), "1"], [qsTr("Reimbursement"), "2"], [qsTr("Earnings"), "3"]],
    // OrderFileType
    "41": [[qsTr("NONE"), "None"], [qsTr("POD"), "POD"], [qsTr("RC"), "RC"], [qsTr("BOL"), "BOL"], [qsTr("Invoice"), "Invoice"], [qsTr("Receipt"), "Receipt"], [qsTr("ScaleTicket"), "ScaleTicket"], [qsTr("LumperTicket"), "LumperTicket"]],
    // OrderBillingType
    "42": [[qsTr("Factoring"), "1"], [qsTr("Direct"), "2"]],
    // OrderTarp
    "43": [[qsTr("No Tarp"), "1"], [qsTr("4 ft Tarp"), "4"], [qsTr("6 ft Tarp"), "6"], [qsTr("8 ft Tarp"), "8"]],
    // TicketCourtResultType
    "44": [[qsTr("Not Guilty / Dismissed"), "1"], [qsTr("Convicted of a Different Charge"), "2"], [qsTr("Convicted of a Original Charge"), "3"]],
    // TruckInspectionType
    "45": [[qsTr("Annual Inspection"), "1"], [qsTr("Planned Maintenance Inspection"), "2"], [qsTr("Quarterly Inspection"), "3"], [qsTr("Tread Wear Inspection"), "4"], [qsTr("On the Road Inspection"), "5"]],
    // TrailerInspectionType
    "46": [[qsTr("Annual Inspection"), "1"], [qsTr("Planned Maintenance Inspection"), "2"], [qsTr("Quarterly Inspection"), "3"], [qsTr("Reefer Unit PM Service"), "4"], [qsTr("On the Road Inspection"), "5"]],
    // CarrierInsuranceType
    "47": [[qsTr("Cargo Insurance"), "1"], [qsTr("Liability Insurance"), "2"], [qsTr("Company Workers Insurance"), "3"]],
    // TruckStatus
    "48": [[qsTr("Available"), "1"], [qsTr("In Progress"), "2"]],
    // TrailerType
    "49": [[qsTr("Auto Carrier"), "AC"], [qsTr("B-Train"), "BT"], [qsTr("Conestoga"), "CN"], [qsTr("Container"), "C"], [qsTr("Container Insulated"), "CI"], [qsTr("Container Refrigerated"), "CR"], [qsTr("Conveyor"), "CV"], [qsTr("Double Drop"), "DD"], [qsTr("Drop Deck Landoll"), "LA"], [qsTr("Dump Trailer"), "DT"], [qsTr("Flatbed"), "F"], [qsTr("Flatbed Air-Ride"), "FA"], [qsTr("Flatbed Conestoga"), "FN"], [qsTr("Flatbed Double"), "F2"], [qsTr("Flatbed HazMat"), "FZ"], [qsTr("Flatbed Hotshot"), "FH"], [qsTr("Flatbed Maxi"), "MX"], [qsTr("Flatbed or Step Deck"), "FD"], [qsTr("Flatbed Overdimension"), "FO"], [qsTr("Flatbed w/Chains"), "FC"], [qsTr("Flatbed w/Sides"), "FS"], [qsTr("Flatbed w/Tarps"), "FT"], [qsTr("Flatbed w/Team"), "FM"], [qsTr("Flatbed/Van/Reefer"), "FR"], [qsTr("Hopper Bottom"), "HB"], [qsTr("Insulated Van or Reefer"), "IR"], [qsTr("Lowboy"), "LB"], [qsTr("Lowboy or Rem Gooseneck(RGN)"), "LR"], [qsTr("Lowboy Overdimension"), "LO"], [qsTr("Moving Van"), "MV"], [qsTr("Pneumatic"), "NU"], [qsTr("Power Only"), "PO"], [qsTr("Reefer"), "R"], [qsTr("Reefer Air-Ride"), "RA"], [qsTr("Reefer Double"), "R2"], [qsTr("Reefer HazMat"), "RZ"], [qsTr("Reefer Intermodal"), "RN"], [qsTr("Reefer Logistics"), "RL"], [qsTr("Reefer or Vented Van"), "RV"], [qsTr("Reefer Pallet Exchange"), "RP"], [qsTr("Reefer w/Team"), "RM"], [qsTr("Removable Gooseneck"), "RG"], [qsTr("Step Deck"), "SD"], [qsTr("Step Deck Beavertail"), "SDB"], [qsTr("Step Deck or Rem Gooseneck(RGN)"), "SR"], [qsTr("Stepdeck Conestoga"), "SN"], [qsTr("Straight Box Truck"), "SB"], [qsTr("Stretch Trailer"), "ST"], [qsTr("Tanker Aluminum"), "TA"], [qsTr("Tanker Intermodal"), "TN"], [qsTr("Tanker Steel"), "TS"], [qsTr("Truck and Trailer"), "TT"], [qsTr("Dry Van"), "DV"], [qsTr("Van Air-Ride"), "VA"], [qsTr("Van Blanket Wrap"), "VW"], [qsTr("Van Conestoga"), "VS"], [qsTr("Van Double"), "V2"], [qsTr("Van HazMat"), "VZ"], [qsTr("Van Hotshot"), "VH"], [qsTr("Van Insulated"), "VI"], [qsTr("Van Intermodal"), "VN"], [qsTr("Van Lift-Gate"), "VG"], [qsTr("Van Logistics"), "VL"], [qsTr("Van Open-Top"), "OT"], [qsTr("Van or Flatbed"), "VF"], [qsTr("Van or Flatbed w/Tarps"), "VT"], [qsTr("Van or Reefer"), "VR"], [qsTr("Van Pallet Exchange"), "VP"], [qsTr("Van Roller Bed"), "VB"], [qsTr("Van Triple"), "V3"], [qsTr("Van Vented"), "VV"], [qsTr("Van w/Curtains"), "VC"], [qsTr("Van w/Team"), "VM"]],
    // VehicleInspectionType
    "50": [[qsTr("Outbound"), "1"], [qsTr("Inbound"), "2"]],
    // InspectionStatus
    "51": [[qsTr("Open"), "0"], [qsTr("Pending"), "1"], [qsTr("Close"), "2"]],
    // InspectionLevel
    "52": [[qsTr("Full"), "1"], [qsTr("Walkaround"), "2"], [qsTr("Driver only"), "3"], [qsTr("Special Inspection"), "4"], [qsTr("Vehicle only"), "5"], [qsTr("Enhanced Inspection"), "6"]],
    // InspectionCourtResult
    "53": [[qsTr("Not Guilty / Dismissed"), "1"], [qsTr("Convicted of a Different Charge"), "2"], [qsTr("Convicted of a Original Charge"), "3"]],
    // InspectionViolationUnit
    "54": [[qsTr("Truck"), "1"], [qsTr("Trailer"), "2"], [qsTr("Driver"), "'D'"]],
    // CustomerPaymentTerms
    "55": [[qsTr("Net 15"), "1"], [qsTr("Net 30"), "2"], [qsTr("Net 60"), "3"]],
    // TaxForm
    "57": [[qsTr("None"), "0"], [qsTr("1099"), "1"], [qsTr("W2"), "2"]],
    // FuelCardsProvider
    "58": [[qsTr("Comdata"), "1"], [qsTr("Compass"), "2"], [qsTr("EFS (SOAP)"), "3"], [qsTr("EFS (IMAP)"), "4"], [qsTr("Fleet One"), "5"], [qsTr("TCS"), "6"], [qsTr("QuikQ"), "7"], [qsTr("LOVEs"), "8"], [qsTr("Pilot Flying J"), "9"], [qsTr("Motive"), "10"], [qsTr("Relay"), "11"]],
    // FuelCardsPageProvider
    "59": [[qsTr("Comdata"), "1"], [qsTr("Compass"), "2"], [qsTr("EFS"), "3"], [qsTr("Fleet One"), "5"], [qsTr("TCS"), "6"], [qsTr("QuikQ"), "7"], [qsTr("LOVEs"), "8"], [qsTr("Pilot Flying J"), "9"], [qsTr("Motive"), "10"], [qsTr("Relay"), "11"]],
    // OrderTemperatureRange
    "60": [[qsTr("Cycle T"), "1"], [qsTr("Continuous T"), "2"]],
    // PayMethod
    "63": [[qsTr("Total Miles"), "1"], [qsTr("Loaded Miles"), "4"], [qsTr("Percent"), "2"], [qsTr("Flat Salary"), "3"], [qsTr("Guaranteed Miles"), "6"]],
    // BusinessType
    "65": [[qsTr("None"), "0"], [qsTr("LLC"), "1"], [qsTr("C Corp"), "2"], [qsTr("S Corp"), "3"], [qsTr("Sole Proprietorship"), "4"], [qsTr("Partnership"), "5"]],
    // EldProvider
    "66": [[qsTr("ELD"), "1"], [qsTr("Motive"), "2"], [qsTr("Samsara"), "3"], [qsTr("TrackEnsure"), "4"], [qsTr("Alfa ELD"), "5"], [qsTr("Swift ELD"), "6"]],
    // TollProvider
    "67": [[qsTr("E-ZPass"), "1"], [qsTr("I-PASS"), "2"], [qsTr("Bestpass"), "3"], [qsTr("Ktag"), "4"], [qsTr("Expresstoll"), "5"], [qsTr("PrePass"), "6"]],
    // FactoringProvider
    "68": [[qsTr("Customer Email"), "1"], [qsTr("Factoring Email"), "2"], [qsTr("Compass"), "3"], [qsTr("RTS Financial"), "4"], [qsTr("Engage Financial"), "5"], [qsTr("OTR Capital"), "6"], [qsTr("TBS Factoring"), "7"], [qsTr("WinFactor"), "8"], [qsTr("TAFS"), "10"], [qsTr("Triumph"), "11"], [qsTr("Saint John Capital"), "12"], [qsTr("Apex Capital"), "13"], [qsTr("Wex Capital"), "14"], [qsTr("Love's Financial LLC"), "15"], [qsTr("Porter Freight Funding"), "16"]],
    // ApiKeyType
    "69": [[qsTr("Read"), "1"], [qsTr("Write"), "2"]],
    // ApiServiceType
    "70": [[qsTr("ApiV1"), "1"], [qsTr("IFTTT"), "2"]],
    // SmtpType
    "71": [[qsTr("General"), "0"], [qsTr("User"), "1"], [qsTr("Settlements"), "2"], [qsTr("Invoicing"), "3"]],
    // FuelCardTransactionType
    "72": [[qsTr("Non Fuel"), "0"], [qsTr("Fuel"), "1"], [qsTr("Reefer"), "2"], [qsTr("Cash Advance"), "3"]],
    // EdiUpdateInterval
    "76": [[qsTr("None"), "0"], [qsTr("15 minutes"), "15"], [qsTr("30 minutes"), "30"], [qsTr("1 hour"), "60"], [qsTr("2 hours"), "120"], [qsTr("3 hours"), "180"], [qsTr("4 hours"), "240"], [qsTr("24 hours"), "1440"]],
    // OrderBidStatus
    "78": [[qsTr("Unapproved"), "0"], [qsTr("Approved"), "1"], [qsTr("Rejected"), "2"]],
    // OrderStopType
    "79": [[qsTr("Pickup"), "0"], [qsTr("Delivery"), "1"], [qsTr("Split Drop"), "2"], [qsTr("Split Pickup"), "3"], [qsTr("LTL Pickup"), "4"], [qsTr("LTL Delivery"), "5"], [qsTr("Stop"), "7"], [qsTr("Order Pickup"), "8"], [qsTr("Order Delivery"), "9"], [qsTr("Empty Move"), "10"]],
    // OrderStopStatus
    "80": [[qsTr("In Progress"), "0"], [qsTr("Dispatched"), "1"], [qsTr("Available"), "2"], [qsTr("Checked In"), "3"]],
    // ServiceType
    "82": [[qsTr("Maps"), "2"], [qsTr("Messages"), "3"], [qsTr("Fourkites"), "7"]],
    // QbType
    "83": [[qsTr("Desktop"), "0"], [qsTr("Online"), "1"]],
    // VendorType
    "85": [[qsTr("Driver"), "1"], [qsTr("Staff"), "2"]],
    // TimeZone
    "86": [[qsTr("AT"), "4"], [qsTr("ET"), "5"], [qsTr("CT"), "6"], [qsTr("MT"), "7"], [qsTr("PT"), "8"], [qsTr("AK"), "9"], [qsTr("HST"), "10"], [qsTr("SST"), "11"], [qsTr("MHT"), "13"], [qsTr("ChST"), "14"], [qsTr("PWT"), "15"]],
    // LoadBoardProvider
    "87": [[qsTr("Coyote"), "1"], [qsTr("C.H. Robinson"), "2"], [qsTr("Uber Freight"), "3"], [qsTr("DAT"), "4"]],
    // ScheduledJobStatus
    "89": [[qsTr("Scheduled"), "1"], [qsTr("Successful"), "2"], [qsTr("Error"), "3"], [qsTr("Canceled"), "4"]],
    // ExpressCodeType
    "91": [[qsTr("EFS Express Codes"), "1"], [qsTr("Relay Lumper Codes"), "2"]],
    // SettlementsPayee
    "92": [[qsTr("Driver"), "0"], [qsTr("Owner"), "1"], [qsTr("Carrier"), "2"], [qsTr("Staff"), "3"]],
    // AccountClass
    "93": [[qsTr("Asset"), "0"], [qsTr("Equity"), "1"], [qsTr("Expense"), "2"], [qsTr("Liability"), "3"], [qsTr("Revenue"), "4"]],
};

// The rows of a type's list, the blank row first; none for a type without
// a list.
function comboRows(type) {
    const rows = choices[String(type)];
    if (rows === undefined)
        return null;
    return [[" ", ""]].concat(rows);
}

// The checkable items of the multi-select searches: [name, value].
function multiRows(type) {
    switch (Number(type)) {
    case 17: // ChangeLogAction
        return [["INSERT", "I"], ["UPDATE", "U"], ["DELETE", "D"]];
    case 41: // OrderFileType
    case 12: // OrderHistoryAction
        return choices[String(type)];
    default:
        return null;
    }
}

// Column types of one value from a fixed list of choices: their searches
// choose from a list.
const enumeratedTypes = [2, 3, 6, 7, 9, 10, 11, 13, 14, 15, 23, 25, 26, 28, 29, 30, 31, 32, 33, 34, 35, 38, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 57, 58, 59, 60, 62, 63, 65, 66, 67, 68, 69, 70, 71, 72, 76, 77, 78, 79, 80, 82, 83, 85, 86, 87, 89, 91, 92, 93];

function isEnumerated(type) {
    return enumeratedTypes.indexOf(Number(type)) >= 0;
}

// The operators of the money, number and date searches, as [text,
// operation] rows; `formatter` is the HttpFilterFormatter singleton. The date
// search adds "No Data" and, searching by date only, the date-only forms.
function comparisonRows(formatter, withNoData, dateOnly) {
    const rows = [[qsTr("Is not between"), formatter.NotBetween], [qsTr("Is between"), formatter.Between],
        [qsTr("Is less than or equal"), formatter.LowerThanOrEqual], [qsTr("Is less than"), formatter.LowerThan],
        [qsTr("Is greater than or equal"), formatter.GreaterThanOrEqual], [qsTr("Is greater than"), formatter.GreaterThan],
        [qsTr("Does not equal"), formatter.NotEqual], [qsTr("Equal"), formatter.Equal]];
    if (withNoData)
        rows.push([qsTr("No Data"), formatter.NoData]);
    if (dateOnly)
        rows.push([qsTr("Equal (Date only)"), formatter.EqualDateOnly],
            [qsTr("Does not equal (date only)"), formatter.NotEqualDateOnly],
            [qsTr("Is greater than (Date only)"), formatter.GreaterThanDateOnly],
            [qsTr("Is greater than or equal (Date only)"), formatter.GreaterThanOrEqualDateOnly],
            [qsTr("Is less than (Date only)"), formatter.LowerThanDateOnly],
            [qsTr("Is less than or equal (Date only)"), formatter.LowerThanOrEqualDateOnly]);
    return rows;
}

// Fills a ListModel of {text, cost} rows.
function fill(listModel, rows) {
    listModel.clear();
    for (const row of rows)
        listModel.append({
            "text": row[0],
            "cost": row[1]
        });
}

/*
 * Holds the columns and entries of the driver, truck, trailer and group tables as constant data,
 * which fleetTables() hands to the catalogue. Each entry ties an id to a model maker, a service
 * path and a span over one column array, so the arrays must stand above the entries and live as
 * long as the program. Rows are positional: one that sets a condition must also write out
 * precision, tool tip and sort before it. Array order and index are independent: among the
 * drivers, Full Name has index 44 yet stands fourth, between 2 and 3.
 */
#include "CatalogueEntry.h"
#include "ModelMakers.h"

#include <QtGlobal>

#include <array>

// Drivers, trucks, trailers and their groups.
namespace catalogue {
namespace {

using FleetTablesT = SqlTableColumn::Type;

// clang-format off
constexpr Column driversColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, FleetTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "First Name"), "firstName", 150, 0x9, Left, FleetTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Last Name"), "lastName", 200, 0x9, Left, FleetTablesT::None },
    { 44, QT_TRANSLATE_NOOP("TablesFactory", "Full Name"), "driverFullName", 220, 0x1, Left, FleetTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Phone Number"), "phoneNumber", 120, 0x9, Left, FleetTablesT::PhoneNumber },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Address"), "address", 200, 0x9, Left, FleetTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "City"), "city", 200, 0x9, Left, FleetTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 50, 0x9, Left, FleetTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Zip"), "zip", 50, 0x9, Left, FleetTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Country"), "country", 70, 0x9, Left, FleetTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Email"), "email", 200, 0x9, Left, FleetTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 90, 0x1, Left, FleetTablesT::DriverType },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Send Gross Pay"), "sendPayUnit", 90, 0x1, Centre, FleetTablesT::YesNo },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 60, 0x1, Centre, FleetTablesT::YesNo },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Gender"), "gender", 50, 0x1, Centre, FleetTablesT::Gender },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Birth Date"), "birthDate", 100, 0x1, Centre, FleetTablesT::Date },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Emergency Contact/Relation"), "emergencyContact", 150, 0x1, Left, FleetTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Emergency Phone Number"), "emergencyPhoneNumber", 170, 0x1, Left, FleetTablesT::PhoneNumber },
    { 40, QT_TRANSLATE_NOOP("TablesFactory", "CDL Classifications"), "cdlClassifications", 150, 0x1, Left, FleetTablesT::None },
    { 38, QT_TRANSLATE_NOOP("TablesFactory", "CDL Endorsements"), "licenseTypes", 150, 0x1, Left, FleetTablesT::None },
    { 41, QT_TRANSLATE_NOOP("TablesFactory", "Restrictions"), "licenseRestrictions", 100, 0x1, Left, FleetTablesT::None },
    { 23, QT_TRANSLATE_NOOP("TablesFactory", "License Number"), "licenseNumber", 150, 0x1, Left, FleetTablesT::None },
    { 24, QT_TRANSLATE_NOOP("TablesFactory", "License State"), "licenseState", 100, 0x1, Left, FleetTablesT::None },
    { 25, QT_TRANSLATE_NOOP("TablesFactory", "License Expiration Date"), "lastLicenseExpiration", 150, 0x1, Centre, FleetTablesT::Date },
    { 26, QT_TRANSLATE_NOOP("TablesFactory", "Driver Group"), "currentDriverGroup", 150, 0x1, Left, FleetTablesT::None },
    { 27, QT_TRANSLATE_NOOP("TablesFactory", "Hire Date"), "hireDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 28, QT_TRANSLATE_NOOP("TablesFactory", "Medical Card Expiration"), "lastMedicalCardExpiration", 150, 0x1, Centre, FleetTablesT::Date },
    { 49, QT_TRANSLATE_NOOP("TablesFactory", "Pre-employment Verification Date"), "preemploymentVerificationDate", 220, 0x1, Centre, FleetTablesT::Date },
    { 29, QT_TRANSLATE_NOOP("TablesFactory", "Review Date"), "reviewDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 43, QT_TRANSLATE_NOOP("TablesFactory", "Last Drug Test Date"), "lastDtDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 30, QT_TRANSLATE_NOOP("TablesFactory", "Last MVR Date"), "lastMvrDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 31, QT_TRANSLATE_NOOP("TablesFactory", "Termination Date"), "terminationDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 32, QT_TRANSLATE_NOOP("TablesFactory", "Eligible for Rehire"), "eligibleForRehire", 150, 0x1, Centre, FleetTablesT::YesNo },
    { 36, QT_TRANSLATE_NOOP("TablesFactory", "Fuel Card(s) #"), "fuelCardNumbers", 170, 0x1, Left, FleetTablesT::None },
    { 37, QT_TRANSLATE_NOOP("TablesFactory", "Transponder(s) #"), "transponderNumbers", 170, 0x1, Left, FleetTablesT::None },
    { 42, QT_TRANSLATE_NOOP("TablesFactory", "Allow Checks"), "advance", 150, 0x1, Centre, FleetTablesT::YesNo },
    { 39, QT_TRANSLATE_NOOP("TablesFactory", "Last Comment"), "lastComment", 170, 0x1, Left, FleetTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Coordinator"), "coordinatorName", 150, 0x1, Left, FleetTablesT::None },
    { 45, QT_TRANSLATE_NOOP("TablesFactory", "Company"), "companyName", 150, 0x1, Left, FleetTablesT::None },
    { 46, QT_TRANSLATE_NOOP("TablesFactory", "First CDL Issuance Date"), "firstCdlIssuanceDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 50, QT_TRANSLATE_NOOP("TablesFactory", "Last Clearinghouse Query Date"), "lastCqDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 53, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 100, 0x1, Left, FleetTablesT::None },
    { 54, QT_TRANSLATE_NOOP("TablesFactory", "Trailer"), "trailerUnitNumber", 100, 0x1, Left, FleetTablesT::None },
    { 56, QT_TRANSLATE_NOOP("TablesFactory", "Co-Driver"), "coDriver", 100, 0x1, Centre, FleetTablesT::YesNo },
    { 57, QT_TRANSLATE_NOOP("TablesFactory", "ELD Provider Type"), "eldProviderType", 150, 0x1, Left, FleetTablesT::EldProvider },
    { 58, QT_TRANSLATE_NOOP("TablesFactory", "ELD Provider Name"), "eldProviderName", 150, 0x1, Left, FleetTablesT::None },
    { 59, QT_TRANSLATE_NOOP("TablesFactory", "Notes"), "comments", 200, 0x1, Left, FleetTablesT::None },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "Total Miles"), "totalMiles", 100, 0x1, Right, FleetTablesT::Money, 3, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Empty Miles"), "emptyMiles", 100, 0x1, Right, FleetTablesT::Money, 3, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Loaded Miles"), "loadedMiles", 100, 0x1, Right, FleetTablesT::Money, 3, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Percent"), "percent", 80, 0x1, Right, FleetTablesT::Percent, 2, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "Flat"), "flat", 100, 0x1, Right, FleetTablesT::Money, 3, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
    { 52, QT_TRANSLATE_NOOP("TablesFactory", "Guaranteed Miles"), "guaranteedMiles", 100, 0x1, Right, FleetTablesT::Integer, 2, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
    { 47, QT_TRANSLATE_NOOP("TablesFactory", "Tax Form"), "taxForm", 50, 0x1, Left, FleetTablesT::TaxForm, 2, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
    { 33, QT_TRANSLATE_NOOP("TablesFactory", "Pay To"), "payToName", 150, 0x1, Centre, FleetTablesT::None, 2, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
    { 34, QT_TRANSLATE_NOOP("TablesFactory", "Pay To Owner"), "payToOwnerName", 150, 0x1, Centre, FleetTablesT::None, 2, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
    { 35, QT_TRANSLATE_NOOP("TablesFactory", "Pay To Owner Percent"), "payValueOwner", 150, 0x1, Right, FleetTablesT::Percent, 2, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
    { 48, QT_TRANSLATE_NOOP("TablesFactory", "SSN"), "ssn", 80, 0x1, Left, FleetTablesT::None, 2, nullptr, Asc, withRight(RightsChecker::DriverFinancialDataView) },
};

// Forty columns, of which Customer depends on shopShown: with HideShop on, a table is built with
// 39. Index numbers are unique within the array but do not follow its order: Driver, 9, stands
// before Co-driver, 8, and Location, 5, comes after Trailer Type, 43. Numbers 20 to 33 have no row
// and 53 is the highest, so look through the whole array before giving a new row its number. The
// key can differ from the title as well: Plate has the key "tag" and Notes has "comments".
constexpr Column trucksColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, FleetTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Unit Number"), "unitNumber", 150, 0x9, Left, FleetTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Make"), "make", 150, 0x9, Left, FleetTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Year"), "year", 50, 0x9, Left, FleetTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Owner"), "ownerName", 200, 0x9, Left, FleetTablesT::None },
    { 40, QT_TRANSLATE_NOOP("TablesFactory", "Company"), "companyName", 200, 0x9, Left, FleetTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 60, 0x1, Centre, FleetTablesT::YesNo },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Model"), "model", 120, 0x9, Left, FleetTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 200, 0x1, Left, FleetTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Co-driver"), "coDriverName", 200, 0x1, Left, FleetTablesT::None },
    { 39, QT_TRANSLATE_NOOP("TablesFactory", "Trailer"), "trailerUnitNumber", 100, 0x9, Left, FleetTablesT::None },
    { 43, QT_TRANSLATE_NOOP("TablesFactory", "Trailer Type"), "trailerType", 50, 0x1, Left, FleetTablesT::TrailerType },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Location"), "locationFullAddress", 200, 0x1, Left, FleetTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Coordinator"), "coordinatorName", 150, 0x1, Left, FleetTablesT::None },
    { 38, QT_TRANSLATE_NOOP("TablesFactory", "Location Date"), "locationDate", 150, 0x1, Centre, FleetTablesT::DateTime },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Assigned Date"), "assignedDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Plate"), "tag", 150, 0x1, Left, FleetTablesT::None },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 70, 0x1, Left, FleetTablesT::None },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Plate Expiration"), "expirationDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "VIN Number"), "vinNumber", 150, 0x1, Left, FleetTablesT::None },
    { 35, QT_TRANSLATE_NOOP("TablesFactory", "VIN Last 4"), "vinLast4", 150, 0x1, Left, FleetTablesT::None },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Purchase Date"), "purchaseDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Last Inspection Date"), "lastInspectionDate", 170, 0x1, Centre, FleetTablesT::DateTime },
    { 36, QT_TRANSLATE_NOOP("TablesFactory", "Last Inspection Odometer"), "lastInspectionOdometer", 170, 0x1, Left, FleetTablesT::None },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "Liability Eff. Date"), "liabilityOnDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Liability Exp. Date"), "liabilityOffDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 34, QT_TRANSLATE_NOOP("TablesFactory", "Fuel Type"), "fuelType", 100, 0x1, Left, FleetTablesT::TruckFuelType },
    { 44, QT_TRANSLATE_NOOP("TablesFactory", "Fuel Card(s) #"), "fuelCardNumbers", 170, 0x1, Left, FleetTablesT::None },
    { 45, QT_TRANSLATE_NOOP("TablesFactory", "Transponder(s) #"), "transponderNumbers", 170, 0x1, Left, FleetTablesT::None },
    { 41, QT_TRANSLATE_NOOP("TablesFactory", "Last Odometer"), "lastOdometer", 170, 0x1, Left, FleetTablesT::None },
    { 42, QT_TRANSLATE_NOOP("TablesFactory", "Last Comment"), "lastComment", 170, 0x1, Left, FleetTablesT::None },
    { 46, QT_TRANSLATE_NOOP("TablesFactory", "Tax 2290 Due Date"), "tax2290DueDate", 150, 0x1, Centre, FleetTablesT::Date },
    { 47, QT_TRANSLATE_NOOP("TablesFactory", "Lessor"), "lessorName", 200, 0x1, Left, FleetTablesT::None },
    { 50, QT_TRANSLATE_NOOP("TablesFactory", "Lessee"), "lesseeName", 200, 0x1, Left, FleetTablesT::None },
    { 48, QT_TRANSLATE_NOOP("TablesFactory", "ELD Provider Type"), "eldProviderType", 150, 0x1, Left, FleetTablesT::EldProvider },
    { 49, QT_TRANSLATE_NOOP("TablesFactory", "ELD Provider Name"), "eldProviderName", 150, 0x1, Left, FleetTablesT::None },
    { 51, QT_TRANSLATE_NOOP("TablesFactory", "LastPTI"), "lastPTI", 150, 0x1, Centre, FleetTablesT::DateTime },
    { 52, QT_TRANSLATE_NOOP("TablesFactory", "Truck Groups"), "truckGroupNames", 150, 0x1, Left, FleetTablesT::None },
    { 53, QT_TRANSLATE_NOOP("TablesFactory", "Notes"), "comments", 200, 0x1, Left, FleetTablesT::None },
    { 37, QT_TRANSLATE_NOOP("TablesFactory", "Customer"), "customerName", 200, 0x1, Left, FleetTablesT::None, 2, nullptr, Asc, shopShown },
};

// Again forty columns, 39 with HideShop on; the numbers run from 0 to 40 without 31. Similar
// columns do not always share a key with the trucks: the last inspection is "lastInspection" here
// and "lastInspectionDate" there, and the trailer type is "type" here and "trailerType" there, so
// check the key when copying a row across. The attributes are bit sets that build on each other:
// ID has 0x8d, which is 0x9 plus 0x84, the five rows after it have 0x9, and the rest have 0x1
// alone.
constexpr Column trailersColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, FleetTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Unit Number"), "unitNumber", 150, 0x9, Left, FleetTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Make"), "make", 130, 0x9, Left, FleetTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Year"), "year", 50, 0x9, Left, FleetTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Owner"), "ownerName", 250, 0x9, Left, FleetTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Location"), "locationFullAddress", 250, 0x9, Left, FleetTablesT::None },
    { 34, QT_TRANSLATE_NOOP("TablesFactory", "Location Date"), "locationDate", 150, 0x1, Centre, FleetTablesT::DateTime },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 60, 0x1, Centre, FleetTablesT::YesNo },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 50, 0x1, Left, FleetTablesT::TrailerType },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Weight"), "weight", 70, 0x1, Left, FleetTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Plate"), "tag", 130, 0x1, Left, FleetTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 50, 0x1, Left, FleetTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "VIN Number"), "vinNumber", 170, 0x1, Left, FleetTablesT::None },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Purchase Date"), "purchaseDate", 100, 0x1, Centre, FleetTablesT::Date },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Temperature Min"), "temperatureMin", 110, 0x1, Left, FleetTablesT::None },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Temperature Max"), "temperatureMax", 110, 0x1, Left, FleetTablesT::None },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Expiration Date"), "expirationDate", 110, 0x1, Centre, FleetTablesT::Date },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Last Inspection"), "lastInspection", 150, 0x1, Centre, FleetTablesT::DateTime },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Length (ft)"), "length", 170, 0x1, Left, FleetTablesT::None },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "Width (ft)"), "width", 170, 0x1, Left, FleetTablesT::None },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Height (ft)"), "height", 170, 0x1, Left, FleetTablesT::None },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Rear Door Width (ft)"), "rearDoorWidth", 170, 0x1, Left, FleetTablesT::None },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Rear Door Height (ft)"), "rearDoorHeight", 170, 0x1, Left, FleetTablesT::None },
    { 23, QT_TRANSLATE_NOOP("TablesFactory", "Rear Door Type"), "rearDoorType", 100, 0x1, Left, FleetTablesT::None },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "Weight Capacity (lbs)"), "weightCapacity", 150, 0x1, Left, FleetTablesT::None },
    { 25, QT_TRANSLATE_NOOP("TablesFactory", "Air Ride"), "airRide", 60, 0x1, Centre, FleetTablesT::YesNo },
    { 26, QT_TRANSLATE_NOOP("TablesFactory", "Load Bars"), "loadBars", 60, 0x1, Centre, FleetTablesT::YesNo },
    { 24, QT_TRANSLATE_NOOP("TablesFactory", "Plated Trailer"), "platedTrailer", 60, 0x1, Centre, FleetTablesT::YesNo },
    { 29, QT_TRANSLATE_NOOP("TablesFactory", "Straps"), "straps", 60, 0x1, Centre, FleetTablesT::YesNo },
    { 28, QT_TRANSLATE_NOOP("TablesFactory", "Lift Gate"), "liftGate", 60, 0x1, Centre, FleetTablesT::YesNo },
    { 27, QT_TRANSLATE_NOOP("TablesFactory", "Dock High"), "dockHigh", 60, 0x1, Centre, FleetTablesT::YesNo },
    { 30, QT_TRANSLATE_NOOP("TablesFactory", "Pallet Jacks"), "palletJacks", 60, 0x1, Centre, FleetTablesT::YesNo },
    { 33, QT_TRANSLATE_NOOP("TablesFactory", "Last Comment"), "lastComment", 170, 0x1, Left, FleetTablesT::None },
    { 35, QT_TRANSLATE_NOOP("TablesFactory", "Lessor"), "lessorName", 200, 0x1, Left, FleetTablesT::None },
    { 39, QT_TRANSLATE_NOOP("TablesFactory", "Lessee"), "lesseeName", 200, 0x1, Left, FleetTablesT::None },
    { 36, QT_TRANSLATE_NOOP("TablesFactory", "VIN Last 4"), "vinLast4", 150, 0x1, Left, FleetTablesT::None },
    { 37, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 200, 0x1, Left, FleetTablesT::None },
    { 38, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 100, 0x1, Left, FleetTablesT::None },
    { 40, QT_TRANSLATE_NOOP("TablesFactory", "Notes"), "comments", 200, 0x1, Left, FleetTablesT::None },
    { 32, QT_TRANSLATE_NOOP("TablesFactory", "Customer"), "customerName", 200, 0x1, Left, FleetTablesT::None, 2, nullptr, Asc, shopShown },
};

// No row sets a condition, so these three columns are part of the table for every user. The ID
// title goes through raw() and is shown as written. The other titles are only marked by
// QT_TRANSLATE_NOOP, which leaves the literal unchanged for a later lookup in the "TablesFactory"
// context; rewording one also changes the source text by which its translations are found. There
// is no "active" key here, in keeping with the entry, which leaves activeOnly false.
constexpr Column driverGroupsColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, FleetTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 215, 0x9, Left, FleetTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Color"), "color", 150, 0x9, Centre, FleetTablesT::Color },
};

// The rows equal those of driverGroupsColumns, but each entry refers to its own array, so a change
// meant for both group tables has to be made twice. Members left off the end of a row take the
// defaults of Column: Name gets precision 2, no tool tip, Asc and always, while ID sets precision
// 1 itself. Centre joins the horizontal and vertical flags, whereas Left sets just the horizontal
// one. The span in the entry takes its length from the array, so a fourth row needs no count
// changed elsewhere.
constexpr Column truckGroupsColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, FleetTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 215, 0x9, Left, FleetTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Color"), "color", 150, 0x9, Centre, FleetTablesT::Color },
};

// clang-format on

const std::array<Entry, 5> fleetTablesTables { {
    { .id = "drivers", .maker = makeList, .path = "drivers", .columns = driversColumns, .activeOnly = true },
    { .id = "trucks", .maker = makeList, .path = "trucks", .columns = trucksColumns, .activeOnly = true },
    { .id = "trailers",
        .maker = makeList,
        .path = "trailers",
        .columns = trailersColumns,
        .activeOnly = true },
    { .id = "driver_groups",
        .maker = makeDriverGroups,
        .path = "driver-groups",
        .columns = driverGroupsColumns },
    { .id = "truck_groups", .maker = makeTruckGroups, .path = "truck-groups", .columns = truckGroupsColumns },
} };

} // namespace

// The entry array has an explicit size of 5, unlike the column arrays. A sixth entry does not
// compile until the size is raised; a size of 6 with five entries leaves a last one with null id,
// null maker and no columns, which the catalogue would take in under an empty id. Drivers, trucks
// and trailers set activeOnly, which relies on the field "active", and each of their column arrays
// has that key. No entry sets fixedPath, so a path named by the caller replaces the one given
// here. Ids and paths can differ: "driver_groups" goes with "driver-groups".
std::span<const Entry> fleetTables()
{
    // The array converts to a span without copying an entry, and its static storage lets the
    // catalogue keep entry addresses in its hash. Conditions travel along undecided, so the span
    // is the same for every user and the choice falls when a table is built. Drivers, for example,
    // have 58 rows, 11 of them under DriverFinancialDataView, which leaves 47 for a user without
    // that right. The condition belongs to the single row: a new column with pay, tax or SSN data
    // is shown to everyone unless its own row carries it.
    return fleetTablesTables;
}

} // namespace catalogue

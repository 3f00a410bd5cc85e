/*
 * Describes the driver import as data for RecordImportModel, which does the reading, previewing
 * and saving. The table ties each column to a reply field, a way to read it and a way to save it,
 * and the kind joins the table to the "drivers" resource and the message for an empty result. One
 * constructor uses that kind; the other takes a subclass's, which is how DriversEldModel runs the
 * same import with a shorter table. Neither adds state or steps of its own, so a change to what is
 * imported is a change to the table.
 */
#include "DriversModel.h"

#include <QtGlobal>

namespace {
using ImportFieldTable::Read;
using ImportFieldTable::Save;

// Cell by cell: column, reply field, cleaning, how the record carries it.
const ImportFieldTable::Cell driversModelCells[] = {
    // Both names are required: a driver without one cannot be stored.
    { QT_TRANSLATE_NOOP("DriversModel", "First Name"), 150, 1, SqlTableColumn::None, 2, "firstName",
        Read::Text, 100, nullptr, Save::Plain },
    { QT_TRANSLATE_NOOP("DriversModel", "Last Name"), 200, 1, SqlTableColumn::None, 2, "lastName",
        Read::Text, 100, nullptr, Save::Plain },
    // Why the row is not saved, where the user looks first.
    { QT_TRANSLATE_NOOP("DriversModel", "Type"), 90, 1, SqlTableColumn::DriverType, 2, "type", Read::Choice,
        0, "Company", Save::UnlessEmpty, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Address"), 200, 1, SqlTableColumn::None, 2, "address", Read::Text,
        100, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "City"), 200, 1, SqlTableColumn::None, 2, "city", Read::Text, 50,
        nullptr, Save::Plain, nullptr },
    // Addresses abroad are kept as the file gives them, cut to their fields.
    { QT_TRANSLATE_NOOP("DriversModel", "State"), 50, 1, SqlTableColumn::None, 2, "state", Read::Text, 2,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Country"), 70, 1, SqlTableColumn::None, 2, "country", Read::Text, 45,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Zip"), 50, 1, SqlTableColumn::None, 2, "zip", Read::Text, 10, nullptr,
        Save::Plain, nullptr },
    // A file without an Active column brings inactive drivers.
    { QT_TRANSLATE_NOOP("DriversModel", "Active"), 60, 132, SqlTableColumn::YesNo, 2, "active", Read::Bool, 0,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Pay To Driver"), 150, 132, SqlTableColumn::None, 2, "payToId",
        Read::Identifier, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Gender"), 50, 132, SqlTableColumn::Gender, 2, "gender", Read::Choice,
        0, "Male", Save::UnlessEmpty, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Birth Date"), 100, 132, SqlTableColumn::Date, 2, "birthDate",
        Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Phone Number"), 120, 1, SqlTableColumn::PhoneNumber, 2,
        "phoneNumber", Read::Phone, 0, nullptr, Save::Plain, nullptr, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Emergency Contact"), 150, 1, SqlTableColumn::None, 2,
        "emergencyContact", Read::Text, 100, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Emergency Phone Number"), 170, 1, SqlTableColumn::PhoneNumber, 2,
        "emergencyPhoneNumber", Read::Phone, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "License Number"), 150, 1, SqlTableColumn::None, 2, "licenseNumber",
        Read::Text, 50, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "License State"), 100, 1, SqlTableColumn::None, 2, "licenseState",
        Read::Text, 2, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "License Expiration Date"), 150, 132, SqlTableColumn::Date, 2,
        "licenseExpirationDate", Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Hire Date"), 150, 132, SqlTableColumn::Date, 2, "hireDate",
        Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Termination Date"), 150, 132, SqlTableColumn::Date, 2,
        "terminationDate", Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Review Date"), 150, 132, SqlTableColumn::Date, 2, "reviewDate",
        Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "MVR Date"), 150, 132, SqlTableColumn::Date, 2, "mvrDate", Read::Date,
        0, nullptr, Save::Not, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "PayMethod"), 200, 1, SqlTableColumn::PayMethod, 2, "payMethod",
        Read::WholeChoice, 0, "1", Save::AsText, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Total Miles"), 100, 2, SqlTableColumn::Money, 3, "payValue",
        Read::Number, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Empty Miles"), 100, 2, SqlTableColumn::Money, 3, "payValue2",
        Read::Number, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Medical Card Expiration"), 150, 132, SqlTableColumn::Date, 2,
        "medicalCardExpiration", Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Email"), 200, 1, SqlTableColumn::None, 2, "email", Read::Email, 100,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "SSN"), 200, 1, SqlTableColumn::None, 2, "ssn", Read::Raw, 0, nullptr,
        Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Send Gross Pay"), 90, 132, SqlTableColumn::YesNo, 2, "sendPayUnit",
        Read::Bool, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Fuel Card Number"), 200, 1, SqlTableColumn::None, 2,
        "fuelCardNumber", Read::Raw, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Fuel Card Deducted"), 90, 132, SqlTableColumn::YesNo, 2,
        "fuelCardDeducted", Read::Integer, 0, nullptr, Save::AsText, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Pay To Owner"), 150, 132, SqlTableColumn::None, 2, "payToOwnerId",
        Read::Identifier, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Pay To Owner Percent"), 150, 2, SqlTableColumn::Percent, 2,
        "payValueOwner", Read::Number, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Eligible for Rehire"), 150, 132, SqlTableColumn::YesNo, 2,
        "eligibleForRehire", Read::Bool, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Tolls Deducted"), 90, 132, SqlTableColumn::YesNo, 2, "deductTolls",
        Read::Integer, 0, nullptr, Save::AsText, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "Tax Form"), 100, 1, SqlTableColumn::TaxForm, 2, "taxForm",
        Read::Text, 10, nullptr, Save::UnlessEmpty, nullptr },
    { QT_TRANSLATE_NOOP("DriversModel", "First CDL Issuance Date"), 150, 132, SqlTableColumn::Date, 2,
        "firstCdlIssuanceDate", Read::Date, 0, nullptr, Save::Plain, nullptr },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "eld.eldId", Read::Identifier, 0, nullptr, Save::Eld, "eldId" },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "eld.providerId", Read::Identifier, 0, nullptr, Save::Eld,
        "providerId" },
};

// Some cells differ from their neighbours. MVR Date is read and shown but marked Save::Not, so it
// stays out of the save. Fuel Card Deducted and Tolls Deducted are read as integers and saved as
// text, though shown as yes or no like Active, which is read as a boolean. The two ELD cells have
// no title and so no column; they are saved as "eldId" and "providerId". Titles do not always
// match the field: Total Miles is payValue, Empty Miles payValue2 and Tolls Deducted deductTolls.
// Go by the field when tracing a value.
const RecordImportModel::Kind driversModelKind { driversModelCells, "DriversModel", "drivers",
    QT_TRANSLATE_NOOP("DriversModel", "We couldn't find any Driver to import"), true, true, nullptr };
} // namespace

// Builds the model on driversModelKind, the full table above. The field limits come with it: a
// state keeps 2 characters, so "TX" fits whole, a zip 10 and a first or last name 100. A limit of
// 0, as for dates and flags, cuts nothing.
DriversModel::DriversModel(QObject *parent)
    : RecordImportModel(driversModelKind, parent)
{ }

// For subclasses with a kind of their own. The base is built before the subclass's own members
// exist, so the kind cannot be an ordinary member of the subclass; DriversEldModel passes a
// constant at namespace scope, which also outlives the model. The table of ownKind stands in for
// the one here entirely: a cell added to driversModelCells does not show up in the ELD import, and
// needs a cell in that table as well if both are to have it.
DriversModel::DriversModel(const Kind &ownKind, QObject *parent)
    : RecordImportModel(ownKind, parent)
{ }

#include "moc_DriversModel.cpp"

/*
 * Turns the text cells of an import file into a JSON array of records, steered by a table of
 * columns per kind and provider. A lookup picks the layout, and a writer binds the file's header
 * row to that layout's columns, then appends one object per data row to a growing string. Each
 * cell is written by its column's type, and a cell the type cannot read goes out as its text, so
 * that a bad value still reaches whoever takes the records. The JSON is put together by hand, so
 * the helpers must keep its escapes and its number grammar exactly. A writer needs its header
 * first, then its rows, and is spent once finished.
 */
#include "imports/ImportLayouts.h"

#include "util/DateTimeText.h"

#include "imports/ProviderImportLayouts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace localserver {
namespace {

using T = ImportColumn::Type;

// The table is built on the first call and kept until the program ends. find() and all() hand out
// pointers into it and the writer keeps pointers to its columns, so nothing may add to it or
// reorder it afterwards.
const std::vector<ImportLayout> &layouts()
{
    // Several headers differ from the field they fill: a driver's "Total Miles" goes to payValue
    // and "Empty Miles" to payValue2, a vendor's "Company Name" to vendorName. The header is what
    // a file is matched by, the field is the key in the JSON, and an empty sample leaves the
    // template's cell blank.
    static const std::vector<ImportLayout> all {
        { "drivers", "",
            { { "First Name", "firstName", T::Text, "Maria" }, { "Last Name", "lastName", T::Text, "Sample" },
                { "Type", "type", T::Text, "Company" }, { "Address", "address", T::Text, "12 Harbor Rd" },
                { "City", "city", T::Text, "Portland" }, { "State", "state", T::Text, "OR" },
                { "Country", "country", T::Text, "USA" }, { "Zip", "zip", T::Text, "97201" },
                { "Active", "active", T::Bool, "yes" }, { "Pay To Driver", "payToId", T::Number, "" },
                { "Gender", "gender", T::Text, "Female" }, { "Birth Date", "birthDate", T::Date, "1985-04-12" },
                { "Phone Number", "phoneNumber", T::Text, "(503) 555-0142" },
                { "Emergency Contact", "emergencyContact", T::Text, "Ana Sample" },
                { "Emergency Phone Number", "emergencyPhoneNumber", T::Text, "(503) 555-0143" },
                { "License Number", "licenseNumber", T::Text, "OR1234567" },
                { "License State", "licenseState", T::Text, "OR" },
                { "License Expiration Date", "licenseExpirationDate", T::Date, "2028-04-12" },
                { "Hire Date", "hireDate", T::Date, "2024-01-08" },
                { "Termination Date", "terminationDate", T::Date, "" },
                { "Review Date", "reviewDate", T::Date, "2026-01-08" }, { "MVR Date", "mvrDate", T::Date, "" },
                { "PayMethod", "payMethod", T::Number, "1" }, { "Total Miles", "payValue", T::Number, "0.55" },
                { "Empty Miles", "payValue2", T::Number, "0.3" },
                { "Medical Card Expiration", "medicalCardExpiration", T::Date, "2027-06-30" },
                { "Email", "email", T::Text, "maria.sample@example.com" }, { "SSN", "ssn", T::Text, "" },
                { "Send Gross Pay", "sendPayUnit", T::Bool, "no" },
                { "Fuel Card Number", "fuelCardNumber", T::Text, "" },
                { "Fuel Card Deducted", "fuelCardDeducted", T::Number, "0" },
                { "Pay To Owner", "payToOwnerId", T::Number, "" },
                { "Pay To Owner Percent", "payValueOwner", T::Number, "0" },
                { "Eligible for Rehire", "eligibleForRehire", T::Bool, "yes" },
                { "Tolls Deducted", "deductTolls", T::Number, "0" }, { "Tax Form", "taxForm", T::Text, "W2" },
                { "First CDL Issuance Date", "firstCdlIssuanceDate", T::Date, "2010-05-01" } } },
        { "trucks", "",
            { { "Active", "active", T::Bool, "yes" }, { "Make", "make", T::Text, "Freightliner" },
                { "Year", "year", T::Text, "2022" }, { "OwnerID", "ownerId", T::Number, "" },
                { "Unit Number", "unitNumber", T::Text, "S-900" }, { "Driver", "driverId", T::Number, "" },
                { "Assigned Date", "assignedDate", T::Date, "2026-01-15" },
                { "Co-driver", "coDriverId", T::Number, "" }, { "DispatcherID", "dispatcherId", T::Number, "" },
                { "Model", "model", T::Text, "Cascadia" }, { "Tag", "tag", T::Text, "TRK900" },
                { "State", "state", T::Text, "OR" }, { "Vin Number", "vinNumber", T::Text, "1FUJGLDR0CLBP8834" },
                { "Expiration Date", "expirationDate", T::Date, "2027-01-31" },
                { "Purchase Date", "purchaseDate", T::Date, "2022-03-01" },
                { "Liability On Date", "liabilityOnDate", T::Date, "" },
                { "Liability Off Date", "liabilityOffDate", T::Date, "" },
                { "Fuel Card Number", "fuelCardNumber", T::Text, "" }, { "Fuel Type", "fuelType", T::Text, "diesel" },
                { "MpG", "mpG", T::Number, "6.5" }, { "CustomerID", "customerId", T::Number, "" },
                { "LocationID", "locationId", T::Number, "" }, { "TrailerID", "trailerId", T::Number, "" },
                { "Location Date", "locationDate", T::DateTime, "" },
                { "CompanyID", "companyId", T::Number, "" } } },
        { "trailers", "",
            { { "Type", "type", T::Text, "DV" }, { "Make", "make", T::Text, "Wabash" },
                { "Year", "year", T::Text, "2021" }, { "OwnerID", "ownerId", T::Text, "" },
                { "Weight", "weight", T::Number, "15000" }, { "Tag", "tag", T::Text, "TRL900" },
                { "State", "state", T::Text, "OR" }, { "Vin Number", "vinNumber", T::Text, "1JJV532D8ML123456" },
                { "Purchase Date", "purchaseDate", T::Date, "2021-06-01" },
                { "Temperature Min", "temperatureMin", T::Text, "" },
                { "Temperature Max", "temperatureMax", T::Text, "" }, { "Active", "active", T::Bool, "yes" },
                { "Expiration Date", "expirationDate", T::Date, "2027-06-30" },
                { "Unit Number", "unitNumber", T::Text, "T-900" }, { "CustomerID", "customerId", T::Text, "" } } },
        { "carriers", "",
            { { "Name", "name", T::Text, "Sample Hauling" }, { "Address", "address", T::Text, "400 Dock St" },
                { "City", "city", T::Text, "Tacoma" }, { "State", "state", T::Text, "WA" },
                { "Zip", "zip", T::Text, "98402" }, { "Country", "country", T::Text, "USA" },
                { "Active", "active", T::Bool, "yes" }, { "McNumber", "mcNumber", T::Text, "900001" },
                { "Contact Email", "email", T::Text, "dispatch@samplehauling.example.com" },
                { "TaxID", "taxId", T::Text, "91-1234567" }, { "USDOT", "usdot", T::Text, "3900001" },
                { "Legal Name", "legalName", T::Text, "Sample Hauling LLC" },
                { "Phone Number", "phoneNumber", T::Text, "(253) 555-0190" }, { "SCAC", "scac", T::Text, "SMPH" } } },
        // Customers, locations and vendors: "Active" goes as the file words it
        // (the client reads yes, no, n, 0 and false).
        { "customers", "",
            { { "Name", "name", T::Text, "Sample Shipper" }, { "Company Name", "companyName", T::Text, "Sample Shipper Inc" },
                { "Address", "address", T::Text, "500 Market St" }, { "City", "city", T::Text, "Chicago" },
                { "State", "state", T::Text, "IL" }, { "Zip", "zip", T::Text, "60606" },
                { "Country", "country", T::Text, "USA" }, { "Phone Number", "phoneNumber", T::Text, "(312) 555-0100" },
                { "MC Number", "mcNumber", T::Text, "MC123456" },
                { "Email", "email", T::Text, "billing@sampleshipper.example.com" },
                { "Active", "active", T::Text, "yes" }, { "Wex Capital REFNO", "wexCapitalRefNo", T::Text, "" } } },
        { "locations", "",
            { { "Name", "name", T::Text, "Sample Warehouse" }, { "Address", "address", T::Text, "2200 S Halsted St" },
                { "City", "city", T::Text, "Chicago" }, { "State", "state", T::Text, "IL" },
                { "Zip", "zip", T::Text, "60608" }, { "Country", "country", T::Text, "USA" } } },
        { "vendors", "",
            { { "Name", "name", T::Text, "Sample Tire Service" },
                { "Company Name", "vendorName", T::Text, "Sample Tire Service LLC" },
                { "Type", "type", T::Text, "NA" }, { "Address", "address", T::Text, "14 Depot Rd" },
                { "City", "city", T::Text, "Gary" }, { "State", "state", T::Text, "IN" },
                { "Zip", "zip", T::Text, "46402" }, { "Country", "country", T::Text, "USA" },
                { "Phone Number", "phoneNumber", T::Text, "(219) 555-0110" },
                { "Email", "email", T::Text, "shop@sampletire.example.com" },
                { "MC Number", "mcNumber", T::Text, "" }, { "Tax ID", "taxId", T::Text, "36-1234567" },
                { "Active", "active", T::Text, "yes" }, { "USDOT", "usdot", T::Text, "" } } },
        { "company-document-types", "", { { "Name", "name", T::Text, "W-9" } } },
        { "driver-document-types", "", { { "Name", "name", T::Text, "Medical card" } } },
        { "fuel-card-transactions", "EfsIMAP",
            { { "Card #", "cardNumber", T::Text, "7083-0500-1001-0001" },
                { "Tran Date", "transactionDate", T::Date, "2026-12-01" }, { "Invoice", "invoice", T::Text, "100001" },
                { "Unit", "unit", T::Text, "101" }, { "Driver Name", "driverName", T::Text, "MARIA LOPEZ" },
                { "Location Name", "locationName", T::Text, "Harbor Fuel Stop" }, { "City", "city", T::Text, "Salem" },
                { "State/ Prov", "state", T::Text, "OR" }, { "Fees", "fees", T::Number, "1.5" },
                { "Item", "item", T::Text, "ULSD" }, { "Unit Price", "unitPrice", T::Number, "3.899" },
                { "Qty", "quantity", T::Number, "120.5" }, { "Amt", "amount", T::Number, "469.83" },
                { "Retail PPU", "retailUnitPrice", T::Number, "4.099" },
                { "Disc Amt", "discount", T::Number, "24.10" }, { "Retail Amt", "retailAmount", T::Number, "493.93" } } },
    };
    return all;
}

// Headers and yes/no words are compared in this form. Outer blanks go and inner ones stay: " MC
// Number " becomes "mc number", which does not match a header written with two blanks between its
// words.
std::string lowered(std::string_view text)
{
    const auto from = text.find_first_not_of(" \t\r\n");
    const auto to = text.find_last_not_of(" \t\r\n");
    std::string out;
    // Text of blanks alone has no first character to start from, and `to` would be npos as well,
    // so it ends here as the empty string.
    if (from == std::string_view::npos)
        return out;
    // The cast matters for bytes above 0x7f: where char is signed they are negative, and
    // std::tolower is undefined for negative values other than EOF.
    for (const char c : text.substr(from, to - from + 1))
        out.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// Writes the text as a quoted JSON string. Stretches that need no escape are copied in one piece:
// `run` is where the current stretch starts, and it is flushed whenever a character has to be
// escaped.
void appendString(std::string &json, std::string_view text)
{
    json.push_back('"');
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Bytes from 0x80 up pass through as they are, so the text must already be UTF-8 for the
        // result to be valid JSON.
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        // Flushes the stretch before the escape goes in. For a"b the quote at index 1 first writes
        // a, sets `run` to 2 and adds the escaped quote; the b follows after the loop. Two escapes
        // in a row flush a stretch of length 0.
        json.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default: {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            json += escaped;
        }
        }
    }
    // Writes what follows the last escape, which is the whole text when nothing had to be escaped.
    json.append(text.data() + run, text.size() - run);
    json.push_back('"');
}

// The result is a view into the caller's text, not a copy, and is good only while that text lives.
// Text of blanks alone gives an empty view.
std::string_view importLayoutsTrimmed(std::string_view text)
{
    const auto from = text.find_first_not_of(" \t\r\n");
    if (from == std::string_view::npos)
        return {};
    return text.substr(from, text.find_last_not_of(" \t\r\n") - from + 1);
}

// A decimal number as JSON writes one: sign, digits, a fraction, an exponent.
bool isNumber(std::string_view text)
{
    // Text that passes is put into the JSON without quotes, so the test has to be as strict as
    // JSON itself. "+5", ".5", "5.", "1,200" and "$5" all fail here and stay strings.
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && text[i] == '-')
        ++i;
    const std::size_t digits = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    // Refuses text without a digit and a leading zero followed by more digits: "012" has i -
    // digits of 3 and fails, while "0" and "0.55" have 1 and pass.
    if (i == digits || (text[digits] == '0' && i - digits > 1))
        return false;
    if (i < n && text[i] == '.') {
        // Steps over the point first, so `fraction` is where the first decimal digit has to be.
        // "5." leaves i there and is refused.
        const std::size_t fraction = ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        if (i == fraction)
            return false;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        // The mark needs at least one digit after it and its optional sign, so "1e5" and "1E-3"
        // pass and "1e" and "1e+" do not.
        const std::size_t exponent = i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        if (i == exponent)
            return false;
    }
    // The whole text must have been used: "12abc" stops at index 2 of 5 and is no number.
    return i == n;
}

// "M/d/yyyy" (with an optional time) as "yyyy-MM-dd"; empty when it is not.
std::string usDate(std::string_view text, std::string &time)
{
    // `time` is an output that counts only when a date comes back: it can already be set when the
    // calendar check further down turns the date away.
    unsigned month = 0, day = 0, year = 0;
    int used = 0;
    // sscanf needs a terminated string, which a view does not promise.
    const std::string copy(text);
    // %n is not counted in sscanf's result, so 3 means that all three numbers were read, and
    // `used` is then where the date ends. A year of two digits is refused: "1/8/24" gives 24,
    // below 1900.
    if (std::sscanf(copy.c_str(), "%u/%u/%u%n", &month, &day, &year, &used) != 3 || month < 1 || month > 12
        || day < 1 || day > 31 || year < 1900 || year > 9999)
        return {};
    time = std::string(importLayoutsTrimmed(text.substr(std::size_t(used))));
    // The ranges checked above hold the year to four digits and month and day to two, so the text
    // is always ten characters and fits.
    char out[16];
    std::snprintf(out, sizeof out, "%04u-%02u-%02u", year, month, day);
    // A day the month does not have (02/31/2024) stays the text it was.
    if (!datetime::parseDate(out))
        return {};
    return out;
}

// "2024-01-08" and the like; a day the calendar lacks (2024-13-45) is no date.
bool isIsoDate(std::string_view text)
{
    // The length is tested first, as the fixed positions after it may be read only in a text of
    // ten characters or more. Text after the tenth character is left to the caller, which takes it
    // as the time.
    return text.size() >= 10 && std::isdigit(static_cast<unsigned char>(text[0])) && text[4] == '-'
        && text[7] == '-' && datetime::parseDate(text.substr(0, 10));
}

} // namespace

// Kind and provider must both match, letter for letter. The empty provider stands for a layout
// without one, so "fuel-card-transactions" with "EfsIMAP" finds its entry in the table above, but
// "drivers" with "EfsIMAP" does not find the drivers' entry. The first match wins, with this table
// searched before the providers' one.
const ImportLayout *ImportLayouts::find(std::string_view kind, std::string_view provider)
{
    for (const auto *all : { &layouts(), &providerImportLayouts() })
        for (const ImportLayout &layout : *all)
            if (layout.kind == kind && layout.provider == provider)
                return &layout;
    return nullptr;
}

// Gives pointers to the layouts themselves, not copies: first those of the table above, then the
// providers' ones, each in table order.
std::vector<const ImportLayout *> ImportLayouts::all()
{
    std::vector<const ImportLayout *> out;
    for (const auto *list : { &layouts(), &providerImportLayouts() })
        for (const ImportLayout &layout : *list)
            out.push_back(&layout);
    return out;
}

// The provider plays no part here, so a kind counts even when all its layouts belong to providers.
// find() without a provider can still give null for such a kind.
bool ImportLayouts::isImportKind(std::string_view kind)
{
    const auto same = [&](const ImportLayout &l) { return l.kind == kind; };
    return std::any_of(layouts().begin(), layouts().end(), same)
        || std::any_of(providerImportLayouts().begin(), providerImportLayouts().end(), same);
}

// Each type returns as soon as it has written its value; a break means that the text could not be
// read and leads to the last line, which writes it as a string. In a number column "0.55" becomes
// the number 0.55, and "12abc" stays the string "12abc".
void ImportLayouts::appendValue(std::string &json, ImportColumn::Type type, std::string_view text)
{
    const std::string_view value = importLayoutsTrimmed(text);
    switch (type) {
    case T::Number:
        if (isNumber(value)) {
            // The digits go out as the file has them, with no detour through a double, so "3.899"
            // or a long number loses nothing here.
            json.append(value);
            return;
        }
        break;
    case T::Bool: {
        // Words outside these two lists, "maybe" for one, are not taken as false but go out as
        // text.
        const std::string word = lowered(value);
        if (word == "yes" || word == "y" || word == "true" || word == "1" || word == "x") {
            json += "true";
            return;
        }
        if (word == "no" || word == "n" || word == "false" || word == "0") {
            json += "false";
            return;
        }
        break;
    }
    case T::Date:
    case T::DateTime: {
        std::string time;
        std::string date;
        // The ISO form is tried first; everything else goes to usDate(), which sets the date and
        // the time in one call.
        if (isIsoDate(value)) {
            date = std::string(value.substr(0, 10));
            // The time may follow a T or a blank: "2024-01-08T08:30" and "2024-01-08 08:30" both
            // leave "08:30". With ten characters there is nothing left, and the time is empty.
            time = std::string(importLayoutsTrimmed(
                value.substr(10).starts_with('T') ? value.substr(11) : value.substr(10)));
        } else {
            date = usDate(value, time);
        }
        if (date.empty())
            break;
        // A date column drops the time of day, and a date-time column without one gets the bare
        // date rather than an invented midnight.
        if (type == T::Date || time.empty()) {
            appendString(json, date);
        } else {
            // Five characters are hours and minutes and get their seconds: "08:30" becomes
            // "08:30:00". A time of another length goes out as it came.
            if (time.size() == 5)
                time += ":00";
            appendString(json, date + " " + time);
        }
        return;
    }
    case T::Text:
        break;
    }
    // Writes the cell as given, not the trimmed view, so a text keeps its outer blanks.
    appendString(json, text);
}

// The layout is kept by reference and header() stores pointers to its columns, so it must outlive
// the writer. Those that find() takes from the static table do.
ImportRecordWriter::ImportRecordWriter(const ImportLayout &layout)
    : m_layout(layout)
{ }

// Adds one entry to m_columns and one to m_keys for each cell of the header row, known or not, so
// that index c means the same file column in record(). It appends to both lists and so is to be
// called once, before the first record.
bool ImportRecordWriter::header(std::span<const std::string_view> cells, std::string &reason)
{
    bool any = false;
    for (const std::string_view header : cells) {
        const std::string name = lowered(header);
        // Where the layout has two columns with the same header, the first one is taken.
        const auto found = std::find_if(m_layout.columns.begin(), m_layout.columns.end(),
            [&](const ImportColumn &column) { return lowered(column.header) == name; });
        const ImportColumn *column = found == m_layout.columns.end() ? nullptr : &*found;
        m_columns.push_back(column);
        std::string key;
        if (column) {
            // The key is escaped once, colon included, so that each row just copies it: the header
            // "First Name" gives "firstName": with its quotes.
            appendString(key, column->field);
            key.push_back(':');
            any = true;
        }
        // An unknown column gets an empty key beside its null pointer, which keeps the two lists
        // in step.
        m_keys.push_back(std::move(key));
    }
    // One known header is enough to go on. With none, the reason quotes up to four of the layout's
    // headers; for drivers these are "First Name", "Last Name", "Type" and "Address".
    if (!any) {
        reason = "No column of the file has a header of the import template (";
        for (std::size_t i = 0; i < m_layout.columns.size() && i < 4; ++i)
            reason += (i ? ", \"" : "\"") + std::string(m_layout.columns[i].header) + "\"";
        reason += ", ...).";
    }
    return any;
}

// A row without a filled cell in a known column still gives an empty object, so the records keep
// the number and order of the rows passed in.
void ImportRecordWriter::record(std::span<const std::string_view> cells)
{
    m_json += m_first ? "{" : ",{";
    m_first = false;
    bool firstField = true;
    // Rows may be shorter or longer than the header: missing cells give no key, and cells beyond
    // the last header are ignored.
    for (std::size_t c = 0; c < cells.size() && c < m_columns.size(); ++c) {
        const ImportColumn *column = m_columns[c];
        // A blank cell leaves its key out altogether, so that "not filled in" differs from an
        // empty text.
        if (!column || importLayoutsTrimmed(cells[c]).empty())
            continue;
        // The comma hangs on the fields written and not on c, as leading columns may be skipped: a
        // blank first name and the last name Sample give {"lastName":"Sample"}.
        if (!firstField)
            m_json.push_back(',');
        firstField = false;
        m_json += m_keys[c];
        ImportLayouts::appendValue(m_json, column->type, cells[c]);
    }
    m_json.push_back('}');
}

// Without a record the result is "[]". The text is moved out, so the writer is not to be used
// again.
std::string ImportRecordWriter::finish()
{
    m_json.push_back(']');
    // A member is not moved on return by itself; without std::move the whole text would be copied.
    return std::move(m_json);
}

// On false, `json` is left as it was and `reason` is set. No rows at all is no error: the header
// is then not looked for and the result is "[]".
bool ImportLayouts::writeRecords(const ImportLayout &layout, const std::vector<std::vector<std::string>> &rows,
    std::string &json, std::string &reason)
{
    ImportRecordWriter writer(layout);
    std::vector<std::string_view> cells;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The views point into `rows`, which stays unchanged meanwhile, and the one vector serves
        // every row, so no cell text is copied.
        cells.assign(rows[r].begin(), rows[r].end());
        if (r == 0 && !writer.header(cells, reason))
            return false;
        if (r > 0)
            writer.record(cells);
    }
    json = writer.finish();
    return true;
}

} // namespace localserver

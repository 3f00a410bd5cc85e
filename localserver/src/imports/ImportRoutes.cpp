/*
 * Answers the HTTP requests around imports: reading a file or an ELD account into records, saving
 * a batch of records, sending a template workbook, listing ELD accounts and counting a group's
 * members before its deletion. The list of shapes ties each path to one of two handlers, which
 * look at the method and the rest of the path and return false for a request that is not theirs.
 * Reading a file stores nothing; it answers the records as JSON, and storing them takes a separate
 * bulk request. That request checks all its rows before the first one is saved. Refusals leave as
 * HttpError exceptions, and the handlers hold a pointer to this object, which therefore has to
 * outlive them.
 */
#include "imports/ImportRoutes.h"

#include "exports/ExportTable.h"
#include "files/FileNames.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "imports/CsvReader.h"
#include "imports/EldImportSource.h"
#include "imports/ImportLayouts.h"
#include "imports/XlsxReader.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace localserver {
namespace {

// The size has to match the names: with fewer than twelve the remaining entries would be null
// pointers, and isTemplateKind() compares each entry with a string.
constexpr std::array<const char *, 12> templateKinds { "customers", "locations", "carriers", "trailers",
    "vendors", "drivers", "trucks", "company-document-types", "driver-document-types",
    "fuel-card-transactions", "tolls", "express-codes" };

// The kinds whose files come in one layout per provider, named in "provider".
bool byProvider(const std::string &kind)
{
    // For other kinds a "provider" sent along is ignored, both when a file is read and when a
    // template is asked for.
    return kind == "fuel-card-transactions" || kind == "tolls";
}

// The path is a std::string, so the entries are compared by their text and not by their addresses.
bool isTemplateKind(const std::string &path)
{
    return std::find(templateKinds.begin(), templateKinds.end(), path) != templateKinds.end();
}

// The right a kind's import needs; the document types go with the rights
// that change them.
int importRight(const std::string &kind)
{
    // The last return takes every kind not named before it, so a kind that gains an import needs
    // its own line here, or it is opened by the drivers' edit right.
    if (kind == "drivers")
        return 241;
    if (kind == "trucks")
        return 246;
    if (kind == "trailers")
        return 245;
    if (kind == "carriers")
        return 105;
    if (kind == "customers")
        return 242;
    if (kind == "locations")
        return 243;
    if (kind == "vendors")
        return 240;
    if (kind == "fuel-card-transactions")
        return 84;
    if (kind == "tolls")
        return 244;
    if (kind == "express-codes")
        return 89;
    if (kind == "company-document-types")
        return 218; // CompanyFilesEdit, as the types themselves
    return 3;       // driver-document-types: drivers' edit right
}

} // namespace

// The format is told by the content, not by a file name or content type. A header row without a
// known column ends in an HttpError with status 422, a format that cannot be read in an
// UnreadableFile, which parse() turns into the same status.
std::string ImportRoutes::parseFile(const ImportLayout &layout, const std::string &bytes)
{
    std::string json;
    std::string reason;
    // An XLSX workbook is a ZIP archive, so this test has to come before the one for NUL bytes
    // below, which such an archive would normally fail.
    if (XlsxReader::looksLikeZip(bytes)) {
        if (!ImportLayouts::writeRecords(layout, XlsxReader::read(bytes), json, reason))
            throw HttpError(422, reason);
        return json;
    }
    // A CSV file is text: a NUL byte or a PDF's mark is another format.
    if (bytes.starts_with("%PDF") || bytes.find('\0') != std::string::npos)
        throw UnreadableFile("The file is neither an XLSX workbook nor a CSV file.");
    // Rows are written as the reader hands them over, so no table of all the cells is built on
    // this road.
    ImportRecordWriter writer(layout);
    std::size_t rows = 0;
    // Both formats share the workbook reader's limit. The number in the message below is fixed
    // text and has to change along with it.
    const std::size_t maxRows = XlsxReader::Limits().maxRows;
    CsvReader::forEachRow(CsvReader::toUtf8(bytes), [&](CsvReader::Cells cells) {
        // The header row is counted too, so the records number at most one less than the limit.
        // The exception leaves the reader midway, and the half-written JSON is dropped.
        if (++rows > maxRows)
            throw UnreadableFile("The file holds more than 100,000 rows.");
        if (rows == 1) {
            if (!writer.header(cells, reason))
                throw HttpError(422, reason);
        } else {
            writer.record(cells);
        }
    });
    // If the reader hands over no row, the header is not asked for and the answer is an empty
    // array.
    return writer.finish();
}

namespace {

// The kind whose records the groups at `path` hold, or empty.
std::string membersOf(const std::string &path)
{
    // The empty answer also tells answer() that the path holds no groups and so has no delete
    // warning.
    if (path == "driver-groups")
        return "drivers";
    if (path == "truck-groups")
        return "trucks";
    return {};
}

// Used for templates of kinds without an import layout. Each value has the JSON type of its field,
// so that numbers and yes/no cells are not written as text.
nlohmann::json sampleValue(const FieldSpec &field)
{
    switch (field.type) {
    case FieldType::Integer:
        return 1;
    case FieldType::Number:
        return 1.5;
    case FieldType::Bool:
        return true;
    case FieldType::Date:
        return "2026-01-15";
    case FieldType::DateTime:
        return "2026-01-15 08:00:00";
    default:
        return "Sample " + (field.label.empty() ? field.name : field.label);
    }
}

// The ids may be an array or a text that holds one: for id 7 both [3, 7] and "[3,7]" match, and so
// does ["7"]. A null, an object or a text that does not parse counts as not containing the id.
bool containsId(const nlohmann::json &ids, std::int64_t id)
{
    if (ids.is_string()) {
        const auto parsed = JsonBody::parseValue(ids.get<std::string>());
        // Calls itself with the parsed value, which takes off one layer of text at a time.
        return parsed && containsId(*parsed, id);
    }
    if (!ids.is_array())
        return false;
    return std::any_of(ids.begin(), ids.end(), [id](const nlohmann::json &one) {
        // The type is checked before the value is read, so mixed arrays raise no error. A text
        // must be the plain decimal form: "07" is not 7.
        return (one.is_number_integer() && one.get<std::int64_t>() == id)
            || (one.is_string() && one.get<std::string>() == std::to_string(id));
    });
}

} // namespace

// sendTemplate() adds the provider to the path for a provider's layout, which gives
// "fuel-card-transactions EfsIMAP import template.xlsx".
std::string ImportRoutes::templateName(const std::string &path)
{
    return path + " import template.xlsx";
}

// The handler returns true once it has written the answer, and false when the request is not one
// of its own and the response is untouched. A refusal is thrown and does not come back as false.
RecordRoutes::Extension ImportRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const std::string &path = target.scope.kind->path;
        const auto &rest = target.rest;
        // Lists below an owner record have no import paths; this handler takes those at the top
        // level.
        if (!target.ownerPath.empty())
            return false;
        if (req.method == "POST" && rest.size() == 1 && ImportLayouts::isImportKind(path)) {
            if (rest[0] == "parse") {
                // The right is checked before the upload is looked at, so a caller without it gets
                // the refusal whatever the file holds.
                requireImportRight(session, path);
                parse(target, req, res);
                return true;
            }
            // Other one-part posts are left alone, "bulk" among them, which importSave() takes.
            return false;
        }
        if (req.method != "GET")
            return false;
        // The right for a template is named with its path in shapes(); this handler checks the
        // path alone.
        if (rest.size() == 1 && rest[0] == "parse-template" && isTemplateKind(path)) {
            sendTemplate(target, QueryReading::of(req).value("provider"), res);
            return true;
        }
        if (rest.size() == 1 && rest[0] == "eld-providers" && (path == "drivers" || path == "trucks")) {
            sendEldProviders(target, res);
            return true;
        }
        const std::string members = membersOf(path);
        // The group's id is the first part: "truck-groups/5/delete-warning" arrives here with the
        // rest "5" and "delete-warning".
        if (rest.size() == 2 && rest[1] == "delete-warning" && !members.empty()) {
            sendDeleteWarning(target, members, res);
            return true;
        }
        return false;
    };
}

// Looks the user up in the session's own tenant. Someone without a membership there is refused, an
// administrator passes without the single right, and everybody else needs the one importRight()
// gives for the kind.
void ImportRoutes::requireImportRight(const Session &session, const std::string &kind) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (!member
        || (member->userType != StaffAccounts::administrator
            && !StaffAccounts::hasRight(member->rights, importRight(kind))))
        throw HttpError::forbidden("You have no right to import " + kind + ".");
}

// Entry for a route that does not come through answer(). It builds the target such a request would
// have had, with the rest "parse" and no owner, and has to check the import right itself, as
// answer() is not there to do it.
void ImportRoutes::parseUpload(
    const Session &session, const std::string &kind, const httplib::Request &req, httplib::Response &res)
{
    const RecordTarget target { { &m_store.kinds().get(kind), session.tenantId, {}, 0 }, { "parse" }, {},
        { session.userId, {} } };
    requireImportRight(session, kind);
    parse(target, req, res);
}

// Takes two sorts of request on one path: a multipart form with a file, or a body that names an
// ELD account. The caller must have checked the import right already.
void ImportRoutes::parse(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &kind = target.scope.kind->path;
    if (!req.is_multipart_form_data())
        return parseProvider(target, req, res);
    if (!req.has_file("file"))
        throw HttpError::badRequest("The import file goes in the part \"file\".");
    const auto file = req.get_file_value("file");
    // The size in the message is fixed text, so it has to be changed together with maxFileBytes.
    if (file.content.size() > maxFileBytes)
        throw HttpError(413, "The import file is larger than 25 MB.");
    std::string provider;
    if (byProvider(kind)) {
        // The provider comes as a form part of its own beside the file, not in the query as for
        // the template.
        provider = req.has_file("provider") ? req.get_file_value("provider").content : std::string();
        if (provider.empty())
            throw HttpError::badRequest(
                std::string(kind == "tolls" ? "A toll" : "A fuel-card") + " file needs its \"provider\".");
    }
    // For kinds without providers the name is still empty here, which is how their layouts are
    // stored. For the others the name must match a layout letter for letter.
    const ImportLayout *layout = ImportLayouts::find(kind, provider);
    if (!layout)
        throw HttpError::badRequest("Files of the provider \"" + provider + "\" are not read here.");
    std::string json;
    try {
        // Only the unreadable file is translated here; the error for an unknown header row already
        // carries its status and passes through.
        json = parseFile(*layout, file.content);
    } catch (const UnreadableFile &e) {
        throw HttpError(422, e.what());
    }
    res.status = 200;
    // The records are already JSON text and go out as they are, without being parsed and written
    // again.
    res.set_content(std::move(json), "application/json");
}

// Reached when the request is not a form. Unless it asks for drivers or trucks with a
// "providerId", it is treated as an import whose file was left out.
void ImportRoutes::parseProvider(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &kind = target.scope.kind->path;
    // Both refusals below share this sentence; the lambda builds the error and the caller throws
    // it.
    const auto noFile = [] {
        return HttpError::badRequest("An import file goes as multipart form data in the part \"file\".");
    };
    if (kind != "drivers" && kind != "trucks")
        throw noFile();
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object() || !body.contains("providerId"))
        throw noFile();
    const BodyReading id = body["providerId"];
    // An id that is no whole number, such as the text "5" or 1.5, becomes 0. Ids of 0 or less are
    // not looked up and end in the same "not found" as an unknown one.
    const std::int64_t providerId = id.is_number_integer() ? id.get<std::int64_t>() : 0;
    const ListScope scope { &m_store.kinds().get("eld-providers"), target.scope.tenantId, {}, 0 };
    const auto context = m_companies.of(scope.tenantId).list();
    const auto account = providerId > 0 ? m_store.read(scope, providerId, context) : std::nullopt;
    if (!account)
        throw HttpError::notFound("No ELD provider account " + id.dump() + ".");
    const std::string name = account->value("name", "");
    // An account without an "active" key counts as switched on. The check comes before the source
    // is asked, so a switched-off account yields no records.
    if (!account->value("active", true))
        throw HttpError(409, "The ELD account \"" + name + "\" is switched off.");
    sendJson(res, 200, EldImportSource::records(kind, name, providerId));
}

// Works in two passes: every row goes through the field checks first, and the save starts after
// the last one has passed. One refused field thus fails the whole request with nothing stored,
// whereas a row that the save itself refuses is counted in its answer and the others go on.
void ImportRoutes::saveImport(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto records = JsonBody::parseOrDiscarded(req.body);
    if (!records.is_array())
        throw HttpError::badRequest("An import save is a JSON array of records.");
    if (records.size() > ImportBulk::maxRecords)
        throw HttpError(413, "An import save takes at most 1000 records.");
    // Without a "providerId" in the query the option keeps its 0, which stands for no ELD account.
    ImportBulk::Options options;
    if (QueryReading::of(req).has("providerId"))
        options.providerId = recordid::ofText(QueryReading::of(req).value("providerId"));
    options.provider = QueryReading::of(req).value("provider");
    // The import right brings no right of the fields that have rights of
    // their own (a driver's pay and SSN, a customer's credit limit). Each
    // row is checked against the record it names by the import's keys, as
    // a plain write is against the record it changes: a field the service
    // writes alone, sent back as that record holds it, is no change, and so
    // is what the record's page reads beside it (a row that names other
    // records there is refused, whether it updates the record or is skipped
    // as the same).
    const std::vector<nlohmann::json> named = m_bulk.named(target.scope, records, options);
    // Kept for the whole loop, as each check gets a pointer to the codec inside it.
    const auto company = m_companies.of(target.scope.tenantId);
    // Row i is checked against named[i], so that list must have one entry per record in the same
    // order; a new row has a null there.
    for (std::size_t i = 0; i < records.size(); ++i) {
        try {
            // The cells the import reads itself, as the file names them.
            nlohmann::json record = records[i];
            // The names are taken out of the copy alone: the save further down gets `records` with
            // those cells still in place. Erasing by key works on objects only, so a row of
            // another type goes to the check as it is.
            if (record.is_object())
                for (const std::string_view name : ImportBulk::readsItself(*target.scope.kind))
                    record.erase(std::string(name));
            gate::requireFieldWrites(Caller::current(), *target.scope.kind, record, named[i], &company.codec);
            gate::sentBackEmbeds(*target.scope.kind, record, named[i], target.scope.ownerKind, target.scope.ownerId);
        } catch (const HttpError &e) {
            // Keeps the status and puts the row's place in front, counted from 1: a refusal at
            // index 0 reads "Record 1: ...".
            throw HttpError(e.status(), "Record " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    sendJson(res, 200, m_bulk.save(target.scope, records, options, &target.author));
}

// Writes a workbook with a header row and one sample row. The columns come from the import layout,
// so that a filled template can be read back; a kind without a layout gets them from its own
// fields.
void ImportRoutes::sendTemplate(
    const RecordTarget &target, const std::string &provider, httplib::Response &res)
{
    const RecordKind &kind = *target.scope.kind;
    // The provider is passed on for kinds that have providers and dropped for the rest:
    // "customers" with a stray provider in the query still finds its layout, which is stored under
    // the empty one.
    const ImportLayout *layout
        = ImportLayouts::find(kind.path, byProvider(kind.path) ? provider : std::string());
    if (byProvider(kind.path) && !layout)
        throw HttpError::badRequest("No import template for the provider \"" + provider + "\".");
    ExportTable table;
    table.title = kind.path;
    std::vector<nlohmann::json> sample;
    if (layout) {
        // The sample row in the cells' own types: dates as dates, numbers
        // as numbers, so that the workbook reads as a filled one would.
        for (const ImportColumn &column : layout->columns) {
            table.headers.push_back(column.header);
            const std::string text = column.sample ? column.sample : "";
            // Dates alone change the column's type. A number column stays Text here, and its
            // sample goes in as a JSON number instead.
            ExportTable::Column type = ExportTable::Column::Text;
            nlohmann::json value = text;
            // An empty date sample fails the length test and stays an empty text cell, with the
            // column left as Text.
            if ((column.type == ImportColumn::Type::Date || column.type == ImportColumn::Type::DateTime)
                && text.size() >= 10 && text[4] == '-' && text[7] == '-') {
                // "2024-01-08" as the table writes dates, "01/08/2024".
                const bool withTime = column.type == ImportColumn::Type::DateTime && text.size() >= 16;
                // "2026-01-15" becomes "01/15/2026". With a time of day, the six characters from
                // position 10 are the separator, the hours and the minutes, so " 08:00" is added
                // and seconds are left off.
                value = text.substr(5, 2) + "/" + text.substr(8, 2) + "/" + text.substr(0, 4)
                    + (withTime ? text.substr(10, 6) : std::string());
                type = column.type == ImportColumn::Type::Date ? ExportTable::Column::Date
                                                               : ExportTable::Column::DateTime;
            } else if (column.type == ImportColumn::Type::Number && !text.empty()) {
                char *end = nullptr;
                const double number = std::strtod(text.c_str(), &end);
                // The text counts as a number if strtod read it to its end: "0.55" becomes 0.55,
                // while a text with something left over stays text.
                if (end && *end == '\0')
                    value = number;
            }
            table.columns.push_back(type);
            sample.push_back(std::move(value));
        }
    }
    // Runs over the kind's fields when no layout has filled the headers, and over an empty list
    // otherwise. The conditional makes a temporary vector, which lives until the loop ends, so
    // `field` stays valid.
    for (const FieldSpec &field : table.headers.empty() ? kind.fields : std::vector<FieldSpec>()) {
        if (field.internal || field.listed || field.type == FieldType::Json
            || field.type == FieldType::Secret)
            continue;
        table.headers.push_back(field.label.empty() ? field.name : field.label);
        sample.push_back(sampleValue(field));
    }
    table.rows.push_back(std::move(sample));
    res.status = 200;
    res.set_content(XlsxExport::write(table, m_scratch),
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    res.set_header("Content-Disposition",
        FileNames::contentDisposition(templateName(
            layout && !layout->provider.empty() ? kind.path + " " + layout->provider : kind.path)));
}

// Lists the tenant's accounts that are switched on, whose ids parseProvider() takes. The answer
// has three fields per account, so whatever else the account record holds stays out of it.
void ImportRoutes::sendEldProviders(const RecordTarget &target, httplib::Response &res)
{
    const ListScope scope { &m_store.kinds().get("eld-providers"), target.scope.tenantId, {}, 0 };
    ListRequest request;
    request.fields = { "id", "provider", "name" };
    request.sort = { { "id", false } };
    request.search = { { "active", { { "$eq", true } } } };
    // Started as an array, so that a company without accounts gets [] and not null.
    nlohmann::json providers = nlohmann::json::array();
    for (auto &row : queryRows(m_store, scope, request, m_companies.of(scope.tenantId).list()))
        providers.push_back(std::move(row));
    sendJson(res, 200, providers);
}

// Counts, by reading the member records, how many are in the group and how many of those have it
// as their default. Nothing is changed.
void ImportRoutes::sendDeleteWarning(
    const RecordTarget &target, const std::string &members, httplib::Response &res)
{
    // An id of 0 means the text was no usable id; the test stops there and does not ask the store.
    const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
    if (!id || !m_store.exists(target.scope, id))
        throw HttpError::notFound("No " + target.scope.kind->path + " record " + target.rest[0] + ".");
    // The request's own scope is the groups' list; the records to count are in the members' list
    // of the same tenant.
    const ListScope scope { &m_store.kinds().get(members), target.scope.tenantId, {}, 0 };
    ListRequest request;
    request.fields = { "id", "groupIds", "defaultGroupId" };
    int assigned = 0;
    int defaults = 0;
    for (const auto &row : queryRows(m_store, scope, request, m_companies.of(scope.tenantId).list())) {
        // Records outside the group are passed over before their default is looked at, so the
        // second count cannot exceed the first. For group 5, groupIds [5, 8] with default 5 raises
        // both, and groupIds [8] with default 5 raises neither.
        if (!containsId(row.value("groupIds", nlohmann::json()), id))
            continue;
        ++assigned;
        // value() returns a copy, which the const reference keeps alive for this round. A missing
        // default reads as null and fails the integer test.
        const auto &fallback = row.value("defaultGroupId", nlohmann::json());
        if (fallback.is_number_integer() && fallback.get<std::int64_t>() == id)
            ++defaults;
    }
    sendJson(res, 200, { { "assignedCount", assigned }, { "defaultCount", defaults } });
}

// Takes posts to "bulk" of kinds that have an import layout; by returning false it leaves other
// requests to the plain record routes.
RecordRoutes::Extension ImportRoutes::importSave()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const auto &rest = target.rest;
        if (!target.ownerPath.empty() || req.method != "POST" || rest.size() != 1 || rest[0] != "bulk"
            || !ImportLayouts::isImportKind(target.scope.kind->path))
            return false;
        if (QueryReading::of(req).value("answer") == "records")
            return false; // the plain bulk write, which answers the saved records
        saveImport(target, req, res);
        return true;
    };
}

// Lists each path with the right that opens it, its handler and, where one is given, the form of
// its body. A path that answer() or importSave() learns to serve needs its entry here too.
std::vector<RecordShape> ImportRoutes::shapes()
{
    // One handler serves all the shapes below; each holds a copy of it that refers to the same
    // object.
    const RecordRoutes::Extension a = answer();
    // The import dialog of each list is offered with the kind's import right.
    const std::map<std::string, std::string_view> importRights = { { "drivers", "DriverImport" },
        { "trucks", "TruckImport" }, { "trailers", "TrailerImport" }, { "carriers", "CarrierImport" },
        { "customers", "CustomerImport" }, { "locations", "LocationImport" }, { "vendors", "VendorImport" },
        { "fuel-card-transactions", "FuelCardTransactionsImport" }, { "tolls", "TollImport" },
        { "express-codes", "ExpressCodesImport" }, { "company-document-types", "CompanyFilesEdit" },
        { "driver-document-types", "DriverEdit" } };
    std::vector<RecordShape> shapes = {
        { "GET", "drivers/eld-providers", ShapeRights::kindView(), a },
        { "GET", "trucks/eld-providers", ShapeRights::kindView(), a },
        { "GET", "driver-groups/:id/delete-warning", ShapeRights::kindView(), a },
        { "GET", "truck-groups/:id/delete-warning", ShapeRights::kindView(), a },
    };
    for (const auto &[kind, right] : importRights) {
        const auto import = ShapeRights::named({ right });
        // Template and file reading are decided apart: a kind may have a template without a layout
        // to read files by, and sendTemplate() then writes it from the kind's fields.
        if (isTemplateKind(kind))
            shapes.push_back({ "GET", kind + "/parse-template", import, a });
        if (!ImportLayouts::isImportKind(kind))
            continue;
        // A customer file posted to "customers/parse" is taken by the
        // customer registry's own route (parseUpload()).
        // The file comes as a form; the drivers and trucks of an ELD account
        // are asked for by the account's id.
        if (kind == "drivers" || kind == "trucks")
            shapes.push_back({ "POST", kind + "/parse", import, a,
                BodyShape::of({ body::optional("providerId", body::whole(0, double(recordid::highest))) }) });
        else if (kind != "customers")
            shapes.push_back(
                { "POST", kind + "/parse", import, a, BodyShape::bytes("the file to import, as a form") });
    }
    // A bulk write of a kind the lists import is its import save, or with
    // answer=records the plain bulk write that answers the saved records:
    // one path, one gate. Both store the rows under the kind's rights (each
    // item as it is written) and its rules; the import right opens the
    // import dialog (its parse and template), and the query chooses the
    // answer alone.
    const RecordRoutes::Extension save = importSave();
    // A second pass over the same kinds, since customers are left out of the parse paths above but
    // do get their import save here.
    for (const auto &[kind, right] : importRights)
        if (ImportLayouts::isImportKind(kind))
            shapes.push_back({ "POST", kind + "/bulk", ShapeRights::kindBulk(), save });
    return shapes;
}

} // namespace localserver

#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

// How a field is stored and sent. Dates travel as "YYYY-MM-DD"; date-times are
// stored in UTC ("YYYY-MM-DDTHH:MM:SS.sssZ") whatever offset they came with.
// A secret is kept and sent only as a packet of the shared key (PacketCipher):
// written in plain text, it is encrypted before it is stored.
enum class FieldType { Text, Integer, Number, Bool, Date, DateTime, Secret, Json };

// The values a user's write may give a field beyond its type, declared for
// every field a client writes (records/kinds/FieldDomains.cpp) and checked
// by RecordStore on every door (records/FieldDomainCheck.h). Dates and
// date-times lie within the window of FieldDomain::firstDate and lastDate.
struct FieldDomain
{
    // What a JSON value holds.
    enum class Shape {
        Any,
        List,   // a list
        IdList, // a list of ids of FieldSpec::names, all numbers or all objects with an "id"
        Object, // an object (of `keys` only, when it names some)
        // A leg's miles by state: an object of miles by state code, or a list
        // of objects each with a "state" and its "distance" (of the field's ceiling).
        MilesByState,
    };
    // The range of a number (whole or not); none: any number of its type.
    std::optional<double> min {};
    std::optional<double> max {};
    // The owners under which the kind's number takes any sign (an owned kind
    // that several owners keep: an order's charges take discounts, a
    // driver's do not).
    std::vector<std::string> anySignUnder {};
    // The most bytes of a text, a secret or a JSON value's text (0: no cap
    // but the body's).
    std::size_t maxBytes = 0;
    // One of these key names (none: any text), the keys of the field's
    // enumeration (records/Enumerations.h); under an owner named here, one
    // of that owner's keys instead (an order's charges keep another list).
    std::vector<std::string> choices {};
    std::vector<std::pair<std::string, std::vector<std::string>>> choicesUnder {};
    Shape shape = Shape::Any;
    std::vector<std::string> keys {};
    // A text that holds one record id (of FieldSpec::names), as a number's digits.
    bool idText = false;
    // What a text holds beyond its type, as its page's validator takes it:
    // e-mail addresses (one, or several joined by commas) or a phone number.
    enum class Form { Any, Email, Phone };
    Form form = Form::Any;
    // Its page marks it mandatory: a write that names it gives it a value
    // (neither null nor an empty or blank text).
    bool mandatory = false;
    // The largest size of a number, either sign, by what it counts (money,
    // miles, counts, percents); 0 for a field that holds no number.
    double ceiling = 0;

    static constexpr const char *firstDate = "1900-01-01";
    static constexpr const char *lastDate = "2100-12-31";
};

// A read right each record picks by one of its values: the value of its
// field `by` ("type") names the right of its sort of record (whom a
// settlement pays: the driver pay right for a driver's or an owner's, the
// staff pay right for a staff member's). A record that names none of them,
// and a read without a record (a filter, a sort), needs the name's own
// `readRight`.
struct RecordReadRights
{
    std::string by;
    std::vector<std::pair<std::string, int>> rights;

    bool empty() const { return by.empty(); }
    // The right the record picks; nullopt when it names none.
    std::optional<int> of(const nlohmann::json &record) const
    {
        const auto value = record.is_object() ? record.find(by) : record.end();
        if (empty() || !record.is_object() || value == record.end() || !value->is_string())
            return std::nullopt;
        for (const auto &[named, right] : rights)
            if (named == value->get_ref<const std::string &>())
                return right;
        return std::nullopt;
    }
};

struct FieldSpec
{
    std::string name {};
    FieldType type = FieldType::Text;
    std::string label {};                  // column title of exports; the name when empty
    bool required = false;                 // a create without it is refused
    bool indexed = false;                  // lists sort and filter on it often
    bool internal = false;                 // kept by the server, never read or written by clients
    nlohmann::json defaultValue = nullptr; // stored when a create leaves the field out
    bool listed = false;                   // described for the client's lists only
    bool coded = false;                    // holds key names ("InProgress"): exports write them as words
    // A stored password, key or token: lists answer only `credentialMarker`
    // in its place, record reads carry it only to those who edit the account,
    // and a save that sends the marker back keeps the stored value. Secrets
    // are credentials whatever this says.
    bool credential = false;
    // Guarded by a right of its own (an SSN, a bank account): the change log
    // keeps only a mask of its value.
    bool guarded = false;
    // The right a user needs to read the field (0: every user of the
    // company): without it the field is absent from every answer (records,
    // embedded records, lists, exports, events) and refused as a filter or a
    // sort key.
    int readRight = 0;
    // A client's write may set it: the kind declares it so (RecordKind::
    // writable). Every other field is the service's (totals, paychecks,
    // counters, what a rule recounts, links an action makes, states an
    // action sets, authors and stamps): a write with an author that sets it
    // to another value than the stored one (a new record: than its default
    // or nothing) is refused, an administrator's too, save by the road that
    // names it (WriteOptions::sets).
    bool writable = false;
    // The service's, yet sent back by its page on every save whatever it
    // holds (a provider account's connection, always sent as false): a
    // client's value of it is no write and is not refused; the kind's rules
    // drop it, so the stored value stays.
    bool sentBack = false;
    // The rights a user needs, all of them, to set or change the field's
    // value, besides its being writable.
    std::vector<int> writeRights {};
    // The sentence a write without them is refused with, where the field's
    // own reason tells more than the generic one (an order's gross pay).
    std::string writeRefusal {};
    // A change log's state of a record of the kind its "TableName" names:
    // read without the parts its reader may not read (gate/ChangeStates.h).
    bool loggedState = false;
    // The kind whose records the field names by id ("drivers"; an owned kind
    // as "<owner>/<kind>", "orders/stops"; kinds that may each hold it
    // joined by "|"): a number or a number's text holds one id, a JSON value
    // a list of ids or of objects with an "id". A user's write names in it
    // only records of its own company (400). `outsideIds` for the ids of
    // another system or of the service's own accounts, which no record of
    // the company holds. A to-one relation's key names its relation's kind.
    std::string names {};
    // The field lists the records the record belongs to (a driver's groups,
    // its default group): a member, not a holder. A delete of a named record
    // takes it out of the field, in the delete's transaction, rather than
    // being refused (RecordHolders::letGo).
    bool membership = false;
    // The values a user's write may give it (its type's, and these).
    FieldDomain domain {};
    // Where the record picks the read right (RecordReadRights): the answers
    // that carry the record take its right in place of `readRight`.
    RecordReadRights recordRights {};

    bool isCredential() const { return credential || type == FieldType::Secret; }
};

// FieldSpec::names of an id that no record of the company holds.
inline constexpr const char *outsideIds = "-";

// What a list or a record read answers in place of a stored credential.
inline constexpr const char *credentialMarker = "********";

// A date field's default value that a create stores as the company's today.
inline constexpr const char *todayDefault = "now()";

// A reference to other records. To one: `key` is a field of this kind holding
// the other record's id ("customer" through "customerId"); its fields are
// reachable as "customer.name" in fields, filters and sorts. To many: `key` is
// the field of the other kind that holds this record's id; such relations are
// only embedded by a record read.
struct RelationSpec
{
    std::string name;
    std::string kind; // path of the other kind
    std::string key;
    bool many = false;
};

// A read-only field computed by SQLite from the record's own fields, written
// with the field names in braces: "{firstName} || ' ' || {lastName}".
struct ComputedSpec
{
    std::string name;
    FieldType type = FieldType::Text;
    std::string expression;
    std::string label;
    // The right a user needs to read it (0: whoever reads what it is computed
    // from), as FieldSpec::readRight.
    int readRight = 0;
    // Where the record picks it, as FieldSpec::recordRights.
    RecordReadRights recordRights {};
};

// A tab counter of "<path>/<id>/counters?tabs=<tab>": the number of records of
// `kind` whose `key` holds the record's id, or of the files attached to it when
// `kind` is "files".
struct CounterSpec
{
    std::string tab;
    std::string kind;
    std::string key;
};

// A colour or tool tip of list rows: given to every row that matches `when`
// (a filter of the list language), for the whole row or, with `column`, one cell.
struct HintSpec
{
    enum class Kind { Color, ToolTip };
    Kind kind = Kind::Color;
    std::string column;
    nlohmann::json when;
    std::string text;
};

// Another name of a field: a write under it goes to the field, and reads
// answer it beside the field with the same value (or, when the kind
// computes a field of that name, with what it computes).
struct AliasSpec
{
    std::string name;
    std::string field;
};

// A record or list of records that the kind's page reads beside its fields
// ({"id", "name"} objects), named by the field that holds their ids: a
// customer's "customerGroups" by "groupIds", a driver's "coordinator" by
// "dispatcherId". Sent back naming what the field holds (or what the same
// write gives it) it is no change on every door; naming other records it
// is refused: the page's own route writes it. An owned kind's page may read
// the record it is kept under (a driver's charge its driver): its key is
// KindRegistry::ownerIdField. One read under a single owner kind alone (a
// driver's charge, not a truck's) names it in `owner`.
struct ReadEmbedSpec
{
    std::string name;
    std::string key;
    std::string owner {}; // empty: under every owner (and a kind owned by none)
};

// A query item of lists that keeps the records whose `field` equals its
// value (or meets it under another operator of the list language, such as
// "$starts"); the values in `all` (and an empty one) keep every record.
struct QueryFilterSpec
{
    std::string item;
    std::string field;
    std::vector<std::string> all;
    std::string op = "$eq";
};

// Query items of lists that keep the records within `radiusItem` miles of a
// place: the saved location whose id `locationItem` holds, else the zip code
// of `zipItem`. A record's own place is its zip code (`zipField`, looked up
// in the zip list) or its coordinates (`latField` and `lonField`). A missing
// or zero radius keeps every record.
struct NearbyFilterSpec
{
    std::string locationItem;
    std::string zipItem;
    std::string radiusItem;
    std::string zipField;
    std::string latField;
    std::string lonField;
};

// A query item of comma-joined ids that keeps the records whose `field` (a
// JSON list of ids, or of objects with an "id") holds any of them.
struct IdListFilterSpec
{
    std::string item;
    std::string field;
};

// One kind of record, described once; every generic path works from this.
struct RecordKind
{
    std::string path; // "orders", "service-providers/maps"; for owned kinds the segment under the owner
    std::vector<FieldSpec> fields;
    std::vector<RelationSpec> relations;
    std::vector<ComputedSpec> computed;
    std::vector<CounterSpec> counters;
    std::vector<HintSpec> hints;
    std::vector<AliasSpec> aliases;
    std::vector<ReadEmbedSpec> readEmbeds;
    std::vector<QueryFilterSpec> queryFilters;
    std::vector<NearbyFilterSpec> nearbyFilters;
    std::vector<IdListFilterSpec> idListFilters;
    // Indexes of several of the kind's fields, each after the tenant:
    // {"partId", "warehouseId"} finds a part's rows in one warehouse from the
    // index alone.
    std::vector<std::vector<std::string>> indexes;
    std::vector<std::string> defaultRelations; // embedded by a record read unless the client names others
    std::vector<std::string> naturalKey;       // a create that repeats an existing key updates that record
    std::vector<std::string> defaultSort;      // sort terms of lists that name none ("name||ASC")
    bool singleton = false;                    // one record per tenant: GET and PUT "<path>"
    bool sharedCredentials = false;            // its credentials serve every user's program: reads keep them
    bool plainCollection = false;              // GET "<path>" answers every record as a plain array
    bool attachments = false; // records have files, photos and comments (with their tab counters)
    // A create by a signed-in user stores its id in "createdById" and the time
    // in "date", an update in "modifiedById" and "modifiedDate", whatever the
    // body says.
    bool authorStamps = false;
    bool idsPerCompany = false; // each company counts its own ids (records/CompanyIds.h)
    bool owned = false;         // lives under another record: "<owner path>/<id>/<path>"
    std::vector<std::string>
        children;        // owned kinds under this one ("files", "photos", "comments" come with attachments)
    int changeEvent = 0; // event published to the tenant on every change (0: none)
    // The right of reading whole records (0: every user of the company).
    // Without it a user reads only the fields the pickers of other pages
    // show (the others carry it as their read right), and none of the
    // records under them.
    int viewRight = 0;
    // No picker of another page reads the kind: without its view right
    // nothing of it is answered, its lists neither.
    bool viewWhole = false;
    // A read-only view: lists the records of the kind at `source` under this
    // path, only those that match `condition` (a filter of the list language).
    std::string source;
    nlohmann::json condition;
    // The SQLite table when the path's own name is another kind's (a list of
    // the same name as a kind owned by other records).
    std::string tableName;
    // The fields a client's write may set, by name (an alias names its
    // field): what the kind's pages, forms, tables and imports write, and
    // what the service's own routes write on a user's behalf. Each becomes
    // FieldSpec::writable once every field is described; a name that is no
    // field of the kind stops the service at start. A kind that declares
    // none takes no client write at all.
    std::vector<std::string> writable;
    // The figures the kind counts from its lines: stored, counted by the
    // kind's rules on every write (a work order's subtotal and tax total,
    // an order's invoice totals), or computed as the record is read (a
    // stock order's total). A client sends them back as it read them or as
    // the lines make them, any other value is refused naming the field, and
    // what is stored is the count.
    std::vector<std::string> counted;
    // A kind no client writes whose records a client still deletes, under
    // the kind's delete right (the tenders an operator throws away).
    bool clientRemoves = false;
    // Why the service alone writes what the kind does not declare writable,
    // said after the refusal of such a write ("its items are corrected on
    // the settlement's page"); empty when the refusal says no more.
    std::string serviceWrites;
    // The event's data for a changed record; {} when empty.
    std::function<nlohmann::json(const nlohmann::json &record)> changePayload;

    const FieldSpec *field(const std::string &name) const;
    const RelationSpec *relation(const std::string &name) const;
    const ComputedSpec *computedField(const std::string &name) const;
    const CounterSpec *counter(const std::string &tab) const;
    const AliasSpec *alias(const std::string &name) const;
    std::string table() const; // the SQLite table
    bool isView() const { return !source.empty(); }
};

} // namespace localserver

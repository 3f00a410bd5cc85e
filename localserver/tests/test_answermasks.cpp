// Every answer leaves the service through one mask. The sweep is made from
// the kinds and the route table: every field a demo user may not read holds
// a value of its own (stored through the test hooks), every read the table
// declares and every record's write answer is opened as each demo user type,
// and no answer may carry a value masked from him: not the value itself,
// nor, for an id he may not read, the id or what its record shows (the name
// and address of whom a settlement pays) outside that record's own pages
// and lists.
// A paper (a statement, a preview) is read as its text.
#include "DemoWorld.h"
#include "DoorKinds.h"
#include "PdfText.h"

#include "api/ApiAnswers.h"
#include "records/QueryDomains.h"

#include "gate/Gate.h"
#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <regex>
#include <set>
#include <tuple>

namespace localserver::test {
namespace {

using AnswerMasksWorld = TableWorld<struct AnswerMasksTables, 8>;

// A masked field of one stored record, and what tells it in an answer.
struct AnswerMasksMarked
{
    const RecordKind *kind = nullptr;
    const FieldSpec *field = nullptr;
    std::int64_t id = 0;
    nlohmann::json record;          // as stored, with the members that pick its right
    std::string text;               // a text field's own value
    std::int64_t named = 0;         // an id field's record, made for the sweep
    std::string namedKind;          // its kind
    std::vector<std::string> shows; // what that record shows: its name, its address
};

bool answerMasksCarries(const nlohmann::json &value, const std::string &text)
{
    if (value.is_string())
        return value.get_ref<const std::string &>().find(text) != std::string::npos;
    if (value.is_array() || value.is_object())
        for (const auto &item : value)
            if (answerMasksCarries(item, text))
                return true;
    return false;
}

// Whether a member of the names holds the id (as a number or its text).
bool answerMasksNames(const nlohmann::json &value, const std::set<std::string> &names, std::int64_t id)
{
    if (value.is_object())
        for (const auto &[key, item] : value.items()) {
            if (names.count(key)
                && ((item.is_number_integer() && item.get<std::int64_t>() == id)
                    || (item.is_string() && item.get_ref<const std::string &>() == std::to_string(id))))
                return true;
            if (answerMasksNames(item, names, id))
                return true;
        }
    if (value.is_array())
        for (const auto &item : value)
            if (answerMasksNames(item, names, id))
                return true;
    return false;
}

// The reads that carry a value masked from their reader on purpose, each
// with its reason.
struct AnswerMasksOnPurpose
{
    const char *path; // the start of the path
    const char *reason;
};
constexpr AnswerMasksOnPurpose answerMasksOnPurpose[] = {
    { "main/gpstab-view/", "the ELD menu opens the provider's portal with the company's sign-in to it" },
};

class AnswerMasksSweep
{
public:
    explicit AnswerMasksSweep(AnswerMasksWorld &world)
        : m_world(world)
    { }

    // Stores a value of its own in every field some user may not read, of
    // one record of each kind (of each record type that picks the right).
    void mark()
    {
        std::set<const RecordKind *> kinds;
        for (const RecordDispatch::Entry &entry : m_world.table().entries())
            if (entry.kind && !entry.kind->owned && !entry.kind->isView() && !entry.kind->singleton)
                kinds.insert(entry.kind);
        int n = 0;
        for (const RecordKind *kind : kinds)
            for (const FieldSpec &field : kind->fields) {
                if (field.internal || field.isCredential()
                    || (!field.readRight && field.recordRights.empty()))
                    continue;
                // What an id field names: its declared kind, or its to-one relation's.
                std::string names = field.names;
                for (const RelationSpec &relation : kind->relations)
                    if (names.empty() && !relation.many && relation.key == field.name)
                        names = relation.kind;
                const bool text = field.type == FieldType::Text && names.empty();
                const bool id = field.type != FieldType::Json && !names.empty()
                    && names.find('/') == std::string::npos && names != outsideIds;
                if (!text && !id)
                    continue;
                std::vector<nlohmann::json> searches;
                if (field.recordRights.empty())
                    searches.push_back(nullptr);
                for (const auto &[value, right] : field.recordRights.rights)
                    searches.push_back({ { field.recordRights.by, { { "$eq", value } } } });
                for (const nlohmann::json &search : searches) {
                    const std::int64_t record = m_world.firstOf(kind->path, search);
                    if (!record)
                        continue;
                    AnswerMasksMarked marked;
                    marked.kind = kind;
                    marked.field = &field;
                    marked.id = record;
                    const std::string tag = "zqmask" + std::to_string(++n) + "x";
                    nlohmann::json change = { { "id", record } };
                    if (text) {
                        marked.text = tag;
                        change[field.name] = tag;
                    } else {
                        marked.namedKind = names;
                        marked.named = madeRecord(names, tag, marked.shows);
                        if (!marked.named)
                            continue;
                        change[field.name] = field.type == FieldType::Text
                            ? nlohmann::json(std::to_string(marked.named))
                            : nlohmann::json(marked.named);
                    }
                    const Reply stored
                        = m_world.hook("POST", "/test/records?tenantId=northwind&path=" + kind->path,
                            nlohmann::json::array({ change }));
                    ASSERT_EQ(stored.status, 201) << kind->path << "." << field.name << ": " << stored.body;
                    marked.record = m_world.stored(kind->path, record);
                    m_marked.push_back(std::move(marked));
                }
            }
    }

    const std::vector<AnswerMasksMarked> &marked() const { return m_marked; }

    // The record of a kind a path of the user names: one whose masked value
    // he may not read, else the kind's first.
    std::int64_t recordOf(const Caller &caller, const std::string &kind)
    {
        std::int64_t first = 0;
        for (const AnswerMasksMarked &marked : m_marked) {
            if (marked.kind->path != kind)
                continue;
            if (gate::hides(caller, *marked.field, marked.record))
                return marked.id;
            first = first ? first : marked.id;
        }
        if (first)
            return first;
        const auto known = m_firsts.find(kind);
        if (known != m_firsts.end())
            return known->second;
        return m_firsts[kind] = m_world.firstOf(kind);
    }

    // A path of the shape for the user: a kind's id its marked record, an
    // owned record the first under it, any other id the company's
    // (the invoicing company the QuickBooks paths name), any other segment "zz".
    std::string pathOf(const Caller &caller, const RecordDispatch::Entry &entry)
    {
        std::vector<std::string> parts;
        const std::string &shape = entry.shape.shape;
        for (std::size_t start = 0; start <= shape.size();) {
            const std::size_t slash = std::min(shape.find('/', start), shape.size());
            parts.push_back(shape.substr(start, slash - start));
            start = slash + 1;
        }
        std::string path;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::string part = parts[i];
            if (part == "*")
                part = "zz";
            if (part == ":id") {
                if (i == 1 && i + 1 < parts.size() && payeeOfRoad(parts[i + 1]))
                    part = std::to_string(recordOf(caller, payeeOfRoad(parts[i + 1])));
                else if (i == 1)
                    part = std::to_string(entry.kind && entry.kind->owned
                            ? recordOf(caller, parts[0])
                            : (entry.kind ? recordOf(caller, entry.kind->path) : 0));
                else if (i == 3 && entry.kind && entry.kind->owned)
                    part = std::to_string(ownedOf(path + "/" + parts[2]));
                else
                    part = std::to_string(company());
            }
            path += (path.empty() ? "" : "/") + part;
        }
        return path;
    }

    // A path of a registered pattern for the user ("parts/(\\d+)/log"): an
    // id its segment's kind's marked record (the company's for companies,
    // else 1), a choice its first, any other segment "zz"; empty for a
    // pattern of a family of paths ("reports/(.+)").
    std::string pathOfPattern(const Caller &caller, const std::string &pattern)
    {
        std::string path;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            if (c == '\\' && i + 1 < pattern.size()) {
                path += pattern[++i];
                continue;
            }
            if (c == '.' || c == '*' || c == '?' || c == '+' || c == '[')
                return {};
            if (c != '(') {
                path += c;
                continue;
            }
            const std::size_t close = pattern.find(')', i);
            if (close == std::string::npos)
                return {};
            const std::string group = pattern.substr(i + 1, close - i - 1);
            i = close;
            if (group == "\\d+" || group == "[0-9]+") {
                const std::string before = path.substr(0, path.size() - 1);
                const std::string segment = before.substr(before.rfind('/') + 1);
                const bool known = m_world.table().entries().end()
                    != std::find_if(m_world.table().entries().begin(), m_world.table().entries().end(),
                        [&](const RecordDispatch::Entry &e) {
                            return e.kind && !e.kind->owned && e.kind->path == segment;
                        });
                path += std::to_string(segment == "companies" ? company()
                        : known                               ? recordOf(caller, segment)
                                                              : 1);
            } else if (group == "[^/]+") {
                path += "zz";
            } else if (group.find_first_of(".*+[\\") == std::string::npos) {
                path += group.substr(0, group.find('|'));
            } else {
                return {};
            }
        }
        return path;
    }

    // The number items its query declares for a path ("payToOwnerValue" of
    // a settlement's legs), each at the least its domain takes: the query
    // of a read that answered 400 without them.
    static std::string declaredNumbers(const std::string &path)
    {
        std::string query;
        static const QueryShape declared = queryDomains(describedRegistry());
        for (const QueryItem &item : declared.items)
            if ((item.domain.type == BodyDomain::Type::Number || item.domain.type == BodyDomain::Type::Whole)
                && std::regex_match(path, item.paths))
                query += "&" + item.name + "=" + std::to_string(std::int64_t(item.domain.min));
        return query;
    }

    // The body of a pay run's read of one payee by POST (its preparation,
    // its preview): the members its shape requires and the ids and dates it
    // takes, the payee its marked record; null where a required member is
    // none of these.
    nlohmann::json bodyOf(const Caller &caller, const BodyShape &shape)
    {
        nlohmann::json body = nlohmann::json::object();
        for (const BodyMember &member : shape.members) {
            const BodyDomain &domain = member.domain;
            if (domain.type == BodyDomain::Type::Id && !domain.kind.empty())
                body[member.name] = domain.kind == "companies" ? company() : recordOf(caller, domain.kind);
            else if (domain.type == BodyDomain::Type::Date)
                body[member.name] = today();
            else if (member.required)
                return nullptr;
        }
        return body;
    }

    // A pay run's read by POST names its payee's type in its query, as the
    // run's page does ("settlements/preview?type=0").
    static std::string payeeQuery(const nlohmann::json &body)
    {
        for (const auto &[member, type] :
            { std::pair { "driverId", "0" }, { "carrierId", "2" }, { "userId", "3" } })
            if (body.contains(member))
                return std::string("?type=") + type;
        return {};
    }

    // The payee a pay run's preparation names by its path
    // ("settlements/:id/driver-prepare-movements"), else null.
    static const char *payeeOfRoad(const std::string &segment)
    {
        if (segment.find("-prepare-") == std::string::npos)
            return nullptr;
        return segment.rfind("driver-", 0) == 0 ? "drivers"
            : segment.rfind("carrier-", 0) == 0 ? "carriers"
            : segment.rfind("staff-", 0) == 0   ? "users"
                                                : nullptr;
    }

    // The query of a read: a page of a list, and the marked records by
    // their ids (an export names the records it answers so).
    std::string queryOf(const Caller &caller)
    {
        std::string query = "?limit=50";
        std::set<std::string> kinds;
        for (const AnswerMasksMarked &marked : m_marked)
            kinds.insert(marked.kind->path);
        std::set<std::int64_t> ids;
        for (const std::string &kind : kinds)
            if (ids.insert(recordOf(caller, kind)).second)
                query += "&ids=" + std::to_string(recordOf(caller, kind));
        return query;
    }

private:
    // A record of the kind made for the sweep, named and addressed by the
    // tag; what it shows is kept in `shows`.
    std::int64_t madeRecord(const std::string &kind, const std::string &tag, std::vector<std::string> &shows)
    {
        nlohmann::json record = { { "name", tag + "name" }, { "email", tag + "@example.com" } };
        const Reply made = m_world.hook("POST", "/test/records?tenantId=northwind&path=" + kind, record);
        if (made.status != 201 || !made.json.is_array() || made.json.empty())
            return 0;
        shows = { tag + "name", tag + "@example.com" };
        return made.json[0].value("id", std::int64_t(0));
    }

    std::int64_t ownedOf(const std::string &collection)
    {
        const auto known = m_firsts.find(collection);
        if (known != m_firsts.end())
            return known->second;
        const nlohmann::json page = m_world.read(collection + "/list?limit=1&fields=id");
        const auto records = DemoWorld::recordsOf(page);
        return m_firsts[collection] = records.empty() ? 0 : records[0].value("id", std::int64_t(0));
    }

    // The company's day by the service's clock.
    std::string today()
    {
        if (m_today.empty()) {
            const std::time_t now
                = std::time_t(m_world.hook("GET", "/test/clock").json.value("now", std::int64_t(0)));
            char day[16];
            std::strftime(day, sizeof day, "%Y-%m-%d", std::gmtime(&now));
            m_today = day;
        }
        return m_today;
    }

    std::int64_t company()
    {
        if (!m_company)
            m_company
                = m_world.firstOf("companies", { { "name", { { "$eq", "Northwind Freight Lines" } } } });
        return m_company;
    }

    AnswerMasksWorld &m_world;
    std::vector<AnswerMasksMarked> m_marked;
    std::map<std::string, std::int64_t> m_firsts;
    std::int64_t m_company = 0;
    std::string m_today;
};

TEST(AnswerMasks, NoAnswerCarriesAValueMaskedFromItsReader)
{
    AnswerMasksWorld &world = AnswerMasksWorld::get();
    AnswerMasksSweep sweep(world);
    sweep.mark();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_FALSE(sweep.marked().empty());
    // The shapes a client reads, and the plain write of each marked record
    // (an empty change: its answer is the record).
    std::map<std::string, const RecordDispatch::Entry *> shapes;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.shape.method == "GET" && !shapes.count("GET " + entry.shape.shape))
            shapes["GET " + entry.shape.shape] = &entry;
    // A pay run's reads of one payee by POST: every action of the table
    // whose body takes a cutoff ("cutoffDate") and whose required members
    // the sweep fills (not a post, which creates).
    std::vector<const RecordDispatch::Entry *> runReads;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (!entry.generic && entry.shape.method == "POST" && entry.shape.body.form == BodyShape::Form::Object
            && entry.kind && entry.shape.shape != entry.kind->path
            && std::any_of(entry.shape.body.members.begin(), entry.shape.body.members.end(),
                [](const BodyMember &member) { return member.name == "cutoffDate"; }))
            runReads.push_back(&entry);
    EXPECT_FALSE(runReads.empty());
    std::set<std::string> marked;
    for (const AnswerMasksMarked &m : sweep.marked())
        marked.insert(m.kind->path);
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.generic && entry.shape.method == "PUT" && entry.kind && marked.count(entry.kind->path)
            && entry.shape.shape == entry.kind->path + "/:id")
            shapes.emplace("PUT " + entry.shape.shape, &entry);
    int hidden = 0, opened = 0, papers = 0, statements = 0, apiOpened = 0;
    for (const char *user : doorUsers) {
        const Caller &caller = world.callerOf(user);
        std::vector<const AnswerMasksMarked *> masked;
        for (const AnswerMasksMarked &m : sweep.marked())
            if (gate::hides(caller, *m.field, m.record))
                masked.push_back(&m);
        hidden += int(masked.size());
        if (masked.empty())
            continue;
        // What is opened: the method, the path and the body.
        std::vector<std::tuple<std::string, std::string, nlohmann::json>> opens;
        for (const auto &[name, entry] : shapes) {
            const bool write = entry->shape.method != "GET";
            opens.emplace_back(entry->shape.method,
                sweep.pathOf(caller, *entry) + (write ? "" : sweep.queryOf(caller)),
                write ? nlohmann::json::object() : nlohmann::json());
        }
        for (const RecordDispatch::Entry *entry : runReads)
            if (nlohmann::json body = sweep.bodyOf(caller, entry->shape.body); !body.is_null())
                opens.emplace_back(entry->shape.method,
                    sweep.pathOf(caller, *entry) + AnswerMasksSweep::payeeQuery(body), std::move(body));
        // The reads outside the records' router, whose patterns name their
        // records (not the event stream, which never ends: the events' tests read it).
        const std::size_t apiFrom = opens.size();
        for (const Api::Route &route : world.apiRoutes())
            if (route.method == "GET" && route.path != "server-events")
                if (const std::string path = sweep.pathOfPattern(caller, route.path); !path.empty()
                    && std::none_of(std::begin(answerMasksOnPurpose), std::end(answerMasksOnPurpose),
                        [&](const AnswerMasksOnPurpose &p) { return path.rfind(p.path, 0) == 0; }))
                    opens.emplace_back("GET", path + sweep.queryOf(caller), nlohmann::json());
        for (std::size_t n = 0; n < opens.size(); ++n) {
            const auto &[method, path, body] = opens[n];
            const bool write = method != "GET";
            Reply reply = world.send(user, method, path, write ? body.dump() : "");
            // A read outside the records' router that asks for a figure of its query.
            if (n >= apiFrom && reply.status == 400)
                if (const std::string numbers
                    = AnswerMasksSweep::declaredNumbers(path.substr(0, path.find('?')));
                    !numbers.empty())
                    reply = world.send(user, method, path + numbers, "");
            EXPECT_LT(reply.status, 500)
                << user << " " << method << " " << path << ": " << reply.body.substr(0, 300);
            if (reply.status != 200 && reply.status != 201)
                continue;
            nlohmann::json answer = reply.json;
            if (reply.body.rfind("%PDF", 0) == 0) {
                answer = flatText(pdfText(reply.body));
                papers += write ? 1 : 0;
                statements += write ? 0 : 1;
            }
            if (answer.is_discarded() || answer.is_null())
                continue;
            ++opened;
            apiOpened += n >= apiFrom ? 1 : 0;
            const std::string kindOfPath = path.substr(0, path.find_first_of("/?"));
            // A list of a kind under another's path ("customers/users": the users a page picks).
            const std::string bare = path.substr(0, path.find('?'));
            const std::string listOfPath = bare.substr(bare.rfind('/') + 1);
            for (const AnswerMasksMarked *m : masked) {
                const std::string what = std::string(user) + " " + method + " " + path + " answers "
                    + m->kind->path + "." + m->field->name + " of record " + std::to_string(m->id);
                if (!m->text.empty()) {
                    EXPECT_FALSE(answerMasksCarries(answer, m->text))
                        << what << ": " << answer.dump().substr(0, 400);
                    continue;
                }
                std::set<std::string> names = { m->field->name };
                for (const AliasSpec &alias : m->kind->aliases)
                    if (alias.field == m->field->name)
                        names.insert(alias.name);
                EXPECT_FALSE(answerMasksNames(answer, names, m->named))
                    << what << ": " << answer.dump().substr(0, 400);
                // What the record it names shows, outside that record's own paths.
                if (kindOfPath == m->namedKind || listOfPath == m->namedKind)
                    continue;
                for (const std::string &shown : m->shows) {
                    EXPECT_FALSE(answerMasksCarries(answer, shown))
                        << what << " (" << shown << "): " << answer.dump().substr(0, 400);
                }
            }
        }
    }
    // Some user misses some field, and the sweep opened what he reads.
    EXPECT_GT(hidden, 0);
    EXPECT_GT(opened, 0);
    // A preview and a stored statement were read as their text.
    EXPECT_GT(papers, 0);
    EXPECT_GT(statements, 0);
    EXPECT_GT(apiOpened, 0);
}

// Every path outside the records' router, read or write, declares what its
// answer carries, or why it carries no record of a kind (so that a
// forgotten declaration is told from a deliberate none), and each
// declaration names a registered path and kinds and fields the service has.
TEST(AnswerMasks, EveryPathOutsideTheRecordsDeclaresItsAnswer)
{
    AnswerMasksWorld &world = AnswerMasksWorld::get();
    EXPECT_EQ(world.unansweredRoutes(), std::vector<std::string> {});
    std::set<std::string> registered;
    for (const Api::Route &route : world.apiRoutes()) {
        registered.insert(route.method + " " + route.path);
        EXPECT_TRUE(apiAnswerOf(route.method, route.path))
            << route.method << " " << route.path << " declares nothing of its answer";
    }
    // The kinds by the names a declaration gives them ("orders/movements" for an owned one).
    std::map<std::string, const RecordKind *> kinds;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.kind)
            kinds[entry.kind->owned
                    ? entry.shape.shape.substr(0, entry.shape.shape.find('/')) + "/" + entry.kind->path
                    : entry.kind->path]
                = entry.kind;
    const auto kindOf = [&](const std::string &name) {
        const auto found = kinds.find(name);
        return found == kinds.end() ? nullptr : found->second;
    };
    for (const ApiAnswer &answer : apiAnswers()) {
        const std::string route = std::string(answer.method) + " " + std::string(answer.pattern);
        EXPECT_TRUE(registered.count(route)) << route << " is declared but not registered";
        EXPECT_NE(answer.answers.declared(), !answer.none.empty())
            << route << " declares both or neither what it carries and why it carries none";
        for (const std::string &kind : answer.answers.kinds)
            EXPECT_TRUE(kindOf(kind)) << route << " names no kind " << kind;
        for (const AnswerShape::Held &held : answer.answers.held)
            EXPECT_TRUE(kindOf(held.kind)) << route << " names no kind " << held.kind;
        for (const AnswerShape::Drawn &drawn : answer.answers.drawn) {
            const RecordKind *kind = kindOf(drawn.kind);
            EXPECT_TRUE(kind && kind->field(drawn.field))
                << route << " names no field " << drawn.kind << "." << drawn.field;
        }
    }
}

// The QuickBooks export of records: each row shows of its record what the
// record shows its reader (a tax id the vendor's page hides him, whom a
// settlement pays), for every demo user type who exports.
struct AnswerMasksExport
{
    const char *exported; // "vendors-export"
    const char *kind;     // the records it answers
    std::vector<const char *> members;
};

TEST(AnswerMasks, AnExportRowShowsWhatItsRecordShows)
{
    AnswerMasksWorld &world = AnswerMasksWorld::get();
    const std::string company = world.keyed("{companies:name=Northwind Freight Lines}");
    const AnswerMasksExport exports[] = {
        { "vendors-export", "vendors", { "taxId", "accountNumber" } },
        { "carriers-export", "carriers", { "taxId" } },
        { "customers-export", "customers", { "billingEmail" } },
        { "drivers-export", "drivers", { "email" } },
        { "settlements-export", "settlements", { "vendorId" } },
    };
    int compared = 0, hidden = 0;
    for (const AnswerMasksExport &e : exports) {
        std::string query;
        std::vector<std::int64_t> ids;
        for (const nlohmann::json &row :
            DemoWorld::recordsOf(world.read(std::string(e.kind) + "/list?limit=20&fields=id"))) {
            ids.push_back(row.value("id", std::int64_t(0)));
            query += (query.empty() ? "?ids=" : "&ids=") + std::to_string(ids.back());
        }
        ASSERT_FALSE(ids.empty()) << e.kind;
        for (const char *user : doorUsers) {
            const Reply rows
                = world.send(user, "GET", "quickbooks/" + std::string(e.exported) + "/" + company + query);
            EXPECT_LT(rows.status, 500)
                << user << " exporting " << e.kind << ": " << rows.body.substr(0, 300);
            if (rows.status != 200)
                continue; // no QuickBooks page
            for (const nlohmann::json &row : DemoWorld::recordsOf(rows.json)) {
                const std::int64_t id = row.value("id", std::int64_t(0));
                const Reply record = world.send(user, "GET", std::string(e.kind) + "/" + std::to_string(id));
                for (const char *member : e.members) {
                    const bool shown = record.status == 200 && record.json.contains(member)
                        && !record.json[member].is_null();
                    const bool exported = row.contains(member) && !row[member].is_null() && row[member] != ""
                        && row[member] != 0;
                    ++compared;
                    hidden += shown ? 0 : 1;
                    if (!shown) {
                        EXPECT_FALSE(exported)
                            << user << " exports " << e.kind << " " << id << "'s " << member << " "
                            << row[member].dump() << ", which its record does not show him";
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 0);
    EXPECT_GT(hidden, 0);
}

} // namespace
} // namespace localserver::test

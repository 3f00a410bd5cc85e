#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class Caller;
class RecordStore;
struct ChangeAuthor;
struct ListContext;
struct ListScope;
struct RecordKind;

// The rules a kind keeps on every write of its rows, each by the name a
// road that leaves it out gives.
enum class KindRule : unsigned {
    Steps = 1u << 0,   // the steps a status takes
    Locks = 1u << 1,   // the fields a state locks
    Rights = 1u << 2,  // the rights a field needs
    Values = 1u << 3,  // the checks of a value
    Figures = 1u << 4, // what a write recounts (an order's totals and miles)
    History = 1u << 5, // the history entries a write adds
    Events = 1u << 6,  // the events a write sends
};

// A set of rules: those a write leaves out.
class KindRuleSet
{
public:
    constexpr KindRuleSet() = default;
    constexpr KindRuleSet(std::initializer_list<KindRule> rules)
    {
        for (KindRule rule : rules)
            m_bits |= unsigned(rule);
    }
    static constexpr KindRuleSet all()
    {
        KindRuleSet set;
        set.m_bits = ~0u;
        return set;
    }
    constexpr bool contains(KindRule rule) const { return (m_bits & unsigned(rule)) != 0; }

private:
    unsigned m_bits = 0;
};

// How a road stores a row: on whose behalf, and which of the kind's rules
// it leaves out, by name. A write without an author is the service's own
// booking (demo seeding, the figures the rules themselves recount): it runs
// none of them.
struct WriteOptions
{
    const ChangeAuthor *author = nullptr;
    KindRuleSet skip;
    // The operation the write belongs to ("dispatch"), whose own steps the
    // kind's rules take for a plain write's; empty for a plain write.
    std::string_view operation = {};
    // The service's fields this road sets itself, by name (a dispatch's
    // status, a posting's figures, an upload's stamps): fields no client
    // writes (FieldSpec::writable), which the write may set on this road
    // alone, and a client's field the road fills from elsewhere than its
    // request (bookingOf()). Every other field of the body is checked as a
    // client's write (gate::requireFieldWrites), so that what an action
    // copies from its request meets the kind's declaration, its rights and
    // the caller's read mask. A road that writes records of a
    // kind no client writes names what it sets, and one that deletes them
    // names its operation.
    std::vector<std::string_view> sets = {};
};

// The options of a road that books rows of the kind (a settlement a pay run
// posts, a tender the EDI hub sent, an order's history line): the kind's
// service fields, which no client writes (FieldSpec::writable), are the
// road's to set, each named in `sets`, and so are the client's fields the
// road `fills` itself from elsewhere than its request (a post's payee taken
// from the driver's own pay-to, the figures a run counts). Every other field
// the road writes it copies from its request: the caller's write of it,
// checked as his plain write (gate::requireFieldWrites: its rights, and what
// he may not read he does not write).
WriteOptions bookingOf(const ChangeAuthor *author, const RecordKind &kind, std::string_view operation,
    std::vector<std::string_view> fills = {});

// One write of a row as its kind's rules see it.
struct KindWrite
{
    enum class Action { Create, Update, Remove };

    Action action;
    const ListScope &scope;
    std::int64_t id;              // the row; 0 for a new one until it is stored
    const nlohmann::json &stored; // the row before the write; null for a new one
    nlohmann::json &body;         // what the write stores; check() may shape it
    const ListContext &context;   // the company's values and its today
    const Caller &caller;         // whose rights the write carries
    const ChangeAuthor &author;   // who writes (the service's own staff too)
    RecordStore &store;           // to read and to write what follows, in the write's transaction
    KindRuleSet skip;
    std::string_view operation = {}; // WriteOptions::operation

    bool runs(KindRule rule) const { return !skip.contains(rule); }
    bool plain() const { return operation.empty(); }
    bool creating() const { return action == Action::Create; }
    bool removing() const { return action == Action::Remove; }
    // Whether the caller holds every right (an administrator, the service).
    bool administrator() const;
    bool holds(int right) const;
    // The company's now as a stored date-time ("2027-01-01T12:00:00.000Z").
    std::string now() const;
    // Whether the body names the field with another value than the stored row.
    bool changes(const std::string &field) const;
    // Whether an update changes nothing at all: a record saved as it was
    // read (a blank text where none is stored included), which no lock
    // refuses.
    bool changesNothing() const;
    // The value the row has once written: the body's, else the stored one.
    nlohmann::json valueOf(const std::string &field) const;
    // Whether the company has a row of the kind at `path` with `id`; `where`
    // is more of the caller's own fixed text ("AND \"active\" = 1"), never
    // a value of the body.
    bool companyHas(const std::string &path, std::int64_t id, const std::string &where = std::string()) const;
    // The id a value names (a whole number, or its digits as text);
    // `otherwise` for anything else, null included.
    static std::int64_t idOf(const nlohmann::json &value, std::int64_t otherwise = -1);
};

// The rules of one kind: declared with the kind and run by RecordStore on
// every road that stores a row of it (plain and bulk writes, imports, the
// records under an owner, actions, file records).
class KindRules
{
public:
    virtual ~KindRules() = default;
    // Before the row is written: refuses with HttpError or shapes the body.
    virtual void check(KindWrite &write) { (void)write; }
    // Once it is written, in the same transaction: what it recounts, the
    // history it adds, the events it sends (RecordStore::afterCommit).
    virtual void stored(const KindWrite &write) { (void)write; }
    // What the kind's read of row `id` answers, by name, for the fields of
    // `body` whose read another record fills where the row holds none (a
    // leg's pay method, read as its driver's). Sent back as read, such a
    // value is no change (RecordStore::withoutReadFills).
    virtual nlohmann::json readFills(RecordStore &store, const ListScope &scope, std::int64_t id,
        const nlohmann::json &body, const ListContext &context) const
    {
        (void)store, (void)scope, (void)id, (void)body, (void)context;
        return nlohmann::json::object();
    }
};

// The rules of every kind that has them, by the kind's path ("orders") and
// an owned kind's under its owner's ("orders/charges").
class KindRulesRegistry
{
public:
    void add(const std::string &path, std::unique_ptr<KindRules> rules);
    KindRules *find(const ListScope &scope) const;
    static std::string pathOf(const ListScope &scope);

private:
    std::map<std::string, std::unique_ptr<KindRules>, std::less<>> m_rules;
};

} // namespace localserver

/*
 * Counts what an order holds under each tab with one SQL statement that also tells whether the
 * order exists. answer() takes the database's lock and looks in m_kept for a statement made before
 * for the same kind, company, day and tabs. Without one, counting() calls write() for the asked id
 * and for a neighbouring id and compares the two. Where only the id differs, the statement is kept
 * with the places of the id; otherwise it is written for this order and not kept. Both ways end in
 * answerOf(), which binds, runs and builds the JSON.
 */
#include "orders/OrderCounters.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "records/JsonText.h"
#include "records/KindRegistry.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace localserver {
namespace {

// Kept statements at most; past that the cache starts again.
constexpr std::size_t orderCountersKept = 64;

// The text with its parameters numbered: the n-th "?" becomes "?<number[n]>".
// nullopt for a text whose parameters this does not find for certain (any
// other kind of parameter, quote, comment, or another count of them).
std::optional<std::string> orderCountersNumbered(const std::string &sql, const std::vector<std::size_t> &number)
{
    std::string out;
    out.reserve(sql.size() + 2 * number.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        // Quoted names and strings are copied whole, so a "?" inside one is not taken for a
        // parameter.
        if (c == '\'' || c == '"') {
            // To its closing quote; a doubled quote is one within.
            std::size_t close = i + 1;
            // For 'it''s' the search stops at the first inner quote, sees its twin, steps over
            // both and ends at the last one. A quote that never closes gives nullopt.
            for (;; close += 2) {
                close = sql.find(c, close);
                if (close == std::string::npos)
                    return std::nullopt;
                if (close + 1 >= sql.size() || sql[close + 1] != c)
                    break;
            }
            out.append(sql, i, close - i + 1);
            i = close;
            continue;
        }
        const char after = i + 1 < sql.size() ? sql[i + 1] : '\0';
        // Giving up costs no answer: counting() then keeps the text with its plain "?" and one
        // value for each.
        if (c == '[' || c == '`' || c == ':' || c == '@' || c == '$' || (c == '-' && after == '-')
            || (c == '/' && after == '*'))
            return std::nullopt;
        if (c != '?') {
            out += c;
            continue;
        }
        // A "?" followed by a digit has a number already, and one more "?" than there are entries
        // would read past the end of number.
        if (std::isdigit(static_cast<unsigned char>(after)) || next == number.size())
            return std::nullopt;
        out += '?';
        // Entries count from 0 and parameters from 1: entries 0, 1, 0 come out as ?1, ?2, ?1.
        out += std::to_string(number[next++] + 1);
    }
    if (next != number.size())
        return std::nullopt;
    return out;
}

// The answer's members by name with their columns (after EXISTS); a tab named twice answers once.
std::vector<std::pair<std::string, int>> orderCountersMembers(const std::vector<std::string> &tabs)
{
    // Tabs "a", "b", "a" give a the column 3 and b the column 2, since column 0 is EXISTS and a
    // later tab overwrites an earlier one. The map also sorts the members by name.
    std::map<std::string, int> members;
    for (std::size_t i = 0; i < tabs.size(); ++i)
        members[tabs[i]] = int(i) + 1;
    return { members.begin(), members.end() };
}

} // namespace

void OrderCounters::refuse(const ListScope &scope, std::int64_t id, const std::string &message)
{
    // A missing order answers 404 before anything the request asks is looked at.
    if (!m_store.exists(scope, id))
        throw HttpError::notFound("No " + scope.kind->path + " record " + std::to_string(id) + ".");
    throw HttpError::badRequest(message);
}

SqlFragment OrderCounters::write(
    const ListScope &scope, std::int64_t id, const std::vector<std::string> &tabs, const ListContext &context)
{
    const RecordKind &kind = *scope.kind;
    SqlFragment all;
    // Table and key names go into the text, as SQL binds no names; the company and the id go in as
    // values, which is what lets one text serve many orders.
    all.append("SELECT EXISTS(SELECT 1 FROM \"" + kind.table() + "\" WHERE tenant_id = ")
        .value(scope.tenantId)
        .append(" AND id = ")
        .value(id)
        .append(")");
    for (const std::string &tab : tabs) {
        const CounterSpec *counter = kind.counter(tab);
        // refuse() does not return, so counter is set from here on. It throws before anything is
        // kept, so an unknown tab leaves no entry in m_kept.
        if (!counter)
            refuse(scope, id, "Unknown tab \"" + tab + "\" for " + kind.path + ".");
        SqlFragment count;
        // Three ways to count: a kind the order owns is counted in the order's own scope, the
        // order's own kind directly on its table, and another kind of the company by a filter on
        // the key that points to the order.
        if (const RecordKind *owned = m_store.kinds().findOwned(kind, counter->kind)) {
            count = m_store.lists().countSql({ owned, scope.tenantId, kind.path, id }, {}, context);
        } else if (counter->kind == kind.path) {
            // The order's LTL orders: counted on the index of the key alone.
            count.append("SELECT COUNT(*) FROM \"" + kind.table() + "\" WHERE tenant_id = ")
                .value(scope.tenantId)
                .append(" AND \"" + counter->key + "\" = ")
                .value(id);
        } else {
            ListRequest request;
            request.search = { { counter->key, { { "$eq", std::to_string(id) } } } };
            count = m_store.lists().countSql(
                { m_store.kinds().find(counter->kind), scope.tenantId, {}, 0 }, request, context);
        }
        // One column for each tab, in the order of tabs; orderCountersMembers() relies on that
        // order.
        all.append(", (").append(count).append(")");
    }
    return all;
}

std::optional<OrderCounters::Counting> OrderCounters::counting(
    const ListScope &scope, std::int64_t id, const std::vector<std::string> &tabs, const ListContext &context)
{
    const SqlFragment mine = write(scope, id, tabs, context);
    // The neighbour need not exist, as texts and values are compared and not counts. The largest
    // id takes the one below, since adding 1 would overflow.
    const std::int64_t other = id < std::numeric_limits<std::int64_t>::max() ? id + 1 : id - 1;
    const SqlFragment probe = write(scope, other, tabs, context);
    if (probe.sql != mine.sql || probe.values.size() != mine.values.size())
        return std::nullopt;
    // Each value is the id (as a number or as its text) where the two
    // differ, else the same in both: equal ones share a parameter.
    Counting counting;
    // For an order 7 of company T with one tab of its own kind, the values T, 7, T, 7 become the
    // entries 0, 1, 0, 1. That leaves the values T, 7, the text uses ?1, ?2, ?1, ?2, and ids holds
    // only slot 1.
    std::vector<std::size_t> number;
    std::optional<std::size_t> idNumber, idText;
    for (std::size_t i = 0; i < mine.values.size(); ++i) {
        const SqlValue &value = mine.values[i];
        std::optional<std::size_t> *idSlot = nullptr;
        if (probe.values[i] == value) {
            // A value that does not change with the order may still equal this order's id, such as
            // a fixed "7" for order 7. It must not share the id's slot, or the next order's id
            // would replace it too.
            const auto same = std::find(counting.values.begin(), counting.values.end(), value);
            const bool shared = same != counting.values.end()
                && std::none_of(counting.ids.begin(), counting.ids.end(),
                    [&](const auto &slot) { return slot.first == std::size_t(same - counting.values.begin()); });
            if (shared) {
                number.push_back(std::size_t(same - counting.values.begin()));
                continue;
            }
        } else if (value == SqlValue(id) && probe.values[i] == SqlValue(other)) {
            idSlot = &idNumber;
        } else if (value == SqlValue(std::to_string(id)) && probe.values[i] == SqlValue(std::to_string(other))) {
            idSlot = &idText;
        } else {
            return std::nullopt;
        }
        // The id takes at most one slot as a number and one as text; later uses point back to it.
        if (idSlot && *idSlot) {
            number.push_back(**idSlot);
            continue;
        }
        number.push_back(counting.values.size());
        if (idSlot) {
            *idSlot = counting.values.size();
            counting.ids.emplace_back(counting.values.size(), idSlot == &idText);
        }
        counting.values.push_back(value);
    }
    if (auto numbered = orderCountersNumbered(mine.sql, number)) {
        counting.sql = std::move(*numbered);
    } else {
        counting.sql = mine.sql; // a parameter for each value, in order
        counting.values = mine.values;
        counting.ids.clear();
        // Without numbering each value keeps its own place, so ids is built again from the places
        // where the two statements differ.
        for (std::size_t i = 0; i < mine.values.size(); ++i)
            if (probe.values[i] != mine.values[i])
                counting.ids.emplace_back(i, std::holds_alternative<std::string>(mine.values[i]));
    }
    counting.members = orderCountersMembers(tabs);
    return counting;
}

std::string OrderCounters::answer(const ListScope &scope, std::int64_t id, bool all, const std::string &tabs)
{
    const RecordKind &kind = *scope.kind;
    const auto company = m_companies.of(scope.tenantId);
    const ListContext context = company.list();
    Database &db = m_store.database();
    // Held until the answer is built: it covers the search in m_kept, the insertion and the use of
    // the kept entry.
    auto guard = db.lock();
    // The comma in front keeps an empty "tabs" apart from the request for all tabs, whose key part
    // is empty. The day is in the key because the context of the counts carries it.
    const auto key = std::tuple { &kind, scope.tenantId, context.today, all ? std::string() : "," + tabs };
    auto kept = m_kept.find(key);
    if (kept == m_kept.end()) {
        std::vector<std::string> named;
        if (all) {
            for (const CounterSpec &counter : kind.counters)
                named.push_back(counter.tab);
        } else {
            std::size_t start = 0;
            while (start <= tabs.size()) {
                // "a,,b" gives a and b: empty pieces are skipped, and the last piece ends at the
                // end of the text.
                const std::size_t comma = std::min(tabs.find(',', start), tabs.size());
                if (comma > start)
                    named.push_back(tabs.substr(start, comma - start));
                start = comma + 1;
            }
            if (named.empty())
                refuse(scope, id, "The query item \"tabs\" names no tab.");
        }
        auto made = counting(scope, id, named, context);
        if (!made) {
            // Not the same for every order: written for this one alone.
            made.emplace();
            SqlFragment sql = write(scope, id, named, context);
            made->sql = std::move(sql.sql);
            made->values = std::move(sql.values);
            made->members = orderCountersMembers(named);
            return answerOf(*made, kind, id, made->values);
        }
        // Emptied before the insertion, so the map does not grow past the limit; entries of past
        // days go this way too.
        if (m_kept.size() >= orderCountersKept)
            m_kept.clear();
        kept = m_kept.emplace(key, std::move(*made)).first;
    }
    const Counting &counting = kept->second;
    // The kept values hold the id of the order that was asked for first, so a copy gets this
    // order's id in each of its slots.
    std::vector<SqlValue> values = counting.values;
    for (const auto &[at, text] : counting.ids)
        values[at] = text ? SqlValue(std::to_string(id)) : SqlValue(id);
    return answerOf(counting, kind, id, values);
}

std::string OrderCounters::answerOf(
    const Counting &counting, const RecordKind &kind, std::int64_t id, const std::vector<SqlValue> &values)
{
    Database &db = m_store.database();
    Statement statement = db.prepare(counting.sql);
    bindValues(statement, values);
    statement.step();
    // Column 0 is the EXISTS. Without this test a missing order would be answered with counts
    // instead of 404.
    if (statement.integer(0) == 0)
        throw HttpError::notFound("No " + kind.path + " record " + std::to_string(id) + ".");
    std::string text = "{";
    for (const auto &[tab, column] : counting.members) {
        if (text.size() > 1)
            text += ',';
        jsontext::appendAsWritten(text, tab);
        text += ':';
        text += std::to_string(statement.integer(column));
    }
    text += '}';
    return text;
}

} // namespace localserver

/*
 * Reads and writes one company's records through the record store, with the company's values taken
 * once at construction. Callers name a kind by path, scope() turns that into a list scope, and the
 * add, update, read and find calls pass it on with the same company context. Look-ups answer an
 * id, with 0 for nothing found, which updateFound() and keyOrNull() build on. The static readers
 * at the end take members out of the JSON that read() returns.
 */
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "users/StaffAccounts.h"
#include "util/DateTimeText.h"

namespace localserver {

// Members are initialised in the order the class declares them, so m_values reads tenantId before
// m_tenantId moves it away. Declaring m_tenantId ahead of m_values would look up an emptied
// string.
DemoWriter::DemoWriter(RecordStore &store, CompanyContext &companies, std::string tenantId)
    : m_store(store)
    , m_companies(companies)
    , m_values(companies.of(tenantId))
    , m_tenantId(std::move(tenantId))
{ }

ListScope DemoWriter::scope(const std::string &path, const std::string &ownerKind, std::int64_t ownerId) const
{
    // With an owner, `top` is the owner's kind and `path` is looked up among the kinds it owns;
    // without one, `path` is itself the top kind.
    const RecordKind &top = m_store.kinds().get(ownerKind.empty() ? path : ownerKind);
    const RecordKind *kind = ownerKind.empty() ? &top : m_store.kinds().findOwned(top, path);
    return { kind, m_tenantId, ownerKind, ownerId };
}

std::int64_t DemoWriter::add(const ListScope &scope, const nlohmann::json &record)
{
    return m_store.create(scope, record, m_values.list());
}

// Records go in one by one and no transaction is opened here, so a caller that needs all or none
// must open its own.
std::vector<std::int64_t> DemoWriter::addAll(const ListScope &scope, const nlohmann::json &records)
{
    std::vector<std::int64_t> ids;
    for (const auto &record : records)
        ids.push_back(add(scope, record));
    return ids;
}

void DemoWriter::update(const ListScope &scope, std::int64_t id, const nlohmann::json &fields)
{
    m_store.update(scope, id, fields, m_values.list());
}

nlohmann::json DemoWriter::read(const std::string &path, std::int64_t id) const
{
    const auto record = m_store.read(scope(path), id, m_values.list());
    // A missing record becomes an empty object, on which text(), number() and key() give their
    // fallbacks.
    return record ? *record : nlohmann::json::object();
}

namespace {

std::int64_t demoWriterFirstOf(RecordStore &store, const ListScope &scope, const ListContext &context,
    const std::string &field, const nlohmann::json &value, bool oldest)
{
    ListRequest request;
    request.fields = { "id" };
    request.search = { { field, { { "$eq", value } } } };
    // Ids ascending put the oldest match first; without a sort the kind's own list order decides
    // which match is taken.
    if (oldest)
        request.sort = { { "id", false } };
    request.limit = 1;
    const auto rows = queryRows(store, scope, request, context);
    return rows.empty() ? 0 : rows.front()["id"].get<std::int64_t>();
}

} // namespace

std::int64_t DemoWriter::find(
    const std::string &path, const std::string &field, const nlohmann::json &value) const
{
    return demoWriterFirstOf(m_store, scope(path), m_values.list(), field, value, true);
}

std::int64_t DemoWriter::findListed(
    const std::string &path, const std::string &field, const nlohmann::json &value) const
{
    return findListed(scope(path), field, value);
}

std::int64_t DemoWriter::findListed(
    const ListScope &scope, const std::string &field, const nlohmann::json &value) const
{
    return demoWriterFirstOf(m_store, scope, m_values.list(), field, value, false);
}

// Queries the table directly instead of going through queryRows(), so `column` is a stored
// column's name, not a field's. The cast lets a number column match its text: a stored 62 is found
// by "62".
std::int64_t DemoWriter::findText(
    const std::string &path, const std::string &column, const std::string &value) const
{
    auto statement = m_store.database().prepare("SELECT id FROM \"" + m_store.kinds().get(path).table()
        + "\" WHERE tenant_id = ?1 AND CAST(\"" + column + "\" AS TEXT) = ?2 ORDER BY id LIMIT 1");
    statement.bind(1, m_tenantId);
    statement.bind(2, value);
    return statement.step() ? statement.integer(0) : 0;
}

std::vector<std::int64_t> DemoWriter::all(const std::string &path) const
{
    ListRequest request;
    request.fields = { "id" };
    request.sort = { { "id", false } };
    request.limit = 1000;
    std::vector<std::int64_t> ids;
    for (const auto &row : queryRows(m_store, scope(path), request, m_values.list()))
        ids.push_back(row["id"].get<std::int64_t>());
    return ids;
}

std::int64_t DemoWriter::userId(const std::string &email) const
{
    auto statement = m_store.database().prepare("SELECT id FROM users WHERE email = ?1");
    statement.bind(1, email);
    return statement.step() ? statement.integer(0) : 0;
}

// Goes in two steps, from e-mail to account and from account to this company's record of it; the
// two ids are not interchangeable.
std::int64_t DemoWriter::staffUserId(const std::string &email) const
{
    return StaffAccounts::recordOf(m_store.database(), tenant(), userId(email));
}

std::string DemoWriter::day(int days) const
{
    const auto today = datetime::parseDateTime(m_values.today, 0);
    // Whole days since 1970 plus the offset, so -1 is yesterday and month ends need no care.
    return datetime::civilFromDays(*today / 86400000 + days);
}

std::string DemoWriter::weekDayOf(const std::string &date)
{
    // 1 January 1970 was a Thursday.
    static const char *const names[]
        = { "Thursday", "Friday", "Saturday", "Sunday", "Monday", "Tuesday", "Wednesday" };
    const auto at = datetime::parseDateTime(date, 0);
    if (!at)
        return {};
    // Division rounds towards zero, so a time before 1970 is shifted to round down: -1 ms gives
    // day -1, not 0.
    const std::int64_t days = *at >= 0 ? *at / 86400000 : (*at - 86399999) / 86400000;
    // The added 7 keeps the index from going negative: day -1 gives 6, Wednesday. 2026-05-04 is
    // day 20577, remainder 4, Monday.
    return names[((days % 7) + 7) % 7];
}

std::string DemoWriter::text(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double DemoWriter::number(const nlohmann::json &record, const char *member, double fallback)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_number() ? it->get<double>() : fallback;
}

// Only a JSON integer counts as a key: 7.0 or "7" gives 0, the same as no reference.
std::int64_t DemoWriter::key(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

} // namespace localserver

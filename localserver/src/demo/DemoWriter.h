#pragma once

#include "records/CompanyContext.h"
#include "records/RecordKind.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

class RecordStore;

// Writes the demo records of one company: adds, finds by a field's value,
// updates, and gives the dates of the demo story relative to the company's
// today.
class DemoWriter
{
public:
    DemoWriter(RecordStore &store, CompanyContext &companies, std::string tenantId);

    RecordStore &store() { return m_store; }
    CompanyContext &companies() { return m_companies; }
    const std::string &tenant() const { return m_tenantId; }
    ListContext context() const { return m_values.list(); }

    // The scope of a kind, or of the kind `path` owned by a record of `ownerKind`.
    ListScope scope(
        const std::string &path, const std::string &ownerKind = {}, std::int64_t ownerId = 0) const;

    std::int64_t add(const ListScope &scope, const nlohmann::json &record);
    std::int64_t add(const std::string &path, const nlohmann::json &record)
    {
        return add(scope(path), record);
    }
    // Adds each record of the array `records`; their ids in the same order.
    std::vector<std::int64_t> addAll(const ListScope &scope, const nlohmann::json &records);
    std::vector<std::int64_t> addAll(const std::string &path, const nlohmann::json &records)
    {
        return addAll(scope(path), records);
    }
    void update(const ListScope &scope, std::int64_t id, const nlohmann::json &fields);
    void update(const std::string &path, std::int64_t id, const nlohmann::json &fields)
    {
        update(scope(path), id, fields);
    }
    // The same for the id of a look-up: 0, nothing found, leaves everything as it is.
    void updateFound(const std::string &path, std::int64_t id, const nlohmann::json &fields)
    {
        if (id)
            update(path, id, fields);
    }
    nlohmann::json read(const std::string &path, std::int64_t id) const;

    // The id of the first record whose `field` holds `value`, 0 when none does.
    std::int64_t find(const std::string &path, const std::string &field, const nlohmann::json &value) const;
    // The same, the first in the kind's own list order rather than the oldest.
    std::int64_t findListed(
        const std::string &path, const std::string &field, const nlohmann::json &value) const;
    std::int64_t findListed(
        const ListScope &scope, const std::string &field, const nlohmann::json &value) const;
    // The id of the oldest record whose stored column, read as text, is `value`; 0 when none is.
    std::int64_t findText(const std::string &path, const std::string &column, const std::string &value) const;
    // The ids of the records of `path`, oldest first; a thousand at the most.
    std::vector<std::int64_t> all(const std::string &path) const;
    // The id of the user account with this e-mail address, 0 when there is none.
    std::int64_t userId(const std::string &email) const;
    // The company's staff user record of the account with this e-mail
    // address (what a field that picks one of the company's users holds), 0
    // when there is none.
    std::int64_t staffUserId(const std::string &email) const;

    // The date `days` from the company's today ("2026-05-04"), and a time on it.
    std::string day(int days) const;
    std::string at(int days, const std::string &time) const { return day(days) + "T" + time; }
    // The day of the week of a date ("2026-05-04": "Monday"). A weekly charge
    // due on the day of the week of a date counted from today falls on the
    // same days counted from today, whichever day the demo is seeded on.
    static std::string weekDayOf(const std::string &date);

    // A member of a record, or the fallback when it is missing, null or of another type.
    static std::string text(const nlohmann::json &record, const char *member);
    static double number(const nlohmann::json &record, const char *member, double fallback = 0);
    static std::int64_t key(const nlohmann::json &record, const char *member);
    // A record's id as a reference field holds it: null for 0.
    static nlohmann::json keyOrNull(std::int64_t id) { return id ? nlohmann::json(id) : nlohmann::json(); }

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
    CompanyContext::Values m_values;
    std::string m_tenantId;
};

} // namespace localserver

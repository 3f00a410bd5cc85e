#pragma once

#include "records/ListRequest.h"
#include "records/RecordKind.h"
#include "records/RecordText.h"
#include "records/SqlFragment.h"
#include "records/ValueCodec.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace localserver {

class Database;
class KindRegistry;
class Statement;

// Which records a list reads: a kind, a tenant and, for owned kinds, the owner.
struct ListScope
{
    const RecordKind *kind = nullptr;
    std::string tenantId;
    std::string ownerKind; // empty for top-level kinds
    std::int64_t ownerId = 0;
};

// What a request needs besides its items: how values convert and today's
// date of the company (for "now()"). It holds its own codec (a reference to
// the cipher and the zone): contexts are made of the company's values as
// they are read, `companies.of(tenant).list()`, whose codec dies with them.
struct ListContext
{
    ValueCodec codec;
    std::string today;
};

// One output column of a list.
struct ListColumn
{
    std::string name; // as requested, possibly dotted
    FieldType type;
    bool credential = false; // answered as a marker
};

// Reads pages of records with the filter, sort and field choices of a list
// request, as one SQL statement whose request values are all bound. Replies
// are written as JSON text straight from the rows into one buffer: the page
// is never held as a JSON tree as well.
class ListEngine
{
public:
    ListEngine(Database &db, const KindRegistry &kinds);
    ~ListEngine();

    // The largest answer writeList() and writeItems() write; a larger one is
    // refused whole (413) as soon as its rows pass the cap.
    static constexpr std::size_t defaultAnswerBytes = 32u * 1024 * 1024;
    void setAnswerCap(std::size_t bytes) { m_answerCap = bytes; }
    std::size_t answerCap() const { return m_answerCap; }

    // {"items": [...], "total": n, "toolTips": [...], "colors": [...]}; no
    // "total" with skipCount, tool tips and colours only when asked for.
    void writeList(
        const ListScope &scope, const ListRequest &request, const ListContext &context, std::string &out);
    // The items only, as a plain array ("<path>/list/search").
    void writeItems(
        const ListScope &scope, const ListRequest &request, const ListContext &context, std::string &out);

    // Visits the rows for exports: the columns once, then each row's values
    // (JSON scalars), which the visitor may move away. It returns false to stop.
    void forEachRow(const ListScope &scope, const ListRequest &request, const ListContext &context,
        const std::function<void(const std::vector<ListColumn> &)> &columns,
        const std::function<bool(std::vector<nlohmann::json> &)> &row);
    // The rows as records of JSON text (RecordText), each value written as
    // forEachRow() reads it and a JSON answer writes it.
    std::vector<RecordText> records(const ListScope &scope, const ListRequest &request, const ListContext &context);
    std::int64_t count(const ListScope &scope, const ListRequest &request, const ListContext &context);
    // The statement count() runs, to be run as part of another.
    SqlFragment countSql(const ListScope &scope, const ListRequest &request, const ListContext &context);

private:
    struct Shape;
    struct Prepared;
    // The output columns of a kind and a choice of fields, resolved once.
    std::shared_ptr<const Shape> shape(const RecordKind &kind, const ListRequest &request);
    // What a statement needs: the rows (with their hints, when asked) or only their count.
    enum class Wanted { Rows, RowsWithHints, Count };
    Prepared prepare(
        const ListScope &scope, const ListRequest &request, const ListContext &context, Wanted wanted);
    std::int64_t writeRows(Prepared &prepared, std::string &out, std::string *toolTips, std::string *colors);
    // The count of a scope with nothing asked of it but the scope, and the
    // read of one record by its id: their texts depend on the kind (and its
    // columns) alone, and only the scope's values and the id are bound.
    // nullopt where that does not hold; their texts are kept once they were
    // written by prepare() with exactly those values.
    std::optional<SqlFragment> scopeCount(const ListScope &scope, const ListRequest &request);
    void keepScopeCount(const ListScope &scope, const ListRequest &request, const SqlFragment &count);
    struct ByIdSelect
    {
        std::shared_ptr<const Shape> shape; // kept alive: the key is its address
        std::string sql;
    };
    const ByIdSelect *byIdSelect(const ListScope &scope, const std::shared_ptr<const Shape> &shape) const;

    Database &m_db;
    const KindRegistry &m_kinds;
    std::size_t m_answerCap = defaultAnswerBytes;
    // The query items that computed fields put in their SQL ("{?warehouseId}").
    std::set<std::string> m_columnItems;
    // Resolved output columns by kind, fields and those items; used under the
    // database's lock, like everything here.
    std::unordered_map<std::string, std::shared_ptr<const Shape>> m_shapes;
    // The texts of scopeCount() by kind and whether the scope has an owner,
    // and of the reads by id by shape and the same.
    std::map<std::pair<const RecordKind *, bool>, std::string> m_scopeCounts;
    std::map<std::pair<const Shape *, bool>, ByIdSelect> m_byIdSelects;
};

} // namespace localserver

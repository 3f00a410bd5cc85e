#include "records/ListEngine.h"

#include "database/Database.h"
#include "gate/ChangeStates.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "records/ColumnResolver.h"
#include "records/Enumerations.h"
#include "records/FilterCompiler.h"
#include "records/JsonText.h"
#include "records/KindRegistry.h"
#include "records/PlaceFilters.h"
#include "records/ValueCodec.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace localserver {
namespace {

// A search of one field equal to one value ({"driverId": {"$eq": 5}}), as tab
// counters and owner lists send: an index on the field finds its few rows.
bool singleEquality(const nlohmann::json &search)
{
    if (!search.is_object() || search.size() != 1)
        return false;
    const auto member = search.begin();
    const nlohmann::json &condition = member.value();
    if (member.key().empty() || member.key()[0] == '$' || !condition.is_object() || condition.size() != 1)
        return false;
    const auto eq = condition.find("$eq");
    return eq != condition.end() && eq->is_primitive() && !eq->is_null();
}

// A column whose right each row picks (FieldSpec::recordRights), for a
// reader who holds some of those rights: null in the rows that pick one he
// lacks, whatever the rows or the answer's mask carry besides.
std::string listEngineRowGuarded(
    ColumnResolver &resolver, const RecordReadRights &rights, const Caller &reader, const std::string &sql)
{
    std::string shown;
    for (const auto &[value, right] : rights.rights) {
        if (!reader.holds(right))
            continue;
        std::string quoted = "'";
        for (const char c : value)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        shown += (shown.empty() ? "" : ", ") + quoted + "'";
    }
    return "(CASE WHEN (" + resolver.resolve(rights.by).sql + ") IN (" + shown + ") THEN " + sql + " END)";
}

} // namespace

// Named, not file-local: the list engine's shape holds one.
namespace listoutput {

// The nested objects that dotted names make: "customer.name" and
// "customer.city" become {"customer": {"name": ..., "city": ...}}.
struct OutputNode
{
    std::string key;
    int column = -1;
    std::vector<OutputNode> children;

    void insert(const std::string &dotted, int index)
    {
        OutputNode *node = this;
        std::size_t start = 0;
        for (;;) {
            const std::size_t dot = dotted.find('.', start);
            const std::string part = dotted.substr(start, dot == std::string::npos ? dot : dot - start);
            auto it = std::find_if(node->children.begin(), node->children.end(),
                [&](const OutputNode &child) { return child.key == part; });
            if (it == node->children.end()) {
                node->children.push_back({ part, -1, {} });
                it = node->children.end() - 1;
            }
            if (dot == std::string::npos) {
                it->column = index;
                return;
            }
            node = &*it;
            start = dot + 1;
        }
    }
};

} // namespace listoutput

namespace {


// A list tells that a credential is stored, never what it is.
void appendMarker(std::string &out, const Statement &row, int column)
{
    if (row.isNull(column) || row.text(column).empty())
        out += "null";
    else
        jsontext::appendQuoted(out, credentialMarker);
}

void writeObject(
    const listoutput::OutputNode &node, const std::vector<ListColumn> &columns, const Statement &row, std::string &out)
{
    out += '{';
    bool first = true;
    for (const listoutput::OutputNode &child : node.children) {
        if (!first)
            out += ',';
        first = false;
        jsontext::appendQuoted(out, child.key);
        out += ':';
        if (child.column >= 0 && columns[std::size_t(child.column)].credential)
            appendMarker(out, row, child.column);
        else if (child.column >= 0)
            ValueCodec::appendJson(out, columns[std::size_t(child.column)].type, row, child.column);
        else
            writeObject(child, columns, row, out);
    }
    out += '}';
}

std::vector<std::string> defaultFields(const RecordKind &kind)
{
    std::vector<std::string> names { "id" };
    for (const FieldSpec &f : kind.fields)
        if (!f.internal)
            names.push_back(f.name);
    for (const ComputedSpec &c : kind.computed)
        names.push_back(c.name);
    return names;
}

} // namespace

// What the fast paths of one record by its id and of a scope's count check.
namespace listfastpath {

// The values every statement of a scope binds first, in the order prepare()
// binds them: the tenant, then the owner's kind and id.
std::vector<SqlValue> scopeValues(const ListScope &scope)
{
    std::vector<SqlValue> values { scope.tenantId };
    if (!scope.ownerKind.empty()) {
        values.emplace_back(scope.ownerKind);
        values.emplace_back(scope.ownerId);
    }
    return values;
}

// Whether a request asks for nothing but its scope: no fields, search, query
// items, distinct field or other id name, on a kind without a condition.
bool asksScopeOnly(const RecordKind &kind, const ListRequest &request)
{
    return kind.condition.is_null() && request.search.is_null() && request.items.empty()
        && request.fields.empty() && request.distinctField.empty() && request.idName == "id";
}

// The id of a request for one record by it ({"id": {"$eq": 5}}) and nothing
// else (no query items, sort, page or distinct field), on a kind without a
// condition; nullopt for any other request.
std::optional<std::int64_t> askedId(const RecordKind &kind, const ListRequest &request)
{
    if (!kind.condition.is_null() || !request.items.empty() || !request.distinctField.empty()
        || !request.sort.empty() || request.limit != 0 || request.idName != "id" || !request.search.is_object()
        || request.search.size() != 1)
        return std::nullopt;
    const auto member = request.search.begin();
    if (member.key() != "id" || !member->is_object() || member->size() != 1)
        return std::nullopt;
    const auto eq = member->find("$eq");
    if (eq == member->end() || !eq->is_number_integer() || eq->is_number_unsigned())
        return std::nullopt;
    return eq->get<std::int64_t>();
}

} // namespace listfastpath

// The select list of a kind and a choice of fields, with the resolver as
// those columns left it (the joins they need, under the aliases they got):
// the filters and the sort of each request resolve on a copy of it, so the
// statement is the one that resolving everything again would write.
struct ListEngine::Shape
{
    explicit Shape(ColumnResolver r)
        : resolver(std::move(r))
    { }

    ColumnResolver resolver;
    std::string selectList;
    listoutput::OutputNode tree;
    std::vector<ListColumn> columns;
    std::vector<int> byName; // the columns in the order of their names
    // `"name":` of each column, as a record's text writes its member
    std::vector<std::string> writtenNames;
};

struct ListEngine::Prepared
{
    std::shared_ptr<const Shape> shape;
    SqlFragment select;
    SqlFragment count;
    std::vector<const HintSpec *> hints; // one selected column each, after the output columns
    int totalColumn = -1;                // COUNT(*) OVER (): the total beside each row of a page
    std::int64_t total = -1;
};

namespace {
// Resolved shapes kept at most; past that the cache starts again.
constexpr std::size_t maximumShapes = 512;
} // namespace

ListEngine::ListEngine(Database &db, const KindRegistry &kinds)
    : m_db(db)
    , m_kinds(kinds)
{
    gate::registerStateFunction(db, kinds);
    for (const auto &kind : kinds.kinds()) {
        for (const ComputedSpec &computed : kind->computed) {
            const std::string &e = computed.expression;
            for (std::size_t at = e.find("{?"); at != std::string::npos; at = e.find("{?", at + 2)) {
                const std::size_t close = e.find('}', at);
                if (close != std::string::npos)
                    m_columnItems.insert(e.substr(at + 2, close - at - 2));
            }
        }
    }
}

ListEngine::~ListEngine() = default;

std::shared_ptr<const ListEngine::Shape> ListEngine::shape(const RecordKind &kind, const ListRequest &request)
{
    // What the columns depend on: the kind, the fields asked for (none: the
    // kind's own), whether credentials are masked and the query items that
    // computed fields write into their SQL.
    const RecordKind *kindAddress = &kind;
    std::string key(reinterpret_cast<const char *>(&kindAddress), sizeof kindAddress);
    key += request.maskCredentials ? '1' : '0';
    key += request.reader.key();
    key += '\x1d';
    for (const std::string &name : request.fields) {
        key += name;
        key += '\x1f';
    }
    for (const std::string &item : m_columnItems) {
        const auto it = request.items.find(item);
        key += '\x1e';
        if (it != request.items.end())
            key += '=' + it->second;
    }
    if (const auto it = m_shapes.find(key); it != m_shapes.end())
        return it->second;

    ColumnResolver resolver(m_kinds, kind);
    resolver.setQueryItems(&request.items);
    resolver.setStateReader(request.reader.key());
    std::string selectList;
    listoutput::OutputNode tree;
    std::vector<ListColumn> columns;
    const std::vector<std::string> names = request.fields.empty() ? defaultFields(kind) : request.fields;
    std::unordered_set<std::string_view> seen;
    for (const std::string &name : names) {
        if (!seen.insert(name).second)
            continue;
        const ResolvedColumn column = resolver.resolve(name);
        // A field its reader may not read is absent from the rows; one whose
        // right each row picks stays for a reader some rows show it to, none
        // in the others (which the answer's mask leaves it out of).
        std::string sql = column.sql;
        if (column.readRight && !request.reader.holds(column.readRight)
            && (!column.recordRights || !gate::readsSome(request.reader, *column.recordRights)))
            continue;
        if (column.recordRights && !gate::readsAll(request.reader, *column.recordRights))
            sql = listEngineRowGuarded(resolver, *column.recordRights, request.reader, sql);
        selectList += (selectList.empty() ? "" : ", ") + sql;
        tree.insert(name, int(columns.size()));
        columns.push_back({ name, column.type, column.credential && request.maskCredentials });
    }
    // A request whose every field its reader misses reads rows without
    // fields: the statement still needs a column (before the hints).
    if (selectList.empty())
        selectList = "NULL";
    resolver.setQueryItems(nullptr);
    auto made = std::make_shared<Shape>(std::move(resolver));
    made->selectList = std::move(selectList);
    made->tree = std::move(tree);
    made->columns = std::move(columns);
    made->byName.resize(made->columns.size());
    for (std::size_t i = 0; i < made->byName.size(); ++i)
        made->byName[i] = int(i);
    std::sort(made->byName.begin(), made->byName.end(),
        [&](int a, int b) { return made->columns[std::size_t(a)].name < made->columns[std::size_t(b)].name; });
    for (const ListColumn &column : made->columns)
        made->writtenNames.push_back(RecordText::writtenName(column.name));
    if (m_shapes.size() >= maximumShapes)
        m_shapes.clear();
    m_shapes.emplace(std::move(key), made);
    return made;
}

ListEngine::Prepared ListEngine::prepare(
    const ListScope &scope, const ListRequest &request, const ListContext &context, Wanted wanted)
{
    const bool withHints = wanted == Wanted::RowsWithHints;
    const RecordKind &kind = *scope.kind;
    Prepared p;
    p.shape = shape(kind, request);
    ColumnResolver resolver(p.shape->resolver);
    resolver.setQueryItems(&request.items);
    resolver.setOwnerKind(scope.ownerKind);
    const std::string &selectList = p.shape->selectList;
    // The request's own names (id name, filter, distinct field, sort) are
    // refused when they name a field its reader may not read; the kind's
    // own conditions are not.
    resolver.setReader(&request.reader);
    resolver.resolve(request.idName); // an unknown idName is refused like any field

    FilterCompiler filters(resolver, context.codec, context.today, scope.tenantId);
    SqlFragment hintColumns;
    // A reader who may not view the kind's records whole gets no colours
    // (they tell what he may not read).
    if (withHints && request.hints && (!kind.viewRight || request.reader.holds(kind.viewRight))) {
        resolver.setReader(nullptr);
        for (const HintSpec &hint : kind.hints) {
            hintColumns.append(", CASE WHEN (")
                .append(filters.compile(hint.when))
                .append(") THEN 1 ELSE 0 END");
            p.hints.push_back(&hint);
        }
        resolver.setReader(&request.reader);
    }

    SqlFragment where;
    where.append(" WHERE t0.tenant_id = ").value(scope.tenantId);
    if (!scope.ownerKind.empty()) {
        where.append(" AND " + ColumnResolver::column("t0", KindRegistry::ownerKindField) + " = ")
            .value(scope.ownerKind);
        where.append(" AND " + ColumnResolver::column("t0", KindRegistry::ownerIdField) + " = ")
            .value(scope.ownerId);
    }
    if (!request.search.is_null())
        where.append(" AND (").append(filters.compile(request.search)).append(")");
    resolver.setReader(nullptr);
    if (!kind.condition.is_null())
        where.append(" AND (").append(filters.compile(kind.condition)).append(")");
    bool computedCondition = false;
    for (const QueryFilterSpec &item : kind.queryFilters) {
        const auto it = request.items.find(item.item);
        if (it == request.items.end() || it->second.empty()
            || std::find(item.all.begin(), item.all.end(), it->second) != item.all.end())
            continue;
        computedCondition = computedCondition || kind.computedField(item.field);
        const nlohmann::json condition = { { item.field, { { item.op, it->second } } } };
        where.append(" AND (").append(filters.compile(condition)).append(")");
    }
    where.append(placeConditions(m_db, m_kinds, kind, request, scope.tenantId));
    resolver.setReader(&request.reader);

    std::string group;
    std::string distinctSql;
    if (!request.distinctField.empty()) {
        distinctSql = resolver.resolve(request.distinctField).sql;
        // With min(), SQLite takes the other columns from the row of the lowest id.
        group = " GROUP BY " + distinctSql;
        hintColumns.append(", min(t0.id)");
    }

    std::string order;
    const std::vector<SortTerm> *terms = &request.sort;
    std::vector<SortTerm> defaults;
    if (terms->empty()) {
        for (const std::string &text : kind.defaultSort) {
            const auto bars = text.find("||");
            defaults.push_back({ text.substr(0, bars), text.find("DESC") != std::string::npos });
        }
        terms = &defaults;
    }
    bool idOrder = true;
    for (const SortTerm &term : *terms) {
        // The kind's own order leaves out what its reader may not read; the
        // request's is refused.
        if (terms == &defaults)
            resolver.setReader(nullptr);
        const ResolvedColumn column = resolver.resolve(term.field);
        resolver.setReader(&request.reader);
        if (terms == &defaults && column.readRight && !request.reader.holds(column.readRight))
            continue;
        if (column.credential && request.maskCredentials)
            throw HttpError::badRequest("The field \"" + term.field + "\" cannot be sorted on.");
        idOrder = idOrder && column.sql == "t0.id";
        // A key of a numbered list sorts by the list's order, as its number does.
        const bool numbered = column.enumeration && column.enumeration->numbered;
        order += (order.empty() ? " ORDER BY " : ", ")
            + (numbered ? enumerations::numberSql(*column.enumeration, column.sql) : column.sql)
            + (column.type == FieldType::Text && !numbered ? " COLLATE NOCASE" : "")
            + (term.descending ? " DESC" : " ASC");
    }
    order += order.empty() ? " ORDER BY t0.id" : ", t0.id";

    // A filtered list reads the kind's rows in storage order: SQLite has no
    // statistics of value ranges here, and a range or list condition walked
    // through an index visits most rows in random order, several times slower
    // than one pass. Record ids still go straight to their rows, and so does
    // one field equal to one value.
    const std::string scan = request.search.is_null() || singleEquality(request.search) ? "" : " NOT INDEXED";
    // A page in id order under a computed query-item condition (subqueries
    // for each row) reads the rows in id order and stops at its limit:
    // through the index of another condition it would compute the condition
    // for every row that index finds, before sorting them.
    const bool pageInIdOrder = computedCondition && idOrder && request.limit > 0 && group.empty();
    const std::string from = " FROM \"" + kind.table() + "\" AS t0" + (pageInIdOrder ? " NOT INDEXED" : scan)
        + resolver.joins();
    if (wanted != Wanted::Count) {
        p.select.append("SELECT " + selectList)
            .append(hintColumns)
            .append(from)
            .append(where)
            .append(group + order);
        if (request.limit > 0)
            p.select.append(" LIMIT ").value(request.limit).append(" OFFSET ").value(request.offset());
    }
    if (wanted == Wanted::Rows)
        return p; // no count asked of it
    const std::string counted = where.sql + distinctSql;
    p.count.append(distinctSql.empty() ? "SELECT COUNT(*)" : "SELECT COUNT(DISTINCT " + distinctSql + ")")
        .append(" FROM \"" + kind.table() + "\" AS t0" + scan + resolver.joinsFor(counted))
        .append(where);
    return p;
}

namespace {

// The sentence of an answer over its cap: "32 MB" or, for a cap that is no
// whole number of megabytes, its bytes.
std::string listAnswerTooLarge(std::size_t cap)
{
    constexpr std::size_t megabyte = 1024 * 1024;
    const std::string size
        = cap % megabyte == 0 ? std::to_string(cap / megabyte) + " MB" : std::to_string(cap) + " bytes";
    return "The list's answer is larger than " + size + "; ask for fewer rows or fewer fields.";
}

} // namespace

std::int64_t ListEngine::writeRows(Prepared &p, std::string &out, std::string *toolTips, std::string *colors)
{
    auto statement = prepared(m_db, p.select);
    // Counted from where the answer starts: nothing of a refused answer stays
    // in the buffer, so nothing of it is sent.
    const std::size_t start = out.size();
    const auto refuse = [&] {
        out.resize(start);
        throw HttpError(413, listAnswerTooLarge(m_answerCap));
    };
    out += '[';
    std::int64_t index = 0;
    const int hintBase = p.shape->columns.empty() ? 1 : int(p.shape->columns.size());
    while (statement.step()) {
        if (index)
            out += ',';
        writeObject(p.shape->tree, p.shape->columns, statement, out);
        if (out.size() - start > m_answerCap
            || (toolTips && colors && out.size() - start + toolTips->size() + colors->size() > m_answerCap))
            refuse();
        if (index == 0 && p.totalColumn >= 0)
            p.total = statement.integer(p.totalColumn);
        if (!p.hints.empty()) {
            // One element per row and kind of hint: the row's text and the cells' texts.
            for (const auto kind : { HintSpec::Kind::ToolTip, HintSpec::Kind::Color }) {
                std::string rowText, cells;
                for (std::size_t h = 0; h < p.hints.size(); ++h) {
                    const HintSpec &hint = *p.hints[h];
                    if (hint.kind != kind || statement.integer(hintBase + int(h)) == 0)
                        continue;
                    if (hint.column.empty()) {
                        rowText = hint.text;
                    } else {
                        cells += cells.empty() ? "" : ",";
                        jsontext::appendQuoted(cells, hint.column);
                        cells += ':';
                        jsontext::appendQuoted(cells, hint.text);
                    }
                }
                if (rowText.empty() && cells.empty())
                    continue;
                std::string &target = kind == HintSpec::Kind::ToolTip ? *toolTips : *colors;
                target += target.size() > 1 ? ",{\"index\":" : "{\"index\":";
                target += std::to_string(index);
                target += kind == HintSpec::Kind::ToolTip ? ",\"toolTip\":" : ",\"color\":";
                jsontext::appendQuoted(target, rowText);
                target += ",\"columns\":{" + cells + "}}";
            }
        }
        ++index;
    }
    out += ']';
    return index;
}

void ListEngine::writeList(
    const ListScope &scope, const ListRequest &request, const ListContext &context, std::string &out)
{
    auto guard = m_db.lock();
    Prepared p = prepare(scope, request, context, Wanted::RowsWithHints);
    std::string toolTips = "[", colors = "[";
    const std::size_t begin = out.size();
    out += "{\"items\":";
    std::int64_t rows = 0;
    try {
        rows = writeRows(p, out, &toolTips, &colors);
    } catch (const HttpError &) {
        out.resize(begin);
        throw;
    }
    if (!request.skipCount) {
        std::int64_t total = request.limit == 0 ? rows : p.total;
        if (total < 0) { // a page past the end: count on its own
            auto statement = prepared(m_db, p.count);
            statement.step();
            total = statement.integer(0);
        }
        out += ",\"total\":" + std::to_string(total);
    }
    if (request.hints)
        out += ",\"toolTips\":" + toolTips + "],\"colors\":" + colors + "]";
    out += '}';
}

void ListEngine::writeItems(
    const ListScope &scope, const ListRequest &request, const ListContext &context, std::string &out)
{
    auto guard = m_db.lock();
    Prepared p = prepare(scope, request, context, Wanted::Rows);
    writeRows(p, out, nullptr, nullptr);
}

std::optional<SqlFragment> ListEngine::scopeCount(const ListScope &scope, const ListRequest &request)
{
    if (!listfastpath::asksScopeOnly(*scope.kind, request))
        return std::nullopt;
    const auto it = m_scopeCounts.find({ scope.kind, !scope.ownerKind.empty() });
    if (it == m_scopeCounts.end())
        return std::nullopt;
    return SqlFragment { it->second, listfastpath::scopeValues(scope) };
}

void ListEngine::keepScopeCount(const ListScope &scope, const ListRequest &request, const SqlFragment &count)
{
    if (listfastpath::asksScopeOnly(*scope.kind, request) && count.values == listfastpath::scopeValues(scope))
        m_scopeCounts.emplace(std::pair { scope.kind, !scope.ownerKind.empty() }, count.sql);
}

std::int64_t ListEngine::count(const ListScope &scope, const ListRequest &request, const ListContext &context)
{
    auto guard = m_db.lock();
    auto statement = prepared(m_db, countSql(scope, request, context));
    statement.step();
    return statement.integer(0);
}

SqlFragment ListEngine::countSql(const ListScope &scope, const ListRequest &request, const ListContext &context)
{
    auto guard = m_db.lock();
    // The tab counters and an owner's lists count whole scopes: the text is
    // the kind's, once prepare() wrote it.
    if (auto known = scopeCount(scope, request))
        return std::move(*known);
    SqlFragment count = prepare(scope, request, context, Wanted::Count).count;
    keepScopeCount(scope, request, count);
    return count;
}

void ListEngine::forEachRow(const ListScope &scope, const ListRequest &request, const ListContext &context,
    const std::function<void(const std::vector<ListColumn> &)> &columns,
    const std::function<bool(std::vector<nlohmann::json> &)> &row)
{
    auto guard = m_db.lock();
    Prepared p = prepare(scope, request, context, Wanted::Rows);
    const std::vector<ListColumn> &shown = p.shape->columns;
    columns(shown);
    auto statement = prepared(m_db, p.select);
    std::vector<nlohmann::json> values(shown.size());
    while (statement.step()) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            values[i] = !shown[i].credential ? ValueCodec::toJson(shown[i].type, statement, int(i))
                : statement.isNull(int(i)) || statement.text(int(i)).empty() ? nlohmann::json()
                                                                             : nlohmann::json(credentialMarker);
        if (!row(values))
            return;
    }
}

const ListEngine::ByIdSelect *ListEngine::byIdSelect(
    const ListScope &scope, const std::shared_ptr<const Shape> &shape) const
{
    const auto it = m_byIdSelects.find({ shape.get(), !scope.ownerKind.empty() });
    return it != m_byIdSelects.end() ? &it->second : nullptr;
}

std::vector<RecordText> ListEngine::records(
    const ListScope &scope, const ListRequest &request, const ListContext &context)
{
    auto guard = m_db.lock();
    // One record by its id, as every read of a record asks: the text of its
    // statement is that of the first such read of the same columns.
    const std::optional<std::int64_t> id = listfastpath::askedId(*scope.kind, request);
    std::shared_ptr<const Shape> shape = id ? this->shape(*scope.kind, request) : nullptr;
    const ByIdSelect *known = id ? byIdSelect(scope, shape) : nullptr;
    std::vector<SqlValue> values;
    std::optional<Statement> statement;
    if (known) {
        values = listfastpath::scopeValues(scope);
        values.emplace_back(*id);
        statement.emplace(m_db.prepare(known->sql));
        bindValues(*statement, values);
    } else {
        Prepared p = prepare(scope, request, context, Wanted::Rows);
        shape = p.shape;
        statement.emplace(prepared(m_db, p.select));
        if (id) {
            values = listfastpath::scopeValues(scope);
            values.emplace_back(*id);
            if (p.select.values == values) {
                if (m_byIdSelects.size() >= maximumShapes)
                    m_byIdSelects.clear();
                m_byIdSelects.emplace(std::pair { shape.get(), !scope.ownerKind.empty() },
                    ByIdSelect { shape, std::move(p.select.sql) });
            }
        }
    }
    const std::vector<ListColumn> &shown = shape->columns;
    std::vector<RecordText> found;
    while (statement->step()) {
        RecordText record;
        record.reserve(shown.size(), 32 * shown.size());
        for (const int i : shape->byName) {
            const ListColumn &column = shown[std::size_t(i)];
            record.appendWritten(column.name, shape->writtenNames[std::size_t(i)], [&](std::string &text) {
                if (!column.credential)
                    ValueCodec::appendWritten(text, column.type, *statement, i);
                else if (statement->isNull(i) || statement->textView(i).empty())
                    text += "null";
                else
                    jsontext::appendAsWritten(text, credentialMarker);
            });
        }
        found.push_back(std::move(record));
    }
    return found;
}

} // namespace localserver

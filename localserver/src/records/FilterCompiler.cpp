#include "records/FilterCompiler.h"

#include "gate/Gate.h"

#include "http/HttpError.h"
#include "records/Enumerations.h"
#include "records/KindRegistry.h"
#include "records/NamedFilters.h"
#include "records/ValueCodec.h"
#include "util/DateTimeText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace localserver {
namespace {

[[noreturn]] void bad(const std::string &message)
{
    throw HttpError::badRequest(message);
}

const std::map<std::string, std::string> &comparisons()
{
    static const std::map<std::string, std::string> ops
        = { { "eq", "=" }, { "ne", "<>" }, { "gt", ">" }, { "lt", "<" }, { "gte", ">=" }, { "lte", "<=" } };
    return ops;
}

std::string filterCompilerUpper(std::string text)
{
    for (char &c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string filterCompilerTrimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// LIKE pattern text with '\' as the escape, so '%' and '_' match themselves.
std::string escapeLike(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// The client doubles every single quote it puts into a text value
// ("O''Brien"); a doubled quote stands for one.
std::string undoubledQuotes(std::string text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'')
            ++i;
    }
    return out;
}

std::string likeText(const nlohmann::json &value)
{
    if (value.is_string())
        return undoubledQuotes(value.get<std::string>());
    if (value.is_number() || value.is_boolean())
        return value.dump();
    bad("A text test needs a text value.");
}

// The most a key's number may be: the lists number their keys from 0 up,
// and some mark "none" with a negative one.
constexpr long long enumeratedLimit = 1LL << 31;

// The number a filter names a key of a numbered list by: a whole number, or
// its digits as a text (the client quotes the items of a list: '2'). None
// for a value that is no whole number of a key's range: compared before any
// conversion, so 1e20 converts nothing.
std::optional<long long> enumeratedNumber(const nlohmann::json &value)
{
    long long number = 0;
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > std::uint64_t(enumeratedLimit))
            return std::nullopt;
        number = (long long)value.get<std::uint64_t>();
    } else if (value.is_number_integer()) {
        number = value.get<long long>();
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > double(enumeratedLimit) || std::floor(d) != d)
            return std::nullopt;
        number = (long long)d;
    } else if (value.is_string()) {
        const std::string text = filterCompilerTrimmed(value.get_ref<const std::string &>());
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (number > enumeratedLimit || number < -enumeratedLimit)
        return std::nullopt;
    return number;
}

// The key of the list a text names, whatever its case ("completed").
const EnumerationKey *keyOfText(const Enumeration &list, const nlohmann::json &value)
{
    if (!value.is_string())
        return nullptr;
    const std::string text = filterCompilerUpper(filterCompilerTrimmed(value.get_ref<const std::string &>()));
    for (const EnumerationKey &key : list.keys)
        if (filterCompilerUpper(std::string(key.key)) == text)
            return &key;
    return nullptr;
}

// A key of the field's list given by its number becomes that key; a key,
// a number of no key (which no record holds, so it finds none) or any
// other value stays as it came.
nlohmann::json keyOfNumber(const Enumeration &list, const nlohmann::json &value)
{
    const std::optional<long long> number = list.numbered ? enumeratedNumber(value) : std::nullopt;
    const EnumerationKey *key = number ? list.byNumber(*number) : nullptr;
    return key ? nlohmann::json(std::string(key->key)) : value;
}

} // namespace

void FilterCompiler::count(std::size_t values)
{
    m_values += values;
    if (++m_terms > maximumTerms || m_values > std::size_t(maximumValues))
        bad("The filter is too large.");
}

SqlFragment FilterCompiler::compile(const nlohmann::json &filter)
{
    if (!filter.is_object())
        bad("The filter must be a JSON object.");
    return node(filter, 0);
}

SqlFragment FilterCompiler::node(const nlohmann::json &filter, int depth)
{
    if (!filter.is_object())
        bad("Each condition of a filter group must be a JSON object.");
    if (depth > 32)
        bad("The filter is nested too deeply.");
    SqlFragment out;
    bool first = true;
    for (const auto &[key, value] : filter.items()) {
        out.append(first ? "(" : " AND (");
        first = false;
        if (key == "$and" || key == "$or")
            out.append(group(key, value, depth + 1));
        else if (!key.empty() && key[0] == '$')
            bad("Unknown filter group \"" + key + "\".");
        else
            out.append(condition(key, value));
        out.append(")");
    }
    if (first)
        out.append("1");
    return out;
}

SqlFragment FilterCompiler::group(const std::string &op, const nlohmann::json &items, int depth)
{
    if (!items.is_array())
        bad("\"" + op + "\" needs an array of conditions.");
    SqlFragment out;
    if (items.empty())
        return out.append("1");
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i)
            out.append(op == "$and" ? " AND " : " OR ");
        out.append("(").append(node(items[i], depth)).append(")");
    }
    return out;
}

SqlFragment FilterCompiler::condition(const std::string &name, const nlohmann::json &operators)
{
    if (!operators.is_object() || operators.empty())
        bad("The condition on \"" + name + "\" needs an object of operators such as {\"$eq\": value}.");
    // A column written DATE(name) compares dates only, as the client's date casts mean.
    std::string field = name;
    bool dateCast = false;
    if (filterCompilerUpper(name).rfind("DATE(", 0) == 0 && name.back() == ')') {
        field = filterCompilerTrimmed(name.substr(5, name.size() - 6));
        dateCast = true;
    }
    if (const auto viaRelation = throughRelation(name, operators))
        return *viaRelation;
    if (operators.size() == 1 && (operators.contains("$sqlreplace") || operators.contains("$eq"))) {
        const RecordKind &base = m_columns.base();
        const NamedFilter *named = namedFilter(base.isView() ? base.source : base.path, name);
        if (named && operators.contains("$sqlreplace"))
            return namedTerm(*named, operators["$sqlreplace"]);
        if (named && named->jsonList)
            return namedTerm(*named, nlohmann::json::array({ operators["$eq"] }));
    }
    if (const auto set = namedSetTerm(name, operators))
        return *set;
    const ResolvedColumn column = m_columns.resolve(field);
    SqlFragment out;
    bool first = true;
    for (const auto &[op, value] : operators.items()) {
        out.append(first ? "" : " AND ");
        first = false;
        out.append(term(field, column, dateCast, op, value));
    }
    return out;
}

// A condition on a related record's field ("customer.name") that no row
// without that record can meet becomes "the key is one of the related records
// that meet it": SQLite finds those once instead of joining every row. Other
// conditions (those that a missing value meets) keep the join.
std::optional<SqlFragment> FilterCompiler::throughRelation(
    const std::string &name, const nlohmann::json &operators)
{
    const auto dot = name.find('.');
    if (dot == std::string::npos)
        return std::nullopt;
    const RelationSpec *relation = m_columns.base().relation(name.substr(0, dot));
    const RecordKind *other = relation && !relation->many ? m_columns.kinds().find(relation->kind) : nullptr;
    if (!other || m_columns.baseAlias().size() > 2)
        return std::nullopt;
    // The record a hidden key names is hidden with it.
    if (const FieldSpec *key = m_columns.base().field(relation->key);
        key && m_columns.reader() && !m_columns.reader()->holds(key->readRight))
        gate::refuseField(name);
    for (const auto &[op, value] : operators.items()) {
        static const std::vector<std::string> positive
            = { "$eq", "$gt", "$lt", "$gte", "$lte", "$starts", "$ends", "$cont", "$in", "$containsfrom",
                  "$eqD", "$gtD", "$ltD", "$gteD", "$lteD", "$eqSD", "$gtSD", "$ltSD", "$gteSD", "$lteSD" };
        std::string text = value.dump();
        for (char &c : text)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        const bool flag = value.is_boolean()
            && ((op == "$isnull" && !value.get<bool>()) || (op == "$notnull" && value.get<bool>()));
        if (!flag
            && (std::find(positive.begin(), positive.end(), op) == positive.end() || value.is_null()
                || text.find("NULL") != std::string::npos))
            return std::nullopt;
    }
    ColumnResolver inner(
        m_columns.kinds(), *other, m_columns.baseAlias() == "t0" ? "s" : m_columns.baseAlias() + "s");
    inner.setReader(m_columns.reader()); // the related record's fields are its reader's too
    FilterCompiler compiler(inner, m_codec, m_today, m_tenantId);
    const SqlFragment condition = compiler.condition(name.substr(dot + 1), operators);
    count(compiler.m_values);
    SqlFragment out;
    out.append(ColumnResolver::column(m_columns.baseAlias(), relation->key) + " IN (SELECT "
           + inner.baseAlias() + ".id FROM \"" + other->table() + "\" AS " + inner.baseAlias() + inner.joins()
           + " WHERE " + inner.baseAlias() + ".tenant_id = ")
        .value(m_tenantId)
        .append(" AND (")
        .append(condition)
        .append("))");
    return out;
}

SqlFragment FilterCompiler::term(const std::string &name, const ResolvedColumn &column, bool dateCast,
    const std::string &op, const nlohmann::json &value)
{
    if (op.empty() || op[0] != '$')
        bad("\"" + op + "\" on \"" + name + "\" is no filter operator.");
    const std::string word = op.substr(1);
    if (word == "insql" || word == "notinsql" || word == "sqlreplace")
        bad("The filter operator " + op + " carries SQL text, which this service does not run.");
    // A stored password or key answers no question about itself: a filter
    // would let a reader guess it a character at a time.
    if (column.credential)
        bad("The field \"" + name + "\" cannot be filtered on.");
    if (column.type == FieldType::Json) {
        // A JSON list (a driver's CDL classes, endorsements, restrictions) is
        // filtered as text: its items joined as "A, B".
        const ResolvedColumn items { "(SELECT group_concat(j.value, ', ') FROM json_each(CASE WHEN json_valid("
                + column.sql + ") THEN " + column.sql + " END) AS j)",
            FieldType::Text };
        return term(name, items, false, op, value);
    }
    count(1);
    SqlFragment out;
    if (const auto it = comparisons().find(word); it != comparisons().end()) {
        if (dateCast)
            return dateTerm(column, it->second, value, false);
        // A value is compared as the field reads it: a list or an object is
        // none of its values.
        if (value.is_array() || value.is_object())
            bad("\"" + op + "\" on \"" + name + "\" compares with a list or an object; the field holds "
                + (column.enumeration ? "a key of its list." : "one value."));
        const bool ordered = word != "eq" && word != "ne";
        if (column.enumeration && column.enumeration->numbered && !value.is_null())
            if (const auto compared = enumeratedTerm(name, column, op, value))
                return *compared;
        if (value.is_null()) {
            if (word == "eq" || word == "ne")
                return out.append(column.sql + (word == "eq" ? " IS NULL" : " IS NOT NULL"));
            bad("\"" + op + "\" on \"" + name + "\" needs a value.");
        }
        const bool quotedText = column.type == FieldType::Text && value.is_string() && !ordered;
        // A whole-number field compared with a fraction: as numbers.
        if (column.type == FieldType::Integer && value.is_number_float()) {
            const double d = value.get<double>();
            if (!std::isfinite(d) || std::fabs(d) >= 9.0e15)
                bad("The filter on \"" + name + "\" compares with " + value.dump()
                    + ", which is past the numbers the field holds.");
            return out.append(column.sql + (word == "ne" ? " IS NOT " : " " + it->second + " ")).value(d);
        }
        const SqlValue v = m_codec.toComparable(name, column.type,
            quotedText ? nlohmann::json(undoubledQuotes(value.get<std::string>())) : value);
        // Texts are equal whatever their case, as the service's lists sort
        // them: a name typed in capitals finds the record.
        const char *collation = quotedText ? " COLLATE NOCASE" : "";
        if (word == "ne") // null-safe: rows without a value differ from it too
            return out.append(column.sql + " IS NOT ").value(v).append(collation);
        return out.append(column.sql + " " + it->second + " ").value(v).append(collation);
    }
    if (word.size() > 1 && (word.back() == 'D')) {
        const bool companyDate = word.size() > 2 && word[word.size() - 2] == 'S';
        const std::string base = word.substr(0, word.size() - (companyDate ? 2 : 1));
        if (const auto it = comparisons().find(base); it != comparisons().end())
            return dateTerm(column, it->second, value, companyDate);
    }
    if (column.type == FieldType::Secret)
        bad("The field \"" + name + "\" cannot be filtered on.");
    if (word == "starts")
        return likeTerm(column, escapeLike(likeText(value)) + "%", false);
    if (word == "ends")
        return likeTerm(column, "%" + escapeLike(likeText(value)), false);
    if (word == "cont")
        return likeTerm(column, "%" + escapeLike(likeText(value)) + "%", false);
    if (word == "excl")
        return likeTerm(column, "%" + escapeLike(likeText(value)) + "%", true);
    if (word == "isnull" || word == "notnull") {
        if (!value.is_boolean() && !value.is_number_integer())
            bad("\"" + op + "\" on \"" + name + "\" needs true or false.");
        const bool wantNull
            = (word == "isnull") == (value.is_boolean() ? value.get<bool>() : value.get<int>() != 0);
        return out.append(column.sql + (wantNull ? " IS NULL" : " IS NOT NULL"));
    }
    if (word == "in" || word == "notin" || word == "containsfrom")
        return listTerm(name, column, word, value);
    bad("Unknown filter operator \"" + op + "\" on \"" + name + "\".");
}

// A comparison with a key of a numbered list, by the list's order: the key
// given by its number or by itself. A text of no key is equal to no record
// (nullopt: compared as a text, as an empty one means "no value"); any other
// value is refused, naming the field.
std::optional<SqlFragment> FilterCompiler::enumeratedTerm(
    const std::string &name, const ResolvedColumn &column, const std::string &op, const nlohmann::json &value)
{
    const Enumeration &list = *column.enumeration;
    const std::string comparison = comparisons().at(op.substr(1));
    const bool ordered = op != "$eq" && op != "$ne";
    SqlFragment out;
    if (const auto number = enumeratedNumber(value)) {
        // Equal or not to the key of that number, greater or less by its place.
        const EnumerationKey *key = list.byNumber(*number);
        if (!ordered && key)
            return term(name, column, false, op, std::string(key->key));
        return out.append(enumerations::numberSql(list, column.sql) + " " + comparison + " ")
            .value(std::int64_t(*number));
    }
    if (const EnumerationKey *key = keyOfText(list, value)) {
        if (!ordered)
            return std::nullopt;
        return out.append(enumerations::numberSql(list, column.sql) + " " + comparison + " ")
            .value(std::int64_t(key->number));
    }
    if (value.is_string() && !ordered)
        return std::nullopt;
    std::string keys;
    for (std::size_t i = 0; i < list.keys.size() && i < 12; ++i)
        keys += (i ? ", " : "") + std::string(list.keys[i].key);
    bad("\"" + op + "\" on \"" + name + "\" compares with " + value.dump().substr(0, 40)
        + ", which is no key of its list (" + keys + (list.keys.size() > 12 ? ", ..." : "")
        + ") nor a key's number.");
}

// Records one of whose fields holds one of the ids: the filter's fields are
// the server's own names, the ids bound values.
SqlFragment FilterCompiler::namedTerm(const NamedFilter &filter, const nlohmann::json &value)
{
    const auto items = listItems("sqlreplace", value);
    count(items.size());
    SqlFragment out;
    if (filter.jsonList)
        return jsonListTerm(filter, items);
    if (items.empty())
        return out.append("0");
    out.append("(");
    for (std::size_t f = 0; f < filter.fields.size(); ++f) {
        const ResolvedColumn column = m_columns.resolve(filter.fields[f]);
        out.append(f ? " OR " + column.sql + " IN (" : column.sql + " IN (");
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].is_null())
                bad("\"" + filter.name + "\" needs ids, not NULL.");
            out.append(i ? ", " : "").value(m_codec.toComparable(filter.fields[f], column.type, items[i]));
        }
        out.append(")");
    }
    return out.append(")");
}

// Records one of whose JSON lists holds one of the ids (bound as numbers),
// or, when the filter says so, whose lists are all empty.
SqlFragment FilterCompiler::jsonListTerm(const NamedFilter &filter, const std::vector<nlohmann::json> &items)
{
    SqlFragment out;
    out.append("(");
    std::string empty;
    for (std::size_t f = 0; f < filter.fields.size(); ++f) {
        const ResolvedColumn column = m_columns.resolve(filter.fields[f]);
        const std::string list = "COALESCE(" + column.sql + ", '[]')";
        out.append(f ? " OR " : "");
        out.append("EXISTS (SELECT 1 FROM json_each(" + list
            + ") j WHERE (CASE j.type WHEN 'object' THEN json_extract(j.value, '$.id') ELSE j.value END) IN "
              "(");
        if (items.empty())
            out.append("NULL");
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The client quotes every item of a list ('3'): a quoted whole
            // number is that number.
            std::int64_t id = 0;
            if (items[i].is_number_unsigned() && items[i].get<std::uint64_t>() > std::uint64_t(INT64_MAX)) {
                bad("\"" + filter.name + "\" needs whole numbers.");
            } else if (items[i].is_number_integer()) {
                id = items[i].get<std::int64_t>();
            } else {
                const std::string text = items[i].is_string() ? items[i].get<std::string>() : std::string();
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
                if (text.empty() || error != std::errc() || end != text.data() + text.size())
                    bad("\"" + filter.name + "\" needs whole numbers.");
            }
            out.append(i ? ", " : "").value(id);
        }
        out.append("))");
        empty += (f ? " AND " : "") + ("json_array_length(" + list + ") = 0");
    }
    if (filter.emptyMatches)
        out.append(" OR (" + empty + ")");
    return out.append(")");
}

// {"id": {"$notinsql": "unassignedTrailers"}} or {"id": {"$insql":
// "inboundOutboundFilter"}}: the fixed query of the named set; the name
// picks it, nothing of the request becomes SQL.
std::optional<SqlFragment> FilterCompiler::namedSetTerm(
    const std::string &name, const nlohmann::json &operators)
{
    if (name != "id" || operators.size() != 1)
        return std::nullopt;
    const bool inSet = operators.contains("$insql");
    if (!inSet && !operators.contains("$notinsql"))
        return std::nullopt;
    const nlohmann::json &value = operators[inSet ? "$insql" : "$notinsql"];
    const nlohmann::json &setName = value.is_array() && value.size() == 1 ? value[0] : value;
    const RecordKind &base = m_columns.base();
    const std::string kind = base.isView() ? base.source : base.path;
    if (!setName.is_string() || !isNamedSet(kind, setName.get<std::string>(), inSet))
        return std::nullopt;
    count(1);
    SqlFragment out;
    if (kind == "vehicle-inspections") {
        // The outbound inspections that no inbound inspection links yet.
        const std::string link = ColumnResolver::column("vi", "outboundInspectionId");
        const std::string linkType = ColumnResolver::column("vi", "type");
        out.append("(" + m_columns.resolve("type").sql + " = 'Outbound' AND NOT EXISTS (SELECT 1 FROM \""
               + base.table() + "\" AS vi WHERE vi.tenant_id = ")
            .value(m_tenantId)
            .append(" AND " + link + " = " + m_columns.resolve("id").sql + " AND " + linkType + " = 'Inbound'))");
        return out;
    }
    if (kind == "multipoint-inspections") {
        const RecordKind *workOrders = m_columns.kinds().find("work-orders");
        if (!workOrders)
            return std::nullopt;
        const std::string named = ColumnResolver::column("wo", "multipointInspectionId");
        out.append("(" + m_columns.resolve("id").sql + " NOT IN (SELECT " + named + " FROM \"" + workOrders->table()
               + "\" AS wo WHERE wo.tenant_id = ")
            .value(m_tenantId)
            .append(" AND " + named + " IS NOT NULL))");
        return out;
    }
    const RecordKind *trucks = m_columns.kinds().find("trucks");
    if (!trucks)
        return std::nullopt;
    const std::string trailer = ColumnResolver::column("ut", "trailerId");
    out.append("(" + m_columns.resolve("active").sql + " = 1 AND " + m_columns.resolve("id").sql
           + " NOT IN (SELECT " + trailer + " FROM \"" + trucks->table() + "\" AS ut WHERE ut.tenant_id = ")
        .value(m_tenantId)
        .append(" AND " + trailer + " IS NOT NULL))");
    return out;
}

SqlFragment FilterCompiler::likeTerm(const ResolvedColumn &column, const std::string &pattern, bool negate)
{
    SqlFragment out;
    if (negate)
        out.append("(" + column.sql + " IS NULL OR " + column.sql + " NOT LIKE ")
            .value(pattern)
            .append(" ESCAPE '\\')");
    else
        out.append(column.sql + " LIKE ").value(pattern).append(" ESCAPE '\\'");
    return out;
}

SqlFragment FilterCompiler::dateTerm(const ResolvedColumn &column, const std::string &comparison,
    const nlohmann::json &value, bool companyDate)
{
    std::string date;
    if (value.is_string()) {
        const std::string &text = value.get_ref<const std::string &>();
        std::string lower = text;
        for (char &c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "now()")
            date = m_today;
        else if (const auto parsed = datetime::parseDate(text.substr(0, 10)))
            date = *parsed;
    }
    (void)companyDate; // both forms compare the company's calendar dates
    if (date.empty())
        bad("A date comparison needs a date (YYYY-MM-DD) or now().");
    SqlFragment out;
    if (column.type == FieldType::DateTime) {
        // Each stored instant's day on the company's calendar, with the
        // offset of that instant (a summer time's day is not a winter one's).
        out.append("zone_date(" + column.sql + ", ").value(m_codec.zone()).append(")");
    } else {
        out.append("substr(" + column.sql + ", 1, 10)");
    }
    return out.append(" " + comparison + " ").value(date);
}

std::vector<nlohmann::json> FilterCompiler::listItems(const std::string &op, const nlohmann::json &value)
{
    // The client sends [x]: x a list of SQL-quoted texts ('TX', 'O''Brien'),
    // NULL, a comma-separated text, or one value. Plain JSON lists work too.
    // Whatever the form, every item ends up a bound value, never SQL.
    std::vector<nlohmann::json> items;
    auto addText = [&](const std::string &raw) {
        const std::string text = filterCompilerTrimmed(raw);
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t pos = start;
            bool quoted = false;
            while (pos < text.size() && (quoted || text[pos] != ',')) {
                if (text[pos] == '\'')
                    quoted = !quoted;
                ++pos;
            }
            const std::string part = filterCompilerTrimmed(text.substr(start, pos - start));
            const std::string up = filterCompilerUpper(part);
            if (up == "NULL" || up == "IS NULL") {
                items.push_back(nullptr);
            } else if (part.size() >= 2 && part.front() == '\'' && part.back() == '\'') {
                std::string unquoted;
                for (std::size_t i = 1; i + 1 < part.size(); ++i) {
                    unquoted += part[i];
                    if (part[i] == '\'' && part[i + 1] == '\'')
                        ++i;
                }
                items.push_back(unquoted);
            } else if (!part.empty()) {
                items.push_back(part);
            }
            start = pos + 1;
        }
    };
    auto add = [&](const nlohmann::json &item, auto &self, int depth) -> void {
        if (item.is_string())
            addText(item.get<std::string>());
        else if (item.is_array() && depth < 2)
            for (const auto &inner : item)
                self(inner, self, depth + 1);
        else if (item.is_null() || item.is_number() || item.is_boolean())
            items.push_back(item);
        else
            bad("The list of $" + op + " holds a value that is no text, number or NULL.");
    };
    add(value, add, 0);
    return items;
}

SqlFragment FilterCompiler::listTerm(
    const std::string &name, const ResolvedColumn &column, const std::string &op, const nlohmann::json &value)
{
    const auto items = listItems(op, value);
    count(items.size());
    SqlFragment out;
    if (op == "containsfrom") {
        // The column holds any of the texts.
        if (items.empty())
            return out.append("0");
        out.append("(");
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i)
                out.append(" OR ");
            if (items[i].is_null())
                out.append(column.sql + " IS NULL");
            else
                out.append(likeTerm(column, "%" + escapeLike(likeText(items[i])) + "%", false));
        }
        return out.append(")");
    }
    const bool in = op == "in";
    bool hasNull = false;
    SqlFragment list;
    for (const auto &item : items) {
        if (item.is_null()) {
            hasNull = true;
            continue;
        }
        if (column.enumeration && column.enumeration->numbered && item.is_number() && !enumeratedNumber(item))
            bad("The list of $" + op + " on \"" + name + "\" holds " + item.dump()
                + ", which is no key's number of its list.");
        const nlohmann::json named = column.enumeration ? keyOfNumber(*column.enumeration, item) : item;
        list.append(list.values.empty() ? "" : ", ").value(m_codec.toComparable(name, column.type, named));
    }
    if (list.values.empty())
        return out.append(
            in ? (hasNull ? column.sql + " IS NULL" : "0") : (hasNull ? column.sql + " IS NOT NULL" : "1"));
    if (in)
        return out
            .append(
                "(" + column.sql + (hasNull ? " IS NULL OR " : " IS NOT NULL AND ") + column.sql + " IN (")
            .append(list)
            .append("))");
    return out
        .append(
            "(" + column.sql + (hasNull ? " IS NOT NULL AND " : " IS NULL OR ") + column.sql + " NOT IN (")
        .append(list)
        .append("))");
}

} // namespace localserver

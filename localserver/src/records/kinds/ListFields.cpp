/*
 * Merges the fields that the client's lists show into the described kinds, in two passes. The
 * first completes the stored kinds, creating a kind for a list path that has none. The views are
 * then rebuilt from those kinds, and the second pass gives each listed view its missing fields,
 * adding them to the source kind too because the values are stored there. The finished views join
 * the list last.
 */
#include "records/kinds/ListFields.h"

#include "records/kinds/Kinds.h"

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {

bool listFieldsSameIgnoringCase(const std::string &a, const std::string &b)
{
    // Sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        // The cast matters: std::tolower is undefined for a negative char value.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// SQLite column names ignore case: "userID" is the log's "UserID".
bool described(const RecordKind &kind, const std::string &name)
{
    const auto matches = [&](const auto &item) { return listFieldsSameIgnoringCase(item.name, name); };
    return std::any_of(kind.fields.begin(), kind.fields.end(), matches)
        || std::any_of(kind.computed.begin(), kind.computed.end(), matches)
        || std::any_of(kind.relations.begin(), kind.relations.end(), matches)
        || std::any_of(kind.aliases.begin(), kind.aliases.end(), matches);
}

// Finds the top-level kind at the path, or creates it. The reference holds only until the list
// grows again, so finish with it before asking for another.
RecordKind &listFieldsKindOf(std::vector<RecordKind> &kinds, const std::string &path)
{
    const auto it = std::find_if(
        kinds.begin(), kinds.end(), [&](const RecordKind &kind) { return kind.path == path && !kind.owned; });
    if (it != kinds.end())
        return *it;
    RecordKind kind;
    kind.path = path;
    kind.defaultSort = { "id||ASC" };
    // Records owned by others may have this path under their owner.
    if (std::any_of(kinds.begin(), kinds.end(), [&](const RecordKind &other) { return other.path == path; }))
        kind.tableName = path + "-list";
    kinds.push_back(std::move(kind));
    return kinds.back();
}

} // namespace

std::vector<ListKind> listKinds()
{
    std::vector<ListKind> all;
    for (auto area : { ordersListFields, fleetListFields, partnersListFields, safetyListFields,
             shopListFields, accountingListFields, administrationListFields })
        for (const ListKind &kind : area())
            all.push_back(kind);
    return all;
}

namespace {
// A field the kind describes itself takes the list's column title when it
// has none, and its codes.
void describeFurther(RecordKind &kind, const ListField &field)
{
    for (FieldSpec &spec : kind.fields) {
        if (spec.name != field.name)
            continue;
        if (spec.label.empty() && field.label)
            spec.label = field.label;
        // Codes are only ever switched on: a field already coded stays so when the list gives
        // none.
        spec.coded = spec.coded || field.codes != nullptr;
    }
}
} // namespace

void addListFields(std::vector<RecordKind> &kinds)
{
    const auto add = [](RecordKind &kind, const ListField &field) {
        // Qualified because the parameter named field hides the function.
        FieldSpec spec = localserver::field(field.name, field.type, field.label ? field.label : "");
        // addListNames looks for this mark on text fields: a listed "truckUnitNumber" beside an
        // integer "truckId" can become a computed name.
        spec.listed = true;
        spec.coded = field.codes != nullptr;
        if (spec.name == "active")
            spec.defaultValue = true; // records are active until someone says otherwise
        kind.fields.push_back(std::move(spec));
    };
    const std::vector<ListKind> lists = listKinds();
    // Only the paths of this first set are used, to tell views from stored kinds. viewAt captures
    // the variable by reference, so it searches the rebuilt set after the reassignment below.
    std::vector<RecordKind> views = viewKinds({});
    const auto viewAt = [&](const std::string &path) {
        return std::find_if(views.begin(), views.end(), [&](const RecordKind &v) { return v.path == path; });
    };
    for (const ListKind &list : lists) {
        // Going on would make listFieldsKindOf create a stored kind at the view's path.
        if (viewAt(list.path) != views.end())
            continue;
        RecordKind &kind = listFieldsKindOf(kinds, list.path);
        for (const ListField &field : list.fields) {
            if (!described(kind, field.name))
                add(kind, field);
            else
                describeFurther(kind, field);
        }
    }
    // A view's own fields are stored with the records of its source.
    views = viewKinds(kinds);
    for (const ListKind &list : lists) {
        const auto view = viewAt(list.path);
        if (view == views.end())
            continue;
        // A view over records kept under their owners stores its fields with them.
        const auto owned = std::find_if(kinds.begin(), kinds.end(), [&](const RecordKind &kind) {
            return kind.path == view->source && kind.owned;
        });
        const bool topLevel = std::any_of(kinds.begin(), kinds.end(),
            [&](const RecordKind &kind) { return kind.path == view->source && !kind.owned; });
        // A top-level source wins over an owned one of the same path; with neither, a new
        // top-level kind is created to hold the fields.
        RecordKind &source
            = !topLevel && owned != kinds.end() ? *owned : listFieldsKindOf(kinds, view->source);
        for (const ListField &field : list.fields) {
            if (described(*view, field.name))
                continue;
            // When two views over one source list the same field, the source takes it once while
            // each view gets its own entry.
            if (!described(source, field.name))
                add(source, field);
            add(*view, field);
        }
    }
    for (RecordKind &view : views)
        kinds.push_back(std::move(view));
}

} // namespace localserver

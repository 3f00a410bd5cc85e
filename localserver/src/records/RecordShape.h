#pragma once

#include "shapes/BodyShape.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

struct RecordTarget;
struct Session;

// Who may send a request of one declared shape of the records. The router
// checks it before it calls the shape's handler.
struct ShapeRights
{
    enum class Rule {
        Named,         // one of the catalogue's rights in `names` ("OrderEdit"); "Administrator" for one
        KindView,      // the kind's view right, with the pickers' reads of its lists and records
        KindAdd,       // the kind's add right, and the rights of the fields the body sets
        KindEdit,      // the kind's edit right, and the rights of the fields the body changes
        KindRemove,    // the kind's delete right
        KindBulk,      // the kind's add or edit right; each item is checked as it is written
        Administrator, // the company's administrator
        Service,       // what the service alone does: only its own staff signed in to the company
        Open,          // every signed-in user of the company, for the reason openShapes() gives
    };
    Rule rule = Rule::Named;
    // Named: one of them is needed (empty: no right declared); a kind's rule:
    // one of them besides, when not empty.
    std::vector<std::string_view> names;
    std::string_view refusal;
    // KindAdd and KindEdit of a record's own path ("<kind>", "<kind>/:id"):
    // the body is the record, whose fields the router checks before the
    // handler as the store does (gate::requireFieldWrites). False for a
    // route that reads its body as words of its own (a settlement's "payToId")
    // and stores what it makes of them, which the store checks.
    bool recordBody = true;

    // Of a kind's rule: one of these rights besides (the page's own right on
    // top of the kind's edit right).
    ShapeRights andOneOf(std::initializer_list<std::string_view> anyOf) const
    {
        ShapeRights rights = *this;
        rights.names = anyOf;
        return rights;
    }

    // The sentence a caller without the rights of `names` is refused with,
    // where the page says more than the general one.
    ShapeRights saying(std::string_view sentence) const
    {
        ShapeRights rights = *this;
        rights.refusal = sentence;
        return rights;
    }

    // Of KindAdd or KindEdit: the body is the route's own words, not a record.
    ShapeRights routeBody() const
    {
        ShapeRights rights = *this;
        rights.recordBody = false;
        return rights;
    }

    static ShapeRights named(std::initializer_list<std::string_view> anyOf)
    {
        return { Rule::Named, anyOf, {} };
    }
    static ShapeRights kindView() { return { Rule::KindView, {}, {} }; }
    static ShapeRights kindAdd() { return { Rule::KindAdd, {}, {} }; }
    static ShapeRights kindEdit() { return { Rule::KindEdit, {}, {} }; }
    static ShapeRights kindRemove() { return { Rule::KindRemove, {}, {} }; }
    static ShapeRights kindBulk() { return { Rule::KindBulk, {}, {} }; }
    static ShapeRights administrator() { return { Rule::Administrator, {}, {} }; }
    static ShapeRights service() { return { Rule::Service, {}, {} }; }
    static ShapeRights open() { return { Rule::Open, {}, {} }; }
};

// Answers a request of its shape; false hands it on to the next declaration
// of the same shape (at last the kind's generic one), whose rights are
// checked in turn.
using ShapeHandler = std::function<bool(
    const Session &, const RecordTarget &, const httplib::Request &, httplib::Response &)>;

// What the answer of a shape carries, which the router masks by the
// caller's field rights before it is sent (gate::mask), whatever its
// handler wrote: no handler masks, or forgets to.
struct AnswerShape
{
    // The kinds of the records the answer carries: one record, an array of
    // them or a page of them ({"items": [...]}). Empty: the records of the
    // path's own kind.
    std::vector<std::string> kinds;
    // A member of figures of no kind (a statement's, a prepared row's, an
    // export's), drawn from a field of a record: left out of the answer (of
    // each of its rows, for an array) where the caller may not read that
    // field of that record (gate::hides, the record picking its right).
    struct Drawn
    {
        std::string member;
        // The record's kind ("settlements"); one kept under another
        // ("trucks/charges") is read with the right of its owner's tab too.
        std::string kind;
        std::string field; // its field the member shows ("vendorId")
        // The member of the row (else of the answer) that holds the
        // record's id; empty: the record the path names. A row and an
        // answer without that member name no record of the kind, and the
        // member is not drawn from one.
        std::string key;
        // The member of the answer whose array holds the rows ("movements");
        // "a/b": the arrays each row of "a" holds in its member "b"; empty:
        // the answer itself (or its "items").
        std::string rows = {};
        // Of a report's column: the report's own right stands for the views
        // of the records it sums up (a kind's view right, an owned kind's
        // tab), so only a right the field has of its own (a driver's pay,
        // whom a settlement pays) hides it.
        bool reported = false;
    };
    std::vector<Drawn> drawn;
    // Records of a kind held in an array member of the answer (a prepared
    // run's "movements": its legs), or of each row of an array answer (the
    // places that match each stop), each masked as a record of that kind
    // ("orders/movements" names an owned kind under its owner's path).
    struct Held
    {
        std::string member;
        std::string kind;
    };
    std::vector<Held> held;
    // A paper printed from the figures once they are masked: the handler
    // answers the figures as JSON, and the router prints them into the
    // answer (a statement's PDF) after the mask, for every caller.
    using Paper = std::function<void(const nlohmann::json &figures, httplib::Response &res)>;
    Paper paper;

    static AnswerShape of(std::initializer_list<std::string> kinds, std::initializer_list<Drawn> drawn = {})
    {
        return { kinds, drawn, {}, {} };
    }
    static AnswerShape drawing(std::initializer_list<Drawn> drawn) { return { {}, drawn, {}, {} }; }
    // The answer holds records of the kinds in its members besides.
    AnswerShape holding(std::initializer_list<Held> members) const
    {
        AnswerShape shape = *this;
        shape.held.insert(shape.held.end(), members.begin(), members.end());
        return shape;
    }
    // The answer is printed from its masked figures.
    AnswerShape printed(Paper print) const
    {
        AnswerShape shape = *this;
        shape.paper = std::move(print);
        return shape;
    }
    // Whether the declaration masks anything beyond the path's own kind.
    bool declared() const { return !kinds.empty() || !drawn.empty() || !held.empty(); }
};

// One shape the records' router answers. An extension declares each shape it
// answers with the rights its page asks before it offers the action or shows
// the figure, and the router calls its handler only for a request of that
// shape, after the rights of every declaration of the shape passed:
//
//   std::vector<RecordShape> StopRoutes::shapes()
//   {
//       using R = ShapeRights;
//       return shapesOf(extension(), {
//           { "POST", "orders/:id/stops/:id/move-up", R::named({ "OrderEdit" }) },
//           { "GET", "orders/:id/stops/max-pay-unit", R::named({ "OrderView" }) },
//           { "PUT", "orders/:id/stops/:id", R::kindEdit() }, // a generic shape it answers first
//       });
//   }
//   // Server.cpp
//   m->records.addShapes(m->stops.shapes());
//
// The shape names the kind's path (under its owner's: "orders/:id/stops"),
// each record id as ":id", any one other segment as "*" ("exports/*"). GET
// covers HEAD. An action on a record asks at least the kind's edit right
// unless its page asks another. A generic shape the extension checks and then
// hands on (returning false) is declared too, with the generic rule and its
// own right besides (R::kindView().andOneOf({ "TendersView" })). A shape open
// to every signed-in user is listed in openShapes() with its reason.
struct RecordShape
{
    std::string method;
    std::string shape;
    ShapeRights rights;
    // The rights hold for every request of the shape, whatever its query:
    // a query item may choose the answer (its handler hands the request on),
    // never the right the path asks.
    ShapeHandler handler;
    // The body it takes (shapes/BodyShape.h), checked after the rights and
    // before any handler of the shape runs. A read and a delete take none;
    // a record's own create and change (the kind's add and edit rule on
    // "<kind>" and "<kind>/:id") and a bulk take the kind's records, which
    // the store checks; any other write declares its own.
    BodyShape body {};
    // The records and the drawn figures its answer carries, masked at the edge.
    AnswerShape answers {};
};

// Shapes one handler answers, each with its rights.
struct ShapeRow
{
    const char *method;
    const char *shape;
    ShapeRights rights;
    BodyShape body {};
    AnswerShape answers {};
};
std::vector<RecordShape> shapesOf(const ShapeHandler &handler, std::initializer_list<ShapeRow> rows);

// The body a shape takes where its row declares none: none for a read or a
// delete, the kind's records for a bulk and for a create or change of a
// record's own path (`recordPath`: "<kind>" or "<kind>/:id", under its
// owner's for an owned kind) that is not read as the route's own words
// (ShapeRights::routeBody()); undeclared otherwise.
BodyShape defaultBody(std::string_view method, bool recordPath, const ShapeRights &rights);

// A shape every signed-in user of the company may send, and why.
struct OpenShape
{
    std::string_view method;
    std::string_view shape;
    std::string_view reason;
};
// (Not a std::span: the service's sources that include qpdf compile as C++17
// under clang, and this header reaches them.)
const std::vector<OpenShape> &openShapes();
// The reason of an open shape; empty when openShapes() does not list it.
std::string_view openReason(std::string_view method, std::string_view shape);

// Whether a declared shape names a request's shape as gate::shapeOf() gives
// it ("orders/:id/stops/:id"): "*" stands for any one segment.
bool shapeMatches(std::string_view declared, std::string_view shape);

} // namespace localserver

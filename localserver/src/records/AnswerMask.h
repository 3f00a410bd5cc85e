#pragma once

#include "records/ListEngine.h"
#include "records/RecordShape.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>

namespace httplib {
struct Response;
} // namespace httplib

namespace localserver {

class Caller;
struct RecordKind;
struct FieldSpec;
class RecordStore;
struct RecordTarget;

// The one mask every answer of the records' router leaves through: the
// records its shape declares it carries (AnswerShape::kinds, else the
// path's own kind, and those it holds in its members, AnswerShape::held)
// lose what the caller may not read, and so do the members it draws from a
// field of a record (AnswerShape::drawn), by that record's right of the
// field. Credentials are the router's (RecordRoutes::answerOf). A paper
// (AnswerShape::paper) is masked as its figures before it is printed, and
// so is one that is mailed rather than answered.
class AnswerMask
{
public:
    // `context` names the company's values, which outlive the mask.
    AnswerMask(RecordStore &store, ListContext context)
        : m_store(store)
        , m_context(std::move(context))
    { }

    // Whether the declaration masks anything of the caller's answers.
    bool masks(const Caller &caller, const RecordTarget &target, const AnswerShape &answers) const;
    void apply(const Caller &caller, const RecordTarget &target, const AnswerShape &answers,
        nlohmann::json &answer) const;
    // The same of figures of the tenant's that no path names (a statement
    // mailed by a post): `pathId` is the record a drawn member without a
    // key draws from.
    void applyTo(const Caller &caller, const std::string &tenantId, std::int64_t pathId,
        const AnswerShape &answers, nlohmann::json &answer) const;

    // A JSON answer of the tenant's (a path outside the records' router),
    // masked in place; another answer is left as it is.
    void applyToAnswer(const Caller &caller, const std::string &tenantId, const AnswerShape &answers,
        httplib::Response &res) const;

    // Whether the caller misses the field a drawn member shows, of no one
    // record: the field's own right (a record that picks its right is
    // read with the field's) and, for a kind kept under another, the right
    // of the owner's tab that lists it; of a report's column, only a right
    // the field has of its own (AnswerShape::Drawn::reported).
    bool hides(const Caller &caller, const AnswerShape::Drawn &drawn) const;
    // Whether the field is guarded by a right of its own, beyond its kind's view.
    static bool byOwnRight(const RecordKind &kind, const FieldSpec &field);

private:
    bool missesTab(const Caller &caller, const std::string &kindName) const;
    void applyDrawn(const Caller &caller, const std::string &tenantId, std::int64_t pathId,
        const AnswerShape::Drawn &drawn, nlohmann::json &answer) const;

    RecordStore &m_store;
    ListContext m_context;
};

} // namespace localserver

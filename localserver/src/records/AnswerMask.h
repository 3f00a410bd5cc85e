#pragma once

#include "records/ListEngine.h"
#include "records/RecordShape.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace localserver {

class Caller;
class RecordStore;
struct RecordTarget;

// The one mask every answer of the records' router leaves through: the
// records its shape declares it carries (AnswerShape::kinds, else the
// path's own kind) lose what the caller may not read, and so do the members
// it draws from a field of a record (AnswerShape::drawn), by that record's
// right of the field. Credentials are the router's (RecordRoutes::answerOf).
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

private:
    void applyDrawn(const Caller &caller, const RecordTarget &target, const AnswerShape::Drawn &drawn,
        nlohmann::json &answer) const;

    RecordStore &m_store;
    ListContext m_context;
};

} // namespace localserver

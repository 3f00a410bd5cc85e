#pragma once

#include "records/RecordShape.h"

#include <string_view>
#include <vector>

namespace localserver {

// What a protected path outside the records' router answers, beside its
// right (gate/RouteRights) and its body: the records and drawn figures its
// answer carries (AnswerShape), which the edge masks by the caller's field
// rights (Api::setAnswerMask), or, where it answers no record of a kind,
// why (`none`), so that a forgotten declaration is told from a deliberate
// none. A path, read or write, that declares neither is listed by
// Api::unanswered().
struct ApiAnswer
{
    std::string_view method;
    std::string_view pattern; // as the path is registered
    AnswerShape answers;
    // Why the edge masks nothing here: the answer carries no record of a
    // kind, or is masked where it is made (the records' router).
    std::string_view none;
};

// Every declared answer.
const std::vector<ApiAnswer> &apiAnswers();
// The declaration of a path by its method and pattern; nullptr for none.
const ApiAnswer *apiAnswerOf(std::string_view method, std::string_view pattern);

} // namespace localserver

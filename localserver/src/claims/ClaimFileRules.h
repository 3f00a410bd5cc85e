#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The files of insurance claims, under "/api/app/":
//   POST claims/<id>/files | PUT claims/<id>/files/<f>
//        a "type" other than None, RC, BOL, ClaimReport, ReleaseLetter,
//        Invoice and Other 400 {"message"}
class ClaimFileRules
{
public:
    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();
};

} // namespace localserver

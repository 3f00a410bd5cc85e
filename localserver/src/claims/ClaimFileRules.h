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
    RecordRoutes::Extension extension();
};

} // namespace localserver

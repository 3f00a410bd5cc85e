#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of the files of the tenant's own companies, on every write of
// one (the upload, the file's form, bulk writes):
// - values: a "documentTypeId" that names no company document type of the
//   tenant is refused (400).
class CompanyFileKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver

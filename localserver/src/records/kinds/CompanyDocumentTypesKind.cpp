#include "records/kinds/Kinds.h"

namespace localserver {

// The named kinds of document a company keeps on file ("W-9").
RecordKind companyDocumentTypesKind()
{
    return documentTypesKind("company-document-types");
}

} // namespace localserver

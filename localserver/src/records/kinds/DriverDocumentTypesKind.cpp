#include "records/kinds/Kinds.h"

namespace localserver {

// The named kinds of document a driver keeps on file ("CDL", "Medical card").
RecordKind driverDocumentTypesKind()
{
    return documentTypesKind("driver-document-types");
}

} // namespace localserver

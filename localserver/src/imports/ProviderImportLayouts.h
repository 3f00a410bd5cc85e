#pragma once

#include "imports/ImportLayouts.h"

#include <vector>

namespace localserver {

// The files of the fuel-card providers (LOVEs, Motive, TCS, QuikQ, Pilot
// Flying J), of the toll agencies (E-ZPass, I-PASS, K-TAG, PrePass) and the
// money-code file, as import layouts. A provider's fields are its own; where
// one is stored under another name the column says so (`stored`).
const std::vector<ImportLayout> &providerImportLayouts();

} // namespace localserver

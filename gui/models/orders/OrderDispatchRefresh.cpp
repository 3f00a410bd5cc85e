// The order record declares updateAfterDispatch() ahead of the dispatch
// operations that define it. Until they land, this empty stand-in lets the
// program link; as a weak symbol it yields to the real definition, and this
// file goes once that is in.
#include "OrderModel.h"

__attribute__((weak)) void OrderModel::updateAfterDispatch() { }

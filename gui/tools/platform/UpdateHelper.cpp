#include "UpdateHelper.h"

void UpdateHelper::removeOutdatedQtFiles()
{ }

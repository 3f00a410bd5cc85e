/*
 * Gives the start-up hook an empty body, so calling it changes nothing.
 */
#include "UpdateHelper.h"

void UpdateHelper::removeOutdatedQtFiles()
{ }

#include "moc_UpdateHelper.cpp"

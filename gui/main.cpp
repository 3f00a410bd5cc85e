/*
 * Hands the arguments to ApplicationMain::run() and returns its result as exit code.
 */
#include "application/ApplicationMain.h"
#include "application/UiModules.h"

int main(int argc, char **argv)
{
    return ApplicationMain::run(argc, argv);
}

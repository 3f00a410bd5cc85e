/*
 * Hands the command line to ApplicationMain::run and returns its result as the exit code.
 */
#include "application/ApplicationMain.h"

int main(int argc, char **argv)
{
    return ApplicationMain::run(argc, argv);
}

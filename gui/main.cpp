#include "application/ApplicationMain.h"
#include "application/UiPlugins.h"

int main(int argc, char **argv)
{
    return ApplicationMain::run(argc, argv);
}

// The engine program ovEngine.
#include "engineprogram.h"

int main(int argc, char** argv)
{
    return WinMain(argc, argv, standardDrivers());
}

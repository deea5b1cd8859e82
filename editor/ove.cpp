// The editor program OVE.
#include "startup.h"

int main(int argc, char** argv)
{
    return WinMain(argc, argv);
}

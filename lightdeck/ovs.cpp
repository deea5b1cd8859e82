// The simple set editor OVS ("Lightdeck").
#include "startup.h"

int main(int argc, char** argv)
{
    return WinMain(argc, argv);
}

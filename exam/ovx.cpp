// The exam program OVX.
#include "startup.h"

int main(int argc, char** argv)
{
    return examMain(argc, argv);
}

#include "core/Entry.h"

int main()
{
    keepStandardStreamsOpen();
    return runGame();
}

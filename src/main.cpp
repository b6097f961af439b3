#include "core/Entry.h"

int main()
{
    return runGame();
}

// A call upward declared by hand, as a lower layer could write it: the program's setup, from below.
// The check of the layers' calls must refuse it.
void setUpProgram();

void callUpward()
{
    setUpProgram();
}

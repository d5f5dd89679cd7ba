// A program that the dynamic loader starts, to show that a preloaded library
// does run where a loader is.

int main()
{
    return 0;
}

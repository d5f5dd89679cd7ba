// The floor: what any statically linked C++ program pays to start and end.
int main()
{
    return 0;
}

// A reference: what any statically linked glibc C++ program pays to start
// and end, as Quolm did before it linked musl.
int main()
{
    return 0;
}

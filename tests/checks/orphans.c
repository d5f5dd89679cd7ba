/* Leaves three children to the first process of its PID namespace: each
   ends 100 ms after this has, and is reaped by that process or nobody.
   Run in a container by the image check, beside Quolm. */
#include <time.h>
#include <unistd.h>

int main(void)
{
    for (int i = 0; i < 3; i++) {
        if (fork() == 0) {
            struct timespec left = {0, 100000000};
            while (nanosleep(&left, &left) != 0)
                ;
            return 0;
        }
    }
    return 0;
}

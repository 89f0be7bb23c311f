/* What the cross compiler's static C++ runtime asks of glibc beyond 2.31,
 * for the handheld builds only: that runtime was built against glibc 2.36,
 * and a firmware with an older one refuses a program that imports these.
 * - __libc_single_threaded (2.32): the runtime skips atomic reference
 *   counts while it is nonzero; 0 keeps them always on, which is right
 *   for a game whose music plays on SDL's audio thread.
 * - arc4random (2.36): reached through std::random_device from the
 *   runtime's exception classes; the game never asks for it. Should the
 *   runtime ever do, this reads the kernel's pool, as glibc's own does. */
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/random.h>

extern char __libc_single_threaded; /* 0: threads may run */
char __libc_single_threaded = 0;

/* Returns 32 random bits; aborts when the kernel gives none. */
uint32_t arc4random(void);

uint32_t arc4random(void)
{
    uint32_t value;
    unsigned char *p = (unsigned char *)&value;
    size_t left = sizeof value;
    while (left > 0) {
        ssize_t n = getrandom(p, left, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abort();
        }
        p += n;
        left -= (size_t)n;
    }
    return value;
}

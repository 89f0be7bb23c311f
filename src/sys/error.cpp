/*
 * Prints the message, then ends through exit, so atexit handlers run.
 */
#include "sys/error.h"

#include <cstdio>
#include <cstdlib>

void error(const char* message, const char* detail) {
    (void)detail;
    fputs(message, stderr);
    fflush(stderr);
    exit(1);
}

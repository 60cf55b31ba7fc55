#ifndef FUZZCHECK_H
#define FUZZCHECK_H

// A property a fuzz target asserts. A broken one aborts, which libFuzzer
// reports as a crash with the input that caused it, and which fails a replay.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, text)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, #condition, \
                         text);                                                                    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

#endif // FUZZCHECK_H

#pragma once
// Peak memory of a benchmark process: its maximum resident set, in MB.
#include <sys/resource.h>

namespace kelmor {

inline double szczytPamieciMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

}  // namespace kelmor

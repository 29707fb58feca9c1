/*
 * Adds up the recorded sleeps in milliseconds, giving 0 when none were made.
 */
#include "fakes/FakeMedia.h"

#include <numeric>

namespace velmo::test {

int FakeMedia::TotalSleep() const {
    return std::accumulate(sleeps.begin(), sleeps.end(), 0);
}

}  // namespace velmo::test

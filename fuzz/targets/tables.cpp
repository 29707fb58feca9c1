/*
 * Passes each libFuzzer input unchanged to the tables reader's fuzz entry.
 */
#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmo::fuzz::FuzzTables(data, size);
    return 0;
}

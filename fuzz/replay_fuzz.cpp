// Replay files through their parser.
#include "fuzz/support/fuzz_input.h"
#include "host/replay.h"

// Events and error text are dropped; the run only shows whether the parser survives the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<host::ReplayEvent> events;
    std::string error;
    host::parseReplay(fuzzing::textOf(data, size), events, error);
    return 0;
}

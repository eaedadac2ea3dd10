// libFuzzer entry: each input through the tool's whole road. A run that
// ends with a status other than the tool's documented ones is a finding.
#include <cstdlib>

#include "road.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    road::start((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!road::documented_status(road::analyse(data, size)))
        std::abort();
    return 0;
}

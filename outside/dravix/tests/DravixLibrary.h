// libDravix.so beside the test program, through the table it fills.
#pragma once

#include "SimProgram.h"

#include <dravix/DravixInterface.h>

#include <dlfcn.h>

namespace dravix {

inline const TDravixInterface& lib() {
    static TDravixInterface rec = [] {
        TDravixInterface r{};
        r.size = TDRAVIX_INTERFACE_SIZE;
        void* h = dlopen(besideThisProgram("libDravix.so").c_str(), RTLD_NOW);
        if (!h) return r;
        auto get = reinterpret_cast<PFN_ComGetInterface>(dlsym(h, DRAVIX_GET_INTERFACE_EXPORT));
        if (get) get(&r);
        return r;
    }();
    return rec;
}

}  // namespace dravix

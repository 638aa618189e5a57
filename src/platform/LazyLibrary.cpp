#include "platform/LazyLibrary.h"

#include <dlfcn.h>

namespace parlara::platform {

void* LazyLibrary::symbol(const char* name) {
    // Its own symbols only: a local load keeps them from standing in for anyone else's.
    std::call_once(loaded_, [this] { handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL); });
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace parlara::platform

#pragma once

#include <mutex>
#include <type_traits>

namespace parlara::platform {

// A shared library loaded the first time one of its functions is called, not when the program
// starts: the first window needs none of the sound libraries, and loading them with the dozen
// libraries they bring took a tenth of the start. The library's functions are defined with
// their own names and signatures (PARLARA_FORWARD below; the compiler checks each against the
// library's header), so callers use the library as usual.
class LazyLibrary {
  public:
    // `failed` is what the library's functions that answer a number answer when they fail
    // (-1 for most C libraries, 0 for X's): a call answers it when the library is missing.
    constexpr LazyLibrary(const char* soname, int failed) : soname_(soname), failed_(failed) {}
    // The function's address, loading the library first; nullptr when it cannot be loaded.
    void* symbol(const char* name);

    // What a call answers when the library is missing: as the library does when it fails.
    template <typename T>
    T failure() const {
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_pointer_v<T>) {
            return nullptr;
        } else if constexpr (std::is_signed_v<T> || std::is_enum_v<T>) {
            return T(failed_);
        } else {
            return T{};
        }
    }

  private:
    const char* soname_;
    int failed_;
    std::once_flag loaded_;
    void* handle_ = nullptr;
};

}  // namespace parlara::platform

// Defines the library function `name` to hand its call on to the library, once loaded. A
// function the program comes to call that is not defined this way fails to link: add its line
// beside the others of its library.
#define PARLARA_FORWARD(library, ret, name, params, args)                                  \
    extern "C" ret name params {                                                           \
        static const auto real = reinterpret_cast<decltype(&name)>(library.symbol(#name)); \
        return real ? real args : library.failure<ret>();                                  \
    }

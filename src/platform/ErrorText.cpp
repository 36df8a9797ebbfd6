#include "platform/ErrorText.h"

#include <new>
#include <stdexcept>
#include <system_error>

namespace kelo {
namespace {

constexpr char kTooLarge[] = "The work is too large: there is not enough memory for it.";
constexpr char kInternal[] = "The work stopped on an internal error.";

template <class Kind>
bool Is(const std::exception& error) {
    return dynamic_cast<const Kind*>(&error) != nullptr;
}

// The runtime errors that the library throws itself.
bool FromTheLibrary(const std::exception& error) {
    return Is<std::system_error>(error) || Is<std::range_error>(error) || Is<std::overflow_error>(error) ||
           Is<std::underflow_error>(error);
}

}  // namespace

std::string ErrorText(const std::exception& error) {
    // A container that would pass its largest size throws length_error: it is the same want of memory.
    if (Is<std::bad_alloc>(error) || Is<std::length_error>(error)) return kTooLarge;
    if (Is<std::runtime_error>(error) && !FromTheLibrary(error)) return error.what();
    return kInternal;
}

}  // namespace kelo

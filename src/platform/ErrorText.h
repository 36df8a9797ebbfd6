// What a user is told of an exception.
#pragma once

#include <exception>
#include <string>

namespace kelo {

// Our own errors (a std::runtime_error, or a class of ours derived from it) carry a sentence for the user, and keep it.
// The standard library's name the function that failed (`vector::_M_fill_insert`, `std::bad_alloc`), which tells a
// user nothing: those get a sentence of ours instead.
std::string ErrorText(const std::exception& error);

}  // namespace kelo

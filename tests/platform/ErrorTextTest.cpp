/*
 * Throws one exception after another and compares the text that ErrorText gives for it. A sentence
 * written for the user comes through as it is, a lack of memory gets one fixed sentence, and
 * errors raised by the standard library get another in place of their own words.
 */
#include "platform/ErrorText.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace kelo {
namespace {

// A class derived from runtime_error must keep its text, although overflow_error and system_error,
// which derive from it too, must lose theirs.
class OurError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Work>
std::string TextOfWhatThrows(const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        // Caught by reference, the exception keeps its real type, by which the cases differ.
        return ErrorText(error);
    }
    return "nothing thrown";
}

TEST(ErrorText, KeepsOurSentencesAndNeverShowsTheLibrarys) {
    const std::string tooLarge = "The work is too large: there is not enough memory for it.";
    const std::string internal = "The work stopped on an internal error.";
    // Reserving beyond max_size throws length_error, which counts as a lack of memory and not as
    // an internal error.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {TextOfWhatThrows([] { throw std::runtime_error("A coordinate is not a finite number"); }),
         "A coordinate is not a finite number"},
        {TextOfWhatThrows([] { throw OurError("The object has no member Item"); }), "The object has no member Item"},
        {TextOfWhatThrows([] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); }), tooLarge},
        {TextOfWhatThrows([] { throw std::bad_alloc(); }), tooLarge},
        {TextOfWhatThrows([] { (void)std::vector<int>().at(3); }), internal},
        {TextOfWhatThrows([] { (void)std::stod("many"); }), internal},
        {TextOfWhatThrows([] { (void)std::optional<int>().value(); }), internal},
        {TextOfWhatThrows([] { throw std::system_error(std::make_error_code(std::errc::io_error)); }), internal},
        {TextOfWhatThrows([] { throw std::overflow_error("bitset::to_ulong"); }), internal},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace kelo

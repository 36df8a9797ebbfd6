// Windows' own header and the text conversions at its boundary. For platform/, standin/ and the DLL's entry only.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace kelo {

inline std::wstring Widen(std::string_view text) {
    const std::u16string wide = ToUtf16(text);
    return {wide.begin(), wide.end()};
}

inline std::string Narrow(std::wstring_view text) {
    return ToUtf8(std::u16string(text.begin(), text.end()));
}

}  // namespace kelo

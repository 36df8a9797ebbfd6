// Any text reads as an INI file, and a save keeps its sections and the value that was written.
#include <cstdlib>

#include "Target.h"
#include "platform/IniText.h"

namespace kelo::fuzz {

std::vector<std::string> Seeds() {
    return {"; settings\r\n[Form]\r\nPW=63,5\r\nOn=1\r\n\r\n[Фасад]\nName = a=b\n"};
}

void Run(std::string_view input) {
    TIniText file(input);
    file.ReadInteger("Form", "On", 0);
    file.WriteFloat("Form", "PW", file.ReadFloat("Form", "PW", 1));
    file.WriteString("Form", "On", "yes");
    file.EraseSection("Фасад");

    const TIniText saved(file.Text());
    if (saved.Text() != file.Text() || saved.SectionNames() != file.SectionNames()) std::abort();
    if (saved.ReadString("form", "on", "") != "yes") std::abort();
}

}  // namespace kelo::fuzz

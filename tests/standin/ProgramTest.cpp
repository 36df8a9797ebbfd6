// kelo-host's command line.
#include <cstdio>

#include "support/GuiTest.h"

namespace kelo {
namespace {

struct Outcome {
    int ExitCode;
    std::string Output;
};

// Starts the kelo-host.exe that lies beside the test program and collects its normal and error
// output together.
Outcome RunProgram(const std::string& arguments) {
    wchar_t self[MAX_PATH];
    const std::string program = Narrow({self, GetModuleFileNameW(nullptr, self, MAX_PATH)});
    // The shell strips the outermost pair of quotes, so the path needs a pair of its own to
    // survive spaces.
    const std::string command =
        "\"\"" + program.substr(0, program.rfind('\\')) + "\\kelo-host.exe\" " + arguments + " 2>&1\"";
    FILE* pipe = _wpopen(Widen(command).c_str(), L"r");
    std::string output;
    // Kept as an int, so that a 0xFF byte is not mistaken for EOF.
    for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
    // The output has been read to its end before _pclose waits for the exit code.
    return {_pclose(pipe), output};
}

TEST(HostProgram, SavesTheDrawingAndAPicture) {
    // At 96 units to the inch the line is 25.4 mm long. The save overwrites the input, which holds
    // no such path text, so finding it proves that the file was written.
    PutFile(R"(c:\Kelo\in.svg)", "<svg><line x2='96'/></svg>");
    const Outcome outcome = RunProgram(R"(c:\Kelo\in.svg --save c:\Kelo\in.svg --screenshot c:\Kelo\out.png)");
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_NE(FileContent(R"(c:\Kelo\in.svg)").find("M0 0L25.4 0"), std::string::npos);
    EXPECT_TRUE(FileContent(R"(c:\Kelo\out.png)").starts_with("\x89PNG"));
}

TEST(HostProgram, SaysWhatWentWrong) {
    // One case a line.
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"missing.svg", "Cannot open missing.svg"},
        {R"(--save c:\Kelo\missing\out.svg)", "Cannot write"},
        {"--tool", "--tool needs a value"},
        {"--fast", "Unexpected argument --fast"},
        {"--tool 51 --click 1", "--click needs X,Y"},
    };
    // clang-format on
    for (const auto& [arguments, error] : cases) {
        const Outcome outcome = RunProgram(arguments);
        EXPECT_NE(outcome.ExitCode, 0) << arguments;
        EXPECT_NE(outcome.Output.find(error), std::string::npos) << outcome.Output;
    }
}

}  // namespace
}  // namespace kelo

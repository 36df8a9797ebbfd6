// The second way into the shape model: from a CMX file that was left in the temporary folder.
#include <stdexcept>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "shapes/CmxReader.h"
#include "ui/Translation.h"

namespace kelo {
namespace {

constexpr char kCmxFile[] = "c:\\Kelo\\temp\\temp.cmx";
constexpr char kCaption[] = "Kelo";

// The number of items that could not be converted to curves, or nothing when there is no file to read. The host writes
// no CMX, so the file is taken as it is found.
std::optional<int> PrepareCmxFile() {
    return FileExists(kCmxFile) ? std::optional(0) : std::nullopt;
}

CmxContent ReadCmxFile() {
    try {
        return ReadCmx(ReadFileBytes(kCmxFile));
    } catch (const std::runtime_error&) {
        return {{}, "Assigning file"};
    }
}

}  // namespace

void TKeloShapes::CollectDataFromCMX() {
    const std::optional<int> unconverted = PrepareCmxFile();
    if (!unconverted) return;
    if (*unconverted > 0) {
        ShowMessageBox(TranslateString("Could not convert to curves shapes:") + " " + std::to_string(*unconverted),
                       MessageIcon::Error, kCaption);
    }

    CmxContent content = ReadCmxFile();
    for (TKeloOneShape& shape : content.Shapes.Shapes()) Append(std::move(shape), false);
    if (content.FailedStep)
        ShowMessageBox("Error loading CMX file: " + *content.FailedStep, MessageIcon::Error, kCaption);
}

}  // namespace kelo

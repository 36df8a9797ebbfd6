// Collects by having the host save a copy of the selection as a legacy .ai file, and reading that.
#include "host/AIReader.h"
#include "host/Collection.h"
#include "host/HostConnection.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace kelo {
namespace {

constexpr char kTemporaryFile[] = R"(C:\Kelo\temp\temp.ai)";
constexpr std::string_view kSaveOptionsClass = "{748C0CF2-3AAB-4EA4-8CE6-F3DE080D7E97}";
constexpr std::string_view kDispatchInterface = "{00020400-0000-0000-C000-000000000046}";
constexpr int kLegacyFormat = 8, kDiscardChanges = 2;

void SaveSelectionAs(const std::string& fileName) {
    ActiveDocument().Call("copy"_id);
    const AutomationObject documents = HostApplication.Get("docu"_id).ToObject();
    const AutomationObject copy = documents.Call("docu"_id, {1, 100, 100, 1, 1, 1, 1}).ToObject();
    const auto close = [&] { copy.Call("clos"_id, AutomationArray(1, kDiscardChanges)); };
    try {
        copy.Call("past"_id);
        const AutomationObject options = AutomationObject::Create(kSaveOptionsClass, kDispatchInterface);
        options.Put("pICp"_id, kLegacyFormat);
        copy.Call("SVAS"_id, {fileName, options});
    } catch (...) {
        close();
        throw;
    }
    close();
}

void ReadAIFile(const std::string& fileName, TShapeData& data, const CollectProgress& progress) {
    if (!FileExists(fileName)) return ShowMessageBox("Ошибка открытия файла", MessageIcon::Error);
    ReadAI(ReadFileBytes(fileName), data, progress);
    progress(0);
}

}  // namespace

void CollectViaFile(TShapeData& data, const CollectProgress& progress) {
    // Should the host write nothing, the last collection's file must not pass for this one's.
    RemoveFile(kTemporaryFile);
    SaveSelectionAs(kTemporaryFile);
    ReadAIFile(kTemporaryFile, data, progress);
}

}  // namespace kelo

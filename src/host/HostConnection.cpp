/*
 * Creates the host's application object once, on first need, and keeps it in a union until
 * ReleaseHostApplication empties it. ActiveDocument and GetHostState go through Connect, while
 * HostVersion uses only what is there already. The Show functions put a fixed prefix before the
 * reason and show it in a dialog.
 */
#include "host/HostConnection.h"

#include <algorithm>
#include <limits>

#include "platform/ErrorText.h"
#include "ui/KeloDialogs.h"

namespace kelo {
namespace {

constexpr std::string_view kApplicationClass = "{9A4BA740-BEBF-4409-B787-AC7A610771A6}";
constexpr std::string_view kApplicationInterface = "{95CD20AA-AD72-11D3-B086-0010A4F5C335}";

// A union does not destroy its member, so nothing calls into COM at process exit.
union Connection {
    constexpr Connection() : Application() {}
    ~Connection() {}
    AutomationObject Application;
};
constinit Connection connection;

const AutomationObject& Connect() {
    // A failed Create throws before the assignment, so the object stays empty and the next call
    // starts over.
    if (!connection.Application) {
        connection.Application = AutomationObject::Create(kApplicationClass, kApplicationInterface);
    }
    return connection.Application;
}

}  // namespace

constinit const AutomationObject& HostApplication = connection.Application;

THostState GetHostState() {
    THostState state;
    try {
        Connect();
    } catch (const std::exception& error) {
        ShowHostError(error);
        return state;
    }
    state.Connected = true;
    // Separate from the block above so that failures here stay silent. HasDocument is set before
    // the selection is read and stays true when that fails.
    try {
        const AutomationObject document = ActiveDocument();
        state.HasDocument = true;
        const AutomationValue selection = document.Get("sele"_id);
        const std::size_t count = selection.IsEmpty() ? 0 : selection.ToArray().size();
        // Without the limit a count of 70,000 would wrap to 4,464 in 16 bits.
        state.SelectionCount = std::min<std::size_t>(count, std::numeric_limits<std::uint16_t>::max());
        state.HasSelection = count > 0;
    } catch (const std::exception&) {
        // The host answers with an error when no document is open, and with no array while text is being edited.
    }
    return state;
}

std::string HostVersion() {
    try {
        return HostApplication.Get("vers"_id).ToString();
    } catch (const AutomationError&) {
        return {};
    }
}

AutomationObject ActiveDocument() {
    return Connect().Get("aiAD"_id).ToObject();
}

void ReleaseHostApplication() {
    connection.Application = {};
}

void ShowHostError(const std::string& message) {
    ShowMessageDialog("Error place shapes: " + message);
}

void ShowHostError(const std::exception& error) {
    ShowHostError(ErrorText(error));
}

void ShowSelectionError(const std::string& message) {
    ShowMessageDialog("Error reading the selection: " + message);
}

}  // namespace kelo

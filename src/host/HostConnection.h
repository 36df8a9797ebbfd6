// The connection to the host: its application object, and the question that every tool asks before it starts.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/Automation.h"

namespace kelo {

struct THostState {
    bool Connected = false;
    bool HasDocument = false;
    bool HasSelection = false;
    std::uint16_t SelectionCount = 0;  // A larger selection counts as 65,535.
};

// Empty until the first connection.
extern const AutomationObject& HostApplication;

// Connects on first use. A failure to connect is shown to the user, and the next call tries again.
THostState GetHostState();

// Empty when not connected or when the host does not tell. Never connects and never shows a message.
std::string HostVersion();

// Connects if need be. Throws AutomationError when that fails or no document is open.
AutomationObject ActiveDocument();

// For the library's unloading. At process exit the host is already gone, and the object is left alone.
void ReleaseHostApplication();

// Tells the user that the host refused something, and why.
void ShowHostError(const std::string& message);
// In the words of ErrorText.
void ShowHostError(const std::exception& error);

// Tells the user why no tool can work on the selection.
void ShowSelectionError(const std::string& message);

}  // namespace kelo

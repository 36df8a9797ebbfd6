// What we ask of Windows besides windows, drawing and files.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/DateTime.h"
#include "platform/Pixels.h"

namespace kelo {

// Copies the user's regional settings into FormatSettings.
void LoadFormatSettings();

// Gives back what the layer took on first use: window classes, fonts, GDI+. No form or bitmap may be left.
void ShutDownPlatform();

TDateTime Now();
std::uint32_t TickCount();
void SoundBeep();

// The desktop without the task bar.
TRect WorkArea();

// Whether a TCP connection can be made in time. Nothing is sent; an empty host is not even looked up.
bool CanConnect(const std::string& host, int port, std::chrono::milliseconds timeout);

}  // namespace kelo

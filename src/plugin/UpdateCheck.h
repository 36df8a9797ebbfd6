// Tests now and then whether the update server can be reached. Nothing is sent or received.
#pragma once

#include <string>

#include "plugin/Product.h"

namespace kelo {

struct UpdateServer {
    std::string Host = KELO_UPDATE_SERVER;
    int Port = 80;
};

// Probes when forced, or when more than five days have passed since the stored day. Only a forced check reports a
// failure.
void CheckForUpdates(bool force, const UpdateServer& server = {});

}  // namespace kelo

// A reference to one of the host's objects that portable code can hold, copy and release.
#pragma once

#include <memory>

namespace kelo {

class AutomationObject;

using HostItem = std::shared_ptr<const AutomationObject>;

}  // namespace kelo

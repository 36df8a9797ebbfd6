// The About box: versions, the form scale, links and the update check on demand.
#pragma once

namespace kelo {

void ShowAboutBox();

}  // namespace kelo

// The crates that come down by parachute.
#pragma once

namespace velmarin {

// The templates "Supply_<kind>".
void RegisterSupplyCrates();

}  // namespace velmarin

#pragma once

#include <string>

#include "app.h"

namespace pamuroko::web {

// The program's state as JSON, names and all, for the browser tests to read
// what the core holds; the page itself draws only the scene.
std::string stateJson(const App& app);

}  // namespace pamuroko::web

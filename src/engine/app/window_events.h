// Turns what the system reports into input and into the app's life cycle. Private to the engine.
#pragma once

namespace velmarin {

class App;
class Window;

// Handles every event that is waiting.
void PumpWindowEvents(App& app, const Window& window);

}  // namespace velmarin

#pragma once

#include "engine/Runtime.h"
#include "hosts/test/InputPath.h"

namespace testhost {

// Input straight into the engine: touches posted, keys dispatched, edits given to the control's
// model, and time moved by the loop, so on a virtual clock taps take no time.
class EngineInput final : public InputPath {
  public:
    explicit EngineInput(engine::Runtime& runtime) : runtime_(runtime) {}

    void touch(engine::TouchPhase phase, double x, double y, int id) override;
    bool pressKey(std::string_view keyName) override;
    bool typeKey(const engine::TextInput& focus, const TypedKey& key) override;
    bool pressAlertButton(engine::AlertId alert, int index) override;
    void settle() override { runtime_.loop().runUntilIdle(); }
    void wait(double ms) override { runtime_.loop().advance(ms); }

  private:
    engine::Runtime& runtime_;
};

} // namespace testhost

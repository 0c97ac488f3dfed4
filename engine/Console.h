#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The one way console lines leave the program. Hosts and tests replace the sink to capture them.
class Console {
  public:
    using Sink = std::function<void(std::string_view line)>;

    Console();
    explicit Console(Sink sink) : sink_(std::move(sink)) {}

    void print(std::string_view line) const { sink_(line); }
    void setSink(Sink sink) { sink_ = std::move(sink); }

  private:
    Sink sink_;
};

} // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// A weak view of an owner's life, handed to whatever may call back later (timers, dialogs,
// sounds, network replies). An empty one has no owner and never ends.
class Lifetime {
  public:
    Lifetime() = default;

    bool hasOwner() const { return owned_; }
    // False once the owner is gone; always true without an owner.
    bool alive() const { return !owned_ || !token_.expired(); }

    // fn, run only while the owner lives; a dropped call of a callback that returns something gives
    // the value-initialised result (false for a listener: the event goes on).
    template <class Fn> auto wrap(Fn fn) const {
        return [life = *this, fn = std::move(fn)](auto&&... args) mutable {
            using Result = std::invoke_result_t<Fn&, decltype(args)...>;
            if (!life.alive()) {
                return Result();
            }
            return std::invoke(fn, std::forward<decltype(args)>(args)...);
        };
    }

  private:
    friend class Guard;
    explicit Lifetime(std::weak_ptr<const int> token) : token_(std::move(token)), owned_(true) {}

    std::weak_ptr<const int> token_;
    bool owned_ = false;
};

// Held by an owner (declared after what its callbacks use, so it ends first): callbacks it wraps
// run only while it lives, and fall silent once it is destroyed or ended. One idiom for every
// callback that may outlive the object that asked for it.
class Guard {
  public:
    Guard() = default;
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    Lifetime lifetime() const {
        if (!token_ && !ended_) {
            token_ = std::make_shared<const int>(0);
        }
        return Lifetime(token_);
    }
    // Ends the owner's life now: every lifetime taken reads gone, every wrapped callback is dropped.
    void end() {
        token_.reset();
        ended_ = true;
    }
    bool ended() const { return ended_; }

    // fn, run only while this guard lives (see Lifetime::wrap).
    template <class Fn> auto wrap(Fn fn) const { return lifetime().wrap(std::move(fn)); }

  private:
    mutable std::shared_ptr<const int> token_;
    bool ended_ = false;
};

} // namespace engine

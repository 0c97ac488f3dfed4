#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// An optional text field of a record, in 16 bytes: absent; a view of a text that stays unchanged
// for the whole run (a bank built into the program); up to 15 bytes held inline; or a longer copy
// of its own. A bank of thousands of records so keeps its texts where the bank text has them.
class Text {
  public:
    Text() noexcept = default;
    Text(std::nullopt_t) noexcept {}
    Text(std::string_view text) { assign(text); }
    Text(const char* text) : Text(std::string_view(text)) {}
    Text(const std::string& text) : Text(std::string_view(text)) {}
    Text(const std::optional<std::string>& text) {
        if (text)
            assign(*text);
    }

    Text(const Text& other);
    Text(Text&& other) noexcept {
        takeBytes(other);
        other.tag_ = 0;
    }
    Text& operator=(const Text& other);
    Text& operator=(Text&& other) noexcept {
        if (this != &other) {
            release();
            takeBytes(other);
            other.tag_ = 0;
        }
        return *this;
    }
    ~Text() { release(); }

    bool has_value() const noexcept { return kind() != Kind::absent; }
    explicit operator bool() const noexcept { return has_value(); }
    // The text; empty when absent.
    std::string_view operator*() const noexcept;
    // text->size() and the like, as on the view.
    struct Arrow {
        std::string_view view;
        const std::string_view* operator->() const noexcept { return &view; }
    };
    Arrow operator->() const noexcept { return {**this}; }

    // These write in place, which costs less than assigning a new text.
    // A copy of the text.
    void set(std::string_view text) {
        release();
        assign(text);
    }
    // A view of a text that outlives every record: nothing is copied.
    void setLasting(std::string_view text) {
        release();
        setFar(text.data(), farSizeOf(text.size()), Kind::lasting);
    }

    // The parts one after another, in one copy; a part may be a view of this text.
    void setJoined(std::initializer_list<std::string_view> parts);

    std::string value_or(std::string_view fallback) const {
        return std::string(has_value() ? **this : fallback);
    }
    std::optional<std::string> optional() const;
    void reset() noexcept;

    friend bool operator==(const Text& a, const Text& b) noexcept {
        return a.has_value() == b.has_value() && *a == *b;
    }
    friend bool operator==(const Text& a, std::nullopt_t) noexcept { return !a.has_value(); }
    // Else std::optional's own comparison with a value would take it, and absent would equal nothing.
    friend bool operator==(const Text& a, const std::optional<std::string>& b) noexcept {
        return a.has_value() == b.has_value() && (!b || *a == *b);
    }
    template <class T>
    requires(std::convertible_to<const T&, std::string_view> && !std::same_as<T, Text>) friend bool
    operator==(const Text& a, const T& b) noexcept {
        return a.has_value() && *a == std::string_view(b);
    }

  private:
    enum class Kind : std::uint8_t { absent, near, lasting, owned };
    static constexpr std::size_t kNearCapacity = 15;

    Kind kind() const noexcept { return static_cast<Kind>(tag_ & 3u); }
    void assign(std::string_view text);
    void setNear(const char* data, std::size_t size) noexcept;
    // A far text's size is kept in 32 bits.
    static std::uint32_t farSizeOf(std::size_t size) {
        if (size > UINT32_MAX)
            tooLong();
        return static_cast<std::uint32_t>(size);
    }
    [[noreturn]] static void tooLong();
    void setFar(const char* data, std::uint32_t size, Kind kind) noexcept {
        std::memcpy(bytes_, &data, sizeof data);
        std::memcpy(bytes_ + sizeof data, &size, sizeof size);
        tag_ = static_cast<std::uint8_t>(kind);
    }
    void takeBytes(const Text& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        tag_ = other.tag_;
    }
    const char* farData() const noexcept;
    std::size_t farSize() const noexcept;
    void release() noexcept {
        if (kind() == Kind::owned)
            freeOwned();
    }
    void freeOwned() noexcept;

    // Inline text, or a far text's pointer and 32-bit size; the tag holds the kind and the inline size.
    alignas(8) char bytes_[kNearCapacity]{};
    std::uint8_t tag_ = 0;
};

} // namespace app

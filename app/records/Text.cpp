#include "app/records/Text.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace app {

namespace {

constexpr std::size_t kSizeAt = sizeof(const char*);

// A far text's size is kept in 32 bits.
std::uint32_t farSizeOf(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("text field too long");
    return static_cast<std::uint32_t>(size);
}

} // namespace

Text Text::ofLasting(std::string_view text) {
    Text lasting;
    lasting.setFar(text.data(), farSizeOf(text.size()), Kind::lasting);
    return lasting;
}

Text::Text(const Text& other) {
    if (other.kind() == Kind::owned)
        assign(*other);
    else
        takeBytes(other);
}

Text::Text(Text&& other) noexcept {
    takeBytes(other);
    other.tag_ = 0;
}

Text& Text::operator=(const Text& other) {
    if (this != &other)
        *this = Text(other);
    return *this;
}

Text& Text::operator=(Text&& other) noexcept {
    if (this != &other) {
        release();
        takeBytes(other);
        other.tag_ = 0;
    }
    return *this;
}

std::string_view Text::operator*() const noexcept {
    switch (kind()) {
    case Kind::near:
        return {bytes_, static_cast<std::size_t>(tag_ >> 2)};
    case Kind::lasting:
    case Kind::owned:
        return {farData(), farSize()};
    case Kind::absent:
        break;
    }
    return {};
}

std::optional<std::string> Text::optional() const {
    if (!has_value())
        return std::nullopt;
    return std::string(**this);
}

void Text::reset() noexcept {
    release();
    tag_ = 0;
}

void Text::assign(std::string_view text) {
    if (text.size() <= kNearCapacity) {
        std::memcpy(bytes_, text.data(), text.size());
        tag_ = static_cast<std::uint8_t>(text.size() << 2 | static_cast<unsigned>(Kind::near));
        return;
    }
    const auto size = farSizeOf(text.size());
    char* copy = new char[size];
    std::memcpy(copy, text.data(), size);
    setFar(copy, size, Kind::owned);
}

void Text::setFar(const char* data, std::uint32_t size, Kind kind) noexcept {
    std::memcpy(bytes_, &data, sizeof data);
    std::memcpy(bytes_ + kSizeAt, &size, sizeof size);
    tag_ = static_cast<std::uint8_t>(kind);
}

const char* Text::farData() const noexcept {
    const char* data = nullptr;
    std::memcpy(&data, bytes_, sizeof data);
    return data;
}

std::size_t Text::farSize() const noexcept {
    std::uint32_t size = 0;
    std::memcpy(&size, bytes_ + kSizeAt, sizeof size);
    return size;
}

void Text::takeBytes(const Text& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    tag_ = other.tag_;
}

void Text::release() noexcept {
    if (kind() == Kind::owned)
        delete[] farData();
}

} // namespace app

#include "app/records/Text.h"

#include <cstring>
#include <stdexcept>

namespace app {

void Text::tooLong() {
    throw std::length_error("text field too long");
}

Text::Text(const Text& other) {
    if (other.kind() == Kind::owned)
        assign(*other);
    else
        takeBytes(other);
}

Text& Text::operator=(const Text& other) {
    if (this != &other)
        *this = Text(other);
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

const char* Text::farData() const noexcept {
    const char* data = nullptr;
    std::memcpy(&data, bytes_, sizeof data);
    return data;
}

std::size_t Text::farSize() const noexcept {
    std::uint32_t size = 0;
    std::memcpy(&size, bytes_ + sizeof(const char*), sizeof size);
    return size;
}

void Text::freeOwned() noexcept {
    delete[] farData();
}

} // namespace app

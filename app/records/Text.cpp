/*
 * Keeps a text in one of four forms, told apart by the low two bits of the tag, and reads each
 * back as a view. New text of up to 15 bytes goes inline; a longer one gets a heap copy that this
 * object alone frees. Copy assignment and joining build the new bytes before letting go of the
 * old.
 */
#include "app/records/Text.h"

#include <cstring>
#include <stdexcept>

namespace app {

void Text::tooLong() {
    throw std::length_error("text field too long");
}

Text::Text(const Text& other) {
    // An owned buffer needs a second copy, or both destructors would free it; the other kinds can
    // share their bytes.
    if (other.kind() == Kind::owned)
        assign(*other);
    else
        takeBytes(other);
}

Text& Text::operator=(const Text& other) {
    // The temporary is built first, so a failed allocation leaves this text unchanged.
    if (this != &other)
        *this = Text(other);
    return *this;
}

std::string_view Text::operator*() const noexcept {
    switch (kind()) {
    case Kind::near:
        // This view points into the object itself and doesn't outlive it.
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

// Frees nothing: callers must have released an owned buffer before.
void Text::assign(std::string_view text) {
    if (text.size() <= kNearCapacity) {
        setNear(text.data(), text.size());
        return;
    }
    const auto size = farSizeOf(text.size());
    char* copy = new char[size];
    std::memcpy(copy, text.data(), size);
    setFar(copy, size, Kind::owned);
}

namespace {

// Two fixed-size copies that overlap cover any size from one width to twice it, without the call a
// copy of unknown size costs; most record fields are short.
char* copyShort(char* into, const char* from, std::size_t size) noexcept {
    if (size > 16) {
        std::memcpy(into, from, size);
    } else if (size >= 8) {
        // For size 11 these write bytes 0-7 and 3-10.
        std::memcpy(into, from, 8);
        std::memcpy(into + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(into, from, 4);
        std::memcpy(into + size - 4, from + size - 4, 4);
    } else if (size > 0) {
        // Size 3 writes indexes 0, 1, 2; size 1 writes index 0 three times.
        into[0] = from[0];
        into[size / 2] = from[size / 2];
        into[size - 1] = from[size - 1];
    }
    return into + size;
}

} // namespace

void Text::setNear(const char* data, std::size_t size) noexcept {
    copyShort(bytes_, data, size);
    // Size 5 gives 5 << 2 | 1 = 21. An empty text gives 1, so it stays distinct from absent.
    tag_ = static_cast<std::uint8_t>(size << 2 | static_cast<unsigned>(Kind::near));
}

void Text::setJoined(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (auto part : parts)
        size += part.size();
    // Joined apart first, since a part may be this text's own bytes.
    char near[kNearCapacity];
    char* copy = size <= kNearCapacity ? near : new char[farSizeOf(size)];
    char* into = copy;
    for (auto part : parts)
        into = copyShort(into, part.data(), part.size());
    // Nothing after this can throw, and the parts are no longer read.
    release();
    if (copy == near)
        setNear(near, size);
    else
        setFar(copy, farSizeOf(size), Kind::owned);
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

// The tag still says owned afterwards, so the caller must replace it or the buffer is freed twice.
void Text::freeOwned() noexcept {
    delete[] farData();
}

} // namespace app

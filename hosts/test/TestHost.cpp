/*
 * Gives the engine repeatable text sizes and image sizes without fonts or a decoder, and wires up
 * the engine used by tests. Text is measured in one pass over its code points, each adding a fixed
 * advance to the current line. Images are looked up in a fixed order: files marked missing, sizes
 * set by the test, then files on disk.
 */
#include "hosts/test/TestHost.h"

#include <algorithm>
#include <fstream>

namespace testhost {

namespace {

// Decodes one UTF-8 code point starting at i; bad bytes count as one code point each.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 1;
    // A sequence cut off by the end of the text is read as a single byte, which keeps the loop
    // below within bounds.
    if (i + static_cast<std::size_t>(length) > text.size()) {
        length = 1;
    }
    // The shift leaves just the payload bits of the lead byte. For E4 B8 AD the mask is 0x0F,
    // giving 4, then 0x138, then 0x4E2D.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        value = (value << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return value;
}

std::optional<engine::ImageInfo> pngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    // A file shorter than 24 bytes fails the read and counts as no PNG.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N' ||
        header[3] != 'G') {
        return std::nullopt;
    }
    auto word = [&header](int at) {
        return static_cast<double>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                                   header[at + 3]);
    };
    // A PNG's first chunk holds the width at byte 16 and the height at byte 20, both big-endian.
    return engine::ImageInfo{word(16), word(20)};
}

} // namespace

engine::TextSize TestHost::measureText(std::string_view text, const engine::FontSpec& font,
                                       double wrapWidth) const {
    const double lineHeight = font.size * kLineHeight;
    double widest = 0;
    double line = 0;
    int lines = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = nextCodePoint(text, i);
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        const double advance = font.size * (c < 0x80 ? kAsciiWidth : kWideWidth);
        // Requiring line > 0 lets a character wider than the wrap width still take a line, without
        // an empty line before it. At size 10 and wrap width 15, "abc" reaches 12 after two
        // letters; the third would make 18, so the result is 12 wide and 24 high.
        if (wrapWidth > 0 && line > 0 && line + advance > wrapWidth) {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        }
        line += advance;
    }
    widest = std::max(widest, line);
    return {widest, lines * lineHeight};
}

std::optional<engine::ImageInfo> TestHost::loadImage(std::string_view file) const {
    // Checked first, so that a removed image stays missing even when the resource folder has the
    // file.
    if (std::find(missing_.begin(), missing_.end(), file) != missing_.end()) {
        return std::nullopt;
    }
    if (auto found = images_.find(file); found != images_.end()) {
        return found->second;
    }
    if (!resources_ || file.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path path = *resources_ / std::filesystem::path(std::string(file));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    return pngSize(path).value_or(engine::ImageInfo{100, 100});
}

void TestHost::setImage(std::string file, double width, double height) {
    // Takes back an earlier removeImage, which would otherwise hide the new size.
    std::erase(missing_, file);
    images_[std::move(file)] = {width, height};
}

void TestHost::removeImage(const std::string& file) {
    images_.erase(file);
    missing_.push_back(file);
}

// Members are built in the order of their declaration, so host, clock, console and lines exist
// before runtime and outlive it.
TestEngine::TestEngine()
    : console([this](std::string_view line) { lines.emplace_back(line); }), runtime(host, clock, console) {}

} // namespace testhost

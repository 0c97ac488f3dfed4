// A minimal MP3 writer: no psychoacoustics, the tick is placed straight into the
// frequency lines of each granule and coded with Huffman table 1 (values 0 and ±1).
#include "tools/resgen/Sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <string>
#include <vector>

namespace resgen {
namespace {

// MPEG-1 Layer III, 64 kbit/s, 48 kHz, mono: 192-byte frames, no padding.
constexpr int kFrameBytes = 192;

class BitWriter {
  public:
    void put(uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            if (fill_ == 0)
                bytes_.push_back(0);
            if ((value >> i) & 1)
                bytes_.back() |= static_cast<uint8_t>(0x80 >> fill_);
            fill_ = (fill_ + 1) % 8;
        }
    }
    int bitCount() const { return static_cast<int>(bytes_.size()) * 8 - (fill_ == 0 ? 0 : 8 - fill_); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
    int fill_ = 0;
};

struct Granule {
    int globalGain = 0;
    std::vector<int> lines; // -1, 0 or 1 per frequency line, from the lowest
};

// Huffman table 1 codes for the pair (x, y), magnitudes 0 or 1, signs sent after the code.
void putPair(BitWriter& out, int x, int y) {
    static const int length[2][2] = {{1, 3}, {2, 3}};
    static const uint32_t code[2][2] = {{1, 1}, {1, 0}};
    const int ax = x != 0, ay = y != 0;
    out.put(code[ax][ay], length[ax][ay]);
    if (ax)
        out.put(x < 0, 1);
    if (ay)
        out.put(y < 0, 1);
}

std::vector<uint8_t> frame(const Granule& first, const Granule& second) {
    BitWriter mainData[2];
    int bigValues[2];
    const Granule* granules[2] = {&first, &second};
    for (int g = 0; g < 2; ++g) {
        const auto& lines = granules[g]->lines;
        bigValues[g] = static_cast<int>(lines.size() + 1) / 2;
        for (int pair = 0; pair < bigValues[g]; ++pair) {
            const size_t i = 2 * static_cast<size_t>(pair);
            putPair(mainData[g], lines[i], i + 1 < lines.size() ? lines[i + 1] : 0);
        }
    }
    BitWriter out;
    out.put(0xFFFB, 16);   // sync, MPEG-1, Layer III, no CRC
    out.put(0x54, 8);      // 64 kbit/s, 48 kHz, no padding
    out.put(0xC4, 8);      // mono, original
    out.put(0, 9 + 5 + 4); // main_data_begin, private bits, scfsi
    for (int g = 0; g < 2; ++g) {
        out.put(static_cast<uint32_t>(mainData[g].bitCount()), 12); // part2_3_length
        out.put(static_cast<uint32_t>(bigValues[g]), 9);
        out.put(static_cast<uint32_t>(granules[g]->globalGain), 8);
        out.put(0, 4);                        // scalefac_compress: no scale factors
        out.put(0, 1);                        // long blocks
        out.put(bigValues[g] > 0 ? 1 : 0, 5); // table_select, three regions
        out.put(bigValues[g] > 0 ? 1 : 0, 5);
        out.put(bigValues[g] > 0 ? 1 : 0, 5);
        out.put(7, 4); // region0_count
        out.put(7, 3); // region1_count
        out.put(0, 3); // preflag, scalefac_scale, count1table_select
    }
    std::vector<uint8_t> bytes = out.bytes();
    for (const auto& data : mainData)
        bytes.insert(bytes.end(), data.bytes().begin(), data.bytes().end());
    bytes.resize(kFrameBytes, 0);
    return bytes;
}

} // namespace

bool writeButtonSound(const QString& file) {
    // A soft tick: two partials near 1.2 and 2.4 kHz fading over about 70 ms, then silence.
    std::vector<Granule> granules;
    for (int gain : {200, 196, 192, 188, 182, 176}) {
        Granule g{gain, std::vector<int>(58, 0)};
        g.lines[28] = 1;
        g.lines[29] = 1;
        g.lines[57] = -1;
        granules.push_back(g);
    }
    granules.resize(16); // eight frames: enough for players to lock onto the stream
    // An ID3v2.3 tag holding the title, so that players recognise the stream at once.
    const std::string title = "btn";
    const auto frameSize = static_cast<uint8_t>(title.size() + 1);
    std::vector<uint8_t> bytes = {
        'I', 'D', '3', 3, 0, 0,         0, 0, 0, static_cast<uint8_t>(10 + frameSize), 'T', 'I',
        'T', '2', 0,   0, 0, frameSize, 0, 0, 0};
    bytes.insert(bytes.end(), title.begin(), title.end());
    for (size_t i = 0; i + 1 < granules.size(); i += 2) {
        const auto f = frame(granules[i], granules[i + 1]);
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    QFile out(file);
    if (!QDir().mkpath(QFileInfo(file).path()) || !out.open(QIODevice::WriteOnly))
        return false;
    return out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}

} // namespace resgen

// The shipped interface pictures: every name the app loads is there, decodes, and the star icons can be told
// apart.
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The macro must expand to a string literal, since QStringLiteral takes nothing else and the path
// to pictures.txt is joined to it at compile time.
const QString kRoot = QStringLiteral(VELTRANO_RESOURCE_DIR) + "/";

// Skips empty lines and lines starting with #. A list that cannot be opened gives no names and no
// error, so the caller must check for an empty result, or its loop would pass without testing a
// picture.
std::vector<std::string> listedPictures() {
    std::vector<std::string> names;
    std::ifstream list(VELTRANO_RESOURCE_DIR "/pictures.txt");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    return names;
}

// A file that is missing or cannot be decoded gives a null image, so callers check isNull() before
// using it.
QImage load(const std::string& name) {
    return QImage(kRoot + QString::fromStdString(name));
}

// Share of pixels that differ clearly, so two icons that only differ in faint noise count as the same.
double visibleDifference(const QImage& a, const QImage& b) {
    // Must come before the loops, which read b at a's coordinates. Pictures of different sizes
    // count as wholly different.
    if (a.size() != b.size())
        return 1;
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            // Adds up the distances of the four channels, from 0 to 1020. A pixel that is off by
            // 15 in each channel gives 60 and does not count; 16 in each gives 64 and does.
            const int distance = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                                 std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha());
            differing += distance > 60;
        }
    // Null images must be kept out beforehand: two of them have equal sizes and would divide zero
    // by zero here.
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

TEST(Pictures, EveryListedPictureLoads) {
    const auto names = listedPictures();
    ASSERT_FALSE(names.empty()) << "pictures.txt is missing or empty";
    for (const auto& name : names) {
        const QImage image = load(name);
        EXPECT_FALSE(image.isNull()) << name;
        EXPECT_GT(image.width(), 0) << name;
        EXPECT_GT(image.height(), 0) << name;
    }
}

TEST(Pictures, StarIconsDifferPairwise) {
    std::vector<QImage> stars;
    for (int type = 0; type <= 30; ++type) {
        // Star files have odd numbers: type 0 is star1.png, type 1 is star3.png and type 30 is
        // star61.png.
        const std::string name = "images/star" + std::to_string(2 * type + 1) + ".png";
        QImage image = load(name);
        ASSERT_FALSE(image.isNull()) << name;
        stars.push_back(image.convertToFormat(QImage::Format_ARGB32));
    }
    // Compares each pair once, 465 pairs for 31 icons. More than one pixel in twenty must differ
    // clearly.
    for (size_t a = 0; a < stars.size(); ++a)
        for (size_t b = a + 1; b < stars.size(); ++b)
            EXPECT_GT(visibleDifference(stars[a], stars[b]), 0.05)
                << "star types " << a << " and " << b << " look the same";
}

TEST(Sounds, ButtonTickIsAnMp3Stream) {
    QFile file(kRoot + "sound/btn.mp3");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // ID3 opens an ID3v2 tag at the head of the file, so an MP3 file without such a tag would fail
    // here even if it plays.
    const QByteArray head = file.read(3);
    EXPECT_EQ(head, QByteArray("ID3"));
}

} // namespace

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct PictureLimits {
    double divisor = 1; // natural size over drawn size
    double maxWidth = 0;
    double maxHeight = 0; // before s
};

inline constexpr PictureLimits kQuestionPictureLimits{1.8, 299.88, 176.4};
inline constexpr PictureLimits kFandoralQuestionPictureLimits{1.8, 225, 135};
inline constexpr PictureLimits kOptionPictureLimits{1.75, 250, 150};

struct PictureSize {
    double width = 0;
    double height = 0;
};

// The drawn size: the natural size over the divisor, cut to the width limit, else to the height
// limit, heights times s. A picture cut to the width may still be taller than the height limit.
PictureSize fitPicture(double naturalWidth, double naturalHeight, const PictureLimits& limits, double s);

// Whether a resource file exists.
using PictureExists = std::function<bool(const std::string& file)>;

struct PictureFolders {
    bool desktop = false;  // also looks in dataImageNew
    bool grelvish = false; // ids starting 0, 1 or 2 live in dataImage0..2
};

// The file of a picture path given without extension (one in it is removed first): the first of
// ".png", ".PNG" and ".jpg" that exists.
std::optional<std::string> findPicture(std::string_view path, const PictureFolders& folders,
                                       const PictureExists& exists);

struct FoundPicture {
    std::string file;
    bool fromAlias = false;
};

// A question picture of base name X (an id, or an id and "_Q"): dataImage/X, on the desktop
// dataImageNew/X, then the identical picture the alias table names.
std::optional<FoundPicture> lookupQuestionPicture(std::string_view baseName, const PictureFolders& folders,
                                                  const PictureExists& exists);
// The picture of an option: dataImage/<N>_<letter>, on the desktop dataImageNew too; no aliases.
std::optional<std::string> lookupOptionPicture(std::string_view id, char letter,
                                               const PictureFolders& folders, const PictureExists& exists);

} // namespace app

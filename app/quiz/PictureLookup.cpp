/*
 * Finds picture files by trying candidate names against the caller's exists function, and works
 * out drawn sizes. Both lookups go through firstOf to findPicture, which strips extensions, may
 * redirect the folder, and then tests each extension. Nothing is cached, so each lookup asks about
 * the files again.
 */
#include "app/quiz/PictureLookup.h"

#include "app/dataImage/sameImage.h"

#include <array>

namespace app {

namespace {

constexpr std::array<std::string_view, 3> kExtensions{".png", ".PNG", ".jpg"};

std::string withoutExtensions(std::string_view path) {
    std::string text(path);
    for (auto extension : kExtensions) {
        // The search resumes at the cut, where the rest of the text has moved up. Extensions are
        // removed wherever they stand, not just at the end: "x.png_Q" becomes "x_Q".
        for (auto at = text.find(extension); at != std::string::npos; at = text.find(extension, at)) {
            text.erase(at, extension.size());
        }
    }
    return text;
}

// In the Grelvish edition the first character of the id picks one of three picture folders.
std::string grelvishFolder(std::string path) {
    constexpr std::string_view kFolder = "dataImage/";
    if (path.rfind(kFolder, 0) == 0 && path.size() > kFolder.size()) {
        char first = path[kFolder.size()];
        if (first >= '0' && first <= '2') {
            // The replaced part stops before the slash, and the id keeps its first digit:
            // "dataImage/113_7" becomes "dataImage1/113_7". Paths in dataImageNew don't match the
            // prefix and pass through unchanged.
            path.replace(0, kFolder.size() - 1, std::string("dataImage") + first);
        }
    }
    return path;
}

std::optional<std::string> firstOf(const std::string& folder, std::string_view name,
                                   const PictureFolders& folders, const PictureExists& exists) {
    return findPicture(folder + std::string(name), folders, exists);
}

} // namespace

PictureSize fitPicture(double naturalWidth, double naturalHeight, const PictureLimits& limits, double s) {
    double width = naturalWidth / limits.divisor;
    double height = naturalHeight / limits.divisor;
    if (width > limits.maxWidth) {
        // The height must be worked out before the width is overwritten, as it needs the old
        // ratio. With the limits 1.8, 299.88 and 176.4, a 720 by 360 picture is first 400 by 200,
        // then 299.88 by 149.94 times s.
        height = height * limits.maxWidth / width * s;
        width = limits.maxWidth;
    } else if (height > limits.maxHeight) {
        // The width follows the unscaled limit, so s stretches only the height: 180 by 540 becomes
        // 100 by 300, then 58.8 by 176.4 times s.
        width = width * limits.maxHeight / height;
        height = limits.maxHeight * s;
    } else {
        height *= s;
    }
    return {width, height};
}

std::optional<std::string> findPicture(std::string_view path, const PictureFolders& folders,
                                       const PictureExists& exists) {
    std::string base = withoutExtensions(path);
    if (folders.grelvish) {
        base = grelvishFolder(std::move(base));
    }
    for (auto extension : kExtensions) {
        std::string file = base + std::string(extension);
        if (exists(file)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<FoundPicture> lookupQuestionPicture(std::string_view baseName, const PictureFolders& folders,
                                                  const PictureExists& exists) {
    if (auto file = firstOf("dataImage/", baseName, folders, exists)) {
        return FoundPicture{*file, false};
    }
    if (folders.desktop) {
        if (auto file = firstOf("dataImageNew/", baseName, folders, exists)) {
            return FoundPicture{*file, false};
        }
    }
    // The alias comes last, so a question's own picture wins in either folder. The alias itself is
    // looked up in dataImage alone.
    if (auto alias = nameArray(baseName)) {
        if (auto file = firstOf("dataImage/", *alias, folders, exists)) {
            return FoundPicture{*file, true};
        }
    }
    return std::nullopt;
}

std::optional<std::string> lookupOptionPicture(std::string_view id, char letter,
                                               const PictureFolders& folders, const PictureExists& exists) {
    std::string name = std::string(id) + "_" + letter;
    if (auto file = firstOf("dataImage/", name, folders, exists)) {
        return file;
    }
    if (folders.desktop) {
        return firstOf("dataImageNew/", name, folders, exists);
    }
    return std::nullopt;
}

} // namespace app

#pragma once

#include "engine/Host.h"

#include <QFont>
#include <QTextLayout>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qthost {

// One text laid out in content units: its paragraphs (one per "\n") broken into lines.
struct LaidOutText {
    QFont font;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    // Width of each line without its trailing spaces, paragraph by paragraph, line by line.
    std::vector<double> lineWidths;
    double width = 0;  // the widest line
    double height = 0; // all lines
};

// Lays texts out once for both measuring and drawing, so that what the engine measured is
// exactly what is drawn. Long texts wrap between words, or between characters where a word
// (or a run of Chinese) does not fit.
class TextLayouts {
  public:
    const LaidOutText& layout(std::string_view text, const engine::FontSpec& font, double wrapWidth);

  private:
    static constexpr std::size_t kMaxEntries = 4000;
    std::unordered_map<std::string, std::unique_ptr<LaidOutText>> cache_;
};

} // namespace qthost

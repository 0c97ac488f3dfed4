#include "hosts/qt/TextLayouts.h"

#include "hosts/qt/Fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextOption>
#include <algorithm>

namespace qthost {

namespace {

std::string keyOf(std::string_view text, const engine::FontSpec& font, double wrapWidth) {
    std::string key = font.name;
    key += '\x1f';
    key += std::to_string(font.size);
    key += '\x1f';
    key += std::to_string(wrapWidth);
    key += '\x1f';
    key += text;
    return key;
}

// Every layout is made for the same kind of image the renderer draws on, so the metrics match.
QPaintDevice* referenceDevice() {
    static QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return &device;
}

std::unique_ptr<LaidOutText> layOut(std::string_view text, const engine::FontSpec& fontSpec,
                                    double wrapWidth) {
    auto laid = std::make_unique<LaidOutText>();
    laid->font = fontFor(fontSpec);
    const QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    const double lineWidth = wrapWidth > 0 ? wrapWidth : 1e7;
    double y = 0;
    for (const QString& paragraph : whole.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, laid->font, referenceDevice());
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, y));
            y += line.height();
            // A line that broke after a space would otherwise count the space and sit off-centre.
            // Blanks that end the paragraph are the text's own and count, so words laid side by
            // side keep their spaces.
            int end = line.textStart() + line.textLength();
            const bool broke = end < paragraph.size();
            while (broke && end > line.textStart() && paragraph.at(end - 1).isSpace()) {
                --end;
            }
            const double width =
                end == line.textStart() ? 0 : line.cursorToX(end) - line.cursorToX(line.textStart());
            laid->lineWidths.push_back(width);
            laid->width = std::max(laid->width, width);
        }
        layout->endLayout();
        laid->paragraphs.push_back(std::move(layout));
    }
    laid->height = y;
    return laid;
}

} // namespace

const LaidOutText& TextLayouts::layout(std::string_view text, const engine::FontSpec& font,
                                       double wrapWidth) {
    std::string key = keyOf(text, font, wrapWidth);
    if (auto found = cache_.find(key); found != cache_.end()) {
        return *found->second;
    }
    if (cache_.size() >= kMaxEntries) {
        cache_.clear();
    }
    auto [entry, added] = cache_.emplace(std::move(key), layOut(text, font, wrapWidth));
    return *entry->second;
}

} // namespace qthost
